#pragma once

#include <QString>
#include <functional>
#include <span>

class QWidget;
class RecordWindow;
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

// Commands that record windows share beside the kit's own New, Save, Delete, Preview, Print
// and Template: the toolbar, the Edit menu, and the pieces of a dump of a person's records
// into one rich-text document.
namespace recordkit {

// A button of a record window's toolbar: its key and picture; no picture makes a separator.
struct ToolbarButton {
    const char* key;
    const char* picture;
};

// The toolbar `tbToolBar` across the top of the window's body, its image list
// `imlToolbarIcons` holding the pictures (the buttons' and those shown later), then the
// buttons in order.
void buildToolbar(QWidget& body, controls::Toolbar*& toolbar, controls::ImageList*& images,
                  std::span<const ToolbarButton> buttons, std::span<const char* const> pictures);

// Connects the Edit menu `editItem` (its items enabled as it opens, through
// `RecordWindow::enableEditCommands`) and its Undo, Cut, Copy and Paste items `mnugerial`,
// `mnukes`, `mnukopyala` and `pasteItem`, where the window has them.
void connectEditMenu(RecordWindow& window, const QString& editItem = QStringLiteral("mnudüzen"),
                     const QString& pasteItem = QStringLiteral("mnuyapıştır"));

// The opening of a dump: an empty line, then the person's name after a TAB, bold,
// underlined and four points above the report font; bold stays on. The typing format (report
// font without italics, left indent `indent`) is set first.
void startDump(RecordWindow& window, richtext::RichTextBox& box, int indent);
// The typing format of a dump: the report font without italics and the left indent.
void dumpTyping(RecordWindow& window, richtext::RichTextBox& box, int indent);
// Appends a whole document, its formatting kept.
void appendDocument(richtext::RichTextBox& into, const richtext::RichTextBox& part);

// A dump handed to the document editor: `compose` writes the document into `box` under the
// hourglass, then the editor opens on it under `title` followed by "...", its file dialogs in
// `Documents/Diseases`, untitled and without a file.
void dumpToEditor(RecordWindow& window, const QString& title, richtext::RichTextBox& box,
                  const std::function<void()>& compose);

} // namespace recordkit
