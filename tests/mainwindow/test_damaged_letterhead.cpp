// The letterhead from outside: Data/Baslik.rtf as another installation, a damaged disk or a
// hand-edited copy may leave it. The program is started in a child process of this test
// executable, so a crash of its start shows as the child's end, not as this test's: with rich
// text that once ended every start (a cell mark after the table's paragraphs) it starts and
// draws the letterhead; with a letterhead it cannot read to its end it starts, leaves the
// letterhead out and says so in the user's language; with an empty file (no letterhead) it says
// nothing.

#include "MainWindowTestSupport.h"
#include "lang/dilmetni.h"
#include "platform/ui/DialogAnswers.h"
#include "support/ChildProcess.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace damagedletterhead {

const QString starter = QStringLiteral("DISABLED_LetterheadStartWorker.Starts");

QByteArray asOneLine(const QString& text)
{
    QString line = text;
    line.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return line.toUtf8();
}

// Dark pixels in the top left of the letterhead card.
int darkPixels(const QImage& card)
{
    int dark = 0;
    for (int y = 0; y < std::min(40, card.height()); ++y)
        for (int x = 0; x < std::min(200, card.width()); ++x)
            dark += card.pixelColor(x, y).lightness() < 60;
    return dark;
}

struct Start {
    int exitCode = -1;
    QList<QByteArray> lines;
};

// Writes the letterhead and starts the program in a child on this test's folders.
Start startWithLetterhead(const QByteArray& letterhead)
{
    QDir().mkpath(testsupport::programFolder() + QStringLiteral("/Data"));
    QFile file(testsupport::programFolder() + QStringLiteral("/Data/Baslik.rtf"));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(letterhead);
    file.close();
    testsupport::ChildProcess child(starter, QStringLiteral("start"));
    EXPECT_TRUE(child.waitForEnd(120000));
    return {child.exitCode(), child.lines()};
}

} // namespace damagedletterhead

// The program's start in the child: the main window's whole load, then what it showed.
TEST(DISABLED_LetterheadStartWorker, Starts)
{
    if (testsupport::childWork().isEmpty())
        return;
    testsupport::useParentFolders();
    FrmMain& main = mainwindowtest::loadMainWindow();
    for (const QString& box : ui::testing::takeUnansweredFailures())
        testsupport::tellParent("box " + damagedletterhead::asOneLine(box));
    if (main.isLoaded()) {
        testsupport::tellParent("started");
        testsupport::tellParent("dark " +
                                QByteArray::number(damagedletterhead::darkPixels(main.PBaslik->image())));
        ui::unload(&main);
    }
    ui::testing::takeUnansweredFailures();
    testsupport::tellParent("done");
}

class DamagedLetterhead : public ::testing::Test {
protected:
    void SetUp() override { mainwindowtest::saveMain(QStringLiteral("Language"), QStringLiteral("en")); }
};

TEST_F(DamagedLetterhead, TheTableCaseStartsTheProgramAndIsDrawn)
{
    const damagedletterhead::Start start = damagedletterhead::startWithLetterhead(
        "{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0\\fs40\\trowd\\cellx3000\\intbl WWWW\\cell\\row\\pard\\cell "
        "WWWW}");
    EXPECT_EQ(start.exitCode, 0);
    EXPECT_TRUE(start.lines.contains("started"));
    EXPECT_TRUE(start.lines.contains("done"));
    for (const QByteArray& line : start.lines) {
        EXPECT_FALSE(line.startsWith("box ")) << line.constData();
        if (line.startsWith("dark ")) {
            EXPECT_GT(line.mid(5).toInt(), 50);
        }
    }
    // The 51 bytes as they were found.
    const damagedletterhead::Start exact =
        damagedletterhead::startWithLetterhead("{\\rtf1\\trowd\\cellx100\\intbl a\\cell\\row\\pard\\cell b}");
    EXPECT_EQ(exact.exitCode, 0);
    EXPECT_TRUE(exact.lines.contains("started"));
}

TEST_F(DamagedLetterhead, ALetterheadThatCannotBeReadIsLeftOutAndTold)
{
    const QString told = dilmetni(QStringLiteral("msgbaslikokunamadi")).section(QStringLiteral("%1"), 0, 0);
    ASSERT_FALSE(told.isEmpty());
    const struct {
        const char* what;
        QByteArray letterhead;
    } cases[] = {
        {"cut short", "{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0\\fs40 WWWW WWWW\\par WWWW"},
        {"no rich text", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) + QByteArray(200, 'W')},
    };
    for (const auto& [what, letterhead] : cases) {
        SCOPED_TRACE(what);
        const damagedletterhead::Start start = damagedletterhead::startWithLetterhead(letterhead);
        EXPECT_EQ(start.exitCode, 0);
        EXPECT_TRUE(start.lines.contains("started"));
        QList<QByteArray> boxes;
        for (const QByteArray& line : start.lines) {
            if (line.startsWith("box "))
                boxes << line;
            if (line.startsWith("dark ")) {
                EXPECT_EQ(line.mid(5).toInt(), 0) << "the letterhead was drawn in part";
            }
        }
        ASSERT_EQ(boxes.size(), 1);
        EXPECT_TRUE(boxes.front().contains(told.toUtf8())) << boxes.front().constData();
        EXPECT_TRUE(boxes.front().contains("Baslik.rtf")) << boxes.front().constData();
    }
}

TEST_F(DamagedLetterhead, AnEmptyLetterheadFileIsNoLetterheadAndNothingIsSaid)
{
    const damagedletterhead::Start start = damagedletterhead::startWithLetterhead(QByteArray());
    EXPECT_EQ(start.exitCode, 0);
    EXPECT_TRUE(start.lines.contains("started"));
    for (const QByteArray& line : start.lines)
        EXPECT_FALSE(line.startsWith("box ")) << line.constData();
}
