#pragma once

#include "platform/controls/DateBox.h"
#include "platform/controls/ElidedLabel.h"
#include "platform/controls/TabStrip.h"
#include "recordkit/RecordWindow.h"
#include "platform/ui/CommonDialog.h"

#include <array>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTimer;

namespace controls {
class ImageList;
class Label;
class Toolbar;
} // namespace controls
namespace printing {
class PictureBox;
}
namespace richtext {
class RichTextBox;
}

// The physical-examination window: one examination of the current person in the current
// speciality at a time, a row of `Physical Exam`. The opener (`muayeneyiac`) applies the
// speciality's layout and writes the person's name into `lblisim`, which takes the person
// up: the visit list from the visit index, a new examination with the history carried over
// from the newest visit (or today's visit when there is one), the module buttons' pictures.
//
// What the record-window kit does not do for it, it does itself: the speciality frames (the
// neck and the contraception share `Physical Exam6`), the fee of the old currency, the doctor
// list, the fee button, the picture and film indicators, the age at the examination date,
// the tab last used, the speciality modules and their hand-backs, and the report.
class FrmExam : public RecordWindow {
    Q_OBJECT

public:
    FrmExam();

    void onLoad() override;
    void onUnload() override;

    // --- Commands the window adds ---------------------------------------------------------
    // The toolbar's buttons, by key.
    void tbToolBar_ButtonClick(const QString& key);
    // The fee button: shows the fee box beside it, or hides it again.
    void lucret_Click();
    // Leaving the doctor box adds a name the list lacks.
    void comdoktor_LostFocus();
    // A click on the tab strip shows the general or the speciality page.
    void TabStrip1_Click();
    void mnuyazıtipi_Click();
    void mnuyazıcıayarları_Click();
    // The Edit menu opens: Cut and Copy while a text is selected, Paste while the clipboard
    // holds text.
    // The dump of every visit: composed into `Yazı` and written to a rich-text file the user
    // chooses (in `Documents/Diseases`), after unsaved entries are settled.
    void mnumuayenedökümü_Click();
    // Composes the dump into `Yazı`: a heading with the person's name, then each visit,
    // oldest first: its date, its report and a separator line. Leaves the window on the visit
    // shown before, or on a new examination.
    void muayenedokumu();
    void mnuhakkında_Click();
    void mnuyardım1_Click();

    // A command that opens another window (a menu item of a module, a writer, the pictures,
    // the film; "txtücret" for the fee's double-click): the window is shown, then what it
    // hands back is taken into the fields.
    void moduleCommand(const QString& command);
    // Whether the window of a command exists yet.
    bool moduleAvailable(const QString& command) const;
    // What comes back, and where it goes. Each takes the program-wide hand-back values as the
    // window left them: after a cancel they hold nothing to take, and nothing changes.
    void takePrescription(); // `donenmetin` on a new line of the therapy
    void takeTestRequest();  // `donenmetin` on a new line of the tests
    void takeGlasses();      // the therapy line after a TAB; the glasses of both eyes
    void takePictures();     // the six slot paths, an emptied slot included
    void takeFilm();         // the film path
    void takeFee();          // the fee

    // Hides the modules the speciality type does not use and shows its frame and tab strip.
    void applySpecialityLayout(int type);

    // --- Procedures other windows rely on -------------------------------------------------
    void VMuayeneTarihleri();
    void MuayeneTarihleri();
    // The age at the examination date in `Lblyaş`.
    void yasgoster();
    // The selected tab's key ("TSGenel" or "TSÖzel").
    QString selectedTab() const;
    void selectTab(const QString& key);

    // --- The window's controls -------------------------------------------------------------
    controls::Toolbar* tbToolBar = nullptr;
    controls::ImageList* imlToolbarIcons = nullptr;

