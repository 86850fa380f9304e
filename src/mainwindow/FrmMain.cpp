#include "mainwindow/FrmMain.h"

#include "core/BranchSettings.h"
#include "core/DatabaseHandles.h"
#include "core/IgnoringFailure.h"
#include "core/MainSettings.h"
#include "core/ProgramErrors.h"
#include "core/ProgramVariables.h"
#include "data/DatabaseOpening.h"
#include "data/FileMaintenance.h"
#include "data/FirstRecord.h"
#include "data/OpeningFailure.h"
#include "data/SettingFile.h"
#include "data/StrayFiles.h"
#include "data/klasorleriolustur.h"
#include "exam/ExamOpener.h"
#include "lang/dilmetni.h"
#include "mainwindow/ExitBackup.h"
#include "mainwindow/FrmMainSmokingLists.h"
#include "mainwindow/LaterCommands.h"
#include "mainwindow/MainMenus.h"
#include "mainwindow/MainToolbar.h"
#include "mainwindow/RememberedProgramFolder.h"
#include "mainwindow/arkaplanciz.h"
#include "messages/MessageWindowSupport.h"
#include "patients/Frmaddress.h"
#include "patients/frmphone.h"
#include "platform/clock/Clock.h"
#include "platform/controls/ColorValue.h"
#include "platform/controls/MenuPictures.h"
#include "platform/controls/ReadingOrder.h"
#include "platform/controls/ScreenFit.h"
#include "platform/controls/TabStrip.h"
#include "platform/controls/Twips.h"
#include "platform/files/ProgramFolder.h"
#include "platform/print/Picture.h"
#include "platform/ui/EditCommands.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"
#include "print/Letterhead.h"
#include "print/frmpattern.h"
#include "services/BirthEntry.h"
#include "services/ChangeSnapshots.h"
#include "services/DataFolderClaim.h"
#include "services/EditionSetup.h"
#include "services/ExamButtonPicture.h"
#include "services/ListFillers.h"
#include "services/WorkstationNames.h"
#include "services/WorkstationSlots.h"
#include "services/gunlukhastalistesi.h"
#include "services/hastayiyukle.h"
#include "windowkit/DataFolderWait.h"
#include "windowkit/Frmkey.h"
#include "windowkit/MainPictures.h"
#include "windowkit/MainWindowLink.h"
#include "windowkit/MessageBoxFeedback.h"
#include "windowkit/ProgramHelp.h"
#include "windowkit/ProgramIcon.h"
#include "windowkit/ReminderWindows.h"
#include "windowkit/SaveWait.h"
#include "windowkit/formdili.h"
#include "windowkit/formuortala.h"
#include "windowkit/frmabout.h"
#include "windowkit/frmpass.h"
#include "windowkit/frmtamir.h"
#include "windowkit/tamirfrm.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDir>
#include <QFrame>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabBar>
#include <algorithm>
#include <optional>

namespace {

// Pixel sizes of the toolbar's and the menus' pictures.
constexpr int toolbarPictureSize = 22;
constexpr int menuPictureSize = 16;

// The examination items and the layout each opens the examination window in. Internal
// medicine's item also serves neurology and general medicine, surgery's urology.
struct ExamItem {
    const char* name;
    int type;
};
const ExamItem examItems[] = {{"mnumuayene1", 1},  {"MnuMuayene2", 2},   {"MnuMuayene3", 3},
                              {"MnuMuayene4", 4},  {"MnuMuayene5", 5},   {"MnuMuayene6", 6},
                              {"MnuMuayene7", 7},  {"MnuMuayene10", 10}, {"mnumuayene13", 13},
                              {"MnuMuayene20", 20}};

// The item whose examination window a speciality type opens; nullptr for a type without one.
const ExamItem* examItemOf(int type)
{
    // Neurology is internal medicine's item, urology surgery's.
    const int itemType = type == 11 ? 1 : type == 12 ? 2 : type;
    for (const ExamItem& item : examItems)
        if (item.type == itemType)
            return &item;
    return nullptr;
}

controls::ProportionalLayout::Rules mainLayoutRules()
{
    controls::ProportionalLayout::Rules rules;
    rules.scaleFonts = true;
    return rules;
}

} // namespace

