#pragma once

#include "core/SettingRecords.h"
#include "platform/print/FontStyle.h"
#include "platform/ui/CommonDialog.h"
#include "platform/ui/WindowEvents.h"

#include <QDialog>
#include <functional>

class QFrame;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace controls {
class ElidedLabel;
class Label;
} // namespace controls

// The page-template and signature chooser, opened modally from the template menu item of
// every printing window (through chooseTemplate). The user picks one of the ten templates while a
// miniature sample page shows its elements, edits the signature text and chooses the
// signature font. OK hands the number and the text back through `sablonno` and `imzametni`
// and stores the font, one for the whole program, in record 22 of Data/setting.dat; Cancel
// changes nothing. Every opening starts from a freshly loaded window.
class frmpattern : public QDialog, public ui::WindowEvents {
    Q_OBJECT

public:
    frmpattern();

    void onLoad() override;

    // For the list windows (searches, appointment lists): the ten templates named without
    // the name line, no sample name, no description; entry 0 selected.
    void useListNames();

    // The signature font as the text box shows it, and its colour value.
    printing::FontStyle signatureFont() const;
    qint32 signatureColor() const { return signatureColor_; }

    // Opens the options window over the chooser when the sample letterhead is clicked; the
    // options window sets it when the program starts (nothing happens while it is unset).
    static std::function<void(QWidget& owner)> optionsOpener;

    QListWidget* List1 = nullptr;
    QLabel* lblaciklama = nullptr;
    QLabel* lblicerik = nullptr;
    QPushButton* butfont = nullptr;
    // The signature's caption, shortened where it is longer than its fixed size.
    controls::ElidedLabel* Limza = nullptr;
    QPlainTextEdit* txtimza = nullptr;
    QPushButton* ButYardım = nullptr;
    QPushButton* ButTamam = nullptr;
    QPushButton* Butİptal = nullptr;
    QFrame* Picture1 = nullptr;
    QLabel* Imgicon = nullptr;
    controls::Label* ImgBaşlık = nullptr;
    controls::Label* imgisim = nullptr;
    controls::Label* imgtarih = nullptr;
    QLabel* imgmetin = nullptr;
    controls::Label* imgimza = nullptr;
    controls::Label* lblsablonno = nullptr;
    ui::CommonDialog dlgCommonDialog;

signals:
    // OK was pressed: `sablonno` and `imzametni` hold the choice.
    void confirmed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void List1_Click();
    void lblsablonno_Change();
    void butfont_Click();
    void ButTamam_Click();
    void ButYardım_Click();
    void setSignatureFont(const printing::FontStyle& font, qint32 color);

    qint32 signatureColor_;
    // Record 22 as read at load; OK writes it back with the new font.
    ayarkaydi record_;
};
