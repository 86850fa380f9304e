// Each drawing tool of the editor on a small canvas shown at its own size, compared with the
// pixels it should leave: pencil, eraser, line, rectangle and ellipse in every fill style,
// drags in every direction and of no size, lettering, the eyedropper and the selection.

#include "MediaTestSupport.h"
#include "media/CanvasView.h"
#include "media/frmpaint.h"
#include "platform/ui/Windows.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using mediatest::countPixels;

namespace {

// Drives the editor window through its own handler methods and then reads the canvas pixel by
// pixel. Each test starts from a white 40 x 30 picture with red as the current colour; the drawing
// tests pick a tool by its key, replay press, move and release, and count or sample pixels. Marks
// stay on the canvas between drags, so a test that draws repeatedly either hands in a fresh
// picture or counts on top of the old marks. The chosen tool and colour have to outlast a newly
// handed picture, because several tests replace the picture after choosing them.
const QColor red(255, 0, 0);

class DrawingTools : public ::testing::Test {
protected:
    void SetUp() override
    {
        editor = &ui::Windows::get<frmpaint>();
        QImage blank(40, 30, QImage::Format_RGB32);
        blank.fill(Qt::white);
        editor->setHandedPicture(blank);
        editor->Renk_Click(4); // red
    }
    // The window comes from the shared ui::Windows registry, so it is unloaded after each test to
    // keep tool, pen width and history from reaching the next one.
    void TearDown() override { ui::unload(editor); }

    // Returns a reference to the canvas's own picture, so a test that needs an earlier state must
    // copy it before drawing again.
    const QImage& image() { return editor->canvas().image(); }
    // A drag with the left button from one point to another through the points between.
    void drag(QPointF from, QPointF to, std::initializer_list<QPointF> between = {})
    {
        editor->picfoto_MouseDown(1, from);
        for (const QPointF& point : between)
            editor->picfoto_MouseMove(1, point);
        // The end point gets a move of its own before the release, so a drag without points
        // between still sends one move. From (5, 5) to (7, 5) through (6, 5) this gives a press at
        // 5, moves at 6 and 7 and a release at 7.
        editor->picfoto_MouseMove(1, to);
        editor->picfoto_MouseUp(1, to);
    }
    void tool(const char* key) { editor->tbToolBar_ButtonClick(QString::fromUtf8(key)); }

