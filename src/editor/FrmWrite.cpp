// The document editor's window: its parts, load and resize, the enabling of its commands as
// the text changes, the file commands with the unsaved-change question, and record 2 of
// Data/setting.dat.

#include "editor/FrmWrite.h"

#include "core/DocumentSnapshot.h"
#include "core/IgnoringFailure.h"
#include "core/ProgramVariables.h"
#include "data/SettingFile.h"
#include "editor/DocumentPage.h"
#include "editor/EditorSettingsRecord.h"
#include "lang/SystemFailureTexts.h"
#include "lang/WriteFailureText.h"
#include "lang/dilmetni.h"
#include "platform/files/NativeNames.h"
#include "platform/clock/Clock.h"
#include "platform/controls/ControlPlacement.h"
#include "platform/controls/ImageList.h"
#include "platform/controls/Label.h"
#include "platform/controls/ReadingOrder.h"
#include "platform/controls/Toolbar.h"
#include "platform/controls/Twips.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/runtime/Text.h"
#include "platform/ui/KeyboardFocus.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/SystemEnd.h"
#include "windowkit/MainWindowLink.h"
#include "windowkit/UnsavableEntries.h"
#include "windowkit/formdili.h"

#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QResizeEvent>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The measures here are in twips and are converted where they are used. The wrap width is fixed: a
// wider window does not give longer lines.
constexpr int wrapWidth = 9300;
constexpr int toolStripHeight = 855;
constexpr int boxLeft = 240;
constexpr int boxTop = 840;
constexpr QSize smallestSize{9720, 6900};

using E = controls::MenuEntry;
// clang-format off
const E menuEntries[] = {
    {E::Menu, "mnudosya", nullptr},
    {E::Item, "mnuyeni", "mnudosya"},
    {E::Item, "mnuaç", "mnudosya"},
    {E::Item, "mnukaydet", "mnudosya"},
    {E::Item, "mnufarklıkaydet", "mnudosya"},
    {E::Separator, "", "mnudosya"},
    {E::Item, "mnuyazıcıayarları", "mnudosya"},
    {E::Item, "mnuşablon", "mnudosya"},
    {E::Item, "mnuonizleme", "mnudosya"},
    {E::Item, "mnuyazdır", "mnudosya"},
    {E::Separator, "", "mnudosya"},
    {E::Item, "mnumektup", "mnudosya"},
    {E::Item, "mnuemail", "mnudosya"},
    {E::Separator, "", "mnudosya"},
    {E::Item, "mnuçık", "mnudosya"},
    {E::Menu, "mnudüzen", nullptr},
    {E::Item, "mnugerial", "mnudüzen"},
    {E::Separator, "", "mnudüzen"},
    {E::Item, "mnukes", "mnudüzen"},
    {E::Item, "mnukopyala", "mnudüzen"},
    {E::Item, "mnuyapıştır", "mnudüzen"},
    {E::Item, "mnusil", "mnudüzen"},
    {E::Item, "mnutümünüseç", "mnudüzen"},
    {E::Separator, "", "mnudüzen"},
    {E::Item, "mnubul", "mnudüzen"},
    {E::Item, "mnusonrakinibul", "mnudüzen", "F3"},
    {E::Menu, "mnubiçim", nullptr},
    {E::Item, "mnuyazıtipi", "mnubiçim"},
    {E::Menu, "mnuyardım", nullptr},
    {E::Item, "mnuyardım1", "mnuyardım", "F1"},
    {E::Item, "mnuhakkında", "mnuyardım"},
};
// clang-format on

} // namespace

