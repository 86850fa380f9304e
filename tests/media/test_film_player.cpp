// The film player on the system's media backend: a small film made by the test is opened
// standing at its beginning, played until its position advances and its end is reported, and
// is then back at its beginning; OK hands the path back, Cancel does not. Where the system has
// no media backend the player says so.

#include "MediaTestSupport.h"
#include "core/ProgramVariables.h"
#include "lang/dilmetni.h"
#include "media/Frmmov.h"
#include "media/MediaOpeners.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"

#include <QLineEdit>
#include <QPushButton>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Whether a message box of the player is its error ("Hata : " and a reason).
int expectError(const ui::MessageBoxRequest& box)
{
    EXPECT_TRUE(box.text.startsWith(u"Hata : "_s)) << box.text.toStdString();
    return ui::vbOK;
}

TEST(FilmPlayer, AFilmPlaysToItsEndAndReturnsToItsBeginning)
{
    const QString film = mediatest::writeFilm(u"film.avi"_s, {64, 48}, 20, 20);
    Frmmov& player = ui::Windows::get<Frmmov>();
    if (!player.backendAvailable()) {
        ui::testing::answerMessageBox([](const ui::MessageBoxRequest& box) {
            EXPECT_EQ(box.text, u"Hata : "_s + dilmetni(u"msgmedyayok"_s));
            return int(ui::vbOK);
        });
        player.txtavi->setText(film);
        ui::unload(&player);
        GTEST_SKIP() << "no media backend: the player said so";
    }
    // A backend that cannot read this film tells why; the test then ends there.
    bool refused = false;
    ui::testing::answerMessageBox([&refused](const ui::MessageBoxRequest& box) {
        refused = true;
        return expectError(box);
    });
    player.txtavi->setText(film);
    if (refused) {
        ui::unload(&player);
        GTEST_SKIP() << "the media backend cannot play a Motion-JPEG film";
    }
    // No message came: the answer kept for one is dropped.
    if (ui::testing::pendingAnswers() > 0)
        ui::testing::resetForTest();
    EXPECT_GT(player.length(), 0);
    EXPECT_EQ(player.ProgressBar1->maximum(), player.length());
    EXPECT_EQ(player.position(), 0);
    QSignalSpy ended(&player, &Frmmov::filmEnded);
    player.play();
    EXPECT_TRUE(QTest::qWaitFor([&] { return player.ProgressBar1->value() > 0; }, 10000));
    EXPECT_TRUE(ended.wait(10000));
    EXPECT_EQ(player.ProgressBar1->value(), 0);
    EXPECT_FALSE(player.playing());
    ui::unload(&player);
}

TEST(FilmPlayer, AMissingFilmIsToldAndItsPathStillHandedBack)
{
    QLineEdit path;
    path.setText(u"/no/such/film.avi"_s);
    ui::testing::answerMessageBox(expectError);
    ui::testing::answerModal<Frmmov>([](Frmmov& player) { player.ButTamam->click(); });
    openFilmPlayer(path, path);
    EXPECT_EQ(path.text(), u"/no/such/film.avi"_s);
    EXPECT_TRUE(filmyolu.isEmpty());
}

TEST(FilmPlayer, OnlyAPathEndingInLowerCaseAviIsOpened)
{
    Frmmov& player = ui::Windows::get<Frmmov>();
    // No message: nothing is opened.
    player.txtavi->setText(u"/no/such/FILM.AVI"_s);
    player.txtavi->setText(u"/no/such/film.mpg"_s);
    EXPECT_EQ(player.length(), 0);
    ui::unload(&player);
}

TEST(FilmPlayer, OpenThenCancelKeepsTheRecordsFilm)
{
    QLineEdit path;
    ui::testing::answerModal<Frmmov>([](Frmmov& player) {
        ui::testing::answerFileDialog([](const ui::FileDialogRequest& request) {
            EXPECT_EQ(request.fileName, QString());
            return std::optional<ui::FileDialogAnswer>(ui::FileDialogAnswer{u"/films/other.mpg"_s});
        });
        player.mnuaç_Click();
        EXPECT_EQ(player.txtavi->text(), u"/films/other.mpg"_s);
        player.Butİptal->click();
    });
    openFilmPlayer(path, path);
    EXPECT_EQ(path.text(), QString());
    // OK hands the chosen path back.
    ui::testing::answerModal<Frmmov>([](Frmmov& player) {
        ui::testing::answerFileDialog(u"/films/other.mpg"_s);
        player.mnuaç_Click();
        player.ButTamam->click();
    });
    openFilmPlayer(path, path);
    EXPECT_EQ(path.text(), u"/films/other.mpg"_s);
}

} // namespace
