#pragma once

#include "platform/controls/DateBox.h"
#include "platform/controls/ImageList.h"
#include "platform/controls/Label.h"
#include "platform/controls/ListView.h"
#include "platform/controls/MenuTable.h"
#include "platform/controls/ProportionalLayout.h"
#include "platform/controls/TabStrip.h"
#include "platform/controls/Toolbar.h"
#include "platform/print/PictureBox.h"
#include "platform/ui/CommonDialog.h"
#include "platform/ui/WindowEvents.h"
#include "services/HiddenLock.h"
#include "services/PatientCard.h"
#include "services/PersonIndex.h"

#include <QHash>
#include <QMainWindow>
#include <QSet>

class FindListFeed;
class QAction;
class QComboBox;
class QFrame;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTimer;

namespace dao {
class Recordset;
}

namespace richtext {
class RichTextBox;
}

// The main window: the patient card, the menus and toolbar from which the other windows are
// opened, the speciality bar of the polyclinic, the background picture and the
// daily-examinations panel. Its load is the program's start-up sequence and its unload the
// shut-down sequence. One instance, found through the window registry.
//
// The shared procedures reach it through narrow interfaces, never by its class: the edition's
// items and toolbar (EditionWindow), the patient card (PatientCard; the card's controls are
// the PatientCardControls members) and the hidden-patients lock (HiddenLockHolder). It
// registers itself for the procedures that other windows call without naming it.
class FrmMain : public QMainWindow,
                public ui::WindowEvents,
                public PatientCard,
                public PatientCardControls,
                public HiddenLockHolder {
    Q_OBJECT

public:
    FrmMain();
    ~FrmMain() override;

    void onLoad() override;
    bool onQueryUnload() override;
    void onUnload() override;
    void onActivate() override;
    // Esc closes the card's lists; it never ends the program.
    bool closesOnEscape() const override { return false; }

    // What the edition and speciality procedures change.
    void setCaption(const QString& caption) override;
    void setItemVisible(const QString& name, bool visible) override;
    void setToolbarButtonVisible(const QString& key, bool visible) override;
    void setToolbarButtonToolTip(const QString& key, const QString& text) override;
    void setToolbarButtonImage(const QString& key, const QString& imageKey) override;

    // The patient card, as the card procedures see it.
    const PatientCardControls& cardControls() const override { return *this; }
    void disableSave() override;
    void inform(const QString& text) override;
    void holdCommandRule() override;
    void releaseCommandRule() override;

    // Closed exactly while the toolbar's "keyclose" button is visible.
    bool hiddenLockClosed() const override;

    // Menu items by control name (submenus by their menu action); nullptr when unknown.
    QAction* menuItem(const QString& name) const;
    QMenu* menu(const QString& name) const;
    void setItemEnabled(const QString& name, bool enabled);
    // A menu item's caption without the reason the File menu adds to an item it holds back
    // ("&Backup — not while the program runs at workstation 2 (computer desk)").
    static QString withoutMenuReason(const QString& caption);
    void setToolbarButtonEnabled(const QString& key, bool enabled);

    // Takes menu items (a submenu with everything in it) and toolbar buttons away for the
    // rest of the run: hidden and disabled, so neither a click, a menu key nor a shortcut
    // reaches them, and nothing shows or enables them again.
    void withdraw(const QStringList& itemNames, const QStringList& buttonKeys);
    bool isWithdrawn(const QString& itemName) const;

    // Window settings of the settings store: size, state, print margin, background picture
    // and the smoking-clinic menus; written at exit.
    void ayarlarioku();
    void ayarlariyaz();
    // The window's own size (without its frame) in twips: the measure "Main Width" and
    // "Main Height" hold.
    QSize sizeInTwips() const;

    // Workstation slot: taken at load after the check for an improper end of the previous
    // run, freed at exit.
    // Returns false when the start must end (the file maintenance after an improper end
    // could not open the databases again).
    bool openWorkstationSlot();
    void closeWorkstationSlot();
    // The start's refusal when another workstation's locks do not reach this one.
    void tellLocksApart();
    // Tells the user when the slot watch finds such a workstation while this one runs.
    void watchLocksWhileRunning();
    // The slot taken at load; a slot file that cannot be opened is reported and ends the start
    // (false), as a failure of the folders or databases does.
    bool workstationSlotTaken();

    // The window's font and text colour, in which the patient card is printed, kept in
    // record 1 of Data/setting.dat.
    void Setkayitlarioku();
    void setkayityaz();
    QFont cardFont{QStringLiteral("MS Sans Serif"), 8};
    QColor cardTextColor{Qt::black};

    // Ends the program when the opening password was refused: the shut-down sequence runs
    // without the closing appointment reminder, so whoever was refused sees no patient's name.
    void unloadAfterRefusedOpening();

    // Whether the whole load ran (the databases opened); a start that ended early leaves the
    // window half-built, and its unload touches nothing.
    bool isLoaded() const { return loaded_; }

    // The card's fixed lists (sex and blood group).
    void Listeleriyaz();

    // The examination button's picture for the current speciality and person; run after
    // every speciality switch.
    void muayenetusuboya();
    // Opens the examination window of the current speciality for the card's person (the
    // toolbar's examination button and the windows that open a chosen examination).
    void muayenetus();

    // Centres the background picture in its area; a picture larger than the area is cut
    // evenly on every side.
    void presortala();
    // Shows a picture file as the background, fitted to its own size and centred; false,
    // changing nothing, when the file holds no picture.
    bool showBackgroundPicture(const QString& path);
    // --- The patient card: clearing, copying to its row, colour, change tracking, saving,
    // find-as-you-type and browsing, birth and age, lookup lists (FrmMainCard*.cpp).
    void alanlaribosalt();
    // Copies the card into the row `row` is adding or editing; the caller stores it.
    void Forumalanlaritasi(dao::Recordset& row);
    void Cinsiyetrengi();
    QString YeniAlanlar() const;
    void Eskialanmain();
    void tuskontrol();
    // Asks whether a changed card is to be saved, and saves it on Yes. False when the card
    // was to be saved and could not be: the caller then keeps the card as it is.
    bool kayitkontrol();
    // Saves the card; false when nothing was stored (the user kept another person's name
    // from being taken, or the row was refused, which the user is told).
    bool kayityap();
    void Yeni();
    void mnuyeni_Click();
    void mnukaydet_Click();
    void mnugeri_Click();
    void mnuileri_Click();
    void Txtİsim_KeyUp();
    void Txtİsim_LostFocus();
    void TxtEskiİsim_Change();
    void Timer1_Timer();
    void datlistele();
    void datlisteleTUR();
    void Lstdat_Click(const QString& name);
    void TxtDTarihi_LostFocus();
    void Txtyaş_LostFocus();
    void ComCinsiyet_Click();
    void ComCinsiyet_GotFocus();
    void lookupBox_LostFocus(QComboBox* box);
    QTimer* Timer1 = nullptr;

    // A double-click on the daily-examinations list: the person of the chosen row becomes
    // current on the card, whose snapshot is taken so Save stays off, then the examination
    // window opens on that day's examination. Nothing happens while no row is chosen; nothing
    // opens when the person cannot be loaded (the user is told why).
    void gunlukMuayenebul();

    // The exit backup, run once by the unload: when "closebackup" is 1, the three databases
    // are backed up into the backup folder and opened again. A success says nothing; a failure
    // names each file and why.
    void cikistayedekle();
    // The restore: each database of the backup folder replaces the working one after the user
    // compared their dates and answered Yes.
    void mnugeriyukle_Click();

    // The toolbar and its pictures.
    controls::Toolbar* tbToolBar = nullptr;
    controls::ImageList* imlToolbarIcons = nullptr;
    controls::ImageList* mnuimg = nullptr;

    // The patient card's other controls (its boxes and lists are the PatientCardControls
    // members): top strip.
    QFrame* Picture1 = nullptr;
    QLabel* lisim = nullptr;
    QLabel* Ldogumtarihi = nullptr;
    QLabel* LCinsiyet = nullptr;
    QListWidget* Lstdat = nullptr;
    QPushButton* Command2 = nullptr;
    QLabel* LFotoğraf = nullptr;
    QFrame* Panofoto = nullptr;
    QLabel* ImgFoto = nullptr;
    QPushButton* tmr_visit = nullptr;

    // The card's tab strip and panels.
    controls::TabStrip* TabStrip1 = nullptr;
    QFrame* PKişisel = nullptr;
    QLabel* LKanGrubu = nullptr;
    QLabel* LDoğumYeri = nullptr;
    QLabel* LMeslek = nullptr;
    QLabel* LAnneAdı = nullptr;
    QLabel* LBabaAdı = nullptr;
    QLabel* LKimlikNo = nullptr;
    QPushButton* Butfoto = nullptr;

    QFrame* PAdres = nullptr;
    QLabel* LHitap = nullptr;
    QLabel* LAdres = nullptr;
    QLabel* Lmail = nullptr;
    QLabel* LTelefon = nullptr;
    QPushButton* ButPhone1 = nullptr;
    QPushButton* ButPhone2 = nullptr;
    QLabel* LMobil = nullptr;
    QPushButton* ButPhone3 = nullptr;
    QLabel* LFax = nullptr;

    QFrame* PKurum = nullptr;
    QLabel* LKurum = nullptr;
    QLabel* LÇalışan = nullptr;
    QLabel* LSicil = nullptr;
    QLabel* LGörev = nullptr;
    QLabel* LYakınlık = nullptr;
    QPushButton* butfatbil = nullptr;

    QFrame* PNot = nullptr;
    QLabel* lnot = nullptr;
    QLabel* LRefere = nullptr;
    QLabel* LDosyano = nullptr;

    // The frame of the card's hidden holders (the mark, the photo path and the stored name).
    QFrame* Fragizli = nullptr;

    // The background area with the daily-examinations panel, and the speciality bar.
    printing::PictureBox* panoresim = nullptr;
    printing::PictureBox* PResim = nullptr;
    QFrame* Pexam = nullptr;
    controls::DateBox* txttarih = nullptr;
    QPushButton* btnguncel = nullptr;
    QPushButton* pgclose = nullptr;
    controls::ListView* Liste = nullptr;
    QPushButton* btngmopen = nullptr;
    QFrame* Picbranslar = nullptr;
    QRadioButton* Bdahiliye = nullptr;
    QRadioButton* BCerrahi = nullptr;
    QRadioButton* BÇocuk = nullptr;
    QRadioButton* BKadınDoğum = nullptr;
    QRadioButton* BGöz = nullptr;
    QRadioButton* BKBB = nullptr;
    QRadioButton* BGenel = nullptr;

    // The letterhead area.
    QFrame* PBaslik1 = nullptr;
    printing::PictureBox* PBaslik = nullptr;

    // Hidden helpers: the program's icon, the text-measuring label and the slot number.
    QFrame* Fraikon = nullptr;
    printing::PictureBox* iconhtp = nullptr;
    controls::Label* ölçresim = nullptr;
    controls::Label* Netsıra = nullptr;

    QMenu* mnupicture = nullptr;

    // --- The card's rename and delete (FrmMainPersonRecords.cpp) ---
    // Carries the name typed in the name box (trimmed) from the stored name `TxtEskiİsim` to
    // every row of the person, the card's own row in IDCard included, as one unit of work.
    // The card's save calls it once the user has confirmed the new name, and then writes the
    // card's other fields into the row of the new name. Returns false, with every row as it
    // was and the card as the user typed it, when the change was refused (the user is told).
    bool İsimleriDeğiştir();
    // Delete (menu and toolbar): after the question, the stored person with every record;
    // then the card is cleared.
    void mnusil_Click();

    // --- The card printout (FrmMainCardPrint.cpp) ---
    // Composes the card's text into the hidden box `yazı`, a caption and a value per line.
    void Yazılar();
    void Yazdır();
    void oniz();
    void mnuyazdir_Click();
    void mnuonizleme_Click();
    richtext::RichTextBox* yazı = nullptr;

    // --- The card's photo (FrmMainPhoto.cpp) ---
    // Loads the picture named by `txtfoto` into `ImgFoto` and fits it into the frame
    // `Panofoto`, keeping its proportions, at the frame's top left.
    void ResimBoyutla();
    void Butfoto_Click();
    void mnupicdel_Click();
    // The photo's size on the card in twips (empty while none is shown); the printout draws
    // it at this size.
    QSizeF photoSizeTwips() const { return photoTwips_; }
    // The window's common dialog: the font, printer and file dialogs of its commands.
    ui::CommonDialog dlgCommonDialog;
    // The names the patient finder's OK hands over to the letter wizards; not shown.
    QListWidget* LstBulunan = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The patient card's events, connected once (FrmMainCard.cpp).
    void connectCardEvents();
    void fillFindList(NameMatching matching);
    void fitFindList();
    FindListFeed& findFeed();
    bool findListKey(const QKeyEvent& key);
    void browse(BrowseDirection direction);
    // Stores the card's row under `name` (a new row when none has it) in one transaction. For a
    // new card (`newCard`), a row of that name found inside the transaction is another
    // workstation's new card saved meanwhile: nothing is written and false is returned.
    bool storeCardRow(const QString& name, bool newCard);
    // Asks about a name already in the registry until the name box holds a free one; see the
    // definition for the outcomes.
    enum class NameCheck { Free, PersonLoaded, NoFreeName, Unanswered };
    NameCheck askAboutTakenName(bool ownPersonIsFree);
    // Whether saving the card would ask a further question: the rename of a stored person, or
    // a name another person has.
    bool cardSaveAsksFurther();
    void addTypedLookupValues();
    void showAgeCaption();
    bool lookupPending_ = false;
    // The find list's width as the layout places it, which a long name widens it beyond.
    int findListWidth_ = 0;
    FindListFeed* findFeed_ = nullptr;
    QLabel* statusDate_ = nullptr;
    QLabel* statusTime_ = nullptr;

    void buildMenus();
    void buildToolbar();
    void placeCardControls();
    void placeLowerControls();
    void connectEvents();
    void connectCardCommands();
    // A right click on the photo offers its pop-up menu.
    void ImgFoto_MouseUp(Qt::MouseButton button, const QPoint& at);
    // The File menu's backup, restore and file maintenance, and the daily-examinations and
    // examination-dates windows.
    void connectBackupAndExamLists();
    void menuikon();
    // The commands of the File and Tools menus and of the picture areas
    // (FrmMainCommands.cpp), and the items that wait for a later window.
    void connectCommands();
    // The pregnancy window and the expected-births list.
    void connectPregnancyCommands();
    // The smoking clinic's visit window and control calendar (FrmMainSmoking.cpp).
    void connectSmokingCommands();
    // The paediatric records (FrmMainPaediatrics.cpp).
    void connectPaediatricsCommands();
    // The contact lenses (FrmMainLenses.cpp).
    void connectLensCommands();
    // The appointment book (FrmMainAppointments.cpp).
    void connectAppointmentCommands();
    void mnurandevu_Click();
    void takeUpAppointmentPerson(const QString& name);
    void disableLaterCommands();
    // The patient finder and the examination search, and what they hand back
    // (FrmMainFinders.cpp).
    void connectFinders();
    void MnuBul_Click();
    void mnumuayeneara_Click();
    // The angiography and echocardiography items (FrmMainCardiology.cpp).
    void connectCardiologyCommands();
    // The writing item and the correspondence menu (FrmMainDocuments.cpp).
    void connectDocumentCommands();
    void mnuanjiyo_Click();
    void mnueko_Click();
    void mnuefor_Click();
    void mnumuayene14_Click();
    void Mnumuayene9_Click();
    bool cardReadyForReport();
    bool pictureAreaEvent(QObject* watched, QEvent* event);
    void mnuyazitipi_Click();
    void mnuyaziciayarlari_Click();
    void mnumedfor_Click();
    void PResim_DblClick();
    // The options window, from `MnuSecenek` and a double click on the letterhead card over the
    // main window, and from the template chooser's sample letterhead over the chooser.
    void openOptionsWindow(QWidget* owner = nullptr);
    void PBaslik_Resize();

    void tbToolBar_ButtonClick(const QString& key);
    void MnuDosya_Click();
    void MnuDuzen_Click();
    void MnuPencere_Click();
    void Mnucik_Click();
    void mnuyardimkonulari_Click();
    void mnuhakkinda_Click();
    void TabStrip1_Click(int index);
    void speciality_Click(QRadioButton* button);
    // The examination items: the examination window in the layout of `type`.
    void muayene_Click(int type);
    void pgclose_Click();
    void btngmopen_Click();
    // The daily-examinations list filled again for the panel's date.
    void dailyListRefresh();

    controls::MenuSet menus_;      // the menu bar's menus and items
    controls::MenuSet photoMenus_; // the photo's pop-up menu and its items
    QSet<QString> withdrawnItems_;
    QSet<QString> withdrawnButtons_;
    controls::ProportionalLayout layout_;
    bool loaded_ = false;
    bool openingRefused_ = false;
    // The background shows a picture file chosen by the user instead of the painted one.
    bool pictureFromFile_ = false;
    QSizeF photoTwips_;
    int commandRuleHolds_ = 0;
};