// Builds the window in an order the later steps rely on: the controls are placed first, then come
// menus and toolbars, and `connectEvents` follows because it connects to the box, the toolbars and
// the combo boxes, whose pointers start as null.
FrmWrite::FrmWrite()
{
    setObjectName(u"FrmWrite"_s);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinMaxButtonsHint);

    menuBar_ = new QMenuBar(this);
    // Keeps the menu bar inside the window on platforms with a global one; `resizeEvent` gives it
    // a place and puts `body_` below it.
    menuBar_->setNativeMenuBar(false);
    body_ = new QWidget(this);

    // clang-format off
    controls::placeControls(body_, {
        {Picture1, "Picture1", 0, 0, 9600, toolStripHeight},
        {picyazıtipi, "picyazıtipi", 135, 435, 3285, 360, "Picture1"},
        // The size box shows a size of two decimals ("8.25") whole beside its arrow.
        {ComFontName, "ComFontName", 0, 0, 1815, 315, "picyazıtipi"},
        {ComFontSize, "ComFontSize", 1920, 15, 735, 315, "picyazıtipi"},
        {cbrenk, "cbrenk", 2760, 0, 350, 330, "picyazıtipi"},
        {PicRenk, "PicRenk", 3140, 60, 120, 210, "picyazıtipi"},
        {rtfText, "rtfText", boxLeft, boxTop, 9000, 5000},
        {fraGizli, "fraGizli", 0, 0, 0, 0},
        {Labkonubaşlığı, "Labkonubaşlığı", 0, 0, 0, 0, "fraGizli"},
        {dosyaadı, "dosyaadı", 0, 0, 0, 0, "fraGizli"},
        {lblsablonno, "lblsablonno", 0, 0, 0, 0, "fraGizli"},
        {yazı, "yazı", 0, 0, 0, 0, "fraGizli"},
    });
    // clang-format on
    fraGizli->hide();
    // Template 0 stands until `ayarlarioku` puts the stored number here at load.
    lblsablonno->setText(u"0"_s);
    // Being editable gives the combo box its line edit; `connectEvents` installs an event filter
    // on it, and `lineEdit()` would be null otherwise.
    ComFontName->setEditable(true);
    // A name typed by hand is not added to the list; the size box below follows the same rule.
    ComFontName->setInsertPolicy(QComboBox::NoInsert);
    ComFontSize->setEditable(true);
    ComFontSize->setInsertPolicy(QComboBox::NoInsert);
    PicRenk->setAutoFillBackground(true);
    // The patch takes no mouse events itself; they go to whatever lies beneath it.
    PicRenk->setAttribute(Qt::WA_TransparentForMouseEvents);
    PicRenk->raise();
    // A new document is laid out for the page of the program's printer.
    richtext::setPageSetup(*rtfText->document(), defaultPageSetup());

    imlIcons = new controls::ImageList(this);
    imlIcons->setObjectName(u"imlIcons"_s);
    buildMenus();
    buildToolbars();
    connectEvents();
    // This minimum is also the floor to which `editorrecord::apply` raises a smaller stored size.
    setMinimumSize(controls::twipsToPixels(smallestSize));
    resize(controls::twipsToPixels(smallestSize));
}

FrmWrite::~FrmWrite() = default;