FrmMain::FrmMain() : layout_(mainLayoutRules())
{
    setObjectName(QStringLiteral("FrmMain"));
    setCentralWidget(new QWidget(this));
    setStatusBar(new QStatusBar(this));
    resize(controls::twipsToPixels(QSize(9720, 6900)));

    buildMenus();
    buildToolbar();
    placeCardControls();
    placeLowerControls();

    // Designed captions: placeholders until the language captions them, and the few fixed
    // texts of the window.
    for (QLabel* label : findChildren<QLabel*>())
        if (label->text().isEmpty())
            label->setText(label->objectName());
    for (QAbstractButton* button : findChildren<QAbstractButton*>())
        if (button->text().isEmpty())
            button->setText(button->objectName());
    // The dial buttons show a telephone.
    for (QPushButton* dial : {ButPhone1, ButPhone2, ButPhone3}) {
        dial->setText(QString());
        dial->setIcon(QIcon(QPixmap::fromImage(mainPicture(QStringLiteral("phone"), menuPictureSize))));
    }
    Command2->setText(QStringLiteral("Tamir"));
    btnguncel->setText(QStringLiteral("Güncelle"));
    pgclose->setText(QStringLiteral("X"));
    // The reopening button is sized for its caption in the windows' small font.
    btngmopen->setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    Butfoto->setText(QStringLiteral("..."));
    txtyaşı->setText(QString());
    ImgFoto->clear();
    Netsıra->setText(QString());
    ölçresim->setText(QString());

    const struct {
        const char* key;
    } tabs[] = {{"TSKişisel"}, {"TSAdres"}, {"TSKurum"}, {"TSNot"}};
    for (const auto& tab : tabs) {
        const QString key = QString::fromUtf8(tab.key);
        TabStrip1->setTabData(TabStrip1->addTab(key), key);
    }
    TabStrip1_Click(0);

    for (QComboBox* box :
         {ComKanGrubu, comdogumyeri, ComMeslek, ComHitap, ComKurum, comgorev, comyakinlik, ComRefere})
        box->setEditable(true);
    Lstdat->hide();
    Txtyaş->hide();
    Fragizli->hide();
    // The hidden frame's boxes hold texts for the card's rules and are never shown: they lay
    // out no glyphs for what they hold, which every person loaded would otherwise pay for.
    for (QLineEdit* box : {TxtEskiİsim, txtkey, txtfoto})
        box->setEchoMode(QLineEdit::NoEcho);
    txtfinno->hide();
    Command2->hide();
    tmr_visit->hide();
    Picbranslar->hide();
    Fraikon->hide();
    ölçresim->hide();
    ölçresim->setFont(QFont(QStringLiteral("MS Sans Serif")));
    ölçresim->setAutoSize(true);
    Netsıra->hide();
    PResim->SetAutoRedraw(true);
    // Picture boxes take their placed size at once, so the load can draw before the window
    // is first shown.
    for (printing::PictureBox* box : findChildren<printing::PictureBox*>())
        box->SetSizeTwips(controls::pixelsToTwips(box->width()), controls::pixelsToTwips(box->height()));
    iconhtp->SetPicture(printing::Picture(programIcon()));
    PResim->installEventFilter(this);

    connectEvents();
    connectCommands();
    connectFinders();
    connectCardiologyCommands();
    connectDocumentCommands();
    connectPregnancyCommands();
    connectSmokingCommands();
    connectSmokingListCommands(*this);
    connectPaediatricsCommands();
    connectLensCommands();
    connectAppointmentCommands();
    disableLaterCommands();
    connectCardEvents();
    setMainPatientCard(this);
    setHiddenLockHolder(this);
}

FrmMain::~FrmMain()
{
    if (mainPatientCard() == this)
        setMainPatientCard(nullptr);
    setHiddenLockHolder(nullptr);
    frmpattern::optionsOpener = nullptr;
}

void FrmMain::buildMenus()
{
    menus_ = controls::buildMenus(menuBar(), mainMenuEntries());
    photoMenus_ = controls::buildPopupMenus(this, photoMenuEntries());
    mnupicture = photoMenus_.menu(QStringLiteral("mnupicture"));
}

void FrmMain::buildToolbar()
{
    imlToolbarIcons = new controls::ImageList(this);
    imlToolbarIcons->setObjectName(QStringLiteral("imlToolbarIcons"));
    for (const char* key : toolbarPictureKeys())
        imlToolbarIcons->Add(QString::fromLatin1(key),
                             mainPicture(QString::fromLatin1(key), toolbarPictureSize));
    mnuimg = new controls::ImageList(this);
    mnuimg->setObjectName(QStringLiteral("mnuimg"));
    for (const char* key : menuPictureKeys())
        mnuimg->Add(QString::fromLatin1(key), mainPicture(QString::fromLatin1(key), menuPictureSize));

    tbToolBar = new controls::Toolbar(this);
    tbToolBar->setObjectName(QStringLiteral("tbToolBar"));
    tbToolBar->setIconSize(QSize(toolbarPictureSize, toolbarPictureSize));
    tbToolBar->setImageList(imlToolbarIcons);
    for (const MainToolbarButton& button : mainToolbarButtons()) {
        if (button.separator)
            tbToolBar->AddButton(QString::fromLatin1(button.key), controls::ButtonStyle::Separator);
        else
            tbToolBar->AddButton(QString::fromLatin1(button.key), controls::ButtonStyle::Default,
                                 QString::fromLatin1(button.pictureKey));
    }
    addToolBar(tbToolBar);
}

