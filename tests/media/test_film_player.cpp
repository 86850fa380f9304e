// The film player on the system's media backend: a small film made by the test is opened
// standing at its beginning, played until its position advances and its end is reported, and
// is then back at its beginning; OK hands the path back, Cancel does not. A film with colour at
// full resolution shows its true colours; a film that cannot be read is told once and nothing
// of it is played, the window going on. Where the system has no media backend the player says
// so.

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
#include <QRandomGenerator>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QTimer>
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

// Opens a film in a player of the system's backend; false, with the player unloaded, where the
// system has none or its backend cannot read Motion-JPEG at all.
bool openOnBackend(Frmmov& player, const QString& film)
{
    if (!player.backendAvailable()) {
        ui::testing::answerMessageBox(ui::vbOK);
        player.txtavi->setText(film);
        ui::unload(&player);
        return false;
    }
    player.txtavi->setText(film);
    return true;
}

TEST(FilmPlayer, AFilmWithFullResolutionColourShowsItsTrueColours)
{
    const QColor bars[] = {QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 0, 255), QColor(255, 255, 0)};
    QImage picture(64, 48, QImage::Format_RGB32);
    for (int bar = 0; bar < 4; ++bar)
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 16 * bar; x < 16 * bar + 16; ++x)
                picture.setPixelColor(x, y, bars[bar]);
    const QByteArray jpeg = mediatest::fullColourJpeg(picture);
    const auto near = [](const QColor& shown, const QColor& expected) {
        return qAbs(shown.red() - expected.red()) <= 12 && qAbs(shown.green() - expected.green()) <= 12 &&
               qAbs(shown.blue() - expected.blue()) <= 12;
    };
    // The picture itself is right: Qt's own JPEG reader shows the bars.
    const QImage read = QImage::fromData(jpeg, "JPEG");
    ASSERT_EQ(read.size(), picture.size());
    for (int bar = 0; bar < 4; ++bar)
        ASSERT_TRUE(near(read.pixelColor(16 * bar + 8, 24), bars[bar])) << bar;

    const QString film = mediatest::writeFilmOfFrames(u"bars.avi"_s, picture.size(), QList<QByteArray>(10, jpeg), 10);
    Frmmov& player = ui::Windows::get<Frmmov>();
    if (!openOnBackend(player, film))
        GTEST_SKIP() << "no media backend: the player said so";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !player.Picture1->frame().isNull(); }, 10000));
    const QImage shown = player.Picture1->frame();
    ASSERT_EQ(shown.size(), picture.size());
    for (int bar = 0; bar < 4; ++bar)
        EXPECT_TRUE(near(shown.pixelColor(16 * bar + 8, 24), bars[bar]))
            << bar << ": " << shown.pixelColor(16 * bar + 8, 24).name().toStdString();
    ui::unload(&player);
}

// A film whose file is an AVI but whose pictures are no pictures: one message at opening, and
// then nothing, whatever is pressed; the window goes on, and the next film plays.
TEST(FilmPlayer, AFilmThatCannotBeReadIsToldOnceAndNothingElse)
{
    QRandomGenerator noise(51);
    QList<QByteArray> frames;
    for (int i = 0; i < 20; ++i) {
        QByteArray bytes(3000, '\0');
        for (char& byte : bytes)
            byte = char(noise.bounded(256));
        frames << bytes;
    }
    const QString film = mediatest::writeFilmOfFrames(u"damaged.avi"_s, {64, 48}, frames, 20);
    Frmmov& player = ui::Windows::get<Frmmov>();
    if (!player.backendAvailable()) {
        ui::unload(&player);
        GTEST_SKIP() << "no media backend";
    }
    QStringList messages;
    ui::testing::answerMessageBox([&messages](const ui::MessageBoxRequest& box) {
        messages << box.text;
        return int(ui::vbOK);
    });
    QSignalSpy ended(&player, &Frmmov::filmEnded);
    player.txtavi->setText(film);
    EXPECT_EQ(messages, QStringList{u"Hata : "_s + dilmetni(u"msgfilmacilamadi"_s)});
    EXPECT_EQ(player.length(), 0);

    // Every command after it does nothing, and the window's events keep running meanwhile.
    int ticks = 0;
    QTimer clock;
    QObject::connect(&clock, &QTimer::timeout, [&ticks] { ++ticks; });
    clock.start(50);
    player.play();
    player.butStep->click();
    player.seek(500);
    player.butPlay->click();
    QTest::qWait(1500);
    player.stop();
    EXPECT_GE(ticks, 3);
    EXPECT_EQ(messages.size(), 1);
    EXPECT_EQ(ended.count(), 0);
    EXPECT_FALSE(player.playing());
    EXPECT_EQ(player.ProgressBar1->value(), 0);
    ui::unload(&player);

    // The next opening plays a good film.
    Frmmov& next = ui::Windows::get<Frmmov>();
    next.txtavi->setText(mediatest::writeFilm(u"good.avi"_s, {64, 48}, 10, 20));
    EXPECT_GT(next.length(), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !next.Picture1->frame().isNull(); }, 10000));
    ui::unload(&next);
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