void FrmWrite::buildMenus()
{
    // Items are found by name, so a name in `commands` must match its entry in `menuEntries`
    // letter for letter.
    menus_ = controls::buildMenus(menuBar_, menuEntries);
    const struct {
        const char* item;
        void (FrmWrite::*handler)();
    } commands[] = {
        {"mnuyeni", &FrmWrite::mnuyeni_Click},
        {"mnuaç", &FrmWrite::mnuaç_Click},
        {"mnukaydet", &FrmWrite::mnukaydet_Click},
        {"mnufarklıkaydet", &FrmWrite::mnufarklıkaydet_Click},
        {"mnuyazıcıayarları", &FrmWrite::mnuyazıcıayarları_Click},
        {"mnuşablon", &FrmWrite::mnuşablon_Click},
        {"mnuonizleme", &FrmWrite::mnuonizleme_Click},
        {"mnuyazdır", &FrmWrite::mnuyazdır_Click},
        {"mnugerial", &FrmWrite::mnugerial_Click},
        {"mnukes", &FrmWrite::mnukes_Click},
        {"mnukopyala", &FrmWrite::mnukopyala_Click},
        {"mnuyapıştır", &FrmWrite::mnuyapıştır_Click},
        {"mnusil", &FrmWrite::mnusil_Click},
        {"mnutümünüseç", &FrmWrite::mnutümünüseç_Click},
        {"mnubul", &FrmWrite::mnubul_Click},
        {"mnusonrakinibul", &FrmWrite::mnusonrakinibul_Click},
        {"mnuyazıtipi", &FrmWrite::mnuyazıtipi_Click},
        {"mnuyardım1", &FrmWrite::mnuyardım1_Click},
        {"mnuhakkında", &FrmWrite::mnuhakkında_Click},
        {"mnuemail", &FrmWrite::mnuemail_Click},
        {"mnumektup", &FrmWrite::mnumektup_Click},
    };
    for (const auto& command : commands)
        connect(menuItem(QString::fromUtf8(command.item)), &QAction::triggered, this, command.handler);
    // Leaves through `close()`, as the title bar's button does, so both take the same closing
    // path.
    connect(menuItem(u"mnuçık"_s), &QAction::triggered, this, [this] { close(); });
}

void FrmWrite::connectEvents()
{
    connect(rtfText, &richtext::RichTextBox::Change, this, &FrmWrite::rtfText_Change);
    connect(rtfText, &richtext::RichTextBox::SelChange, this, &FrmWrite::rtfText_SelChange);
    connect(tbToolbar1, &controls::Toolbar::ButtonClick, this, &FrmWrite::tbToolbar1_ButtonClick);
    connect(tbToolBar, &controls::Toolbar::ButtonClick, this, &FrmWrite::tbToolBar_ButtonClick);
    // `activated` comes from the user's choice and not from an index set in code, so filling or
    // setting the boxes does not run these handlers.
    connect(ComFontName, qOverload<int>(&QComboBox::activated), this, [this] { ComFontName_Click(); });
    connect(ComFontSize, qOverload<int>(&QComboBox::activated), this, [this] { ComFontSize_Click(); });
    connect(cbrenk, &QPushButton::clicked, this, &FrmWrite::cbrenk_Click);
    // The filter sees the line edit's events before the line edit does; they arrive in
    // `eventFilter`.
    ComFontName->lineEdit()->installEventFilter(this);
}

void FrmWrite::onLoad()
{
    // The format set for the caret while loading is no change of the document: the commands
    // keep their designed state until the text first changes.
    loading_ = true;
    formdili(*this);
    menuikon();
    // Sets the typing format on the box, so it has to stay between the two assignments of
    // `loading_`. The mark set after them also keeps these steps from counting as edits.
    ayarlarioku();
    YazıNormaller();
    textayarlari();
    loading_ = false;
    // The document as loaded, compared with the snapshot before anything is typed into it.
    markAgainstSnapshot();
    // What is typed goes into the document: it takes the focus first, the formatting boxes
    // follow in reading order.
    controls::orderTabByReading(this, {rtfText});
    // The editor is its document: it opens with the focus in it, where what is typed goes.
    ui::KeyboardFocus::markDocument(*rtfText);
}

void FrmWrite::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // A minimized window has no useful size to lay out for; the parts keep their places.
    if (isMinimized())
        return;
    const int menuHeight = menuBar_->sizeHint().height();
    menuBar_->setGeometry(0, 0, width(), menuHeight);
    body_->setGeometry(0, menuHeight, width(), std::max(0, height() - menuHeight));
    Picture1->setGeometry(0, 0, body_->width(), controls::twipsToPixels(toolStripHeight));
    const int left = controls::twipsToPixels(boxLeft);
    const int top = controls::twipsToPixels(boxTop);
    // The box keeps its left and top offsets and takes the rest of the body. In a body narrower or
    // lower than the offsets `max` gives 0 instead of a negative size.
    rtfText->setGeometry(left, top, std::max(0, body_->width() - left), std::max(0, body_->height() - top));
    textayarlari();
}

