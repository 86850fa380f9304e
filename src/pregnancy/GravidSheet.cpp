// The pregnancy sheet (the pregnancy shown with its control visits) and the summary of every
// pregnancy of the person.

#include "core/ProgramVariables.h"
#include "lang/dilmetni.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/runtime/DateText.h"
#include "pregnancy/FrmGravid.h"
#include "pregnancy/SheetLines.h"
#include "recordkit/ChildGrid.h"
#include "recordkit/RecordCommands.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTableWidget>

using namespace Qt::StringLiterals;

namespace {

// Tries the three kinds of control in turn. A null pointer or another kind of widget gives an
// empty text, which composeSheet() treats as nothing to print.
QString textOf(const QWidget* control)
{
    if (const auto* box = qobject_cast<const QLineEdit*>(control))
        return box->text();
    if (const auto* box = qobject_cast<const QPlainTextEdit*>(control))
        return box->toPlainText();
    if (const auto* combo = qobject_cast<const QComboBox*>(control))
        return combo->currentText();
    return {};
}

constexpr int hangingIndent = 3500;
// Shared by composeSheet() and gebedokumu(), so that a sheet composed on its own and the box it is
// appended to have the same margin.
constexpr int rightMargin = 11500;
constexpr int dumpIndent = 200;

} // namespace

void FrmGravid::Yazılar()
{
    composeSheet(*Yazı);
}

// Everything is read from the window's controls and from MSGrid1, not from the database, so the
// pregnancy must already be selected. The text is inserted without clearing the box first;
// gebedokumu() therefore empties its box before each call.
void FrmGravid::composeSheet(richtext::RichTextBox& into)
{
    pregnancy::SheetLines lines(into, reportFont().bold);
    lines.paragraph(solmarj, hangingIndent, rightMargin);
    // An empty value drops the whole line, so no caption stands without its text.
    const auto item = [&](const char* label, const QWidget* value) {
        const QString text = textOf(value);
        if (!text.isEmpty())
            lines.labelled(captionOf(QString::fromUtf8(label)), text);
    };

    lines.bold();
    lines.write(LSAT->text() + u" : "_s + basic::shortDateText(txtSAT->date()) + u'\n');
    item("LAlkol", TxtAlkol);
    item("lilaç", txtilaç);
    item("Lsigara", txtsigara);
    item("Lrontgen", txtrontgen);

    // The obstetric formula on one line.
    bool formula = false;
    for (const auto& [label, value] :
         {std::pair{"LG", txtg}, {"LP", txtp}, {"LY", txty}, {"LA", txta}, {"LC", txtc}})
        if (!value->text().isEmpty()) {
            lines.inLine(captionOf(QString::fromUtf8(label)), value->text());
            formula = true;
        }
    // The line is closed only when a part was written. With G "2" and P "1" filled in, the two
    // stand on one line, each followed by a TAB; with all five empty, no blank line appears.
    if (formula)
        lines.write(u"\n"_s);

    // The mother's blood group, then the partner's on the same line.
    lines.bold();
    lines.write(Lkangr->text() + u'\t');
    item("Leşininkangrubu", ComKanGrubu);
    item("LEvliliktarihi", txtevliliktarihi);
    item("Chkakrabaevliliği", txtakrabaevliliği);
    item("lozgecmis", txtözgeçmiş);
    item("lsoygecmis", txtsoygeçmiş);
    if (!ComGebeliksonu->currentText().isEmpty()) {
        // The outcome is bold like its caption.
        lines.bold();
        lines.write(lGebeliksonu->text() + u" : "_s + ComGebeliksonu->currentText() + u'\n');
    }
    // isHidden() tells whether the frame itself was hidden, whereas isVisible() would also be
    // false while the window is not on screen and would drop this section.
    if (!POperation->isHidden()) {
        lines.labelled(LTarih1->text(), basic::shortDateText(txtOptarih->date()));
        item("LBebekadı", txtbebekadı);
        item("LNot", txtnot);
    }

    // The control visits, each with its four findings (labelled also when empty), under a
    // heading line of their own: an underlined TAB two points above the window's size.
    const int controls = static_cast<int>(recordkit::childNumbers(*MSGrid1).size());
    // The loop below reads rows 0 to controls - 1, so the rows counted here must stand first in
    // the grid.
    if (controls == 0)
        return;
    const double size = reportFont().size;
    lines.bold();
    into.SetSelUnderline(true);
    into.SetSelFontSize(size + 2);
    lines.write(u"\n\t\n"_s);
    // SheetLines changes only the weight, so underline and size must be put back here or the
    // visits would inherit them. With a font size of 10 the heading line has 12, and the text
    // after it 10 again.
    into.SetSelUnderline(false);
    into.SetSelFontSize(size);
    // In the order of grid columns 3 to 6 in controlColumns(). The loop adds 3 to the position, so
    // "Tetkik" at 2 is read from column 5; a change to the columns must be repeated here.
    const char* const findings[] = {"sikayet", "fizikmuayene", "Tetkik", "oneri"};
    for (int row = 0; row < controls; ++row) {
        lines.bold();
        lines.write(recordkit::childCell(*MSGrid1, row, 0) + u". "_s + dilmetni(u"kontrol"_s) + u'\t' +
                    recordkit::childCell(*MSGrid1, row, 1) + u'\t' + recordkit::childCell(*MSGrid1, row, 2) +
                    u'\n');
        for (int finding = 0; finding < 4; ++finding) {
            lines.bold();
            lines.write(u"   "_s + dilmetni(QString::fromUtf8(findings[finding])) + u": "_s);
            lines.valueWeight();
            lines.write(recordkit::childCell(*MSGrid1, row, 3 + finding) + u'\n');
        }
    }
}

void FrmGravid::mnudöküm_Click()
{
    if (visits().isEmpty())
        return;
    recordkit::dumpToEditor(*this, dilmetni(QStringLiteral("muayenedokumu")), *Yazı, [this] { gebedokumu(); });
}

// Walks through the pregnancies by selecting each one in the window, because composeSheet() reads
// the controls. The window's contents therefore change during the run and are restored at the end.
void FrmGravid::gebedokumu()
{
    recordkit::startDump(*this, *Yazı, dumpIndent);
    const qint64 shown = recordNumber();
    // The numbers are copied first, so the loop does not run over the visit list while
    // selectVisit() is working.
    std::vector<qint64> numbers;
    for (const recordkit::VisitList::Entry& entry : visits().entries())
        numbers.push_back(entry.count);
    // Each pregnancy is composed on its own and appended whole.
    richtext::RichTextBox sheet;
    sheet.SetRightMargin(rightMargin);
    for (const qint64 number : numbers) {
        selectVisit(number);
        sheet.SetText(QString());
        // Set anew for each pregnancy, since the previous composeSheet() left its own indents and
        // weight in the box.
        recordkit::dumpTyping(*this, sheet, dumpIndent);
        sheet.SetSelBold(reportFont().bold);
        sheet.SetSelText(basic::shortDateText(txttarih->date()) + u'\n');
        composeSheet(sheet);
        sheet.SetSelText(QStringLiteral("    ------------------   \n"));
        recordkit::appendDocument(*Yazı, sheet);
    }
    Yazı->SetRightMargin(rightMargin);
    Yazı->SetSelStart(static_cast<int>(Yazı->Text().size()));
    // Back to the pregnancy shown before, or to what New shows.
    openNewest();
    // Number 0 means no stored pregnancy was shown, and then the result of openNewest() stands.
    if (shown != 0)
        selectVisit(shown);
}
