#pragma once

#include <QString>

class QComboBox;
class QEvent;
class QFrame;
class QObject;
class QPushButton;
class QWidget;

namespace controls {
class ImageList;
class Toolbar;
} // namespace controls
namespace richtext {
class RichTextBox;
}
namespace ui {
class CommonDialog;
}

// The character and paragraph formatting of a rich-text box, as every window that edits a
// rich-text document offers it (the document editor, the radiology report): the formatting
// toolbar (bold, italic, underline, strike-through, three alignments), the font panel (font
// name with completion, font size, colour button and its swatch) and the font dialog of the
// selection; and the controls following the selection.
namespace formatting {

// The controls of a window's formatting, which the window owns and places.
struct Controls {
    richtext::RichTextBox* box = nullptr;
    controls::Toolbar* styleBar = nullptr; // `tbToolBar`
    QComboBox* fontName = nullptr;         // `ComFontName`
    QComboBox* fontSize = nullptr;         // `ComFontSize`
    QPushButton* colourButton = nullptr;   // `cbrenk`
    QFrame* swatch = nullptr;              // `PicRenk`
    controls::ImageList* icons = nullptr;  // `imlIcons`
    ui::CommonDialog* dialog = nullptr;    // the window's common dialog
};

// Puts the pictures of the editing and formatting buttons into the image list, each under its
// key ("New", "Bold", "Align Left", "Color", ...).
void addButtonPictures(controls::ImageList& icons);
// Builds the formatting toolbar `tbToolBar` on `parent`: four check buttons, a separator and
// the three alignment buttons of one group.
controls::Toolbar* buildStyleBar(QWidget* parent, controls::ImageList* icons);
// Makes the font boxes editable and the swatch a plain coloured patch; connects the boxes,
// the colour button and the toolbar to the box (the window still routes the font name box's
// key and focus events through `fontNameBoxEvent`).
void connectControls(QObject* owner, const Controls& c);

// The initial state: every font of the system in the name box, which shows the box's font;
// sizes 8 to 44 in steps of 2, showing "8"; the colour button's picture.
void fillFontLists(const Controls& c);
// Typing completion in the font name box after a key release (Windows key code).
void completeFontName(QComboBox& fontName, int keyCode);
// The name box's key release and its leaving (which applies the name). Returns nothing; the
// window passes every event of the name box's line edit.
void fontNameBoxEvent(const Controls& c, QEvent* event);
// The name or size of the boxes applied to the selection; the focus back in the box.
void applyFontName(const Controls& c);
void applyFontSize(const Controls& c);
// The colour dialog; Cancel changes nothing.
void chooseColour(const Controls& c);
// The font dialog on the selection's format; Cancel changes nothing.
void chooseSelectionFont(const Controls& c, const QString& title);
// The four style buttons pressed as the whole selection has their attribute.
void showStyleButtons(const Controls& c);
// The formatting controls following the selection: style and alignment buttons, swatch, font
// name and size (a value mixed in the selection leaves its box as it was).
void followSelection(const Controls& c);
// A formatting toolbar button: an attribute toggled (a mixed one left as it is) or the
// paragraphs aligned.
void styleButtonClick(const Controls& c, const QString& key);

} // namespace formatting
