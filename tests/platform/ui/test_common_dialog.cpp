#include "platform/ui/CommonDialog.h"
#include "platform/ui/DialogAnswers.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace ui;

namespace {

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
    dialog.FileName = "/photos/old.jpg";
    ui::testing::cancelFileDialog();
    EXPECT_FALSE(dialog.ShowOpen());
    EXPECT_EQ(dialog.FileName, "/photos/old.jpg");

    dialog.FileName = "";
    ui::testing::cancelFileDialog();
    EXPECT_FALSE(dialog.ShowOpen());
    EXPECT_EQ(dialog.FileName, "");
}

TEST(CommonDialogFiles, CancelWithCancelErrorRaises)
{
    CommonDialog dialog;
    dialog.CancelError = true;
    dialog.FileName = "keep.rtf";
    ui::testing::cancelFileDialog();
    EXPECT_THROW(dialog.ShowSave(), CommonDialogCancelled);
    EXPECT_EQ(dialog.FileName, "keep.rtf");
}

TEST(CommonDialogFiles, ChosenFileGivesFullPathTitleAndFilterIndex)
{
    CommonDialog dialog;
    dialog.Filter = "Pictures|*.bmp;*.jpg|All|*.*";
    const QString chosen = makeFile("photo.jpg");
    ui::testing::answerFileDialog([&](const FileDialogRequest&) {
        return std::optional<FileDialogAnswer>(FileDialogAnswer{chosen, 2});
    });
    ASSERT_TRUE(dialog.ShowOpen());
    EXPECT_EQ(dialog.FileName, chosen);
    EXPECT_EQ(dialog.FileTitle, "photo.jpg");
    EXPECT_EQ(dialog.FilterIndex, 2);
}

// Settings made by one window are still there for the next that does not set them.
TEST(CommonDialogFiles, SettingsPersistFromOneUseToTheNext)
{
    CommonDialog dialog;
    dialog.DialogTitle = "Open a document";
    dialog.Filter = "*.rtf|*.rtf";
    dialog.InitDir = testsupport::programFolder();
    dialog.DefaultExt = "rtf";
    dialog.Flags = CommonDialog::OverwritePrompt;
    ui::testing::answerFileDialog(QDir(testsupport::programFolder()).filePath("letter"));
    ASSERT_TRUE(dialog.ShowSave());

    FileDialogRequest second;
    ui::testing::answerFileDialog([&](const FileDialogRequest& request) {
        second = request;
        return std::optional<FileDialogAnswer>();
    });
    dialog.ShowOpen();
    EXPECT_EQ(second.kind, FileDialogRequest::Open);
    EXPECT_EQ(second.title, "Open a document");
    EXPECT_EQ(second.initialFolder, testsupport::programFolder());
    EXPECT_EQ(second.fileName, QDir(testsupport::programFolder()).filePath("letter.rtf"));
    EXPECT_EQ(second.defaultExt, "rtf");
    EXPECT_EQ(second.flags, CommonDialog::OverwritePrompt);
    ASSERT_EQ(second.filters.size(), 1);
    EXPECT_EQ(second.filters[0].patterns, QStringList{"*.rtf"});
}

// Without an initial folder the dialog starts in the current folder, which the windows set
// before opening the document editor's dialogs.
TEST(CommonDialogFiles, WithoutInitDirStartsInTheCurrentFolder)
{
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
    EXPECT_EQ(QDir(folder).canonicalPath(), QDir(testsupport::programFolder()).canonicalPath());
}