void FrmMain::connectEvents()
{
    connect(tbToolBar, &controls::Toolbar::ButtonClick, this, &FrmMain::tbToolBar_ButtonClick);
    connect(menus_.menu(QStringLiteral("MnuDosya")), &QMenu::aboutToShow, this, &FrmMain::MnuDosya_Click);
    connect(menus_.menu(QStringLiteral("MnuPencere")), &QMenu::aboutToShow, this,
            &FrmMain::MnuPencere_Click);
    connect(menus_.menu(QStringLiteral("MnuDuzen")), &QMenu::aboutToShow, this, &FrmMain::MnuDuzen_Click);
    // The Edit commands act on the control with the focus.
    const struct {
        const char* item;
        void (*command)(QWidget*);
    } editItems[] = {{"mnugerial", ui::edit::undo},
                     {"mnukes", ui::edit::cut},
                     {"mnukopyala", ui::edit::copy},
                     {"mnuyapistir", ui::edit::paste}};
    for (const auto& edit : editItems)
        connect(menuItem(QString::fromLatin1(edit.item)), &QAction::triggered, this,
                [command = edit.command] { command(nullptr); });
    connect(menuItem(QStringLiteral("Mnucik")), &QAction::triggered, this, &FrmMain::Mnucik_Click);
    connect(menuItem(QStringLiteral("mnuyardimkonulari")), &QAction::triggered, this,
            &FrmMain::mnuyardimkonulari_Click);
    connect(menuItem(QStringLiteral("mnuhakkinda")), &QAction::triggered, this, &FrmMain::mnuhakkinda_Click);
    // The examination items of the specialities that have the examination window, each with
    // its speciality's layout.
    for (const ExamItem& item : examItems)
        connect(menuItem(QString::fromLatin1(item.name)), &QAction::triggered, this,
                [this, type = item.type] { muayene_Click(type); });
    connect(menuItem(QStringLiteral("mnuadresler")), &QAction::triggered, this,
            [this] { ui::showModal(&ui::Windows::get<Frmaddress>(), this); });
    connect(menuItem(QStringLiteral("mnumesaj")), &QAction::triggered, this,
            [this] { openMessagesWindow(this); });
    // The card's dial buttons: the dialer with the number of the box beside each.
    const struct {
        QPushButton* button;
        QLineEdit* number;
    } dialButtons[] = {{ButPhone1, TxtTelefon1}, {ButPhone2, TxtTelefon2}, {ButPhone3, TxtMobil}};
    for (const auto& dial : dialButtons)
        connect(dial.button, &QPushButton::clicked, this,
                [this, number = dial.number] { openDialer(number->text(), this); });
    connect(TabStrip1, &QTabBar::currentChanged, this, &FrmMain::TabStrip1_Click);
    connect(pgclose, &QPushButton::clicked, this, &FrmMain::pgclose_Click);
    connect(btngmopen, &QPushButton::clicked, this, &FrmMain::btngmopen_Click);
    connect(btnguncel, &QPushButton::clicked, this, &FrmMain::dailyListRefresh);
    // The two repair tools, reached only through these hidden buttons.
    connect(Command2, &QPushButton::clicked, this,
            [this] { ui::showModal(&ui::Windows::get<frmtamir>(), this); });
    connect(tmr_visit, &QPushButton::clicked, this,
            [this] { ui::showModal(&ui::Windows::get<tamirfrm>(), this); });
    connect(txttarih, &QDateEdit::dateChanged, this, [this] {
        if (loaded_)
            dailyListRefresh();
    });
    connect(Liste, &controls::ListView::DblClick, this,
            [this] { ignoringFailure([this] { gunlukMuayenebul(); }); });
    for (QRadioButton* button : {Bdahiliye, BCerrahi, BÇocuk, BKadınDoğum, BGöz, BKBB, BGenel})
        connect(button, &QRadioButton::clicked, this, [this, button] { speciality_Click(button); });
    connectCardCommands();
    connectBackupAndExamLists();
}

// --- Load, activation and unload ------------------------------------------------------------

