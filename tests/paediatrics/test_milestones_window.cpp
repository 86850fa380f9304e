// The development milestones window: the bands and captions of its grid, marking by clicks,
// the person's row read when it opens and written however it closes, and its page printed
// and previewed.

#include "PaediatricsFixture.h"
#include "data/MotorRows.h"
#include "lang/dilmetni.h"
#include "mainwindow/FrmMain.h"
#include "paediatrics/PaediatricsOpening.h"
#include "paediatrics/frmmotor.h"
#include "platform/controls/ColorValue.h"
#include "platform/controls/Grid.h"
#include "platform/controls/Label.h"
#include "platform/print/PictureBox.h"
#include "platform/print/Printer.h"
#include "platform/print/RecordingSurface.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/Windows.h"
#include "print/frmprewive.h"
#include "support/services/LanguageChoice.h"
#include "support/windows/CaptionCoverage.h"
#include "support/windows/PdfText.h"

#include <QAction>
#include <QFile>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace paediatricstest;

namespace {

const QString person = u"Deniz Kaya*"_s;

// Loads the main window with the person first, because the milestones window takes its name from
// there. The get call then loads the window if it isn't loaded yet, which is when the stored row
// is read.
frmmotor& openMilestonesFor(const QString& name)
{
    loadMain(name);
    return ui::Windows::get<frmmotor>();
}

// The click handler works on the grid's current cell, so row and column have to be set before it
// is called.
void click(frmmotor& window, int row, int column)
{
    window.msgrid1->setRow(row);
    window.msgrid1->setCol(column);
    window.msgrid1_Click();
}

// Column 0 holds the milestone's name, so the months start at column 1 and a month's number is its
// column.
QString rowText(const frmmotor& window, int row)
{
    QString text;
    for (int month = 1; month <= 20; ++month) {
        const QString mark = window.msgrid1->TextMatrix(row, month);
        text += mark.isEmpty() ? u"."_s : mark;
    }
    return text;
}

TEST(MilestonesWindow, ShowsTheSixteenBandsAndTheCaptions)
{
    frmmotor& window = openMilestonesFor(person);
    EXPECT_EQ(window.windowTitle(), u"Motor Mental Gelişme"_s);
    EXPECT_EQ(window.lblisim->text(), person);
    EXPECT_EQ(window.msgrid1->Rows(), 17);
    EXPECT_EQ(window.msgrid1->Cols(), 21);
    EXPECT_EQ(window.msgrid1->TextMatrix(0, 0), u"Ay"_s);
    EXPECT_EQ(window.msgrid1->TextMatrix(0, 20), u"20"_s);
    EXPECT_EQ(window.msgrid1->TextMatrix(1, 0), u"Başını Tutma"_s);
    EXPECT_EQ(window.msgrid1->TextMatrix(6, 0), u"Desteksiz Oturma"_s);
    const auto back = [&window](int row, int column) { return window.msgrid1->gridModel()->cell(row, column).backColor; };
    // Row 1 has the band 1 to 4: silver in month 1, the workspace colour in 2, the button face in
    // 4, and 0, no colour of its own, in 5.
    EXPECT_EQ(back(1, 1), 12632256);
    EXPECT_EQ(back(1, 2), controls::SystemColor::ApplicationWorkspace);
    EXPECT_EQ(back(1, 4), controls::SystemColor::ButtonFace);
    EXPECT_EQ(back(1, 5), 0);
    EXPECT_EQ(back(6, 10), 12632256);
    EXPECT_EQ(back(16, 12), 12632256);
    EXPECT_EQ(back(16, 19), 12632256);
    EXPECT_EQ(window.msgrid1->gridModel()->cell(3, 3).foreColor, 255);
    for (int row = 1; row <= 16; ++row)
        EXPECT_EQ(rowText(window, row), u"...................."_s);
    // The label lblisim is named apart because it shows the person's name, not a fixed caption.
    EXPECT_EQ(windowtest::uncaptionedControls(window, {u"lblisim"_s}), QStringList());
    ui::unload(&window);
}

// Every row's band, month by month: its first month silver, the months between in the
// workspace colour, its last month in the button face (rows 1 to 5) or silver (rows 6 to 16),
// and every other month without a colour of its own.
TEST(MilestonesWindow, EachRowsBandCoversExactlyItsMonths)
{
    struct Band {
        int first;
        int last;
    };
    // Entry 0 belongs to grid row 1, as row 0 is the heading. Row 4, for example, has {4, 9}:
    // month 4 is silver, 5 to 8 are in the workspace colour and 9 is in the button face.
    const Band bands[16] = {{1, 4},  {2, 6},  {3, 7},  {4, 9},   {5, 10},  {5, 10},  {6, 13},  {7, 14},
                            {7, 15}, {7, 16}, {8, 15}, {8, 18},  {9, 17},  {10, 18}, {11, 19}, {12, 19}};
    constexpr qint32 silver = 12632256;
    frmmotor& window = openMilestonesFor(person);
    for (int row = 1; row <= 16; ++row) {
        const Band& band = bands[row - 1];
        const qint32 lastColour = row <= 5 ? qint32(controls::SystemColor::ButtonFace) : silver;
        for (int month = 1; month <= 20; ++month) {
            const qint32 expected = month == band.first                      ? silver
                                    : month > band.first && month < band.last ? qint32(controls::SystemColor::ApplicationWorkspace)
                                    : month == band.last                      ? lastColour
                                                                              : 0;
            EXPECT_EQ(window.msgrid1->gridModel()->cell(row, month).backColor, expected)
                << "row " << row << ", month " << month;
        }
    }
    ui::unload(&window);
}

TEST(MilestonesWindow, CaptionsFollowTheLanguageButTheUntranslatedOnes)
{
    // The language is chosen before the window is opened, so the captions are already looked up in
    // it when the grid is filled. The title and row 10 keep their Turkish text in English too.
    servicestest::useLanguage(u"en"_s);
    frmmotor& window = openMilestonesFor(person);
    EXPECT_EQ(window.windowTitle(), u"Motor Mental Gelişme"_s);
    EXPECT_EQ(window.msgrid1->TextMatrix(0, 0), u"Mounth"_s);
    EXPECT_EQ(window.msgrid1->TextMatrix(1, 0), u"Head Support"_s);
    EXPECT_EQ(window.msgrid1->TextMatrix(10, 0), u"Bir Kelime Söyleme"_s);
    ui::unload(&window);
}

TEST(MilestonesWindow, ClicksMarkOnlyMonthCellsAndClosingSavesTheRow)
{
    frmmotor& window = openMilestonesFor(person);
    click(window, 4, 7);
    click(window, 4, 3);
    click(window, 2, 10);
    // Neither of these two clicks may change a cell: row 0 holds the month numbers and column 0
    // the names, and a mark there would overwrite them.
    click(window, 0, 5); // the heading row
    click(window, 5, 0); // the milestone column
    EXPECT_EQ(rowText(window, 4), u"..X/////////////////"_s);
    EXPECT_EQ(rowText(window, 2), u".........X//////////"_s);
    EXPECT_EQ(rowText(window, 5), u"...................."_s);
    // The heading cells "1" to "5" joined together give "12345", which shows that the click on
    // month 5 of the heading left no mark.
    EXPECT_EQ(rowText(window, 0).left(5), u"12345"_s);
    EXPECT_EQ(storedMotorText(person), u"<none>"_s) << "a click saves nothing";
    window.menus.item(u"mnuçık"_s)->trigger();
    EXPECT_FALSE(ui::Windows::isLoaded<frmmotor>());

    const QString stored = storedMotorText(person);
    // The empty grid takes 319 characters. Row 4 adds an X at month 3 and 17 slashes, 18 in all;
    // row 2 adds an X at month 10 and 10 slashes, 11 in all.
    EXPECT_EQ(stored.size(), 319 + 18 + 11);
    frmmotor& again = ui::Windows::get<frmmotor>();
    EXPECT_EQ(rowText(again, 4), u"..X/////////////////"_s);
    EXPECT_EQ(rowText(again, 2), u".........X//////////"_s);
    // This clicks the X itself, so months 10 to 20 are emptied. Months 1 to 9 were empty already,
    // which leaves the whole row blank.
    click(again, 2, 10);
    ui::unload(&again); // the close box saves too
    // Getting the window again after the unload loads a new one, so the text compared here comes
    // from the stored row and not from the old grid.
    EXPECT_EQ(rowText(ui::Windows::get<frmmotor>(), 2), u"...................."_s);
    ui::unload(&ui::Windows::get<frmmotor>());
}

TEST(MilestonesWindow, AFirstClosingStoresAnUnmarkedGrid)
{
    loadMain(person);
    // The answer must be set up before the window is opened, because openMilestones shows it
    // modally and returns only once it is closed.
    ui::testing::answerModal<frmmotor>([](frmmotor& window) { window.close(); });
    openMilestones(nullptr);
    const QString stored = storedMotorText(person);
    EXPECT_EQ(stored.size(), 319);
    EXPECT_EQ(stored.count(u'\t'), 304);
    // The row is stored under the full name with its star; the name without it has no row.
    EXPECT_EQ(storedMotorText(u"Deniz Kaya"_s), u"<none>"_s);
}

TEST(MilestonesWindow, NeverWritesTheVaccinationScheduleRows)
{
    loadMain(u"x"_s);
    // The size of the vaccination schedule is kept in the same table as the marks, under a
    // reserved name. A person with that very name would otherwise have the size replaced by a grid
    // text on closing, and the schedule would lose its dimensions.
    motorrows::writeTexts({{motorrows::scheduleSizeName(), u"5X12"_s}});
    frmmotor& window = openMilestonesFor(motorrows::scheduleSizeName());
    click(window, 1, 1);
    ui::unload(&window);
    EXPECT_EQ(storedMotorText(motorrows::scheduleSizeName()), u"5X12"_s);
}

TEST(MilestonesWindow, PrintsTheNameWithoutStarsTheDateAndTheGrid)
{
    // The printer is directed to the file before anything is printed.
    const QString file = printToPdf(u"milestones.pdf"_s);
    frmmotor& window = openMilestonesFor(person);
    click(window, 1, 3);
    window.mnuyazdır_Click();
    ASSERT_TRUE(QFile::exists(file));
    const QString text = windowtest::pdfText(file);
    EXPECT_TRUE(text.contains(u"Deniz Kaya"_s)) << text.toStdString();
    // The check above would also pass for "Deniz Kaya*", so this one is needed to show that the
    // star is left out on paper, although the stored row keeps it.
    EXPECT_FALSE(text.contains(u"Kaya*"_s));
    EXPECT_EQ(text.count(u'\f'), 1);
    ui::unload(&window);
}

TEST(MilestonesWindow, PrintInThePreviewPrintsTheSamePage)
{
    auto recording = std::make_unique<printing::RecordingSurface>();
    // The reference is taken before the pointer is moved away. Moving a unique_ptr hands over
    // ownership but leaves the object where it is, so the reference holds as long as the installed
    // printer does.
    const printing::RecordingSurface& printer = *recording;
    printing::InstallPrinter(std::move(recording));
    frmmotor& window = openMilestonesFor(person);
    QImage previewed;
    // Runs while the preview is open: it copies the picture shown out to the test, then prints
    // from the preview's own menu. It is set up before the menu item is triggered, since the
    // preview is modal.
    ui::testing::answerModal<frmprewive>([&previewed](frmprewive& preview) {
        previewed = preview.piconiz->Image().image();
        preview.mnuyazdır->trigger();
    });
    window.menus.item(u"mnuonizleme"_s)->trigger();
    EXPECT_FALSE(previewed.isNull());
    bool named = false;
    // The name must be a whole text operation of its own, equal to the name without its star; a
    // longer text that merely contains it doesn't count.
    for (const auto& operation : printer.operations())
        named = named || operation.text == u"Deniz Kaya"_s;
    EXPECT_TRUE(named) << "Print in the preview printed the page";
    ui::unload(&window);
}

} // namespace