TEST(CommonDialogFiles, DefaultExtIsAddedOnlyToANameWithoutExtension)
{
    struct Case {
        QString typed;
        QString defaultExt;
        QString expectedName;
    };
    for (const Case& c : {Case{"report", "rtf", "report.rtf"}, Case{"report.txt", "rtf", "report.txt"},
                          Case{"report", ".rtf", "report.rtf"}, Case{"report", "", "report"}}) {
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
    ui::testing::answerFileDialog(QDir(testsupport::programFolder()).filePath("missing.bmp"));
    EXPECT_FALSE(dialog.ShowOpen());
    EXPECT_EQ(ui::testing::takeUnansweredFailures().size(), 1);
}

// The font dialog opens with the window's font and colour and gives back the choice; a
// cancelled one leaves the values it was opened with.
TEST(CommonDialogFont, PresetValuesAreShownAndTheChoiceReadBack)
{
    CommonDialog dialog;
    dialog.FontName = "Times New Roman";
    dialog.FontSize = 12;
    dialog.FontBold = true;
    dialog.FontUnderline = true;
    dialog.Color = QColor(255, 0, 0);
    dialog.Flags = CommonDialog::BothFonts | CommonDialog::Effects | CommonDialog::ForceFontExist;

    FontDialogRequest seen;
    ui::testing::answerFontDialog([&](const FontDialogRequest& request) {
        seen = request;
        QFont chosen("Arial");
        chosen.setPointSizeF(9.75);
        chosen.setItalic(true);
        chosen.setStrikeOut(true);
        return std::optional<FontDialogAnswer>(FontDialogAnswer{chosen, QColor(0, 0, 128)});
    });
    ASSERT_TRUE(dialog.ShowFont());

    EXPECT_EQ(seen.font.family(), "Times New Roman");
    EXPECT_DOUBLE_EQ(seen.font.pointSizeF(), 12);
    EXPECT_TRUE(seen.font.bold());
    EXPECT_TRUE(seen.font.underline());
    EXPECT_FALSE(seen.font.italic());
    EXPECT_EQ(seen.color, QColor(255, 0, 0));
    EXPECT_EQ(seen.flags, 65795);

    EXPECT_EQ(dialog.FontName, "Arial");
    EXPECT_DOUBLE_EQ(dialog.FontSize, 9.75);
    EXPECT_FALSE(dialog.FontBold);
    EXPECT_TRUE(dialog.FontItalic);
    EXPECT_FALSE(dialog.FontUnderline);
    EXPECT_TRUE(dialog.FontStrikethru);
    EXPECT_EQ(dialog.Color, QColor(0, 0, 128));

    ui::testing::cancelFontDialog();
    EXPECT_FALSE(dialog.ShowFont());
    EXPECT_EQ(dialog.FontName, "Arial");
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
    ui::testing::cancelColorDialog();
    EXPECT_FALSE(dialog.ShowColor());
    EXPECT_EQ(dialog.Color, QColor(10, 20, 30));
}

TEST(CommonDialogPrinter, ChosenPrinterAndCopiesAreReadBack)
{
    CommonDialog dialog;
    ui::testing::answerPrinterDialog([](const PrinterDialogRequest&) {
        return std::optional<PrinterDialogAnswer>(PrinterDialogAnswer{"Office", 3});
    });
    ASSERT_TRUE(dialog.ShowPrinter());
    EXPECT_EQ(dialog.PrinterName, "Office");
    EXPECT_EQ(dialog.Copies, 3);

    PrinterDialogRequest seen;
    ui::testing::answerPrinterDialog([&](const PrinterDialogRequest& request) {
        seen = request;
        return std::optional<PrinterDialogAnswer>();
    });
    EXPECT_FALSE(dialog.ShowPrinter());
    EXPECT_EQ(seen.copies, 3);
    EXPECT_EQ(dialog.PrinterName, "Office");
}

// All the common dialogs are answered through the one queue, in order; one nobody answered
// is a failure.
TEST(CommonDialogAnswers, UnansweredDialogIsAFailure)
{
    CommonDialog dialog;
    dialog.Filter = "*.rtf|*.rtf";
    EXPECT_FALSE(dialog.ShowOpen());
    EXPECT_FALSE(dialog.ShowFont());
    const QStringList failures = ui::testing::takeUnansweredFailures();
    ASSERT_EQ(failures.size(), 2);
    EXPECT_TRUE(failures[0].contains("open dialog")) << failures[0].toStdString();
    EXPECT_TRUE(failures[1].contains("font dialog")) << failures[1].toStdString();
}