void FrmMain::onLoad()
{
    // From here on the data layer speaks through message boxes over this window.
    connectMainWindow(this);
    useMessageBoxFeedback();
    surumvebransayarla(*this);
    // Asked before anything is made in a program folder this workstation has not used.
    if (!programFolderConfirmed(windowTitle()))
        return;
    klasorleriolustur();
    // Files that another workstation is replacing at this moment are not opened.
    if (!waitForDataFolder())
        return; // the user has been told what runs there; the start ends here
    // A new folder's data files are made by one workstation; another that starts with it waits.
    if (!makeMissingDataFilesOnce())
        return;
    if (!veritabanlariniac())
        return; // the opening has told the user why; the start ends here
    formdili(*this);
    // The button that reopens the daily panel reads like the panel's title, in both languages.
    btngmopen->setText(dilmetni(QStringLiteral("gunlukmuayeneler")));
    Listeleriyaz();
    if (!workstationSlotTaken())
        return;
    alanlaribosalt();
    // The letterhead card shows Data/Baslik.rtf; its own steps pass over what fails.
    baslikresmiyukle(*PBaslik, *PBaslik1);

    // The layout is recorded once every step that moves or hides controls has run, and before
    // the stored size is applied, which scales every control from it.
    layout_.record(centralWidget());
    // Tab reads the card top to bottom, left to right in a row.
    controls::orderTabByReading(this);
    ignoringFailure([this] { Setkayitlarioku(); });
    ignoringFailure([this] { arkaplanciz(*this); });
    ignoringFailure([this] {
        txttarih->setDate(basic::Date());
        btngmopen->hide();
    });
    ignoringFailure([this] { ayarlarioku(); });
    ignoringFailure([this] {
        // Every run starts with the hidden-patients lock closed.
        tbToolBar->setButtonVisible(QStringLiteral("keyopen"), false);
        tbToolBar->setButtonVisible(QStringLiteral("idpass"), false);
        setToolbarButtonEnabled(QStringLiteral("muayene"), false);
    });
    ignoringFailure([this] {
        const bool anyPerson = tableHasRows(dbPersonal, "IDCard");
        setToolbarButtonEnabled(QStringLiteral("Geri"), anyPerson);
        setToolbarButtonEnabled(QStringLiteral("ileri"), anyPerson);
        setItemEnabled(QStringLiteral("mnugeri"), anyPerson);
        setItemEnabled(QStringLiteral("mnuileri"), anyPerson);
    });
    ignoringFailure([] {
        saveBranchSetting(branchsettings::programFolder, files::programFolder());
    });
    ignoringFailure([this] {
        txtyaşı->setAutoFillBackground(true);
        QPalette age = txtyaşı->palette();
        age.setColor(QPalette::Window, Picture1->palette().color(QPalette::Window));
        txtyaşı->setPalette(age);
        Picbranslar->setAutoFillBackground(true);
        QPalette bar = Picbranslar->palette();
        bar.setColor(QPalette::Window, palette().color(QPalette::Window));
        Picbranslar->setPalette(bar);
    });
    ignoringFailure([this] { menuikon(); });
    ignoringFailure(
        [this] { butfatbil->setText(dilmetni(QStringLiteral("faturabilgisi")) + QStringLiteral("...")); });
    loaded_ = true;
}

void FrmMain::onActivate()
{
    const bool dexam = mainSettingNumber(mainsettings::dailyExaminations) != 0;
    Pexam->setVisible(dexam);
    if (dexam)
        dailyListRefresh();
    // A panel the user closed with its "X" stays closed for the rest of the run.
    if (!btngmopen->isHidden())
        Pexam->hide();
    if (!dexam)
        btngmopen->hide();
}

bool FrmMain::onQueryUnload()
{
    // A changed card is offered for saving; one that could not be saved keeps the window open.
    return !loaded_ || kayitkontrol();
}

void FrmMain::onUnload()
{
    // A start that ended in the load leaves the data as it found it.
    if (!loaded_)
        return;
    if (!openingRefused_)
        ignoringFailure([] { kapanisrandevulari(); });
    // The exit backup, while the databases are still open and the slot still held.
    ignoringFailure([this] { runExitBackupWhenAsked(*this); });
    // The card is cleared, which blanks the name in this workstation's slot.
    ignoringFailure([this] { alanlaribosalt(); });
    ignoringFailure([this] { ayarlariyaz(); });
    ignoringFailure([this] { setkayityaz(); });
    closeWorkstationSlot();
}

void FrmMain::unloadAfterRefusedOpening()
{
    openingRefused_ = true;
    ui::unload(this);
}

void FrmMain::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    if (!loaded_)
        return;
    if (layout_.apply(this))
        formuortala(*this);
    findListWidth_ = Lstdat->width();
    // The scaled frame takes the photo fitted again.
    ResimBoyutla();
    if (!Pexam->isHidden())
        dailyListRefresh();
}

bool FrmMain::eventFilter(QObject* watched, QEvent* event)
{
    if (pictureAreaEvent(watched, event))
        return true;
    // The painted background is painted again at every size of its picture box, so it always
    // covers the box and its caption stays centred; a picture from a file is left as it is.
    if (watched == PResim && event->type() == QEvent::Resize && loaded_ && !pictureFromFile_)
        ignoringFailure([this] {
            // The hidden icon box sizes itself to its icon again, as every scaled control
            // does, so the logo keeps its size whatever the window's.
            iconhtp->SetAutoSize(true);
            arkaplanciz(*this);
        });
    if (watched == Txtİsim && event->type() == QEvent::KeyPress && findListKey(*static_cast<QKeyEvent*>(event)))
        return true;
    if (watched == ImgFoto && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        ImgFoto_MouseUp(mouse->button(), mouse->globalPosition().toPoint());
    }
    return QMainWindow::eventFilter(watched, event);
}

void FrmMain::dailyListRefresh()
{
    ignoringFailure([this] { gunlukhastalistesi(*Liste, txttarih->date()); });
}

