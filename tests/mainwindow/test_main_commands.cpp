// The main window's own commands as the user meets them: the font dialog opens on the card's
// font and changes it only when the user chooses; the formulary page says so when it cannot be
// opened; the photo's pop-up menu chooses a picture file or removes the photo.

#include "MainWindowTestSupport.h"
#include "core/ProgramVariables.h"
#include "data/SettingFile.h"
#include "platform/shell/ShellRecorder.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/MsgBox.h"

#include <QAction>
#include <QLineEdit>
#include <gtest/gtest.h>

using namespace mainwindowtest;

namespace {

class MainCommands : public ::testing::Test {
protected:
    void SetUp() override { saveMain(QStringLiteral("Language"), QStringLiteral("en")); }
};

TEST_F(MainCommands, TheFontDialogOpensOnTheCardsFontAndKeepsItOnCancel)
{
    FrmMain& main = startMainWindow();
    main.cardFont = QFont(QStringLiteral("Liberation Serif"), 11);
    main.cardFont.setItalic(true);
    main.cardTextColor = QColor(128, 0, 0);
    ui::testing::answerFontDialog([](const ui::FontDialogRequest& request) {
        EXPECT_EQ(request.font.family(), QStringLiteral("Liberation Serif"));
        EXPECT_EQ(request.font.pointSize(), 11);
        EXPECT_TRUE(request.font.italic());
        EXPECT_EQ(request.color, QColor(128, 0, 0));
        EXPECT_EQ(request.flags, 65795);
        return std::optional<ui::FontDialogAnswer>();
    });
    main.menuItem(QStringLiteral("mnuyazitipi"))->trigger();
    EXPECT_EQ(main.cardFont.family(), QStringLiteral("Liberation Serif"));
    EXPECT_TRUE(main.cardFont.italic());
    EXPECT_EQ(main.cardTextColor, QColor(128, 0, 0));

    // A chosen font is the card's from now on, and is kept at exit.
    ui::testing::answerFontDialog([](const ui::FontDialogRequest&) {
        QFont chosen(QStringLiteral("DejaVu Serif"), 14);
        chosen.setBold(true);
        return std::optional<ui::FontDialogAnswer>({chosen, QColor(0, 0, 255)});
    });
    main.menuItem(QStringLiteral("mnuyazitipi"))->trigger();
    ASSERT_TRUE(ui::unload(&main));
    readSettingRecord(1);
    EXPECT_EQ(ayartamponu.s1.trimmed(), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(ayartamponu.i15, 14);
    EXPECT_EQ(ayartamponu.i16, -1);
    EXPECT_EQ(ayartamponu.i17, 0);
}

TEST_F(MainCommands, TheFormularyPageSaysSoWhenItCannotBeOpened)
{
    FrmMain& main = startMainWindow();
    shell::testing::setSucceeds(false);
    ui::testing::answerMessageBox([&main](const ui::MessageBoxRequest& box) {
        EXPECT_EQ(box.text, QStringLiteral("Internet connection was not found."));
        EXPECT_EQ(box.title, main.windowTitle());
        EXPECT_EQ(box.icon(), ui::vbInformation);
        return ui::vbOK;
    });
    main.menuItem(QStringLiteral("mnumedfor"))->trigger();
}

TEST_F(MainCommands, ThePhotoMenuChoosesAPictureFileOrRemovesThePhoto)
{
    FrmMain& main = startMainWindow();
    main.txtfoto->setText(QStringLiteral("/photos/old.jpg"));
    // The user cancels the file dialog: the photo stays.
    ui::testing::answerFileDialog([](const ui::FileDialogRequest& request) {
        EXPECT_TRUE(request.fileName.isEmpty());
        return std::optional<ui::FileDialogAnswer>();
    });
    main.menuItem(QStringLiteral("mnupicopen"))->trigger();
    EXPECT_EQ(main.txtfoto->text(), QStringLiteral("/photos/old.jpg"));

    main.menuItem(QStringLiteral("mnupicdel"))->trigger();
    EXPECT_TRUE(main.txtfoto->text().isEmpty());
}

} // namespace
