#pragma once

#include "editor/FrmWrite.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/ui/DialogAnswers.h"

#include <QAction>
#include <QString>
#include <gtest/gtest.h>

// For the tests of windows that hand a document to the document editor: the editor, shown
// modally, is answered as a user who saves the document under a file name and closes it.
namespace windowtest {

struct EditorSeen {
    QString caption;
    QString text;
    bool changed = false;
    QString initialFolder;
};

// Queues the answers: in the editor, Save (which asks for a file through Save As: `file`),
// then closing. What the editor showed is kept in `seen`.
inline void saveFromEditor(const QString& file, EditorSeen* seen = nullptr)
{
    ui::testing::answerModal<FrmWrite>([seen](FrmWrite& editor) {
        if (seen) {
            seen->caption = editor.windowTitle();
            seen->text = editor.rtfText->Text();
            seen->changed = editor.menuItem(QStringLiteral("mnukaydet"))->isEnabled();
        }
        editor.menuItem(QStringLiteral("mnukaydet"))->trigger();
        editor.close();
    });
    ui::testing::answerFileDialog([file, seen](const ui::FileDialogRequest& request) {
        if (seen)
            seen->initialFolder = request.initialFolder;
        return ui::FileDialogAnswer{file};
    });
}

} // namespace windowtest
