// The document editor's character formatting: the standard and formatting toolbars, the font
// panel (font name with completion, size, colour), the font dialog, the controls following
// the selection, and the menu pictures.

#include "editor/FrmWrite.h"
#include "lang/dilmetni.h"
#include "platform/controls/ImageList.h"
#include "platform/controls/KeyCodes.h"
#include "platform/controls/MenuPictures.h"
#include "platform/controls/Toolbar.h"
#include "platform/controls/Twips.h"
#include "platform/richtext/RichFormat.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/runtime/Numbers.h"
#include "windowkit/MainPictures.h"
#include "windowkit/MainWindowLink.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QFontDatabase>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

constexpr int pictureSize = 16;

// The toolbars' pictures: the key of each picture, and the program's picture it shows.
const std::pair<const char*, const char*> toolbarPictures[] = {
    {"New", "new"},
    {"Open", "open"},
    {"Save", "save"},
    {"Print", "print"},
    {"Undo", "undo"},
    {"Cut", "cut"},
    {"Copy", "copy"},
    {"Paste", "paste"},
    {"Delete", "delete"},
    {"Find", "find"},
    {"Bold", "bold"},
    {"Italic", "italic"},
    {"Underline", "underline"},
    {"StrikeThru", "strikethru"},
    {"Align Left", "alignleft"},
    {"Center", "center"},
    {"Align Right", "alignright"},
    {"Help", "help"},
    {"Color", "color"},
};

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

// Screen and printer fonts, effects with colour, only fonts that exist.
constexpr int fontDialogFlags =
    ui::CommonDialog::BothFonts | ui::CommonDialog::Effects | ui::CommonDialog::ForceFontExist;

void showSwatch(QFrame& swatch, const QColor& color)
{
    QPalette palette = swatch.palette();
    palette.setColor(QPalette::Window, color);
    swatch.setPalette(palette);
}

} // namespace

void FrmWrite::buildToolbars()
{
    for (const auto& [key, picture] : toolbarPictures)
        imlIcons->Add(QString::fromUtf8(key), mainPicture(QString::fromUtf8(picture), pictureSize));

    tbToolbar1 = new controls::Toolbar(Picture1);
    tbToolbar1->setObjectName(u"tbToolbar1"_s);
    tbToolbar1->setImageList(imlIcons);
    for (const auto& [key, item] : standardButtons) {
        if (!item)
            tbToolbar1->AddButton(QString(), controls::ButtonStyle::Separator);
        else
            tbToolbar1->AddButton(QString::fromUtf8(key), controls::ButtonStyle::Default,
                                  QString::fromUtf8(key));
    }
    tbToolbar1->setGeometry(controls::twipsToPixels(0, 0, 3945, 390));

    tbToolBar = new controls::Toolbar(Picture1);
    tbToolBar->setObjectName(u"tbToolBar"_s);
    tbToolBar->setImageList(imlIcons);
    for (const char* key : {"Bold", "Italic", "Underline", "StrikeThru"})
        tbToolBar->AddButton(QString::fromUtf8(key), controls::ButtonStyle::Check, QString::fromUtf8(key));
    tbToolBar->AddButton(QString(), controls::ButtonStyle::Separator);
    for (const char* key : {"Align Left", "Center", "Align Right"})
        tbToolBar->AddButton(QString::fromUtf8(key), controls::ButtonStyle::ButtonGroup,
                             QString::fromUtf8(key));
    tbToolBar->setGeometry(controls::twipsToPixels(3645, 420, 2610, 390));
    for (const char* key : {"New", "Save"})
        tbToolbar1->setButtonEnabled(QString::fromUtf8(key), false);
    for (const char* key : {"Undo", "Cut", "Copy", "Find"})
        tbToolbar1->setButtonEnabled(QString::fromUtf8(key), false);
}

void FrmWrite::menuikon()
{
    const QWidget* main = mainWindow();
    const auto* images = main ? main->findChild<controls::ImageList*>(u"mnuimg"_s) : nullptr;
    if (!images)
        return;
    for (const auto& [item, picture] : menuPictures)
        controls::setMenuPicture(menuItem(QString::fromUtf8(item)), *images, QString::fromUtf8(picture));
}