    // The header band.
    QFrame* Picture1 = nullptr;
    controls::ElidedLabel* lblisim = nullptr;
    QLabel* lbltarih = nullptr;
    QLabel* Lblyaş = nullptr;
    controls::Label* lblnumara = nullptr;
    QLabel* LTarih = nullptr;
    controls::DateBox* txttarih = nullptr;
    QLabel* Ldoktor = nullptr;
    QComboBox* comdoktor = nullptr;
    QPushButton* lucret = nullptr;
    QLineEdit* txtücret = nullptr;
    QListWidget* Lstmuayeneler = nullptr;
    QFrame* Frame2 = nullptr;
    QFrame* Frame3 = nullptr;

    // The pages.
    controls::TabStrip* TabStrip1 = nullptr;
    QFrame* PGenel = nullptr;
    QFrame* PÖzel = nullptr;

    QLabel* lsikayet = nullptr;
    QPlainTextEdit* txtşikayet = nullptr;
    QLabel* LHikaye = nullptr;
    QPlainTextEdit* Txthikaye = nullptr;
    QLabel* lozgecmis = nullptr;
    QPlainTextEdit* txtözgeçmiş = nullptr;
    QLabel* lsoygecmis = nullptr;
    QPlainTextEdit* txtsoygeçmiş = nullptr;
    QLabel* lnabiz = nullptr;
    QLineEdit* txtnabız = nullptr;
    QLabel* LTansiyon = nullptr;
    QLineEdit* txtsistol = nullptr;
    QLineEdit* txtdiastol = nullptr;
    QLabel* lates = nullptr;
    QLineEdit* txtateş = nullptr;
    QLabel* LBoy = nullptr;
    QLineEdit* txtboy = nullptr;
    QLabel* LKilo = nullptr;
    QLineEdit* txtkilo = nullptr;
    QLabel* LFizikmuayene = nullptr;
    QPlainTextEdit* txtfizikmuayene = nullptr;
    QLabel* LTetkik = nullptr;
    QPlainTextEdit* txttahlil = nullptr;
    QLabel* lteshis = nullptr;
    QPlainTextEdit* txtteşhis = nullptr;
    QLabel* LTedavi = nullptr;
    QPlainTextEdit* txttedavi = nullptr;
    QLabel* loneri = nullptr;
    QPlainTextEdit* txtöneri = nullptr;
    QLabel* LKontrol = nullptr;
    QPlainTextEdit* txtkontrol = nullptr;

    // The ear, nose and throat frame.
    QFrame* FKBB = nullptr;
    QLabel* LOralkavite = nullptr;
    QPlainTextEdit* txtoralkavite = nullptr;
    QLabel* LNazalkavite = nullptr;
    QPlainTextEdit* Txtnazalkavite = nullptr;
    QLabel* LOtoskopi = nullptr;
    QPlainTextEdit* txtSağotoskopi = nullptr;
    QPlainTextEdit* txtSolotoskopi = nullptr;
    QLabel* LBoyun = nullptr;
    QPlainTextEdit* TxtBoyun = nullptr;
    // The side words "Sağ" and "Sol": element 0 in this frame, 1 in the eye frame.
    std::array<QLabel*, 2> Lsağ{};
    std::array<QLabel*, 2> Lsol{};

    // The gynaecology frame.
    QFrame* FKado = nullptr;
    QLabel* LMedenidurum = nullptr;
    QComboBox* ComMedeniDurum = nullptr;
    QLabel* LİAT = nullptr;
    QLineEdit* TxtİAT = nullptr;
    QLabel* LSAT = nullptr;
    QLineEdit* TxtSAT = nullptr;
    QLabel* LAdedleri = nullptr;
    QLineEdit* TxtAdedleri = nullptr;
    QLabel* LDismenore = nullptr;
    QLineEdit* txtDismenore = nullptr;
    QLabel* LVaginalAkıntı = nullptr;
    QLineEdit* txtvaginalakıntı = nullptr;
    QLabel* LKorunma = nullptr;
    QPlainTextEdit* txtkorunma = nullptr;
    QLabel* LDiğer = nullptr;
    QLineEdit* txtdiğer = nullptr;
    QLabel* LG = nullptr;
    QLineEdit* txtg = nullptr;
    QLabel* LP = nullptr;
    QLineEdit* txtp = nullptr;
    QLabel* LY = nullptr;
    QLineEdit* txty = nullptr;
    QLabel* LA = nullptr;
    QLineEdit* txta = nullptr;
    QLabel* LC = nullptr;
    QLineEdit* txtc = nullptr;

