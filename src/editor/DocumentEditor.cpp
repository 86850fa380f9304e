/*
 * Prepares the editor window for other windows and hands it a document. `loadedEditor` comes first
 * in the three open functions, so folder and caption are set before a file dialog starts in that
 * folder or a text arrives; then the editor is shown modally.
 */
#include "editor/DocumentEditor.h"

#include "editor/FrmWrite.h"
#include "platform/files/ProgramFolder.h"
#include "platform/files/SharedFolder.h"
#include "platform/ui/Windows.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace {

FrmWrite& loadedEditor(const QString& caption, const QString& folder)
{
    files::makeSharedFolder(folder);
    FrmWrite& editor = ui::Windows::get<FrmWrite>();
    editor.setDocumentFolder(folder);
    editor.setWindowTitle(caption);
    return editor;
}

} // namespace

QString documentsFolder()
{
    return QDir(files::programFolder()).filePath(u"Documents"_s);
}

QString diseaseDocumentsFolder()
{
    return QDir(files::programFolder()).filePath(u"Documents/Diseases"_s);
}

void openEmptyDocument(QWidget* owner, const QString& caption, const QString& folder)
{
    FrmWrite& editor = loadedEditor(caption, folder);
    ui::showModal(&editor, owner);
}

bool openChosenDocument(QWidget* owner, const QString& caption, const QString& folder)
{
    FrmWrite& editor = loadedEditor(caption, folder);
    if (!editor.openChosenFile()) {
        // The editor has not been shown yet, so the user has no window to close; it is unloaded
        // here before false goes back.
        ui::unload(&editor);
        return false;
    }
    ui::showModal(&editor, owner);
    return true;
}

void openComposedDocument(QWidget* owner, const QString& caption, const QString& folder, const QString& rtf)
{
    FrmWrite& editor = loadedEditor(caption, folder);
    editor.setDocumentRtf(rtf);
    ui::showModal(&editor, owner);
}

QString captionOfItem(const QString& itemCaption)
{
    // One leading `&` goes: "&Open" gives "Open", while "Sa&ve" stays as it is.
    return itemCaption.startsWith(u'&') ? itemCaption.mid(1) : itemCaption;
}
