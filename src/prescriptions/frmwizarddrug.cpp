/*
 * Fills the wizard's rich-text box and turns its wrapped text into the printed body.
 * layOutAndPrint sets the record number, whose change signal loads that record's settings, then
 * the text and the name, and shows the window modally. layoutContent later reads the same
 * controls, so they must be filled before the window is shown.
 */
#include "prescriptions/frmwizarddrug.h"

#include "platform/controls/Label.h"
#include "platform/print/ImageSurface.h"
#include "platform/print/Surface.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/ui/Windows.h"
#include "prescriptions/PrescriptionTexts.h"
#include "prescriptions/WriterParts.h"

#include <QFrame>
#include <QLabel>

frmwizarddrug::frmwizarddrug() : LayoutWizard(QStringLiteral("frmwizarddrug"), 80, 4200, QString())
{
    WizardNo = new controls::Label(Frame1);
    WizardNo->setObjectName(QStringLiteral("WizardNo"));
    rtfText = new richtext::RichTextBox(Frame1);
    rtfText->setObjectName(QStringLiteral("rtfText"));
    connect(WizardNo, &controls::Label::changed, this, [this] { Setkayitlarioku(WizardNo->text().toInt()); });
}

// Walks the text one position at a time and closes a line where the box reports a different line
// number for the next position. With "ab", a line feed and "cd", the number changes after the line
// feed, giving "ab" and then "cd".
QStringList frmwizarddrug::bodyLines() const
{
    const QString text = rtfText->Text();
    QStringList lines;
    QString line;
    for (int position = 0; position < text.size(); ++position) {
        const QChar character = text.at(position);
        // Line-end characters still count as positions but are kept out of the printed text.
        if (character != QLatin1Char('\r') && character != QLatin1Char('\n'))
            line += character;
        if (rtfText->GetLineFromChar(position) != rtfText->GetLineFromChar(position + 1)) {
            lines << line;
            line.clear();
        }
    }
    // The last line has no change of number after it, so it is added here; an empty text gives one
    // empty line.
    lines << line;
    return lines;
}

LayoutContent frmwizarddrug::layoutContent()
{
    LayoutContent content;
    loadLetterheadPictures(content);
    content.name = sisim(lblisim->text());
    content.date = todayText();
    const QStringList lines = bodyLines();
    // The lines are captured by value, so drawing does not depend on the box's later contents.
    content.drawBody = [lines](printing::Surface& surface, QPointF topLeft, double) {
        surface.SetCurrentY(topLeft.y());
        for (const QString& line : lines) {
            surface.SetCurrentX(topLeft.x());
            surface.Print(line);
        }
    };
    const printing::FontStyle font = currentLayout().font;
    const int width = rtfText->RightMargin();
    content.bodySize = [lines, font, width] {
        // Measured on a surface of its own, so the page's position and font stay untouched. The
        // height is one line's height times the line count: 3 lines of 240 give 720.
        printing::ImageSurface measuring(QSizeF(150, 150));
        measuring.SetFont(font);
        return QSizeF(width, measuring.TextHeight(QStringLiteral("X")) * lines.size());
    };
    return content;
}

void layOutAndPrint(QWidget& owner, int record, const QString& caption, const QIcon& icon,
                    const QString& heading, const QString& body, const QString& patientName)
{
    frmwizarddrug& wizard = ui::Windows::get<frmwizarddrug>();
    wizard.WizardNo->setText(QString::number(record));
    wizard.setWindowTitle(caption);
    wizard.setWindowIcon(icon);
    richtext::RichTextBox& box = *wizard.rtfText;
    // The indents are set before the text goes in, so that the inserted text takes them.
    box.SetSelIndent(200);
    box.SetSelHangingIndent(200);
    // layoutContent reads this margin back as the body's width.
    box.SetRightMargin(6000);
    if (!heading.isEmpty()) {
        box.SetSelItalic(true);
        box.SetSelText(heading);
        box.SetSelItalic(false);
        box.SetSelText(QLatin1Char('\n') + body);
    } else {
        box.SetSelText(body);
    }
    wizard.lblisim->setText(patientName);
    ui::showModal(&wizard, &owner);
}
