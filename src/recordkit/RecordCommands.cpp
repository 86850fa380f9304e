/*
 * Equips a record window with its toolbar and Edit menu, and composes a rich-text dump that is
 * handed to the document editor. The dump helpers share the target box's current typing format:
 * each setter shapes the text written after it, so the order of calls decides the look.
 * dumpToEditor runs the caller's compose step, reads the box back as RTF and opens the editor on
 * that text.
 */
#include "recordkit/RecordCommands.h"

#include "core/ProgramVariables.h"
#include "editor/DocumentEditor.h"
#include "lang/dilmetni.h"
#include "platform/controls/ControlPlacement.h"
#include "platform/controls/ImageList.h"
#include "platform/controls/Toolbar.h"
#include "platform/files/ProgramFolder.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/ui/CommonDialog.h"
#include "platform/ui/EditCommands.h"
#include "platform/ui/MsgBox.h"
#include "print/BusyPointer.h"
#include "recordkit/RecordWindow.h"
#include "windowkit/MainPictures.h"
#include "windowkit/MainWindowLink.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QTextCursor>
#include <QTextDocumentFragment>

namespace recordkit {

namespace {
constexpr int toolbarPictureSize = 16;
} // namespace

void buildToolbar(QWidget& body, controls::Toolbar*& toolbar, controls::ImageList*& images,
                  std::span<const ToolbarButton> buttons, std::span<const char* const> pictures)
{
    // The parent is the window that holds the body at this moment, so the body must already sit in
    // its window.
    images = new controls::ImageList(body.window());
    images->setObjectName(QStringLiteral("imlToolbarIcons"));
    // One string serves as list key and picture name, so a button's picture must be among these
    // keys to be found.
    for (const char* key : pictures)
        images->Add(QString::fromUtf8(key), mainPicture(QString::fromUtf8(key), toolbarPictureSize));
    controls::placeControls(&body, {{toolbar, "tbToolBar", 0, 0, 9450, 420}});
    toolbar->setImageList(images);
    for (const ToolbarButton& button : buttons) {
        const QString key = QString::fromUtf8(button.key);
        if (button.picture)
            toolbar->AddButton(key, controls::ButtonStyle::Default, QString::fromUtf8(button.picture));
        else
            toolbar->AddButton(key, controls::ButtonStyle::Separator);
    }
}

void connectEditMenu(RecordWindow& window, const QString& editItem, const QString& pasteItem)
{
    const auto item = [&window](const QString& name, auto handler) {
        if (QAction* action = window.menuItem(name))
            QObject::connect(action, &QAction::triggered, &window, handler);
    };
    // The lambda outlives this call, hence pasteItem by copy; the window may go by reference
    // because the connection ends with it.
    if (QAction* edit = window.menuItem(editItem))
        QObject::connect(edit->menu(), &QMenu::aboutToShow, &window,
                         [&window, pasteItem] { window.enableEditCommands(pasteItem); });
    item(QStringLiteral("mnugerial"), [] { ui::edit::undo(); });
    item(QStringLiteral("mnukes"), [] { ui::edit::cut(); });
    item(QStringLiteral("mnukopyala"), [] { ui::edit::copy(); });
    item(pasteItem, [] { ui::edit::paste(); });
}

void dumpTyping(RecordWindow& window, richtext::RichTextBox& box, int indent)
{
    box.SetSelFont(window.reportFont(), window.reportColor());
    // Comes after the font, which may itself be italic.
    box.SetSelItalic(false);
    box.SetSelIndent(indent);
}

void startDump(RecordWindow& window, richtext::RichTextBox& box, int indent)
{
    const printing::FontStyle font = window.reportFont();
    box.SetText(QString());
    dumpTyping(window, box, indent);
    // Written before the heading's format is set, so the empty line keeps the report size.
    box.SetSelText(QStringLiteral("\n"));
    box.SetSelBold(true);
    // A report font of 8 points gives a name of 12, then 8 again below.
    box.SetSelFontSize(font.size + 4);
    box.SetSelUnderline(true);
    box.SetSelText(u'\t' + window.sisim() + u'\n');
    // Returns to the report font's own underline, which may be on.
    box.SetSelUnderline(font.underline);
    box.SetSelFontSize(font.size);
}

void appendDocument(richtext::RichTextBox& into, const richtext::RichTextBox& part)
{
    // A separate cursor leaves the box's caret and selection out of the choice of place.
    QTextCursor end(into.document());
    end.movePosition(QTextCursor::End);
    // No paragraph break is added: the part's first paragraph continues the last one here.
    end.insertFragment(QTextDocumentFragment(part.document()));
}

void dumpToEditor(RecordWindow& window, const QString& title, richtext::RichTextBox& box,
                  const std::function<void()>& compose)
{
    QString rtf;
    {
        // Ends with this block, before the editor opens, and also when compose throws.
        const BusyPointer busy(window);
        compose();
        rtf = box.TextRTF();
    }
    openComposedDocument(&window, title + QStringLiteral("..."), diseaseDocumentsFolder(), rtf);
}

} // namespace recordkit