    frmpaint* editor = nullptr;
};

TEST_F(DrawingTools, TheCanvasIsShownAtItsOwnSize)
{
    // At scale 1 a mouse position is also a pixel position, which the coordinates in the other
    // tests rely on.
    EXPECT_DOUBLE_EQ(editor->viewScale(), 1.0);
}

TEST_F(DrawingTools, BeforeAToolIsChosenADragDrawsNothing)
{
    drag({5, 5}, {20, 20});
    EXPECT_EQ(countPixels(image(), Qt::white), 40 * 30);
}

TEST_F(DrawingTools, ThePencilPutsADotAtEachMove)
{
    tool("pencil");
    drag({5, 5}, {7, 5}, {{6, 5}});
    // One pixel each for x = 5, 6 and 7; the release at 7 falls on a pixel already red and adds
    // none.
    EXPECT_EQ(countPixels(image(), red), 3);
    EXPECT_EQ(image().pixelColor(6, 5), red);
    // Width 2 gives dots of 4 pixels across.
    editor->Toolbar1_ButtonClick(u"pencil2"_s);
    EXPECT_EQ(editor->penWidth(), 2);
    const QImage before = image();
    editor->picfoto_MouseDown(1, {20, 20});
    editor->picfoto_MouseUp(1, {20, 20});
    // Grows to the bounding box of all changed pixels, starting from a null rectangle that the
    // first union replaces. The box measures the dot's extent whether or not its corners are
    // filled.
    QRect spot;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            if (image().pixelColor(x, y) != before.pixelColor(x, y))
                spot |= QRect(x, y, 1, 1);
    EXPECT_EQ(spot.width(), 4);
    EXPECT_EQ(spot.height(), 4);
}

TEST_F(DrawingTools, TheEraserPaintsWhiteThreeTimesThePenWidth)
{
    // The picture starts all red, so each white pixel counted afterwards was erased.
    QImage full(40, 30, QImage::Format_RGB32);
    full.fill(red);
    editor->setHandedPicture(full);
    tool("silgi");
    editor->picfoto_MouseDown(1, {20, 15});
    editor->picfoto_MouseUp(1, {20, 15});
    EXPECT_EQ(image().pixelColor(20, 15), QColor(Qt::white));
    const int erased = countPixels(image(), Qt::white);
    // A dot three pixels across covers at least the five pixels of a plus sign and at most the
    // nine of a full 3 x 3 square.
    EXPECT_GE(erased, 5);
    EXPECT_LE(erased, 9);
}

TEST_F(DrawingTools, ALineRunsFromThePressToTheRelease)
{
    tool("Line");
    drag({2, 10}, {20, 10}, {{8, 12}});
    // Both ends are drawn: 20 - 2 + 1 = 19 pixels. The drag passes through (8, 12), off the final
    // line, so a trace left by the preview would raise the count.
    EXPECT_EQ(countPixels(image(), red), 19);
    for (int x = 2; x <= 20; ++x)
        EXPECT_EQ(image().pixelColor(x, 10), red) << x;
    EXPECT_FALSE(editor->picfoto->lineShown());
}

// Rectangles of every fill style, dragged from lower right to upper left.
TEST_F(DrawingTools, RectanglesOfEveryFillStyle)
{
    tool("dörtgen");
    struct Case {
        int fill;
        int coloured;        // pixels of the 16 x 16 box in the colour, -1: between border and full
        bool rowFull, columnFull; // an inner row or column entirely coloured
    };
    // The drag from (20, 20) to (5, 5) includes both corners, so the box is 16 x 16 = 256 pixels
    // and its border 4 x 16 - 4 = 60. Styles 2 and 3 must fill whole rows or whole columns, 6
    // both, and 4, 5 and 7 neither, which tells the hatchings apart without fixing their spacing.
    const Case cases[] = {
        {0, 256, true, true}, {1, 60, false, false}, {2, -1, true, false}, {3, -1, false, true},
        {4, -1, false, false}, {5, -1, false, false}, {6, -1, true, true}, {7, -1, false, false},
    };
    for (const Case& c : cases) {
        QImage blank(40, 30, QImage::Format_RGB32);
        blank.fill(Qt::white);
        editor->setHandedPicture(blank);
        // The key of style 1 is spelt with a capital letter, so it cannot be built from the number
        // like the others.
        editor->Toolbar1_ButtonClick(c.fill == 1 ? u"Dörtgen1"_s : u"dörtgen%1"_s.arg(c.fill));
        ASSERT_EQ(editor->fillStyle(), c.fill);
        drag({20, 20}, {5, 5});
        const int coloured = countPixels(image(), red);
        if (c.coloured >= 0)
            EXPECT_EQ(coloured, c.coloured) << c.fill;
        else {
            EXPECT_GT(coloured, 60) << c.fill;
            EXPECT_LT(coloured, 256) << c.fill;
        }
        bool rowFull = false;
        bool columnFull = false;
        // Runs over 6 to 19 only, because the border lines at 5 and 20 are red in every style and
        // would count as full rows and columns.
        for (int i = 6; i < 20; ++i) {
            bool row = true;
            bool column = true;
            for (int j = 6; j < 20; ++j) {
                // Swapping the two indices lets one pass test row i and column i together.
                row = row && image().pixelColor(j, i) == red;
                column = column && image().pixelColor(i, j) == red;
            }
            rowFull = rowFull || row;
            columnFull = columnFull || column;
        }
        EXPECT_EQ(rowFull, c.rowFull) << c.fill;
        EXPECT_EQ(columnFull, c.columnFull) << c.fill;
        // Nothing outside the box.
        EXPECT_EQ(image().pixelColor(4, 4), QColor(Qt::white)) << c.fill;
        EXPECT_EQ(image().pixelColor(21, 21), QColor(Qt::white)) << c.fill;
    }
}

TEST_F(DrawingTools, AnEllipseIsInscribedInItsDrag)
{
    tool("daire");
    drag({32, 26}, {2, 2}); // outline, dragged upwards
    // The drag spans x 2 to 32 and y 2 to 26, so the centre is (17, 14).
    EXPECT_EQ(image().pixelColor(17, 14), QColor(Qt::white)); // centre
    EXPECT_EQ(image().pixelColor(2, 2), QColor(Qt::white));   // corner of the drag
    EXPECT_EQ(image().pixelColor(17, 2), red);                // top of the ellipse
    EXPECT_EQ(image().pixelColor(2, 14), red);                // its left end
    editor->Toolbar1_ButtonClick(u"daire0"_s);
    // Drawn over the outline in the same box: the centre turns red while the corner, outside the
    // curve, stays white.
    drag({2, 2}, {32, 26});
    EXPECT_EQ(image().pixelColor(17, 14), red);
    EXPECT_EQ(image().pixelColor(2, 2), QColor(Qt::white));
}

TEST_F(DrawingTools, ADragOfNoSizeDrawsWhatWasDragged)
{
    for (const char* key : {"daire", "dörtgen", "Line"}) {
        QImage blank(40, 30, QImage::Format_RGB32);
        blank.fill(Qt::white);
        editor->setHandedPicture(blank);
        tool(key);
        // A point, then a line with no width.
        drag({10, 10}, {10, 10});
        // Exactly one pixel, so equal corners must neither be skipped nor widened.
        EXPECT_EQ(countPixels(image(), red), 1) << key;
        drag({20, 5}, {20, 15});
        // The column from y = 5 to 15 has 11 pixels, and the point from the first drag is still
        // there: 11 + 1 = 12.
        EXPECT_EQ(countPixels(image(), red), 12) << key;
    }
}

TEST_F(DrawingTools, TheEyedropperTakesTheColourOfAPixel)
{
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::white);
    picture.setPixelColor(7, 8, QColor(10, 200, 30));
    editor->setHandedPicture(picture);
    tool("damla");
    editor->picfoto_MouseDown(1, {7, 8});
    editor->picfoto_MouseUp(1, {7, 8});
    EXPECT_EQ(editor->currentColour(), QColor(10, 200, 30));
    // Picking must not paint: of 1200 pixels only the coloured one is not white.
    EXPECT_EQ(countPixels(image(), Qt::white), 40 * 30 - 1);
}

