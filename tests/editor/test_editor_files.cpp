// The document editor's files: Open, Save, Save As, New and closing with the unsaved-change
// question; what a document written by the editor keeps.

#include "EditorFixture.h"
#include "core/DocumentSnapshot.h"
#include "core/ProgramVariables.h"
#include "editor/DocumentEditor.h"
#include "editor/FrmWrite.h"
#include "lang/dilmetni.h"
#include "platform/controls/Label.h"
#include "platform/files/NativeNames.h"
#include "platform/controls/Toolbar.h"
#include "platform/richtext/DocumentProperties.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/richtext/RtfReader.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/FileWindow.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QTest>
#include <QTextDocument>

using namespace Qt::StringLiterals;
using editortest::EditorTest;
using editortest::loadEditor;
using editortest::typeText;
using editortest::writeDocument;

namespace {

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

using EditorFiles = EditorTest;

TEST_F(EditorFiles, OpenTakesTheTitleBeforeTheFirstDotAndSaveAsKeepsIt)
{
    const QString path = writeDocument(u"a.b.rtf"_s, u"Mektup"_s);
    FrmWrite& editor = loadEditor();
    ui::testing::answerFileDialog([&path](const ui::FileDialogRequest& request) {
        EXPECT_EQ(request.kind, ui::FileDialogRequest::Open);
        EXPECT_TRUE(request.initialFolder.endsWith(u"Documents"_s));
        EXPECT_EQ(request.filters.size(), 1);
        return ui::FileDialogAnswer{path};
    });
    editor.mnuaç_Click();
    EXPECT_EQ(editor.Labkonubaşlığı->text(), u"a"_s);
    EXPECT_EQ(editor.dosyaadı->text(), path);
    EXPECT_EQ(editor.rtfText->Text(), u"Mektup"_s);
    EXPECT_FALSE(editor.menuItem(u"mnukaydet"_s)->isEnabled());
    EXPECT_EQ(eskimetin, editor.rtfText->TextRTF());

    // Save As to a name typed without an extension writes the file under that name.
    const QString letter = QDir(documentsFolder()).filePath(u"letter"_s);
    ui::testing::answerFileDialog(letter);
    editor.mnufarklıkaydet_Click();
    EXPECT_TRUE(QFile::exists(letter));
    EXPECT_EQ(editor.Labkonubaşlığı->text(), u"a"_s);
    EXPECT_EQ(editor.dosyaadı->text(), letter);
}

TEST_F(EditorFiles, SaveWritesToThePathAndTheFileReadsBackWithAnA4Page)
{
    const QString path = writeDocument(u"rapor.rtf"_s, u"Eski"_s);
    FrmWrite& editor = loadEditor();
    ui::testing::answerFileDialog(path);
    editor.mnuaç_Click();
    editor.rtfText->Select(0, 0);
    typeText(editor, u"Yeni çığ "_s);
    ASSERT_TRUE(editor.menuItem(u"mnukaydet"_s)->isEnabled());
    editor.tbToolbar1_ButtonClick(u"Save"_s);
    EXPECT_FALSE(editor.menuItem(u"mnukaydet"_s)->isEnabled());
    const QByteArray bytes = fileBytes(path);
    const richtext::RtfReadResult read = richtext::RtfReader::read(bytes);
    EXPECT_EQ(read.document->toPlainText(), u"Yeni çığ Eski"_s);
    // Without a printer the page is A4 (11906 x 16838 twips).
    const richtext::PageSetup page = richtext::pageSetup(*read.document);
    EXPECT_EQ(page.paperWidth, 11906);
    EXPECT_EQ(page.paperHeight, 16838);
    EXPECT_GT(page.marginLeft, 0);
}

TEST_F(EditorFiles, AFileThatIsNoRichTextIsToldAndTheDocumentStays)
{
    const QString path = QDir(documentsFolder()).filePath(u"notes.rtf"_s);
    QDir().mkpath(documentsFolder());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("plain words");
    file.close();
    FrmWrite& editor = loadEditor();
    editor.rtfText->SetText(u"kalan"_s);
    ui::testing::answerMessageBox(ui::vbNo); // the question before Open
    ui::testing::answerFileDialog(path);
    ui::testing::answerMessageBox([](const ui::MessageBoxRequest& box) {
        EXPECT_TRUE(box.text.startsWith(dilmetni(u"msgdosyaokunamiyor"_s)));
        return ui::vbOK;
    });
    editor.mnuaç_Click();
    EXPECT_EQ(editor.rtfText->Text(), u"kalan"_s);
    EXPECT_TRUE(editor.dosyaadı->text().isEmpty());
}

// A document the system refuses to write is told in the user's language, the cause too (here a
// folder that is not there), with the system's own words at most after it, in parentheses.
TEST_F(EditorFiles, AFailedSaveIsToldInTheUsersLanguageWithTheSystemsWordsAfter)
{
    FrmWrite& editor = loadEditor();
    typeText(editor, u"taslak"_s);
    const QString path = QDir(documentsFolder()).filePath(u"yok/mektup.rtf"_s);
    ui::testing::answerFileDialog(path);
    QString shown;
    ui::testing::answerMessageBox([&shown](const ui::MessageBoxRequest& box) {
        shown = box.text;
        return ui::vbOK;
    });
    editor.mnufarklıkaydet_Click();
    EXPECT_TRUE(shown.startsWith(dilmetni(u"msgdosyayazilamiyor"_s))) << shown.toStdString();
    const qsizetype reason = shown.lastIndexOf(u"\r\n"_s);
    ASSERT_GE(reason, 0) << shown.toStdString();
    const QString lastLine = shown.mid(reason + 2);
    EXPECT_TRUE(lastLine.startsWith(dilmetni(u"msgyolbulunamadi"_s))) << lastLine.toStdString();
    EXPECT_TRUE(lastLine.endsWith(u')')) << "the system's words come last, in parentheses";
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(EditorFiles, ClosingAChangedDocumentAsksAndYesWithoutAPathShowsSaveAs)
{
    FrmWrite& editor = loadEditor();
    typeText(editor, u"taslak"_s);
    ui::testing::answerMessageBox([](const ui::MessageBoxRequest& box) {
        EXPECT_EQ(box.text, dilmetni(u"msgkayityapilsinmi"_s));
        EXPECT_EQ(box.buttons(), ui::vbYesNo);
        return ui::vbYes;
    });
    ui::testing::cancelFileDialog();
    editor.close();
    EXPECT_FALSE(ui::Windows::isLoaded<FrmWrite>()) << "closing is never refused";
    EXPECT_TRUE(QDir(documentsFolder()).entryList(QDir::Files).isEmpty());
}

TEST_F(EditorFiles, NewAsksThenEmptiesThePathButKeepsTheTitle)
{
    const QString path = writeDocument(u"mektup.rtf"_s, u"Metin"_s);
    FrmWrite& editor = loadEditor();
    ui::testing::answerFileDialog(path);
    editor.mnuaç_Click();
    typeText(editor, u"!"_s);
    ui::testing::answerMessageBox(ui::vbYes);
    editor.mnuyeni_Click();
    EXPECT_EQ(fileBytes(path).contains("!"), true) << "Yes saved to the path";
    EXPECT_TRUE(editor.rtfText->Text().isEmpty());
    EXPECT_TRUE(editor.dosyaadı->text().isEmpty());
    EXPECT_EQ(editor.Labkonubaşlığı->text(), u"mektup"_s);
    EXPECT_FALSE(editor.menuItem(u"mnukaydet"_s)->isEnabled());
}

} // namespace

namespace {

// The text of every note group the file holds.
QStringList noteGroups(const QByteArray& rtf)
{
    QStringList notes;
    for (qsizetype at = rtf.indexOf("\\footnote"); at >= 0; at = rtf.indexOf("\\footnote", at + 1)) {
        int depth = 0;
        qsizetype end = at;
        for (; end < rtf.size(); ++end) {
            if (rtf[end] == '{')
                ++depth;
            else if (rtf[end] == '}' && depth-- == 0)
                break;
        }
        notes << QString::fromLatin1(rtf.mid(at, end - at));
    }
    return notes;
}

} // namespace

// A letter with two footnotes, opened in the editor: Ctrl+End goes to the end of the letter's
// text, not into the last note, and neither the arrow down nor Delete there reaches the notes;
// what is then typed is saved in the text, and the notes are saved as the notes they were.
TEST_F(EditorFiles, TypingAtTheEndOfTheTextStaysInTheTextAndTheNotesStayNotes)
{
    const QString path = writeDocument(
        u"dipnotlu.rtf"_s,
        u"Bulgu{\\super\\chftn}{\\*\\footnote\\pard\\plain\\f0{\\super\\chftn} Dipnot A: birinci.}"
        u" normal, ek{\\super\\chftn}{\\*\\footnote\\pard\\plain\\f0{\\super\\chftn} Dipnot B: ikinci.}"
        u" son."_s);
    FrmWrite& editor = loadEditor();
    ui::testing::answerFileDialog(path);
    editor.mnuaç_Click();
    ASSERT_EQ(editor.rtfText->Text(),
              u"Bulgu1 normal, ek2 son.\r\n1 Dipnot A: birinci.\r\n2 Dipnot B: ikinci."_s);
    editor.show();
    editor.rtfText->setFocus();
    QTest::keyClick(editor.rtfText, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(editor.rtfText, Qt::Key_Down);
    QTest::keyClick(editor.rtfText, Qt::Key_Delete);
    QTest::keyClicks(editor.rtfText, u"SON"_s);
    EXPECT_EQ(editor.rtfText->Text(),
              u"Bulgu1 normal, ek2 son.SON\r\n1 Dipnot A: birinci.\r\n2 Dipnot B: ikinci."_s);
    // Ctrl+Home from a note goes to the notes' start, and Backspace there joins nothing.
    QTest::keyClick(editor.rtfText, Qt::Key_End, Qt::ControlModifier);
    ASSERT_EQ(editor.rtfText->SelStart(), int(u"Bulgu1 normal, ek2 son.SON"_s.size()));
    editor.rtfText->SetSelStart(int(editor.rtfText->Text().size()));
    QTest::keyClick(editor.rtfText, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(editor.rtfText, Qt::Key_Backspace);
    QTest::keyClick(editor.rtfText, Qt::Key_Up);
    const QString notesText = u"Bulgu1 normal, ek2 son.SON\r\n"_s;
    EXPECT_EQ(editor.rtfText->SelStart(), int(notesText.size()));
    EXPECT_EQ(editor.rtfText->Text(), notesText + u"1 Dipnot A: birinci.\r\n2 Dipnot B: ikinci."_s);
    ASSERT_TRUE(editor.menuItem(u"mnukaydet"_s)->isEnabled());
    editor.menuItem(u"mnukaydet"_s)->trigger();

    const QByteArray saved = fileBytes(path);
    const QStringList notes = noteGroups(saved);
    ASSERT_EQ(notes.size(), 2) << saved.toStdString();
    EXPECT_TRUE(notes[0].contains(u"Dipnot A: birinci."_s)) << notes[0].toStdString();
    EXPECT_TRUE(notes[1].contains(u"Dipnot B: ikinci."_s)) << notes[1].toStdString();
    for (const QString& note : notes)
        EXPECT_FALSE(note.contains(u"SON"_s)) << note.toStdString();
    const richtext::RtfReadResult read = richtext::RtfReader::read(saved);
    EXPECT_EQ(read.document->toPlainText(),
              u"Bulgu1 normal, ek2 son.SON\n1 Dipnot A: birinci.\n2 Dipnot B: ikinci."_s);
    ui::unload(&editor);
}

// Rich text that once ended the program at Open (a cell mark after the table's paragraphs) and
// rich text cut short open with what could be read, without a word: the reader passes over what
// it cannot place.
TEST_F(EditorFiles, OpenShowsWhatADamagedDocumentHolds)
{
    const struct {
        QByteArray rtf;
        QString shown;
    } cases[] = {
        {"{\\rtf1\\trowd\\cellx100\\intbl a\\cell\\row\\pard\\cell b}", u"\na\n\tb"_s},
        {"{\\rtf1\\ansi {\\b Kontrol} tarihi", u"Kontrol tarihi"_s},
    };
    for (const auto& [rtf, shown] : cases) {
        const QString path = QDir(documentsFolder()).filePath(u"hasar.rtf"_s);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(rtf);
        file.close();
        FrmWrite& editor = loadEditor();
        ui::testing::answerFileDialog(path);
        editor.mnuaç_Click();
        EXPECT_EQ(editor.dosyaadı->text(), path);
        EXPECT_EQ(editor.rtfText->document()->toPlainText(), shown) << rtf.constData();
        ui::unload(&editor);
    }
}

namespace {

// Rich text nested past the reader's depth, pasted with Ctrl+V into the editor's text: the
// program says in its own words that nothing could be pasted, and the text and its selection
// stay as they were, with no change made.
TEST_F(EditorFiles, PastedRichTextThatReadsAsNothingIsToldAndTheTextStays)
{
    FrmWrite& editor = loadEditor();
    editor.show();
    editor.rtfText->SetText(u"Sayın hasta"_s);
    editor.rtfText->Select(6, 5);
    editor.rtfText->setFocus();
    const QString before = editor.rtfText->TextRTF();
    int changes = 0;
    QObject::connect(editor.rtfText, &richtext::RichTextBox::Change, [&changes] { ++changes; });
    auto* data = new QMimeData;
    data->setData(u"text/rtf"_s, "{\\rtf1 " + QByteArray(400, '{') + "Ek" + QByteArray(400, '}') + "}");
    QApplication::clipboard()->setMimeData(data);
    QString told;
    ui::testing::answerMessageBox([&told](const ui::MessageBoxRequest& box) {
        told = box.text;
        return ui::vbOK;
    });
    QTest::keyClick(editor.rtfText, Qt::Key_V, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_EQ(told, dilmetni(u"msgyapistirilamadi"_s));
    EXPECT_EQ(editor.rtfText->Text(), u"Sayın hasta"_s);
    EXPECT_EQ(editor.rtfText->TextRTF(), before);
    EXPECT_EQ(editor.rtfText->SelText(), u"hasta"_s);
    EXPECT_EQ(changes, 0);
}

} // namespace

namespace {

// A document named in Windows-1254 ("Hasta_Ş.rtf" copied from an older system, the byte DE),
// opened from the editor's Open item as a person does: the window lists it with a replacement
// mark, the editor shows its text under that title, and Save writes the same file again (no
// other name appears beside it).
TEST_F(EditorFiles, ADocumentNamedInAnotherSystemsEncodingIsListedOpensAndSavesInPlace)
{
    QDir().mkpath(documentsFolder());
    const QByteArray folder = files::nativePath(documentsFolder());
    const QByteArray named = folder + "/Hasta_\xDE.rtf";
    {
        QFile file;
        ASSERT_TRUE(files::openFile(file, files::pathFromNative(named), QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("{\\rtf1\\ansi\\ansicpg1254 Say\\'fdn hasta\\par}");
    }
    const std::size_t filesBefore = files::folderEntries(documentsFolder()).size();
    FrmWrite& editor = loadEditor();
    QStringList listed;
    ui::testing::answerModal<ui::FileWindow>([&listed](ui::FileWindow& window) {
        for (int row = 0; row < window.entries->count(); ++row)
            listed << window.entries->item(row)->text();
        window.entries->setFocus();
        QTest::keyClick(window.entries, Qt::Key_Home);
        for (int step = 0; step < window.entries->count() &&
                           window.entries->currentItem()->text() != u"Hasta_\uFFFD.rtf"_s;
             ++step)
            QTest::keyClick(window.entries, Qt::Key_Down);
        QTest::keyClick(window.entries, Qt::Key_Return);
    });
    editor.menuItem(u"mnuaç"_s)->trigger();
    EXPECT_TRUE(listed.contains(u"Hasta_\uFFFD.rtf"_s)) << listed.join(u", "_s).toStdString();
    EXPECT_EQ(editor.rtfText->Text(), u"Sayın hasta"_s);
    EXPECT_EQ(editor.Labkonubaşlığı->text(), u"Hasta_\uFFFD"_s);

    editor.rtfText->Select(0, 0);
    typeText(editor, u"Ek "_s);
    editor.tbToolbar1_ButtonClick(u"Save"_s);
    QFile saved;
    ASSERT_TRUE(files::openFile(saved, files::pathFromNative(named), QIODevice::ReadOnly));
    EXPECT_EQ(richtext::RtfReader::read(saved.readAll()).document->toPlainText(), u"Ek Sayın hasta"_s);
    EXPECT_EQ(files::folderEntries(documentsFolder()).size(), filesBefore);
}

} // namespace