// --- Window settings --------------------------------------------------------------------------

void FrmMain::ayarlarioku()
{
    // The size is stored and restored as the window's own size, without the frame: the frame
    // is not known before the window is first shown, so a stored outer size read back as the
    // inner one would grow the window by its frame at every start.
    // A stored side below the design size (none, negative, a few hundred twips) opens at the
    // design's, so the card is never shown cut off or not at all.
    const QSize inner = sizeInTwips();
    const int width = settingWholeNumber(mainSetting(mainsettings::windowWidth)).value_or(inner.width());
    const int height = settingWholeNumber(mainSetting(mainsettings::windowHeight)).value_or(inner.height());
    resize(controls::twipsToPixels(QSize(width, height).expandedTo(inner)));
    // A size stored under a larger screen is held inside this one.
    controls::keepWithinScreenWhenShown(*this);

    switch (mainSettingNumber(mainsettings::windowState)) {
    case 0:
        setWindowState(Qt::WindowNoState);
        break;
    case 1:
        setWindowState(Qt::WindowMinimized);
        break;
    default:
        setWindowState(Qt::WindowMaximized);
        break;
    }

    const int margin = mainSettingNumber(mainsettings::cardMargin);
    if (margin >= -32768 && margin <= 32767)
        solmarj = static_cast<qint16>(margin);

    const QString picturePath = mainSetting(mainsettings::backgroundPicture);
    if (!picturePath.isEmpty())
        showBackgroundPicture(picturePath);

    // The smoking-clinic menus, and with them the toolbar button, belong to the internal-
    // medicine edition while the setting asks for them.
    setItemVisible(QStringLiteral("mnusigarabp"), false);
    if (surumkodu == 215 && mainSettingNumber(mainsettings::smokingClinic) != 0)
        setItemVisible(QStringLiteral("mnusigarabp"), true);
    setToolbarButtonVisible(QStringLiteral("smok"), menuItem(QStringLiteral("mnusigarabp"))->isVisible());
}

QSize FrmMain::sizeInTwips() const
{
    return QSize(qRound(controls::pixelsToTwips(width())), qRound(controls::pixelsToTwips(height())));
}

void FrmMain::ayarlariyaz()
{
    if (!isMaximized()) {
        const QSize inner = sizeInTwips();
        saveMainSetting(mainsettings::windowWidth, inner.width());
        saveMainSetting(mainsettings::windowHeight, inner.height());
    }
    const int state = isMinimized() ? 1 : isMaximized() ? 2 : 0;
    saveMainSetting(mainsettings::windowState, state);
    saveMainSetting(mainsettings::cardMargin, solmarj);
}

// --- Workstation slot -------------------------------------------------------------------------

void FrmMain::tellLocksApart()
{
    // Another workstation runs on this folder but its locks do not reach this one: the alone
    // test would call this one alone, free the other's slot and let both write the same
    // records. The start ends before anything is written.
    ui::MsgBox(dilmetni(QStringLiteral("msgkilitlerulasmiyor"))
                   .arg(QDir::toNativeSeparators(files::programPath({QStringLiteral("Data")}))),
               ui::vbCritical, windowTitle());
}

void FrmMain::watchLocksWhileRunning()
{
    // Found by the slot watch's thread while this workstation runs: the user is told here, on
    // the window's thread, and every save from now on is refused with the same words.
    installSaveWait();
    QPointer<FrmMain> window(this);
    setLocksApartNotice([window](int) {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [window] {
                if (window && window->isLoaded())
                    ui::MsgBox(dilmetni(QStringLiteral("msgkilitlerulasmiyorkayit"))
                                   .arg(QDir::toNativeSeparators(files::programPath({QStringLiteral("Data")}))),
                               ui::vbCritical, window->windowTitle());
            },
            Qt::QueuedConnection);
    });
}