void FrmWrite::YazıNormaller()
{
    ComFontName->clear();
    QStringList families = QFontDatabase::families();
    families.sort(Qt::CaseInsensitive);
    ComFontName->addItems(families);
    ComFontName->setEditText(rtfText->document()->defaultFont().family());
    ComFontSize->clear();
    for (int size = 8; size <= 44; size += 2)
        ComFontSize->addItem(QString::number(size));
    ComFontSize->setEditText(u"8"_s);
    for (const char* item : {"mnuyeni", "mnukaydet", "mnufarklıkaydet", "mnugerial", "mnukes", "mnukopyala",
                             "mnusil", "mnubul", "mnusonrakinibul", "mnutümünüseç"})
        menuItem(QString::fromUtf8(item))->setEnabled(false);
    tbToolbar1->setButtonEnabled(u"Undo"_s, false);
    cbrenk->setIcon(imlIcons->Icon(u"Color"_s));
    rtfText->SetSelIndent(200);
    rtfText->SetSelRightIndent(1000);
}

// --- The font panel ------------------------------------------------------------------------

bool FrmWrite::eventFilter(QObject* watched, QEvent* event)
{
    const bool nameBox = watched == ComFontName->lineEdit();
    if (nameBox && event->type() == QEvent::KeyRelease) {
        ComFontName_KeyUp(controls::windowsKeyCode(static_cast<QKeyEvent*>(event)->key()));
    } else if (nameBox && event->type() == QEvent::FocusOut) {
        // Leaving the box applies the name; its own list opening, or another window taking
        // the focus, is no leaving.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
            ComFontName_Click();
    }
    return QDialog::eventFilter(watched, event);
}

void FrmWrite::ComFontName_KeyUp(int keyCode)
{
    if (keyCode == 46 || keyCode < 32 || (keyCode >= 37 && keyCode <= 40))
        return;
    const QString typed = ComFontName->currentText();
    const qsizetype length = typed.size();
    const QString wanted = typed.toUpper().trimmed();
    for (int i = 0; i < ComFontName->count(); ++i) {
        const QString entry = ComFontName->itemText(i);
        if (entry.left(length).toUpper().trimmed() != wanted)
            continue;
        ComFontName->setEditText(typed + entry.mid(length));
        ComFontName->lineEdit()->setSelection(static_cast<int>(length),
                                              static_cast<int>(entry.size() - length));
        return;
    }
}

void FrmWrite::ComFontName_Click()
{
    const QString name = ComFontName->currentText();
    if (!name.isEmpty())
        rtfText->SetSelFontName(name);
    rtfText->setFocus();
}

void FrmWrite::ComFontSize_Click()
{
    // A text that is no number reads as 0 and changes nothing.
    const double size = basic::Val(ComFontSize->currentText());
    if (size > 0)
        rtfText->SetSelFontSize(size);
    rtfText->setFocus();
}

// The colour dialog; Cancel changes nothing.
void FrmWrite::cbrenk_Click()
{
    dlgCommonDialog.CancelError = false;
    if (dlgCommonDialog.ShowColor()) {
        showSwatch(*PicRenk, dlgCommonDialog.Color);
        rtfText->SetSelColor(richtext::toWindowsColor(dlgCommonDialog.Color));
    }
    rtfText->setFocus();
}

// The font dialog, opened on the selection's format; Cancel changes nothing.
void FrmWrite::mnuyazıtipi_Click()
{
    if (const auto size = rtfText->SelFontSize())
        dlgCommonDialog.FontSize = *size;
    if (const auto name = rtfText->SelFontName())
        dlgCommonDialog.FontName = *name;
    if (const auto bold = rtfText->SelBold())
        dlgCommonDialog.FontBold = *bold;
    if (const auto italic = rtfText->SelItalic())
        dlgCommonDialog.FontItalic = *italic;
    if (const auto underline = rtfText->SelUnderline())
        dlgCommonDialog.FontUnderline = *underline;
    if (const auto strike = rtfText->SelStrikeThru())
        dlgCommonDialog.FontStrikethru = *strike;
    if (const auto color = rtfText->SelColor())
        dlgCommonDialog.Color = richtext::fromWindowsColor(*color);
    dlgCommonDialog.DialogTitle = dilmetni(u"yazitipi"_s);
    dlgCommonDialog.CancelError = false;
    dlgCommonDialog.Flags = fontDialogFlags;
    if (!dlgCommonDialog.ShowFont())
        return;
    rtfText->SetSelFont(printing::FontStyle{dlgCommonDialog.FontName, dlgCommonDialog.FontSize,
                                            dlgCommonDialog.FontBold, dlgCommonDialog.FontItalic,
                                            dlgCommonDialog.FontUnderline, dlgCommonDialog.FontStrikethru},
                        richtext::toWindowsColor(dlgCommonDialog.Color));
    showFormatButtons();
    ComFontName->setEditText(dlgCommonDialog.FontName);
    ComFontSize->setEditText(basic::Str(dlgCommonDialog.FontSize).trimmed());
    showSwatch(*PicRenk, dlgCommonDialog.Color);
}

