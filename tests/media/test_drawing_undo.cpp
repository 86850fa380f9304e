// The editor's history: three steps undone, each back to the picture as it stood at its
// snapshot, redone to the drawing again, and emptied by a new path.

#include "MediaTestSupport.h"
#include "media/DrawingCanvas.h"
#include "media/frmpaint.h"
#include "platform/ui/Windows.h"

#include <QAction>
#include <QLineEdit>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Checks the undo and redo steps by comparing whole pictures, first through the editor window and
// then on a bare DrawingCanvas. The fixture hands in a white 40 x 30 picture and keeps a copy of
// the canvas as the starting state. Tests draw through the mouse handlers, step back and forth
// with the menu handlers, and compare the canvas with copies taken on the way. A tool must be
// chosen before anything is drawn, since stroke() picks none itself.
class DrawingUndo : public ::testing::Test {
protected:
    void SetUp() override
    {
        editor = &ui::Windows::get<frmpaint>();
        QImage blank(40, 30, QImage::Format_RGB32);
        blank.fill(Qt::white);
        editor->setHandedPicture(blank);
        editor->Renk_Click(8);
        start = editor->canvas().image();
    }
    void TearDown() override { ui::unload(editor); }

    QImage stroke(int row)
    {
        editor->picfoto_MouseDown(1, QPointF(2, row));
        for (int x = 3; x < 30; ++x)
            editor->picfoto_MouseMove(1, QPointF(x, row));
        editor->picfoto_MouseUp(1, QPointF(30, row));
        // Returned by value, so the caller keeps this state while later strokes change the canvas.
        return editor->canvas().image();
    }

    frmpaint* editor = nullptr;
    QImage start;
};

TEST_F(DrawingUndo, FourStrokesAndThreeUndosLeaveTheFirstStroke)
{
    editor->tbToolBar_ButtonClick(u"pencil"_s);
    const QImage first = stroke(3);
    stroke(8);
    stroke(13);
    stroke(18);
    for (int i = 0; i < 3; ++i)
        editor->mnugerial_Click();
    // Each press-to-release stroke is one step, however many moves it has. Only three steps are
    // kept, so the fourth stroke pushes out the first one's step and that stroke can no longer be
    // undone.
    EXPECT_EQ(editor->canvas().image(), first);
    editor->mnudüzen_Opening();
    EXPECT_FALSE(editor->menuItem(u"mnugerial"_s)->isEnabled());
}

// Line, eraser and rectangle make three steps, just what the history holds, so the blank picture
// is still within reach.
TEST_F(DrawingUndo, UndoAndRedoReachTheStartAndTheEndAgain)
{
    const QImage blank = start;
    editor->tbToolBar_ButtonClick(u"Line"_s);
    editor->picfoto_MouseDown(1, {2, 2});
    editor->picfoto_MouseUp(1, {30, 20});
    editor->tbToolBar_ButtonClick(u"silgi"_s);
    editor->picfoto_MouseDown(1, {10, 10});
    editor->picfoto_MouseUp(1, {10, 10});
    editor->tbToolBar_ButtonClick(u"dörtgen"_s);
    editor->picfoto_MouseDown(1, {5, 5});
    editor->picfoto_MouseUp(1, {25, 25});
    const QImage end = editor->canvas().image();
    // Without a visible change the comparisons below would pass even if undo did nothing.
    ASSERT_NE(end, blank);
    while (editor->canvas().history().canUndo())
        editor->mnugerial_Click();
    EXPECT_EQ(editor->canvas().image(), blank);
    editor->mnudüzen_Opening();
    EXPECT_TRUE(editor->menuItem(u"mnuyinele"_s)->isEnabled());
    while (editor->canvas().history().canRedo())
        editor->mnuyinele_Click();
    EXPECT_EQ(editor->canvas().image(), end);
}

TEST_F(DrawingUndo, ALiftIsUndoneWithTheHoleItLeft)
{
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::green);
    editor->setHandedPicture(picture);
    editor->tbToolBar_ButtonClick(u"kilavuz"_s);
    editor->picfoto_MouseDown(1, {5, 5});
    editor->picfoto_MouseUp(1, {20, 20});
    // The piece must land elsewhere; stamped back into its own hole it would restore the picture
    // and leave nothing to undo.
    editor->moveFloating({22, 12});
    editor->Kopyayıuygula();
    ASSERT_NE(editor->canvas().image(), picture);
    // A single undo has to take back both the stamp and the hole, so lift and stamp form one step.
    editor->mnugerial_Click();
    EXPECT_EQ(editor->canvas().image(), picture.convertToFormat(QImage::Format_RGB32));
}

TEST_F(DrawingUndo, ANewPathEmptiesTheHistory)
{
    editor->tbToolBar_ButtonClick(u"pencil"_s);
    stroke(4);
    ASSERT_TRUE(editor->canvas().history().canUndo());
    // Setting the path is enough to load the picture; the canvas takes its 30 x 20 size, which
    // steps recorded at 40 x 30 would no longer fit.
    editor->txtfoto->setText(mediatest::writePicture(u"other.png"_s, {30, 20}));
    EXPECT_FALSE(editor->canvas().history().canUndo());
    EXPECT_EQ(editor->canvas().size(), QSize(30, 20));
}

// The history on its own: a step keeps only what its changes replaced.
TEST(CanvasHistory, AStepPutsBackOnlyWhatItsChangesReplaced)
{
    media::DrawingCanvas canvas;
    QImage picture(100, 80, QImage::Format_RGB32);
    picture.fill(Qt::white);
    canvas.setPicture(picture);
    canvas.line({0, 0}, {99, 79}, 3, Qt::black); // before any snapshot: not undoable
    const QImage drawn = canvas.image();
    canvas.snapshot();
    // The rectangle and the dot follow the same snapshot, so they form one step: one undo removes
    // both and one redo brings both back.
    canvas.rectangle({10, 10}, {50, 40}, 1, Qt::red, media::Fill::Solid);
    canvas.dot({70, 20}, 9, Qt::blue);
    canvas.undo();
    EXPECT_EQ(canvas.image(), drawn);
    EXPECT_FALSE(canvas.history().canUndo());
    canvas.redo();
    // (30, 25) lies inside the solid rectangle and (70, 20) is the dot's centre, so each change is
    // sampled once.
    EXPECT_EQ(canvas.image().pixelColor(30, 25), QColor(Qt::red));
    EXPECT_EQ(canvas.image().pixelColor(70, 20), QColor(Qt::blue));
}

} // namespace
