/*
 * Drives the common dialogs through their Show calls while queued answers stand in for the user. A
 * test presets fields on a CommonDialog, queues an answer or a cancel, calls Show, then checks the
 * return value and the fields. The answer has to be queued before the Show call, since a dialog
 * that finds none counts as a failure. Where an answer is a function, it receives the request
 * built from the fields, so a test can also check what the dialog was opened with.
 */
#include "platform/ui/CommonDialog.h"
#include "platform/ui/DialogAnswers.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

using namespace ui;

namespace {

// Creates an empty file in the test program folder and returns its path; the QFile destructor
// closes it on return. Opening for writing also truncates a file already there under that name.
QString makeFile(const QString& name)
{
    const QString path = QDir(testsupport::programFolder()).filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    return path;
}

} // namespace

// The photo command presets an empty name and stops when the name comes back empty.
TEST(CommonDialogFiles, CancelledOpenKeepsThePresetNameAndRaisesNothing)
{
    CommonDialog dialog;
    dialog.FileName = u"/photos/old.jpg"_s;
    ui::testing::cancelFileDialog();
    EXPECT_FALSE(dialog.ShowOpen());
    EXPECT_EQ(dialog.FileName, u"/photos/old.jpg"_s);

    dialog.FileName = u""_s;
    ui::testing::cancelFileDialog();
    EXPECT_FALSE(dialog.ShowOpen());
    EXPECT_EQ(dialog.FileName, u""_s);
}

TEST(CommonDialogFiles, CancelWithCancelErrorRaises)
{
    CommonDialog dialog;
    // With CancelError set, a cancel leaves ShowSave as an exception instead of a false result, so
    // callers must catch it. The preset name survives either way.
    dialog.CancelError = true;
    dialog.FileName = u"keep.rtf"_s;
    ui::testing::cancelFileDialog();
    EXPECT_THROW(dialog.ShowSave(), CommonDialogCancelled);
    EXPECT_EQ(dialog.FileName, u"keep.rtf"_s);
}

TEST(CommonDialogFiles, ChosenFileGivesFullPathTitleAndFilterIndex)
{
    CommonDialog dialog;
    dialog.Filter = u"Pictures|*.bmp;*.jpg|All|*.*"_s;
    const QString chosen = makeFile(u"photo.jpg"_s);
    // An answer is the chosen path plus a filter index counted from one: of the two entries in
    // Filter, 2 is "All" with the pattern *.*.
    ui::testing::answerFileDialog([&](const FileDialogRequest&) {
        return std::optional<FileDialogAnswer>(FileDialogAnswer{chosen, 2});
    });
    ASSERT_TRUE(dialog.ShowOpen());
    EXPECT_EQ(dialog.FileName, chosen);
    EXPECT_EQ(dialog.FileTitle, u"photo.jpg"_s);
    EXPECT_EQ(dialog.FilterIndex, 2);
}

// Settings made by one window are still there for the next that does not set them.
TEST(CommonDialogFiles, SettingsPersistFromOneUseToTheNext)
{
    CommonDialog dialog;
    dialog.DialogTitle = u"Open a document"_s;
    dialog.Filter = u"*.rtf|*.rtf"_s;
    dialog.InitDir = testsupport::programFolder();
    dialog.DefaultExt = u"rtf"_s;
    dialog.Flags = CommonDialog::OverwritePrompt;
    // The path is given without an extension, so that DefaultExt has to complete it before it is
    // stored in FileName.
    ui::testing::answerFileDialog(QDir(testsupport::programFolder()).filePath(u"letter"_s));
    ASSERT_TRUE(dialog.ShowSave());

    FileDialogRequest second;
    ui::testing::answerFileDialog([&](const FileDialogRequest& request) {
        second = request;
        // An empty optional means cancel. The second opening exists for its request alone, copied
        // out above because the reference belongs to the call.
        return std::optional<FileDialogAnswer>();
    });
    dialog.ShowOpen();
    EXPECT_EQ(second.kind, FileDialogRequest::Open);
    EXPECT_EQ(second.title, u"Open a document"_s);
    EXPECT_EQ(second.initialFolder, testsupport::programFolder());
    // FileName, as the save left it, is the preset of the next opening: "letter" with the default
    // extension "rtf" comes back as letter.rtf.
    EXPECT_EQ(second.fileName, QDir(testsupport::programFolder()).filePath(u"letter.rtf"_s));
    EXPECT_EQ(second.defaultExt, u"rtf"_s);
    EXPECT_EQ(second.flags, CommonDialog::OverwritePrompt);
    // Stops the test here if the list has another size, because the next line indexes its first
    // element.
    ASSERT_EQ(second.filters.size(), 1);
    EXPECT_EQ(second.filters[0].patterns, QStringList{u"*.rtf"_s});
}