TEST_F(DrawingTools, LetteringIsDrawnAtTheNextReleaseAndBlanksStayInTheirBox)
{
    tool("text");
    // A frame of 100 twips or less places no box.
    drag({2, 2}, {8, 10});
    // At 15 twips to a pixel, as at 96 dpi, this drag is 90 twips wide and 120 high, so one short
    // side is enough to refuse the box.
    EXPECT_TRUE(editor->Text->isHidden());
    drag({2, 2}, {38, 28});
    ASSERT_FALSE(editor->Text->isHidden());
    editor->Text->setPlainText(u"   "_s);
    editor->picfoto_MouseDown(1, {30, 25});
    editor->picfoto_MouseUp(1, {30, 25});
    // Text of blanks alone is not drawn, and the box stays open for more typing.
    EXPECT_FALSE(editor->Text->isHidden());
    EXPECT_EQ(countPixels(image(), Qt::white), 40 * 30);
    editor->Text->setPlainText(u"W"_s);
    editor->picfoto_MouseDown(2, {30, 25});
    editor->picfoto_MouseUp(2, {30, 25});
    EXPECT_TRUE(editor->Text->isHidden());
    // The shape of the letter depends on the machine's font, so only loose bounds hold: something
    // was drawn, but over less than half of the canvas.
    EXPECT_GT(countPixels(image(), Qt::white), 40 * 30 / 2);
    EXPECT_LT(countPixels(image(), Qt::white), 40 * 30);
}

