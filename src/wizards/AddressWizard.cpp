/*
 * Keeps the state that address wizards share: the font with its colour, and the settings record
 * last read or written. Font changes go through setAddressFont, so that the members, the hidden
 * box and the name label stay in step, and the sample is drawn from the members. Records pass
 * through the shared ayartamponu on their way to and from storage. Two free functions translate
 * the font to and from record fields.
 */
#include "wizards/AddressWizard.h"

#include "core/ProgramVariables.h"
#include "data/SettingFile.h"
#include "lang/dilmetni.h"
#include "platform/print/WinColor.h"
#include "platform/runtime/Numbers.h"
#include "platform/ui/MsgBox.h"
#include "print/ReportFont.h"
#include "windowkit/MainWindowLink.h"
#include "wizards/AddressSample.h"
#include "wizards/PersonAddress.h"
#include "platform/controls/ForeColor.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

AddressWizard::AddressWizard(const Setup& setup) : WizardFrame(setup) {}

void AddressWizard::prepareAddressControls()
{
    TxtAdres->hide();
    ButFont->setText(QStringLiteral("..."));
    ButFont->setAutoDefault(false);
    if (TxtFont)
        TxtFont->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    connect(ButFont, &QPushButton::clicked, this, [this] { ButFont_Click(); });
}

void AddressWizard::setAddressFont(const printing::FontStyle& font, qint32 color)
{
    font_ = font;
    color_ = color;
    TxtAdres->setFont(printing::qtFontOf(font));
    // The address as it prints, on a ground it reads on.
    controls::setForeColor(*TxtAdres, printing::colorFromWin(color));
    if (TxtFont)
        TxtFont->setText(font.name);
}

void AddressWizard::ButFont_Click()
{
    // The dialog works on copies; the members change only after it is accepted.
    printing::FontStyle font = font_;
    qint32 color = color_;
    // Cancel leaves the font and its colour as they were.
    if (chooseFont(dlgCommonDialog, font, color, 65795))
        setAddressFont(font, color);
}

void AddressWizard::BoyutlandırYaz(QLabel& ImgAdres) const
{
    const QStringList chosen = chosenNames();
    if (chosen.isEmpty())
        return;
    const QImage sample = addressSampleImage(personAddress(chosen.first()), font_, color_);
    if (sample.isNull())
        return;
    ImgAdres.setPixmap(QPixmap::fromImage(sample));
    // Only the label is halved, not the pixmap, so the label must scale its contents to show the
    // whole block.
    ImgAdres.resize(sample.width() / 2, sample.height() / 2);
}

const ayarkaydi& AddressWizard::readRecord()
{
    readSettingRecord(settingsRecord());
    // A copy is kept because ayartamponu is shared and can be overwritten by a later read.
    stored_ = ayartamponu;
    return stored_;
}

void AddressWizard::writeRecord(const ayarkaydi& record)
{
    ayartamponu = record;
    writeSettingRecord(settingsRecord());
    stored_ = record;
}

bool AddressWizard::refuseBox(const QString& key, QLineEdit* box)
{
    ui::MsgBox(dilmetni(key), ui::vbOKOnly | ui::vbInformation, mainWindowCaption());
    if (pageInFront() == 1)
        Butİleri_Click();
    box->setFocus();
    box->selectAll();
    // The fixed result lets a caller's check end by returning this call directly.
    return false;
}

void AddressWizard::tellMissing(const QStringList& names) const
{
    if (names.isEmpty())
        return;
    ui::MsgBox(dilmetni(QStringLiteral("msgkayitsizkisiler")) + QStringLiteral("\r\n") +
                   names.join(QStringLiteral("\r\n")),
               ui::vbOKOnly | ui::vbExclamation, mainWindowCaption());
}

void fillFontFields(ayarkaydi& record, const printing::FontStyle& font, qint32 color)
{
    // Rounding loses fractions: 8.25 is stored as 8 and 9.5 as 10, so a font read back can differ
    // in size.
    record.i15 = basic::CInt(font.size);
    record.i16 = font.bold ? -1 : 0;
    record.i17 = font.italic ? -1 : 0;
    record.i18 = font.underline ? -1 : 0;
    record.i19 = font.strikethru ? -1 : 0;
    record.s0 = QString::number(color);
    record.s1 = font.name;
}

void applyFontFields(const ayarkaydi& record, printing::FontStyle& font, qint32& color)
{
    font.size = record.i15;
    // Any non-zero flag counts as on, so 1 reads the same as the -1 that fillFontFields writes.
    font.bold = record.i16 != 0;
    font.italic = record.i17 != 0;
    font.underline = record.i18 != 0;
    font.strikethru = record.i19 != 0;
    // Text that is not a decimal number gives 0.
    color = record.s0.trimmed().toInt();
    font.name = record.s1.trimmed();
}
