#pragma once

#include <QString>
#include <gtest/gtest.h>

class FrmWrite;

// The editor's tests: a loaded main window with a person on its card, the editor loaded as
// its callers leave it just before showing it.
namespace editortest {

class EditorTest : public ::testing::Test {
protected:
    void SetUp() override;
};

// The editor, loaded (its load steps run), its file dialogs in Documents.
FrmWrite& loadEditor();
// Types text at the caret, as the keyboard would.
void typeText(FrmWrite& editor, const QString& text);
// A rich-text file in Documents, with the given body; returns its path.
QString writeDocument(const QString& name, const QString& rtfBody);

} // namespace editortest