// --- Following the selection ---------------------------------------------------------------

void FrmWrite::showFormatButtons()
{
    tbToolBar->setButtonValue(u"Bold"_s, rtfText->SelBold().value_or(false));
    tbToolBar->setButtonValue(u"Italic"_s, rtfText->SelItalic().value_or(false));
    tbToolBar->setButtonValue(u"Underline"_s, rtfText->SelUnderline().value_or(false));
    tbToolBar->setButtonValue(u"StrikeThru"_s, rtfText->SelStrikeThru().value_or(false));
}

void FrmWrite::rtfText_SelChange()
{
    const bool enabled = isEnabled();
    const int selected = rtfText->SelLength();
    for (const char* item : {"mnukes", "mnukopyala", "mnusil", "mnusonrakinibul"})
        menuItem(QString::fromUtf8(item))->setEnabled(selected != 0 && enabled);
    menuItem(u"mnutümünüseç"_s)->setEnabled(selected < rtfText->Text().size() && enabled);
    showFormatButtons();
    const auto alignment = rtfText->SelAlignment();
    tbToolBar->setButtonValue(u"Align Left"_s, alignment == richtext::Alignment::Left);
    tbToolBar->setButtonValue(u"Center"_s, alignment == richtext::Alignment::Center);
    tbToolBar->setButtonValue(u"Align Right"_s, alignment == richtext::Alignment::Right);
    tbToolbar1->setButtonEnabled(u"Cut"_s, selected > 0 && enabled);
    tbToolbar1->setButtonEnabled(u"Copy"_s, selected > 0 && enabled);
    if (const auto color = rtfText->SelColor())
        showSwatch(*PicRenk, richtext::fromWindowsColor(*color));
    if (const auto name = rtfText->SelFontName())
        ComFontName->setEditText(*name);
    if (const auto size = rtfText->SelFontSize())
        ComFontSize->setEditText(basic::Str(*size).trimmed());
}

void FrmWrite::tbToolBar_ButtonClick(const QString& key)
{
    const auto toggle = [&](std::optional<bool> value, void (richtext::RichTextBox::*set)(bool)) {
        // A selection that mixes the attribute has no negation: it keeps its format.
        if (value)
            (rtfText->*set)(!*value);
        showFormatButtons();
    };
    if (key == u"Bold")
        toggle(rtfText->SelBold(), &richtext::RichTextBox::SetSelBold);
    else if (key == u"Italic")
        toggle(rtfText->SelItalic(), &richtext::RichTextBox::SetSelItalic);
    else if (key == u"Underline")
        toggle(rtfText->SelUnderline(), &richtext::RichTextBox::SetSelUnderline);
    else if (key == u"StrikeThru")
        toggle(rtfText->SelStrikeThru(), &richtext::RichTextBox::SetSelStrikeThru);
    else if (key == u"Align Left")
        rtfText->SetSelAlignment(richtext::Alignment::Left);
    else if (key == u"Center")
        rtfText->SetSelAlignment(richtext::Alignment::Center);
    else if (key == u"Align Right")
        rtfText->SetSelAlignment(richtext::Alignment::Right);
}

void FrmWrite::tbToolbar1_ButtonClick(const QString& key)
{
    for (const auto& [button, item] : standardButtons)
        if (item && key == QString::fromUtf8(button)) {
            if (QAction* action = menuItem(QString::fromUtf8(item)); action && action->isEnabled())
                action->trigger();
            return;
        }
}
