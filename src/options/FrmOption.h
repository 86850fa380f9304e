#pragma once

#include "platform/controls/DateBox.h"
#include "platform/controls/TabStrip.h"
#include "platform/ui/WindowEvents.h"

#include <QByteArray>
#include <QDialog>
#include <QString>
#include <functional>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QRadioButton;
class QWidget;

namespace controls {
class ImageList;
class Toolbar;
}
namespace richtext {
class RichTextBox;
}

// What the options window changes on the main window, which opens it: the smoking clinic's
// item and button shown or hidden, the window captioned again in a new language, the
// letterhead card drawn again from the new files. Each may be empty.
struct OptionsEffects {
    std::function<void(bool shown)> showSmokingClinic;
    std::function<void()> languageChanged;
    std::function<void()> letterheadWritten;
};

// The demographic list box last pressed with the mouse: it outlives the options window.
inline QString secililiste;

// The options window: the letterhead that heads every printout, the seven demographic lists of
// the patient card, and the program-wide settings of section "Main". Every change stays in the
// window until OK, which saves the changed pages (lists, letterhead, settings) and closes it;
// Cancel saves nothing. Only the deletion of past appointments (after the user agrees), the
// password dialog and the backup folder's choice act at once.
class FrmOption : public QDialog, public ui::WindowEvents {
    Q_OBJECT

public:
    FrmOption();

    void onLoad() override;

    controls::TabStrip* TabStrip1 = nullptr;
    QWidget* PBaşlık = nullptr;
    QWidget* PListeler = nullptr;
    QWidget* PAyarlar = nullptr;
    QPushButton* ButYardım = nullptr;
    QPushButton* ButTamam = nullptr;
    QPushButton* Butİptal = nullptr;

    // Letterhead page.
    QGroupBox* FraBaslik = nullptr;
    controls::Toolbar* tbToolBar = nullptr;
    QComboBox* ComFontName = nullptr;
    QComboBox* ComFontSize = nullptr;
    QLabel* PicRenk = nullptr;
    richtext::RichTextBox* rtfText = nullptr;
    QGroupBox* Fraikon = nullptr;
    QLabel* Picicon = nullptr;
    QPushButton* butsil1 = nullptr;
    QPushButton* Butresaç = nullptr;
    QPushButton* BaşlıkKaydet = nullptr;

    // Lists page.
    QLabel* LHitap = nullptr;
    QLabel* LDoğumYeri = nullptr;
    QLabel* LMeslek = nullptr;
    QLabel* LKurum = nullptr;
    QLabel* LGörev = nullptr;
    QLabel* LYakınlık = nullptr;
    QLabel* LRefere = nullptr;
    QListWidget* ComHitap = nullptr;
    QListWidget* comdogumyeri = nullptr;
    QListWidget* ComMeslek = nullptr;
    QListWidget* ComKurum = nullptr;
    QListWidget* comgorev = nullptr;
    QListWidget* comyakinlik = nullptr;
    QListWidget* ComRefere = nullptr;
    QPushButton* ButDüzen = nullptr;
    QPushButton* ButSil = nullptr;
    QPushButton* ListKaydet = nullptr;
    QMenu* MnuDüzenG = nullptr;
    QAction* MnuEkle = nullptr;
    QAction* MnuDüzen = nullptr;
    QAction* MnuSil = nullptr;

    // Settings page.
    QGroupBox* FraAppointments = nullptr;
    QLabel* lblbtime = nullptr;
    controls::TimeBox* txtbtime = nullptr;
    QLabel* lblintapp = nullptr;
    QLineEdit* txtintapp = nullptr;
    QGroupBox* FraPasswords = nullptr;
    QCheckBox* acilistasifresor = nullptr;
    QGroupBox* AçŞif = nullptr;
    QRadioButton* optaçma = nullptr;
    QRadioButton* optkısıtlıaç = nullptr;
    QCheckBox* hesaplardasifre = nullptr;
    QGroupBox* FraBirthdays = nullptr;
    QCheckBox* dghatirlat = nullptr;
    QComboBox* Comgönce = nullptr;
    QLabel* LgÖnce = nullptr;
    QGroupBox* FraAppointmentLists = nullptr;
    QCheckBox* chkrandevuaçılış = nullptr;
    QCheckBox* chkrandevukapanış = nullptr;
    QPushButton* butesransil = nullptr;
    QGroupBox* FraBackup = nullptr;
    QCheckBox* chkçıkyedek = nullptr;
    QGroupBox* FraLanguage = nullptr;
    QRadioButton* OptTR = nullptr;
    QRadioButton* OptGB = nullptr;
    QLabel* LblDil = nullptr;
    QGroupBox* frsigara = nullptr;
    QCheckBox* chsigarabrakma = nullptr;
    QPushButton* AyarKaydet = nullptr;

    void TabStrip1_Click();
    void ButTamam_Click();
    void ButYardım_Click();

    // Letterhead page.
    void BaşlıkNormaller();
    void BaşlıkKaydet_Click();
    void rtfText_Change();
    void rtfText_SelChange();
    void tbToolBar_ButtonClick(const QString& key);
    void ComFontName_Click();
    void ComFontSize_Click();
    void Butresaç_Click();
    void butsil1_Click();

    // Lists page.
    void fillLists();
    // Rewrites the seven tables in one transaction; false, with the tables as they were and
    // the user told, when the database refuses an entry.
    bool ListeleriKaydet();
    void ListSeçKaldır(QListWidget* focused);
    void tuskontrol();
    void MnuEkle_Click();
    void MnuDüzen_Click();
    void MnuSil_Click();
    // The list box named `name` among the seven, or nullptr.
    QListWidget* listNamed(const QString& name) const;

    // Settings page.
    void loadSettings();
    void AyarKaydet_Click();
    void passwordBoxPressed(QCheckBox* box);
    void chkçıkyedek_Released();
    void txtintapp_LostFocus();
    void butesransil_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placeControls();
    void placeLetterheadPage();
    void placeLetterheadToolbar();
    void placeListsPage();
    void placeSettingsPage();
    void connectLetterheadPage();
    void connectListsPage();
    void connectSettingsPage();
    void markSettingsChanged();
    void showPasswordGroup();
    void showReminderDays();
    // The lists page's events: a list box's focus and mouse press.
    bool listBoxEvent(QListWidget* list, QEvent* event);
    void setIcon(const QByteArray& file);

    // The icon file's bytes as chosen or loaded; empty when the letterhead has none.
    QByteArray iconFile_;
    // The letterhead as loaded, as rich text: any difference, of a character or of a format,
    // is a change to write.
    QString loadedRtf_;
    bool iconChanged_ = false;
    controls::ImageList* letterheadPictures_ = nullptr;
    OptionsEffects effects_;
    friend void openOptions(QWidget* owner, OptionsEffects effects);
    QListWidget* lists_[7] = {};
};

// Shows the options window modally over `owner`, captioned with the text of "secenek".
void openOptions(QWidget* owner, OptionsEffects effects = {});