// The lettering box keeps the design font and the font box names it, whatever fonts the machine
// has; each toggle sets its style while it is pressed, the size box the size.
TEST_F(DrawingTools, TheLetteringBarSetsTheFontOfTheLetteringBox)
{
    const std::string designFamily = QApplication::font().family().toStdString();
    EXPECT_EQ(editor->Text->font().family().toStdString(), designFamily);
    EXPECT_EQ(editor->Comfontname->currentText().toStdString(), designFamily);

    const struct {
        QPushButton* toggle;
        // A pointer to the QFont getter, so one loop can check all three styles.
        bool (QFont::*style)() const;
    } toggles[] = {{editor->Chkb, &QFont::bold}, {editor->Chki, &QFont::italic}, {editor->Chku, &QFont::underline}};
    for (const auto& toggle : toggles) {
        SCOPED_TRACE(toggle.toggle->text().toStdString());
        ASSERT_TRUE(toggle.toggle->isCheckable());
        toggle.toggle->click();
        EXPECT_TRUE((editor->Text->font().*toggle.style)());
        // The second click also restores the plain style before the next toggle is tried.
        toggle.toggle->click();
        EXPECT_FALSE((editor->Text->font().*toggle.style)());
    }

    editor->Comfontsize->setCurrentText(u"12"_s);
    EXPECT_EQ(editor->Text->font().pointSize(), 12);
}

TEST_F(DrawingTools, ASelectionIsLiftedMovedAndStamped)
{
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::white);
    for (int y = 5; y < 15; ++y)
        for (int x = 5; x < 15; ++x)
            picture.setPixelColor(x, y, Qt::blue);
    editor->setHandedPicture(picture);
    tool("kilavuz");
    drag({15, 15}, {5, 5});
    ASSERT_TRUE(editor->floatingShown());
    // The far edge is left out here, unlike with a rectangle: 5 to 15 lifts pixels 5 to 14,
    // exactly the blue block.
    EXPECT_EQ(editor->floatingImage().size(), QSize(10, 10));
    EXPECT_EQ(countPixels(editor->floatingImage(), Qt::blue), 100);
    EXPECT_EQ(countPixels(image(), Qt::blue), 0); // the lifted region is white
    editor->moveFloating({25, 12});
    // The next release stamps it where it lies.
    editor->picfoto_MouseDown(2, {1, 1});
    editor->picfoto_MouseUp(2, {1, 1});
    EXPECT_FALSE(editor->floatingShown());
    EXPECT_EQ(countPixels(image(), Qt::blue), 100);
    EXPECT_EQ(image().pixelColor(25, 12), QColor(Qt::blue));
    // Placed at (25, 12), a 10 x 10 piece ends at (34, 21); with the count of 100 this shows it
    // arrived whole.
    EXPECT_EQ(image().pixelColor(34, 21), QColor(Qt::blue));
}

TEST_F(DrawingTools, CutCopyAndPasteGoThroughTheClipboardAsPictures)
{
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::white);
    picture.setPixelColor(6, 6, Qt::blue);
    editor->setHandedPicture(picture);
    tool("kilavuz");
    drag({5, 5}, {15, 15});
    // The menu's opening handler runs before the state of an entry is read, as it would when a
    // user opens the menu.
    editor->mnudüzen_Opening();
    EXPECT_TRUE(editor->menuItem(u"mnukes"_s)->isEnabled());
    editor->mnukes_Click();
    EXPECT_FALSE(editor->floatingShown());
    EXPECT_EQ(QApplication::clipboard()->image().size(), QSize(10, 10));
    EXPECT_EQ(countPixels(image(), Qt::blue), 0);
    editor->mnudüzen_Opening();
    ASSERT_TRUE(editor->menuItem(u"mnuyapıştır"_s)->isEnabled());
    editor->mnuyapıştır_Click();
    EXPECT_TRUE(editor->floatingShown());
    EXPECT_EQ(editor->floatingPlace(), QPoint(0, 0));
    editor->Kopyayıuygula();
    // The blue pixel at (6, 6) lies at (1, 1) within the selection from (5, 5), and the paste is
    // stamped at (0, 0).
    EXPECT_EQ(image().pixelColor(1, 1), QColor(Qt::blue));
}

// This holds for the drawing tools only; a right-button release still stamps a floating selection
// and finishes lettering, as the tests above use it.
TEST_F(DrawingTools, TheRightButtonDrawsNothing)
{
    for (const char* key : {"pencil", "Line", "dörtgen", "daire", "silgi"}) {
        tool(key);
        editor->picfoto_MouseDown(2, {5, 5});
        editor->picfoto_MouseMove(2, {20, 20});
        editor->picfoto_MouseUp(2, {20, 20});
    }
    EXPECT_EQ(countPixels(image(), Qt::white), 40 * 30);
}

} // namespace