bool FrmMain::openWorkstationSlot()
{
    // The count of running programs is never below 0, whatever an earlier version stored.
    const int running = std::max(0, mainSettingNumber(mainsettings::runningCount));
    int counted = running;
    readStationCount();
    // A slot left by a workstation that ended without closing is watched for a few seconds:
    // the splash shows meanwhile, and what the start waits for.
    std::optional<WaitOnScreen> watching;
    const auto pause = [&watching](int ms) {
        if (!watching)
            watching.emplace(dilmetni(QStringLiteral("msgistasyonizleniyor")));
        watching->pause(ms);
    };
    const int beyond = slotBeyondLocks(3 * slotHeartbeatMs, pause);
    watching.reset();
    if (beyond != 0) {
        tellLocksApart();
        return false;
    }
    // Maintenance replaces the files: the claim is taken before the alone test and held until
    // maintenance has ended, so a workstation that starts meanwhile, during the box too, waits
    // instead of opening files about to be replaced.
    std::unique_ptr<DataFolderClaim> claim;
    int others = 0;
    if (running != 0)
        claim = claimDataFolderAlone(DataFolderWork::FileMaintenance);
    else
        others = agdosyasiniac(); // frees the slots of workstations that ended without freeing them
    // No other workstation runs, so none is writing what a save cut short leaves behind.
    if (claim || (running == 0 && others == 0))
        ignoringFailure([] { removeStrayFiles(); });
    // The slot is taken before the box below: its count, moved by the slot watch's own
    // thread while the box waits, shows this workstation to one whose locks do not reach it.
    watchLocksWhileRunning();
    const int slot = takeSlot();
    auto endStart = [&claim] {
        claim.reset();
        ignoringFailure([] { freeSlot(); });
        return false;
    };
    if (claim) {
        // This user's last run took a slot and never freed it: it ended without shutting down.
        ui::MsgBox(dilmetni(QStringLiteral("msghatalicikis")), ui::vbInformation, windowTitle());
        // Maintenance replaces the files beneath any workstation the alone test could not see:
        // not before the watch has had the time to see one.
        if (awaitSlotWatchRoundShowingWhy() != 0) {
            tellLocksApart();
            return endStart();
        }
        if (!dosyabakimiyap())
            return endStart();
        counted = 0;
    }
    claim.reset();
    if (slot == 0)
        return true;
    Netsıra->setText(QString::number(slot));
    saveMainSetting(mainsettings::runningCount, counted + 1);
    return true;
}

bool FrmMain::workstationSlotTaken()
{
    bool taken = false;
    const std::exception_ptr error = programErrorOf([&] { taken = openWorkstationSlot(); });
    if (!error)
        return taken;
    // The slot file cannot be opened (a folder in its place, no right to write): the user is
    // told which file and why, and the start ends with the data unchanged.
    reportOpeningFailure(OpeningFailure::from(
        files::programPath({QStringLiteral("Data"), QStringLiteral("net.dat")}), QString(), error));
    return false;
}

void FrmMain::closeWorkstationSlot()
{
    if (ownSlot() == 0) {
        // No slot was taken at start, so the count of running programs was not raised.
        closeSlotFile();
        return;
    }
    ignoringFailure([] { freeSlot(); });
    closeSlotFile();
    // A count already at 0 (set back after an improper end was reported while this program
    // ran) stays at 0.
    const int running = mainSettingNumber(mainsettings::runningCount);
    ignoringFailure([running] { saveMainSetting(mainsettings::runningCount, std::max(0, running - 1)); });
}

// --- The window's font, record 1 of Data/setting.dat ----------------------------------------

void FrmMain::Setkayitlarioku()
{
    readSettingRecord(1);
    if (ayartamponu.formadi.trimmed() != QLatin1String("FrmMain"))
        return;
    cardFont.setPointSize(ayartamponu.i15 > 0 ? ayartamponu.i15 : cardFont.pointSize());
    cardFont.setBold(ayartamponu.i16 != 0);
    cardFont.setItalic(ayartamponu.i17 != 0);
    cardFont.setUnderline(ayartamponu.i18 != 0);
    cardFont.setStrikeOut(ayartamponu.i19 != 0);
    bool numeric = false;
    const qint64 color = ayartamponu.s0.trimmed().toLongLong(&numeric);
    if (numeric)
        cardTextColor = controls::toQColor(static_cast<std::int32_t>(color));
    const QString name = ayartamponu.s1.trimmed();
    if (!name.isEmpty())
        cardFont.setFamily(name);
}

void FrmMain::setkayityaz()
{
    ayartamponu.formadi = QStringLiteral("FrmMain");
    ayartamponu.i15 = static_cast<qint16>(qRound(cardFont.pointSizeF()));
    ayartamponu.i16 = cardFont.bold() ? -1 : 0;
    ayartamponu.i17 = cardFont.italic() ? -1 : 0;
    ayartamponu.i18 = cardFont.underline() ? -1 : 0;
    ayartamponu.i19 = cardFont.strikeOut() ? -1 : 0;
    ayartamponu.s0 = QString::number(controls::colorValue(cardTextColor));
    ayartamponu.s1 = cardFont.family();
    writeSettingRecord(1);
}

// --- Lists ------------------------------------------------------------------------------------

void FrmMain::Listeleriyaz()
{
    for (void (*filler)(QWidget&) :
         {cinsiyetkangrubudoldur, meslekleridoldur, dogumyerlerinidoldur, hitaplaridoldur, kurumlaridoldur,
          gorevleridoldur, yakinliklaridoldur, referanslaridoldur})
        ignoringFailure([this, filler] { filler(*this); });
}

// --- Items of the edition, and restricted mode ------------------------------------------------

QAction* FrmMain::menuItem(const QString& name) const
{
    if (QAction* item = menus_.item(name))
        return item;
    return photoMenus_.item(name);
}

QMenu* FrmMain::menu(const QString& name) const
{
    if (QMenu* found = menus_.menu(name))
        return found;
    return photoMenus_.menu(name);
}