void FrmWrite::textayarlari()
{
    rtfText->SetRightMargin(wrapWidth);
}

QString FrmWrite::sisim() const
{
    // Found by object name in the main window; without that window or that box the name stays
    // empty.
    QString name;
    if (QWidget* main = mainWindow())
        if (const auto* box = main->findChild<QLineEdit*>(u"Txtİsim"_s))
            name = box->text();
    // Marks are removed from the end alone: "Name**" gives "Name", while "Na*me" stays whole.
    while (name.endsWith(u'*'))
        name.chop(1);
    return name;
}

QLabel& FrmWrite::templateLabel()
{
    return *lblsablonno;
}

QDate FrmWrite::reportDate() const
{
    return basic::Date();
}

// --- Enabling ------------------------------------------------------------------------------

bool FrmWrite::snapshotStillCompared() const
{
    // A snapshot taken anew (or emptied) is another string, even when it holds the same text.
    return snapshotCompared_ && eskimetin.constData() == comparedSnapshot_.constData() &&
           eskimetin.size() == comparedSnapshot_.size();
}

void FrmWrite::markAgainstSnapshot()
{
    // The one full comparison. The box is marked in the same call, so `differedAtMark_` and the
    // box's edits since then together answer `documentChanged`; moving the mark elsewhere would
    // lose edits made between the two.
    differedAtMark_ = rtfText->TextRTF() != eskimetin;
    // The copy shares its characters with `eskimetin`, which is what `snapshotStillCompared` tests
    // by address. Holding it also keeps that memory in use, so a newer snapshot cannot turn up at
    // the same address and pass for the old one.
    comparedSnapshot_ = eskimetin;
    snapshotCompared_ = true;
    rtfText->MarkUnchanged();
}

bool FrmWrite::documentChanged() const
{
    // Being const, this sets no new mark: after another window has replaced the snapshot, each
    // call builds and compares the whole rich text until the next text change marks anew.
    if (!snapshotStillCompared())
        return rtfText->TextRTF() != eskimetin;
    // A document that differed at the mark counts as changed even when Undo has brought it back to
    // the mark.
    return differedAtMark_ || rtfText->ChangedSinceMark();
}

void FrmWrite::rtfText_Change()
{
    // Loading passes through half-finished states; the functions that fill the box run this
    // handler themselves once the text is in.
    if (loading_)
        return;
    // Done before the states are worked out, so that they rest on the snapshot as it is now. The
    // edit that led here is already in the text compared.
    if (!snapshotStillCompared())
        markAgainstSnapshot();
    const bool hasText = rtfText->TextLength() > 0;
    for (const char* item :
         {"mnuyeni", "mnufarklıkaydet", "mnubul", "mnuyazdır", "mnuonizleme", "mnutümünüseç"})
        menuItem(QString::fromUtf8(item))->setEnabled(hasText);
    for (const char* button : {"New", "Print", "Find"})
        tbToolbar1->setButtonEnabled(QString::fromUtf8(button), hasText);
    // Save needs a change and some text, Undo a change alone. Erasing a saved letter to the last
    // character therefore leaves Undo on and Save off, and `askToSave`, which reads the Save item,
    // then sees nothing typed.
    const bool changed = documentChanged();
    menuItem(u"mnukaydet"_s)->setEnabled(changed && hasText);
    menuItem(u"mnugerial"_s)->setEnabled(changed);
    tbToolbar1->setButtonEnabled(u"Undo"_s, changed);
    tbToolbar1->setButtonEnabled(u"Save"_s, changed && hasText);
}

void FrmWrite::setSaved()
{
    // The document becomes its own snapshot, so the two are equal without a comparison and
    // `differedAtMark_` can be cleared directly. The stored copy must be taken from `eskimetin`,
    // not from a second `TextRTF()`, because `snapshotStillCompared` tests for shared characters.
    eskimetin = rtfText->TextRTF();
    comparedSnapshot_ = eskimetin;
    snapshotCompared_ = true;
    differedAtMark_ = false;
    rtfText->MarkUnchanged();
    menuItem(u"mnukaydet"_s)->setEnabled(false);
    tbToolbar1->setButtonEnabled(u"Save"_s, false);
}