    // The eye frame.
    QFrame* FGoz = nullptr;
    QLabel* LGörme = nullptr;
    QLineEdit* txtgörmesağ = nullptr;
    QLineEdit* txtgörmesol = nullptr;
    QLabel* LTasgörme = nullptr;
    QLineEdit* txttasgörsağ = nullptr;
    QLineEdit* txttasgörsol = nullptr;
    QLabel* LGözlük = nullptr;
    QLineEdit* txtgözlüksağ = nullptr;
    QLineEdit* txtgözlüksol = nullptr;
    QLabel* LKeratometri = nullptr;
    QLabel* LH = nullptr;
    QLineEdit* txthorizontalsağ = nullptr;
    QLineEdit* txthorizontalsol = nullptr;
    QLabel* LV = nullptr;
    QLineEdit* txtverticalsağ = nullptr;
    QLineEdit* txtverticalsol = nullptr;

    // The cardiology frame.
    QFrame* FKalp = nullptr;
    QGroupBox* LEKG = nullptr;
    QLineEdit* txtekg = nullptr;
    QGroupBox* LTele = nullptr;
    QLineEdit* txttele = nullptr;
    QGroupBox* LRiskFaktörleri = nullptr;
    QCheckBox* ChkHT = nullptr;
    QCheckBox* ChkDM = nullptr;
    QCheckBox* ChkHiperlipemi = nullptr;
    QCheckBox* Chksigara = nullptr;
    QCheckBox* Chkstres = nullptr;

    // The hidden frame of working controls.
    QFrame* Frame1 = nullptr;
    QLineEdit* txtp1 = nullptr;
    QLineEdit* txtp2 = nullptr;
    QLineEdit* txtp3 = nullptr;
    QLineEdit* txtp4 = nullptr;
    QLineEdit* txtp5 = nullptr;
    QLineEdit* txtp6 = nullptr;
    QLineEdit* txtmov = nullptr;
    QLineEdit* txtnumara = nullptr;
    QListWidget* Lstkn = nullptr;
    QListWidget* Lstönlist = nullptr;
    QLabel* lblsablonno = nullptr;
    richtext::RichTextBox* Yazı = nullptr;
    printing::PictureBox* İkon = nullptr;
    ui::CommonDialog dlgCommonDialog;
    QTimer* Timer1 = nullptr;

protected:
    std::vector<recordkit::ReportBlock> reportBlocks() const override;
    void writeCustom(const recordkit::FieldBinding& binding, recordkit::ReportWriter& writer) override;
    QString& snapshotStore() override;
    void newRecordPrepared() override;
    void showFollowUp(bool shown) override;
    void refreshAge() override;
    void visitListChanged() override;
    void indexRowWritten(bool remains) override;
    void afterResize() override;
    void personTakingUp() override;
    void personTakenUp() override;
    void feeBoxDoubleClicked() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void eyeLines(recordkit::ReportWriter& writer) const;
    void riskFactors(recordkit::ReportWriter& writer) const;
    void placeControls();
    std::vector<recordkit::FieldBinding> bindingTable();
    void buildToolbar();
    void connectEvents();
    void connectModules();
    void openModule(const QString& command);
    void disableMissingModules();
    // A command's menu item and the toolbar buttons that run it, on or off.
    void setCommandAvailable(const QString& item, bool enabled);
    void connectOutputCommands();
    void menuikon();
    void showClock();
    void placeFeeButton(bool besideBox);
    void moduleButtonPictures();

    bool feeShown_ = false;
};
