// How other windows hand a document to the editor: the main window's writing item and
// correspondence menu, the examination window's disease documents and the record windows'
// dumps; the letter wizard's item waits for its window.

#include "../exam/ExamFixture.h"
#include "EditorFixture.h"
#include "editor/DocumentEditor.h"
#include "editor/FrmWrite.h"
#include "platform/controls/Label.h"
#include "exam/FrmExam.h"
#include "mainwindow/FrmMain.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"

#include <QAction>
#include <QDir>
#include <QLabel>

using namespace Qt::StringLiterals;
using editortest::EditorTest;
using editortest::writeDocument;

namespace {

using EditorOpening = EditorTest;

// What the editor showed while it was open. The values are copied because the window is gone by
// the time the tests check them.
struct Shown {
    QString caption;
    QString text;
    QString title;
    bool saveEnabled = false;
    bool letterEnabled = true;
    bool mailEnabled = true;
};

// Registers the answer for the next editor window and returns at once; the fields are filled
// later, when that window opens. The caller's Shown is held by reference and has to live until
// then.
void answerEditor(Shown& shown)
{
    ui::testing::answerModal<FrmWrite>([&shown](FrmWrite& editor) {
        shown.caption = editor.windowTitle();
        shown.text = editor.rtfText->Text();
        shown.title = editor.Labkonubaşlığı->text();
        shown.saveEnabled = editor.menuItem(u"mnukaydet"_s)->isEnabled();
        shown.letterEnabled = editor.menuItem(u"mnumektup"_s)->isEnabled();
        shown.mailEnabled = editor.menuItem(u"mnuemail"_s)->isEnabled();
        // Closing is what lets the call that opened the editor return. A changed document asks
        // about saving at this point, so such a test must also register a message box answer.
        editor.close();
    });
}

QString itemCaption(QAction* item)
{
    return captionOfItem(item->text());
}

TEST_F(EditorOpening, TheWritingItemOpensAnEmptyDocumentUnderItsCaption)
{
    FrmMain& main = ui::Windows::get<FrmMain>();
    ASSERT_TRUE(main.menuItem(u"mnuyazı"_s)->isEnabled());
    Shown shown;
    // Must come before the trigger, which does not return while the editor is open.
    answerEditor(shown);
    main.menuItem(u"mnuyazı"_s)->trigger();
    EXPECT_EQ(shown.caption, itemCaption(main.menuItem(u"mnuyazı"_s)));
    EXPECT_FALSE(shown.caption.startsWith(u'&'));
    EXPECT_TRUE(shown.text.isEmpty());
    EXPECT_TRUE(shown.letterEnabled);
    EXPECT_TRUE(shown.mailEnabled);
    EXPECT_FALSE(ui::Windows::isLoaded<FrmWrite>());
}

TEST_F(EditorOpening, TheCorrespondenceOpenShowsTheChosenFileUnchanged)
{
    // \'fd is the dotless ı in the Turkish code page, so the text read back also shows that the
    // file was decoded properly.
    const QString path = writeDocument(u"davet.rtf"_s, u"Say\\'fdn hasta"_s);
    FrmMain& main = ui::Windows::get<FrmMain>();
    ui::testing::answerFileDialog(path);
    Shown shown;
    answerEditor(shown);
    main.menuItem(u"smnuaç"_s)->trigger();
    // The caption comes from the correspondence menu's own entry and not from the open item inside
    // it that was triggered.
    EXPECT_EQ(shown.caption, itemCaption(main.menuItem(u"mnuyazışmalar"_s)));
    EXPECT_EQ(shown.text, u"Sayın hasta"_s);
    // The title is the file name without its folder and extension. A document just read has no
    // changes, so saving is off.
    EXPECT_EQ(shown.title, u"davet"_s);
    EXPECT_FALSE(shown.saveEnabled);
}

TEST_F(EditorOpening, TheDiseaseDocumentsOfTheExaminationOpenInTheirFolder)
{
    FrmExam& exam = examtest::openExam(u"Şule Öztürk**"_s);
    ASSERT_TRUE(exam.menuItem(u"smnuyeni"_s)->isEnabled());
    Shown shown;
    answerEditor(shown);
    exam.menuItem(u"smnuyeni"_s)->trigger();
    // The examination window adds "..." to its menu's caption, unlike the main window's items
    // above.
    EXPECT_EQ(shown.caption, itemCaption(exam.menuItem(u"mnuhastalıklar"_s)) + u"..."_s);
    QString folder;
    // The callback notes the folder the dialog starts in, then returns nullopt, which stands for
    // Cancel. No editor answer is registered for this second round, because the editor has to
    // close by itself.
    ui::testing::answerFileDialog(
        [&folder](const ui::FileDialogRequest& request) -> std::optional<ui::FileDialogAnswer> {
            folder = request.initialFolder;
            return std::nullopt;
        });
    exam.menuItem(u"smnuaç"_s)->trigger();
    EXPECT_TRUE(folder.endsWith(u"Documents/Diseases"_s)) << folder.toStdString();
    EXPECT_FALSE(ui::Windows::isLoaded<FrmWrite>()) << "no file chosen: the editor closes again";
}

TEST_F(EditorOpening, ADumpShowsAsAChangedUntitledDocument)
{
    Shown shown;
    answerEditor(shown);
    ui::testing::answerMessageBox(ui::vbNo); // closing asks whether to save the dump
    // The text is handed over as RTF and not read from a file, so there is no name to show as a
    // title. It counts as changed from the start, which turns saving on and brings up the question
    // at closing.
    openComposedDocument(nullptr, u"Döküm..."_s, diseaseDocumentsFolder(),
                         u"{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Muayene\\par}"_s);
    EXPECT_EQ(shown.caption, u"Döküm..."_s);
    EXPECT_EQ(shown.text, u"Muayene"_s);
    EXPECT_TRUE(shown.title.isEmpty());
    EXPECT_TRUE(shown.saveEnabled);
}

} // namespace