void FrmWrite::setDocumentRtf(const QString& rtf)
{
    rtfText->SetTextRTF(rtf);
    // Rich text that brings its own page keeps it; the printer's page is for text without one.
    // This has to follow `SetTextRTF`, since it asks about the new document.
    if (!richtext::hasPageSetup(*rtfText->document()))
        richtext::setPageSetup(*rtfText->document(), defaultPageSetup());
    // The snapshot itself is not replaced: a handed-over text that differs from it counts as
    // changed, and the call below then turns Save on if there is text.
    markAgainstSnapshot();
    rtfText_Change();
}

// --- Files ---------------------------------------------------------------------------------

bool FrmWrite::askToSave()
{
    // A document never saved asks for its file's name: at the program's end it is not saved.
    return mayLeaveEntries({.window = this,
                            .typed = menuItem(u"mnukaydet"_s)->isEnabled(),
                            .savable = true,
                            .newRecord = true,
                            .save =
                                [this] {
                                    // `setSaved` turns the Save item off after a successful write.
                                    // After a cancelled file dialog or a failed write the item is
                                    // still on, and the save is reported as not done.
                                    mnukaydet_Click();
                                    return !menuItem(u"mnukaydet"_s)->isEnabled();
                                },
                            .asksFurther = [this] { return basic::Trim(dosyaadı->text()).isEmpty(); }});
}

void FrmWrite::mnuyeni_Click()
{
    // The question is asked and the document emptied whatever the answer, but while the program
    // ends: then the document stays for the end's save step.
    if (!askToSave() && ui::endingUnattended())
        return;
    // Without a path the next Save asks for a name instead of writing over the earlier file.
    dosyaadı->clear();
    // Holds the handler back while text and page are replaced; it runs once below, on the finished
    // document.
    loading_ = true;
    rtfText->SetTextRTF(QString());
    richtext::setPageSetup(*rtfText->document(), defaultPageSetup());
    loading_ = false;
    textayarlari();
    rtfText_Change();
    // Makes the empty document the snapshot. The first letter typed then differs from it and turns
    // Save on.
    setSaved();
}

void FrmWrite::mnuaç_Click()
{
    // As in `mnuyeni_Click`, a false answer stops the command just while the program ends;
    // otherwise the file dialog follows.
    if (!askToSave() && ui::endingUnattended())
        return;
    openChosenFile();
}

bool FrmWrite::openChosenFile()
{
    // The dialog object also serves Save As, so its settings are given anew before each use and
    // none is left over from the other command.
    dlgCommonDialog.DialogTitle.clear();
    dlgCommonDialog.CancelError = false;
    dlgCommonDialog.Filter = u"*.rtf|*.rtf"_s;
    dlgCommonDialog.DefaultExt.clear();
    dlgCommonDialog.InitDir = documentFolder_;
    dlgCommonDialog.Flags = ui::CommonDialog::FileMustExist;
    if (!dlgCommonDialog.ShowOpen() || dlgCommonDialog.FileName.isEmpty())
        return false;
    return openFile(dlgCommonDialog.FileName);
}

bool FrmWrite::openFile(const QString& path)
{
    // Title and path change after a successful read, so a failed one leaves the open document
    // under its own name.
    if (!loadFile(path))
        return false;
    // The title is the file's name before its first "."; a name without one is taken whole.
    // Shown with a replacement mark for each byte of the name that is not UTF-8.
    const QString name = files::shownPath(QFileInfo(path).fileName());
    // "letter.2.rtf" gives "letter".
    Labkonubaşlığı->setText(name.section(u'.', 0, 0));
    // Keeps the path itself, not its shown form, because Save writes to the file named here.
    dosyaadı->setText(path);
    textayarlari();
    // `loadFile` has set the commands against the earlier snapshot; taking the file as the new one
    // turns Save off again.
    setSaved();
    return true;
}