void FrmMain::setCaption(const QString& caption)
{
    setWindowTitle(caption);
}

void FrmMain::setItemVisible(const QString& name, bool visible)
{
    if (withdrawnItems_.contains(name))
        return;
    if (QAction* item = menuItem(name)) {
        item->setVisible(visible);
        return;
    }
    if (QWidget* control = centralWidget()->findChild<QWidget*>(name))
        control->setVisible(visible);
}

void FrmMain::setItemEnabled(const QString& name, bool enabled)
{
    if (withdrawnItems_.contains(name) || isLaterCommand(name))
        return;
    if (QAction* item = menuItem(name))
        item->setEnabled(enabled);
}

void FrmMain::setToolbarButtonVisible(const QString& key, bool visible)
{
    if (!withdrawnButtons_.contains(key))
        tbToolBar->setButtonVisible(key, visible);
}

void FrmMain::setToolbarButtonEnabled(const QString& key, bool enabled)
{
    if (!withdrawnButtons_.contains(key) && !isLaterCommand(key, true))
        tbToolBar->setButtonEnabled(key, enabled);
}

void FrmMain::setToolbarButtonToolTip(const QString& key, const QString& text)
{
    tbToolBar->setButtonToolTip(key, text);
}

void FrmMain::setToolbarButtonImage(const QString& key, const QString& imageKey)
{
    tbToolBar->setButtonImage(key, imageKey);
}

void FrmMain::disableSave()
{
    setItemEnabled(QStringLiteral("mnukaydet"), false);
    setToolbarButtonEnabled(QStringLiteral("Save"), false);
}

void FrmMain::inform(const QString& text)
{
    ui::MsgBox(text, ui::vbInformation, windowTitle());
}

bool FrmMain::hiddenLockClosed() const
{
    return tbToolBar == nullptr || tbToolBar->ButtonVisible(QStringLiteral("keyclose"));
}

void FrmMain::withdraw(const QStringList& itemNames, const QStringList& buttonKeys)
{
    std::function<void(QAction*)> takeAway = [&](QAction* item) {
        item->setVisible(false);
        item->setEnabled(false);
        if (!item->objectName().isEmpty())
            withdrawnItems_.insert(item->objectName());
        if (QMenu* submenu = item->menu()) {
            submenu->setEnabled(false);
            for (QAction* inner : submenu->actions())
                takeAway(inner);
        }
    };
    for (const QString& name : itemNames)
        if (QAction* item = menuItem(name))
            takeAway(item);
    for (const QString& key : buttonKeys) {
        tbToolBar->setButtonVisible(key, false);
        tbToolBar->setButtonEnabled(key, false);
        withdrawnButtons_.insert(key);
    }
}

bool FrmMain::isWithdrawn(const QString& itemName) const
{
    return withdrawnItems_.contains(itemName) || withdrawnButtons_.contains(itemName);
}

void FrmMain::menuikon()
{
    for (const MenuPictureEntry& entry : menuPictureEntries())
        if (QAction* item = menuItem(QString::fromUtf8(entry.item)))
            controls::setMenuPicture(item, *mnuimg, QString::fromLatin1(entry.pictureKey));
}

// --- Event handlers ---------------------------------------------------------------------------

void FrmMain::tbToolBar_ButtonClick(const QString& key)
{
    ignoringFailure([this, &key] {
        if (key == QLatin1String("Exit")) {
            Mnucik_Click();
        } else if (key == QLatin1String("New")) {
            mnuyeni_Click();
        } else if (key == QLatin1String("Save")) {
            mnukaydet_Click();
        } else if (key == QLatin1String("Geri")) {
            mnugeri_Click();
        } else if (key == QLatin1String("ileri")) {
            mnuileri_Click();
        } else if (key == QLatin1String("keyclose")) {
            // Opening the hidden-patients lock takes the name-protection password.
            if (askPassword(mainsettings::namePassword, true, this) != 1)
                return;
            tbToolBar->setButtonVisible(QStringLiteral("keyclose"), false);
            tbToolBar->setButtonVisible(QStringLiteral("keyopen"), true);
            tbToolBar->setButtonVisible(QStringLiteral("idpass"), true);
            sifreonayi = 0;
        } else if (key == QLatin1String("keyopen")) {
            tbToolBar->setButtonVisible(QStringLiteral("keyopen"), false);
            tbToolBar->setButtonVisible(QStringLiteral("idpass"), false);
            tbToolBar->setButtonVisible(QStringLiteral("keyclose"), true);
        } else if (key == QLatin1String("idpass")) {
            ui::showModal(&ui::Windows::get<Frmkey>(), this);
        } else if (key == QLatin1String("Delete")) {
            mnusil_Click();
        } else if (key == QLatin1String("muayene")) {
            muayenetus();
        } else if (key == QLatin1String("Help")) {
            mnuyardimkonulari_Click();
        } else if (key == QLatin1String("Find")) {
            MnuBul_Click();
        } else if (key == QLatin1String("Randevu")) {
            mnurandevu_Click();
        } else if (key == QLatin1String("smok")) {
            menuItem(QStringLiteral("mnusigara"))->trigger();
        }
    });
}

