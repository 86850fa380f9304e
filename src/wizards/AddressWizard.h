#pragma once

#include "core/SettingRecords.h"
#include "platform/print/FontStyle.h"
#include "platform/ui/CommonDialog.h"
#include "wizards/WizardFrame.h"

class QLabel;
class QLineEdit;

// What the wizards that print addresses (envelopes, label sheets) add to the frame: the address
// font, held by the hidden box `TxtAdres` and named by `TxtFont`, chosen with `ButFont` (Cancel
// changes nothing); the sample address block of the first chosen person; the settings record
// read at load and written back over what it held; and the telling of what a printout refused
// or could not print. Each wizard places these controls on its own second page.
class AddressWizard : public WizardFrame {
    Q_OBJECT

public:
    explicit AddressWizard(const Setup& setup);

    void ButFont_Click();

    QLabel* TxtFont = nullptr; // the font's name, where the wizard shows it in a box of its own
    QPushButton* ButFont = nullptr;
    QLineEdit* TxtAdres = nullptr;
    ui::CommonDialog dlgCommonDialog;

protected:
    // To be called once the controls are placed.
    void prepareAddressControls();
    const printing::FontStyle& addressFont() const { return font_; }
    qint32 addressColor() const { return color_; }
    void setAddressFont(const printing::FontStyle& font, qint32 color);

    // `BoyutlandırYaz`: the first chosen person's address block into `ImgAdres` at half size;
    // a name no longer stored leaves it as it was.
    void BoyutlandırYaz(QLabel& ImgAdres) const;

    // The settings record, read whole at load; written back with the wizard's fields over it.
    const ayarkaydi& readRecord();
    void writeRecord(const ayarkaydi& record);
    const ayarkaydi& storedRecord() const { return stored_; }

    // A box whose text cannot be used: the message of `key`, then the second page with the box
    // focused and selected. Returns false.
    bool refuseBox(const QString& key, QLineEdit* box);
    // Names that were no longer in the registry and got nothing printed, told to the user.
    void tellMissing(const QStringList& names) const;

private:
    ayarkaydi stored_;
    printing::FontStyle font_;
    qint32 color_ = 0;
};

// The address font's fields of a settings record: i15 the size in whole points (a half to the
// even one), i16 to i19 bold, italic, underline, strikethrough (-1 on, 0 off), s0 the colour as
// decimal text, s1 the font name.
void fillFontFields(ayarkaydi& record, const printing::FontStyle& font, qint32 color);
void applyFontFields(const ayarkaydi& record, printing::FontStyle& font, qint32& color);
