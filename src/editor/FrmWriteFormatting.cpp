// The document editor's character formatting: the standard and formatting toolbars, the font
// panel (font name with completion, size, colour), the font dialog, the controls following
// the selection, and the menu pictures.

#include "editor/FrmWrite.h"
#include "editor/TextFormatting.h"
#include "lang/dilmetni.h"
#include "platform/controls/ImageList.h"
#include "platform/controls/MenuPictures.h"
#include "platform/controls/Toolbar.h"
#include "platform/controls/Twips.h"
#include "platform/richtext/RichTextBox.h"
#include "windowkit/MainWindowLink.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

// The standard toolbar: a button's key and the menu item it runs; no item makes a separator.
const std::pair<const char*, const char*> standardButtons[] = {
    {"", nullptr},
    {"New", "mnuyeni"},
    {"Open", "mnuaç"},
    {"Save", "mnukaydet"},
    {"", nullptr},
    {"Print", "mnuyazdır"},
    {"", nullptr},
    {"Undo", "mnugerial"},
    {"Cut", "mnukes"},
    {"Copy", "mnukopyala"},
    {"Paste", "mnuyapıştır"},
    {"", nullptr},
    {"Find", "mnubul"},
};

// The menu items and the keys of their pictures among the main window's menu pictures.
const std::pair<const char*, const char*> menuPictures[] = {
    {"mnuyeni", "new"},         {"mnuaç", "open"},
    {"mnukaydet", "save"},      {"mnuyazıcıayarları", "yazay"},
    {"mnuonizleme", "previve"}, {"mnuyazdır", "print"},
    {"mnumektup", "leter"},     {"mnuemail", "email"},
    {"mnuçık", "exit"},         {"mnugerial", "undo"},
    {"mnukes", "cut"},          {"mnukopyala", "copy"},
    {"mnuyapıştır", "paste"},   {"mnusil", "delete"},
    {"mnubul", "find"},         {"mnuyazıtipi", "font"},
    {"mnuyardım1", "help"},
};

} // namespace

// Both bars are children of Picture1 and draw their pictures from imlIcons, so that list is filled
// first. tbToolBar is assigned here, so formattingControls() carries a usable style bar only after
// this has run.
void FrmWrite::buildToolbars()
{
    formatting::addButtonPictures(*imlIcons);

    tbToolbar1 = new controls::Toolbar(Picture1);
    tbToolbar1->setObjectName(u"tbToolbar1"_s);
    tbToolbar1->setImageList(imlIcons);
    // A null item marks a separator, which gets neither key nor picture. In the other rows one
    // text serves twice, as the button's key and as its picture's key in imlIcons, so a new row
    // here also needs an entry of the same spelling in the picture table behind addButtonPictures.
    for (const auto& [key, item] : standardButtons) {
        if (!item)
            tbToolbar1->AddButton(QString(), controls::ButtonStyle::Separator);
        else
            tbToolbar1->AddButton(QString::fromUtf8(key), controls::ButtonStyle::Default,
                                  QString::fromUtf8(key));
    }
    tbToolbar1->setGeometry(controls::twipsToPixels(0, 0, 3945, 390));

    tbToolBar = formatting::buildStyleBar(Picture1, imlIcons);
    tbToolBar->setGeometry(controls::twipsToPixels(3645, 420, 2610, 390));
    for (const char* key : {"New", "Save"})
        tbToolbar1->setButtonEnabled(QString::fromUtf8(key), false);
    // Cut and Copy come back through rtfText_SelChange once something is selected. Open, Print and
    // Paste are left as they were added.
    for (const char* key : {"Undo", "Cut", "Copy", "Find"})
        tbToolbar1->setButtonEnabled(QString::fromUtf8(key), false);
}

// Bundles borrowed pointers and owns nothing. It is put together anew on each call, so it picks up
// the members' current values, and the order must match the fields of formatting::Controls because
// the braces fill them by position.
formatting::Controls FrmWrite::formattingControls()
{
    return {rtfText, tbToolBar, ComFontName, ComFontSize, cbrenk, PicRenk, imlIcons, &dlgCommonDialog};
}

