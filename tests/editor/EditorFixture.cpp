/*
 * Sets a fixed day and one person for the editor tests, and points the editor's document folder at
 * the same Documents folder the test files are written to.
 */
#include "EditorFixture.h"

#include "../exam/ExamFixture.h"
#include "editor/DocumentEditor.h"
#include "editor/FrmWrite.h"
#include "platform/controls/Label.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/ui/Windows.h"

#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QTest>

namespace editortest {

void EditorTest::SetUp()
{
    examtest::setToday(QDate(2024, 3, 15));
    examtest::loadMain(QStringLiteral("Şule Öztürk**"), QStringLiteral("12.05.1980"));
}

FrmWrite& loadEditor()
{
    FrmWrite& editor = ui::Windows::get<FrmWrite>();
    editor.setDocumentFolder(documentsFolder());
    return editor;
}

void typeText(FrmWrite& editor, const QString& text)
{
    for (const QChar c : text) {
        // Key code 0 leaves the character's text alone to say what is typed; sendEvent delivers it
        // before the next one is made.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(editor.rtfText, &press);
    }
}

QString writeDocument(const QString& name, const QString& rtfBody)
{
    QDir().mkpath(documentsFolder());
    const QString path = QDir(documentsFolder()).filePath(name);
    QFile file(path);
    // EXPECT, since ASSERT cannot stand in a function that returns a value.
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("{\\rtf1\\ansi\\ansicpg1254{\\fonttbl{\\f0\\fnil\\fcharset162 Arial;}}\\f0\\fs24 ");
    // Letters outside Latin-1 would be lost here, so the body gives them as escapes in code page
    // 1254: \'fd for ı.
    file.write(rtfBody.toLatin1());
    file.write("\\par}");
    return path;
}

} // namespace editortest