// Without an initial folder the dialog starts in the current folder, which the windows set
// before opening the document editor's dialogs.
TEST(CommonDialogFiles, WithoutInitDirStartsInTheCurrentFolder)
{
    // The current folder belongs to the whole process, so it is put back before the check; a
    // failed expectation then cannot leave later tests in another folder.
    const QString before = QDir::currentPath();
    QDir::setCurrent(testsupport::programFolder());
    CommonDialog dialog;
    QString folder;
    ui::testing::answerFileDialog([&](const FileDialogRequest& request) {
        folder = request.initialFolder;
        return std::optional<FileDialogAnswer>();
    });
    dialog.ShowOpen();
    QDir::setCurrent(before);
    // Both sides are made canonical because the system may report the current folder with symbolic
    // links resolved, which would differ as text from the same folder's other path.
    EXPECT_EQ(QDir(folder).canonicalPath(), QDir(testsupport::programFolder()).canonicalPath());
}

TEST(CommonDialogFiles, DefaultExtIsAddedOnlyToANameWithoutExtension)
{
    // One typed name, the extension preset and the name expected back. "rtf" and ".rtf" both turn
    // "report" into "report.rtf", so a leading dot is not doubled, while "report.txt" keeps its
    // own ending.
    struct Case {
        QString typed;
        QString defaultExt;
        QString expectedName;
    };
    for (const Case& c : {Case{u"report"_s, u"rtf"_s, u"report.rtf"_s}, Case{u"report.txt"_s, u"rtf"_s, u"report.txt"_s},
                          Case{u"report"_s, u".rtf"_s, u"report.rtf"_s}, Case{u"report"_s, u""_s, u"report"_s}}) {
        // A new dialog for each case, since the fields outlive a Show call and a name from the
        // case before would become the preset.
        CommonDialog dialog;
        dialog.DefaultExt = c.defaultExt;
        ui::testing::answerFileDialog(QDir(testsupport::programFolder()).filePath(c.typed));
        ASSERT_TRUE(dialog.ShowSave());
        EXPECT_EQ(dialog.FileTitle, c.expectedName) << c.typed.toStdString();
    }
}

TEST(CommonDialogFiles, FileMustExistRefusesAMissingFile)
{
    CommonDialog dialog;
    dialog.Flags = CommonDialog::FileMustExist;
    // No file is made under this name, so the answer is turned down: ShowOpen returns false, as
    // for a cancel, and the refusal is also entered in the list of failures.
    ui::testing::answerFileDialog(QDir(testsupport::programFolder()).filePath(u"missing.bmp"_s));
    EXPECT_FALSE(dialog.ShowOpen());
    EXPECT_EQ(ui::testing::takeUnansweredFailures().size(), 1);
}