namespace {

// Between a menu item's caption and the reason it is held back.
const QString menuReasonSeparator = QStringLiteral(" \u2014 ");

} // namespace

QString FrmMain::withoutMenuReason(const QString& caption)
{
    return caption.section(menuReasonSeparator, 0, 0);
}

void FrmMain::MnuDosya_Click()
{
    // Backup, restore, file maintenance and the merge are offered only to a workstation that
    // runs alone on the data; an item held back says which workstations run, in its caption
    // and its tip.
    QString reason;
    for (const char* name : {"mnuyedekle", "mnugeriyukle", "mnudosyabakimi", "mnudosyaekle"}) {
        int alone = 1;
        ignoringFailure([&alone] { alone = agdosyasiniac(); });
        if (alone != 0 && reason.isEmpty()) {
            std::vector<SlotHolder> running;
            ignoringFailure([&running] { running = otherRunningWorkstations(); });
            reason = dilmetni(QStringLiteral("msgmenudigeristasyonlar")).arg(workstationsText(running));
        }
        setItemEnabled(QString::fromLatin1(name), alone == 0);
        if (QAction* item = menuItem(QString::fromLatin1(name))) {
            const QString caption = withoutMenuReason(item->text());
            item->setText(alone == 0 ? caption : caption + menuReasonSeparator + reason);
            item->setToolTip(alone == 0 ? QString() : reason);
            item->setStatusTip(item->toolTip());
        }
    }
}

void FrmMain::MnuDuzen_Click()
{
    // Cut, Copy and Paste are offered as far as the control with the focus and the clipboard
    // allow.
    setItemEnabled(QStringLiteral("mnukes"), ui::edit::canCut());
    setItemEnabled(QStringLiteral("mnukopyala"), ui::edit::canCopy());
    setItemEnabled(QStringLiteral("mnuyapistir"), ui::edit::canPaste());
}

void FrmMain::MnuPencere_Click()
{
    // Growth records need a full birth date, not a year alone.
    setItemEnabled(QStringLiteral("mnufizikgelişme"), readBirthEntry(TxtDTarihi->text()).isDate());
}

void FrmMain::Mnucik_Click()
{
    ui::unload(this);
}

void FrmMain::mnuyardimkonulari_Click()
{
    showProgramHelp(QStringLiteral("Helpcor.chm"));
}

void FrmMain::mnuhakkinda_Click()
{
    ui::showModal(&ui::Windows::get<frmabout>(), this);
}

void FrmMain::TabStrip1_Click(int index)
{
    const QString key = TabStrip1->tabData(index).toString();
    const struct {
        const char* key;
        QFrame* panel;
    } panels[] = {{"TSKişisel", PKişisel}, {"TSAdres", PAdres}, {"TSKurum", PKurum}, {"TSNot", PNot}};
    for (const auto& panel : panels)
        panel.panel->setVisible(key == QString::fromUtf8(panel.key));
    // The panel's first box takes the focus, where the window can give it.
    const struct {
        const char* key;
        QWidget* control;
    } firstControls[] = {
        {"TSKişisel", ComKanGrubu}, {"TSAdres", ComHitap}, {"TSKurum", ComKurum}, {"TSNot", txtnot}};
    for (const auto& first : firstControls)
        if (key == QString::fromUtf8(first.key) && isVisible())
            controls::focusShownPage(*TabStrip1, *first.control);
}

void FrmMain::speciality_Click(QRadioButton* button)
{
    if (chooseSpecialityButton(*this, button->objectName()))
        ignoringFailure([this] { muayenetusuboya(); });
}

void FrmMain::muayenetusuboya()
{
    muayeneresmiayarla(*this);
}

void FrmMain::muayenetus()
{
    // The item's command runs whether the item is enabled or not. The radiology (type 14) and
    // pathology (type 9) report windows open through their own items.
    if (bransturu == 14) {
        mnumuayene14_Click();
        return;
    }
    if (bransturu == 9) {
        Mnumuayene9_Click();
        return;
    }
    if (const ExamItem* item = examItemOf(bransturu))
        muayene_Click(item->type);
}

void FrmMain::muayene_Click(int type)
{
    // A changed card is saved first; one that could not be saved is not left.
    const QAction* save = menuItem(QStringLiteral("mnukaydet"));
    if (save != nullptr && save->isEnabled() && !kayityap())
        return;
    // The card must name a person with a birth date or year.
    if (Txtİsim->text().isEmpty() || TxtDTarihi->text().isEmpty())
        return;
    muayeneyiac(this, Txtİsim->text(), type);
}

void FrmMain::pgclose_Click()
{
    Pexam->hide();
    btngmopen->show();
}

void FrmMain::btngmopen_Click()
{
    Pexam->show();
    btngmopen->hide();
}