// A file that cannot be read, or holds no rich text, is told to the user and the document
// stays as it was.
bool FrmWrite::loadFile(const QString& path)
{
    QString error;
    loading_ = true;
    // `loading_` is cleared before the result is looked at, so a failed read does not leave the
    // change handler switched off.
    const bool loaded = rtfText->LoadFile(path, richtext::RichTextBox::FileType::Rtf, &error);
    loading_ = false;
    if (!loaded) {
        ui::MsgBox(systemFailureMessage(dilmetni(u"msgdosyaokunamiyor"_s) + u"\r\n"_s + files::shownPath(path), error),
                   ui::vbExclamation, mainWindowCaption());
        return false;
    }
    if (!richtext::hasPageSetup(*rtfText->document()))
        richtext::setPageSetup(*rtfText->document(), defaultPageSetup());
    // The changes raised by the load were held back, so the commands get their states for the new
    // text here.
    rtfText_Change();
    return true;
}

bool FrmWrite::writeFile(const QString& path)
{
    // The failure is told to the user here; a caller has only to skip `setSaved` on false, which
    // leaves the document changed and Save as it was.
    QString error;
    if (rtfText->SaveFile(path, richtext::RichTextBox::FileType::Rtf, &error))
        return true;
    ui::MsgBox(systemFailureMessage(writeFailureReason(path) + u"\r\n"_s + path, error), ui::vbExclamation,
               mainWindowCaption());
    return false;
}

void FrmWrite::mnukaydet_Click()
{
    // Trimmed just for the test: a path of spaces counts as none, while the write below takes the
    // path as it stands.
    const QString path = basic::Trim(dosyaadı->text());
    if (path.isEmpty()) {
        mnufarklıkaydet_Click();
        return;
    }
    if (writeFile(dosyaadı->text()))
        setSaved();
}

void FrmWrite::mnufarklıkaydet_Click()
{
    dlgCommonDialog.DialogTitle.clear();
    dlgCommonDialog.CancelError = false;
    dlgCommonDialog.Filter = u"*.rtf|*.rtf"_s;
    dlgCommonDialog.DefaultExt.clear();
    dlgCommonDialog.InitDir = documentFolder_;
    // No `FileMustExist` here, unlike in opening: the name of a new file is an ordinary answer.
    dlgCommonDialog.Flags = 0;
    if (!dlgCommonDialog.ShowSave() || dlgCommonDialog.FileName.isEmpty())
        return;
    const QString path = dlgCommonDialog.FileName;
    if (!writeFile(path))
        return;
    // Taken over after the write has succeeded; after a failure Save still goes to the earlier
    // file, or asks again if there was none.
    dosyaadı->setText(path);
    setSaved();
}

// `askToSave` has to stand first in the condition. With the operands swapped, `||` would stop at
// the second one whenever the program is not ending, and the window would close without the
// question.
bool FrmWrite::onQueryUnload()
{
    // Closing is never refused, but while the program ends: the document stays for its save step.
    return askToSave() || !ui::endingUnattended();
}

void FrmWrite::onUnload()
{
    // Size, state and typing format are read from the live window and box, so the record is
    // written at unload, while both still exist.
    ayarlariyaz();
}

// --- Settings record 2 ---------------------------------------------------------------------

void FrmWrite::ayarlarioku()
{
    // `smallestSize` goes in as twips; `apply` converts it and uses it where the record holds no
    // size.
    editorrecord::apply(*this, *rtfText, *lblsablonno, smallestSize);
}

void FrmWrite::ayarlariyaz()
{
    // The name is stored with the record, but `apply` does not look at it.
    editorrecord::write(*this, *rtfText, *lblsablonno, u"FrmWrite"_s);
}