// The font dialog opens with the window's font and colour and gives back the choice; a
// cancelled one leaves the values it was opened with.
TEST(CommonDialogFont, PresetValuesAreShownAndTheChoiceReadBack)
{
    CommonDialog dialog;
    dialog.FontName = u"Times New Roman"_s;
    dialog.FontSize = 12;
    dialog.FontBold = true;
    dialog.FontUnderline = true;
    dialog.Color = QColor(255, 0, 0);
    dialog.Flags = CommonDialog::BothFonts | CommonDialog::Effects | CommonDialog::ForceFontExist;

    FontDialogRequest seen;
    ui::testing::answerFontDialog([&](const FontDialogRequest& request) {
        seen = request;
        // Built from the family name alone, so bold and underline are off in the answer. The
        // preset true values of FontBold and FontUnderline must therefore turn false, which shows
        // that the whole font is read back and not merged with the preset.
        QFont chosen(u"Arial"_s);
        chosen.setPointSizeF(9.75);
        chosen.setItalic(true);
        chosen.setStrikeOut(true);
        return std::optional<FontDialogAnswer>(FontDialogAnswer{chosen, QColor(0, 0, 128)});
    });
    ASSERT_TRUE(dialog.ShowFont());

    EXPECT_EQ(seen.font.family(), u"Times New Roman"_s);
    EXPECT_DOUBLE_EQ(seen.font.pointSizeF(), 12);
    EXPECT_TRUE(seen.font.bold());
    EXPECT_TRUE(seen.font.underline());
    EXPECT_FALSE(seen.font.italic());
    EXPECT_EQ(seen.color, QColor(255, 0, 0));
    // The numeric value of the three flags combined above. It checks that they reach the request
    // unchanged and fixes the numbers behind the names.
    EXPECT_EQ(seen.flags, 65795);

    EXPECT_EQ(dialog.FontName, u"Arial"_s);
    EXPECT_DOUBLE_EQ(dialog.FontSize, 9.75);
    EXPECT_FALSE(dialog.FontBold);
    EXPECT_TRUE(dialog.FontItalic);
    EXPECT_FALSE(dialog.FontUnderline);
    EXPECT_TRUE(dialog.FontStrikethru);
    EXPECT_EQ(dialog.Color, QColor(0, 0, 128));

    // Cancelling after an accepted choice must keep that choice, Arial at 9.75, and not go back to
    // the Times New Roman preset.
    ui::testing::cancelFontDialog();
    EXPECT_FALSE(dialog.ShowFont());
    EXPECT_EQ(dialog.FontName, u"Arial"_s);
    EXPECT_DOUBLE_EQ(dialog.FontSize, 9.75);
    EXPECT_TRUE(dialog.FontItalic);
    EXPECT_EQ(dialog.Color, QColor(0, 0, 128));
}

TEST(CommonDialogColor, ChoiceIsKeptAndCancelChangesNothing)
{
    CommonDialog dialog;
    dialog.Color = QColor(1, 2, 3);
    ui::testing::answerColorDialog(QColor(10, 20, 30));
    EXPECT_TRUE(dialog.ShowColor());
    EXPECT_EQ(dialog.Color, QColor(10, 20, 30));
    // The cancel comes after a choice, so the colour to keep is (10, 20, 30), not the first preset
    // (1, 2, 3).
    ui::testing::cancelColorDialog();
    EXPECT_FALSE(dialog.ShowColor());
    EXPECT_EQ(dialog.Color, QColor(10, 20, 30));
}

TEST(CommonDialogPrinter, ChosenPrinterAndCopiesAreReadBack)
{
    CommonDialog dialog;
    ui::testing::answerPrinterDialog([](const PrinterDialogRequest&) {
        return std::optional<PrinterDialogAnswer>(PrinterDialogAnswer{u"Office"_s, 3});
    });
    ASSERT_TRUE(dialog.ShowPrinter());
    EXPECT_EQ(dialog.PrinterName, u"Office"_s);
    EXPECT_EQ(dialog.Copies, 3);

    // The second opening shows that the 3 copies chosen before are offered again as the preset,
    // and that its cancel leaves the printer name alone.
    PrinterDialogRequest seen;
    ui::testing::answerPrinterDialog([&](const PrinterDialogRequest& request) {
        seen = request;
        return std::optional<PrinterDialogAnswer>();
    });
    EXPECT_FALSE(dialog.ShowPrinter());
    EXPECT_EQ(seen.copies, 3);
    EXPECT_EQ(dialog.PrinterName, u"Office"_s);
}

// All the common dialogs are answered through the one queue, in order; one nobody answered
// is a failure.
TEST(CommonDialogAnswers, UnansweredDialogIsAFailure)
{
    CommonDialog dialog;
    dialog.Filter = u"*.rtf|*.rtf"_s;
    // Nothing is queued, so both calls return false just as a cancel would; the failure list is
    // what tells the two apart. It holds one entry per dialog in the order they were opened.
    EXPECT_FALSE(dialog.ShowOpen());
    EXPECT_FALSE(dialog.ShowFont());
    const QStringList failures = ui::testing::takeUnansweredFailures();
    ASSERT_EQ(failures.size(), 2);
    EXPECT_TRUE(failures[0].contains(u"open dialog"_s)) << failures[0].toStdString();
    EXPECT_TRUE(failures[1].contains(u"font dialog"_s)) << failures[1].toStdString();
}