void FrmWrite::menuikon()
{
    const QWidget* main = mainWindow();
    const auto* images = main ? main->findChild<controls::ImageList*>(u"mnuimg"_s) : nullptr;
    // Without a main window, or without its list named "mnuimg", the menus simply stay without
    // pictures.
    if (!images)
        return;
    for (const auto& [item, picture] : menuPictures)
        controls::setMenuPicture(menuItem(QString::fromUtf8(item)), *images, QString::fromUtf8(picture));
}

void FrmWrite::YazıNormaller()
{
    formatting::fillFontLists(formattingControls());
    // Disabling a menu item also blocks its toolbar button, since tbToolbar1_ButtonClick runs an
    // item only while it is enabled.
    for (const char* item : {"mnuyeni", "mnukaydet", "mnufarklıkaydet", "mnugerial", "mnukes", "mnukopyala",
                             "mnusil", "mnubul", "mnusonrakinibul", "mnutümünüseç"})
        menuItem(QString::fromUtf8(item))->setEnabled(false);
    tbToolbar1->setButtonEnabled(u"Undo"_s, false);
    rtfText->SetSelIndent(200);
    rtfText->SetSelRightIndent(1000);
}

// --- The font panel ------------------------------------------------------------------------

bool FrmWrite::eventFilter(QObject* watched, QEvent* event)
{
    // Only the line edit inside the font name box is of interest here. The event still goes on to
    // QDialog afterwards, so typing and focus changes keep their normal effect.
    if (watched == ComFontName->lineEdit())
        formatting::fontNameBoxEvent(formattingControls(), event);
    return QDialog::eventFilter(watched, event);
}

void FrmWrite::ComFontName_KeyUp(int keyCode)
{
    formatting::completeFontName(*ComFontName, keyCode);
}

void FrmWrite::ComFontName_Click()
{
    formatting::applyFontName(formattingControls());
}

void FrmWrite::ComFontSize_Click()
{
    formatting::applyFontSize(formattingControls());
}

// The colour dialog; Cancel changes nothing.
void FrmWrite::cbrenk_Click()
{
    formatting::chooseColour(formattingControls());
}

// The font dialog, opened on the selection's format; Cancel changes nothing.
void FrmWrite::mnuyazıtipi_Click()
{
    formatting::chooseSelectionFont(formattingControls(), dilmetni(u"yazitipi"_s));
}

// --- Following the selection ---------------------------------------------------------------

void FrmWrite::showFormatButtons()
{
    formatting::showStyleButtons(formattingControls());
}

void FrmWrite::rtfText_SelChange()
{
    // Read once and combined with each test below, so a disabled window keeps these commands off
    // whatever is selected.
    const bool enabled = isEnabled();
    const int selected = rtfText->SelLength();
    for (const char* item : {"mnukes", "mnukopyala", "mnusil", "mnusonrakinibul"})
        menuItem(QString::fromUtf8(item))->setEnabled(selected != 0 && enabled);
    // Off when nothing is left to select: with 10 characters, a selection of 3 enables it and one
    // of 10 disables it. An empty text gives 0 < 0, so it is off there too.
    menuItem(u"mnutümünüseç"_s)->setEnabled(selected < rtfText->TextLength() && enabled);
    tbToolbar1->setButtonEnabled(u"Cut"_s, selected > 0 && enabled);
    tbToolbar1->setButtonEnabled(u"Copy"_s, selected > 0 && enabled);
    formatting::followSelection(formattingControls());
}

void FrmWrite::tbToolBar_ButtonClick(const QString& key)
{
    formatting::styleButtonClick(formattingControls(), key);
}

// Turns the button's key into its menu item through standardButtons, so a button and its menu
// entry run the same code. Separator rows have a null item and are passed over, and an unknown key
// does nothing.
void FrmWrite::tbToolbar1_ButtonClick(const QString& key)
{
    for (const auto& [button, item] : standardButtons)
        if (item && key == QString::fromUtf8(button)) {
            // The item's own state decides, not the button's: a button still lit over a disabled
            // item has no effect.
            if (QAction* action = menuItem(QString::fromUtf8(item)); action && action->isEnabled())
                action->trigger();
            return;
        }
}
