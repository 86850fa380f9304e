/*
 * Applies character and paragraph formatting to a rich-text box and keeps a toolbar, font boxes
 * and a colour swatch in step with its selection. The functions keep no state of their own: each
 * works on the controls handed to it, mostly as a Controls bundle. A window fills the image list,
 * builds the style bar, then calls connectControls and fillFontLists. From then on user actions
 * flow from the controls into the selection, while followSelection carries the selection's format
 * back to the controls. The common dialog is shared, so values set in it for one use are still
 * there for the next.
 */
#include "editor/TextFormatting.h"

#include "platform/controls/ImageList.h"
#include "platform/controls/KeyCodes.h"
#include "platform/controls/Toolbar.h"
#include "platform/richtext/RichFormat.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/runtime/Numbers.h"
#include "platform/ui/CommonDialog.h"
#include "print/ReportFont.h"
#include "windowkit/MainPictures.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFontDatabase>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace formatting {

namespace {

constexpr int pictureSize = 16;

// The buttons' pictures: the key of each picture, and the program's picture it shows.
const std::pair<const char*, const char*> buttonPictures[] = {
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

// Screen and printer fonts, effects with colour, only fonts that exist.
constexpr int fontDialogFlags =
    ui::CommonDialog::BothFonts | ui::CommonDialog::Effects | ui::CommonDialog::ForceFontExist;

// The colour goes into the palette's Window role, which the frame paints only because
// connectControls turns on autoFillBackground.
void showSwatch(QFrame& swatch, const QColor& color)
{
    QPalette palette = swatch.palette();
    palette.setColor(QPalette::Window, color);
    swatch.setPalette(palette);
}

} // namespace

void addButtonPictures(controls::ImageList& icons)
{
    for (const auto& [key, picture] : buttonPictures)
        icons.Add(QString::fromUtf8(key), mainPicture(QString::fromUtf8(picture), pictureSize));
}

// Style buttons are independent checks, while the alignments form one group. The keys given here
// are the ones that styleButtonClick, showStyleButtons and followSelection compare or set, so a
// renamed key must change in all of them.
controls::Toolbar* buildStyleBar(QWidget* parent, controls::ImageList* icons)
{
    auto* bar = new controls::Toolbar(parent);
    bar->setObjectName(u"tbToolBar"_s);
    bar->setImageList(icons);
    for (const char* key : {"Bold", "Italic", "Underline", "StrikeThru"})
        bar->AddButton(QString::fromUtf8(key), controls::ButtonStyle::Check, QString::fromUtf8(key));
    bar->AddButton(QString(), controls::ButtonStyle::Separator);
    for (const char* key : {"Align Left", "Center", "Align Right"})
        bar->AddButton(QString::fromUtf8(key), controls::ButtonStyle::ButtonGroup, QString::fromUtf8(key));
    return bar;
}

// The lambdas copy the bundle, so its pointers must already be set and must stay valid as long as
// the connections. With owner as the context object, Qt drops the connections when owner is
// destroyed.
void connectControls(QObject* owner, const Controls& c)
{
    c.fontName->setEditable(true);
    // Without NoInsert, pressing Enter on a typed name would add it to the list.
    c.fontName->setInsertPolicy(QComboBox::NoInsert);
    c.fontSize->setEditable(true);
    c.fontSize->setInsertPolicy(QComboBox::NoInsert);
    // The colour button shows its picture alone.
    c.colourButton->setText(QString());
    c.swatch->setAutoFillBackground(true);
    // Mouse clicks pass through the swatch to the widget beneath it, so it can lie on top of a
    // button without blocking it.
    c.swatch->setAttribute(Qt::WA_TransparentForMouseEvents);
    c.swatch->raise();
    QObject::connect(c.styleBar, &controls::Toolbar::ButtonClick, owner,
                     [c](const QString& key) { styleButtonClick(c, key); });
    // Qt sends activated when the user picks an entry, not when code calls setEditText, so
    // followSelection can update the boxes without formatting the text again.
    QObject::connect(c.fontName, qOverload<int>(&QComboBox::activated), owner, [c] { applyFontName(c); });
    QObject::connect(c.fontSize, qOverload<int>(&QComboBox::activated), owner, [c] { applyFontSize(c); });
    QObject::connect(c.colourButton, &QPushButton::clicked, owner, [c] { chooseColour(c); });
}

void fillFontLists(const Controls& c)
{
    c.fontName->clear();
    QStringList families = QFontDatabase::families();
    families.sort(Qt::CaseInsensitive);
    c.fontName->addItems(families);
    // Must follow addItems: adding to an empty box makes the first entry current and would
    // overwrite the text shown.
    c.fontName->setEditText(c.box->document()->defaultFont().family());
    c.fontSize->clear();
    for (int size = 8; size <= 44; size += 2)
        c.fontSize->addItem(QString::number(size));
    c.fontSize->setEditText(u"8"_s);
    c.colourButton->setIcon(c.icons->Icon(u"Color"_s));
}

// Takes the first entry that begins with the typed text, ignoring case. Typing "ari" with "Arial"
// in the list gives "arial" with "al" selected, so the next key typed replaces the suggested tail.
void completeFontName(QComboBox& fontName, int keyCode)
{
    // Delete (46), the arrows (37 to 40) and codes below 32, such as Backspace (8), must not
    // complete; otherwise the tail just erased would come straight back.
    if (keyCode == 46 || keyCode < 32 || (keyCode >= 37 && keyCode <= 40))
        return;
    const QString typed = fontName.currentText();
    const qsizetype length = typed.size();
    const QString wanted = typed.toUpper().trimmed();
    for (int i = 0; i < fontName.count(); ++i) {
        const QString entry = fontName.itemText(i);
        if (entry.left(length).toUpper().trimmed() != wanted)
            continue;
        fontName.setEditText(typed + entry.mid(length));
        // Selecting comes after setEditText, because setting the text clears a selection. An entry
        // as long as the typed text gives a length of 0, so nothing is selected.
        fontName.lineEdit()->setSelection(static_cast<int>(length), static_cast<int>(entry.size() - length));
        return;
    }
}

void fontNameBoxEvent(const Controls& c, QEvent* event)
{
    if (event->type() == QEvent::KeyRelease) {
        // The event type was tested first, which makes the cast valid. Qt's key numbers differ
        // from the Windows codes that completeFontName compares, hence the conversion.
        completeFontName(*c.fontName, controls::windowsKeyCode(static_cast<QKeyEvent*>(event)->key()));
    } else if (event->type() == QEvent::FocusOut) {
        // Leaving the box applies the name; its own list opening, or another window taking
        // the focus, is no leaving.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
            applyFontName(c);
    }
}

void applyFontName(const Controls& c)
{
    const QString name = c.fontName->currentText();
    // An empty box leaves the font alone, but the focus still returns to the text. The name is not
    // checked against the list.
    if (!name.isEmpty())
        c.box->SetSelFontName(name);
    c.box->setFocus();
}

void applyFontSize(const Controls& c)
{
    // A text that is no number reads as 0 and changes nothing.
    const double size = basic::Val(c.fontSize->currentText());
    if (size > 0)
        c.box->SetSelFontSize(size);
    c.box->setFocus();
}

void chooseColour(const Controls& c)
{
    // With CancelError off, Cancel is handled as a false result of ShowColor, and both swatch and
    // text stay as they were.
    c.dialog->CancelError = false;
    if (c.dialog->ShowColor()) {
        showSwatch(*c.swatch, c.dialog->Color);
        c.box->SetSelColor(richtext::toWindowsColor(c.dialog->Color));
    }
    c.box->setFocus();
}

void chooseSelectionFont(const Controls& c, const QString& title)
{
    richtext::RichTextBox& box = *c.box;
    ui::CommonDialog& dialog = *c.dialog;
    // Each value is copied only if the selection reports one. Otherwise the dialog keeps what it
    // held before, and OK then applies that value to the whole selection.
    if (const auto size = box.SelFontSize())
        dialog.FontSize = *size;
    if (const auto name = box.SelFontName())
        dialog.FontName = *name;
    if (const auto bold = box.SelBold())
        dialog.FontBold = *bold;
    if (const auto italic = box.SelItalic())
        dialog.FontItalic = *italic;
    if (const auto underline = box.SelUnderline())
        dialog.FontUnderline = *underline;
    if (const auto strike = box.SelStrikeThru())
        dialog.FontStrikethru = *strike;
    if (const auto color = box.SelColor())
        dialog.Color = richtext::fromWindowsColor(*color);
    dialog.FontTexts = fontDialogTexts();
    // FontTexts has to be filled before this line, since an empty title falls back to the one it
    // carries.
    dialog.DialogTitle = title.isEmpty() ? dialog.FontTexts.title : title;
    dialog.CancelError = false;
    dialog.Flags = fontDialogFlags;
    if (!dialog.ShowFont())
        return;
    // Font, size, four styles and colour are all written, including those the user left untouched.
    // The panel is then set from the same dialog values.
    box.SetSelFont(printing::FontStyle{dialog.FontName, dialog.FontSize, dialog.FontBold, dialog.FontItalic,
                                       dialog.FontUnderline, dialog.FontStrikethru},
                   richtext::toWindowsColor(dialog.Color));
    showStyleButtons(c);
    c.fontName->setEditText(dialog.FontName);
    c.fontSize->setEditText(basic::Str(dialog.FontSize).trimmed());
    showSwatch(*c.swatch, dialog.Color);
}

// A style the selection reports no single value for shows as not pressed.
void showStyleButtons(const Controls& c)
{
    c.styleBar->setButtonValue(u"Bold"_s, c.box->SelBold().value_or(false));
    c.styleBar->setButtonValue(u"Italic"_s, c.box->SelItalic().value_or(false));
    c.styleBar->setButtonValue(u"Underline"_s, c.box->SelUnderline().value_or(false));
    c.styleBar->setButtonValue(u"StrikeThru"_s, c.box->SelStrikeThru().value_or(false));
}

void followSelection(const Controls& c)
{
    showStyleButtons(c);
    const auto alignment = c.box->SelAlignment();
    c.styleBar->setButtonValue(u"Align Left"_s, alignment == richtext::Alignment::Left);
    c.styleBar->setButtonValue(u"Center"_s, alignment == richtext::Alignment::Center);
    c.styleBar->setButtonValue(u"Align Right"_s, alignment == richtext::Alignment::Right);
    // Missing values are skipped here, unlike the style buttons, which fall back to off.
    if (const auto color = c.box->SelColor())
        showSwatch(*c.swatch, richtext::fromWindowsColor(*color));
    if (const auto name = c.box->SelFontName())
        c.fontName->setEditText(*name);
    if (const auto size = c.box->SelFontSize())
        c.fontSize->setEditText(basic::Str(*size).trimmed());
}

void styleButtonClick(const Controls& c, const QString& key)
{
    // A selection that mixes the attribute has no negation: it keeps its format.
    const auto toggle = [&c](const auto& get, const auto& set) {
        if (const std::optional<bool> value = get())
            set(!*value);
        // Read back from the box even when nothing was set, so the buttons show the text's real
        // state after the click.
        showStyleButtons(c);
    };
    richtext::RichTextBox& box = *c.box;
    if (key == u"Bold")
        toggle([&] { return box.SelBold(); }, [&](bool on) { box.SetSelBold(on); });
    else if (key == u"Italic")
        toggle([&] { return box.SelItalic(); }, [&](bool on) { box.SetSelItalic(on); });
    else if (key == u"Underline")
        toggle([&] { return box.SelUnderline(); }, [&](bool on) { box.SetSelUnderline(on); });
    else if (key == u"StrikeThru")
        toggle([&] { return box.SelStrikeThru(); }, [&](bool on) { box.SetSelStrikeThru(on); });
    else if (key == u"Align Left")
        box.SetSelAlignment(richtext::Alignment::Left);
    else if (key == u"Center")
        box.SetSelAlignment(richtext::Alignment::Center);
    else if (key == u"Align Right")
        box.SetSelAlignment(richtext::Alignment::Right);
}

} // namespace formatting
