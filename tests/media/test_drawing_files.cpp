// The editor's files: a changed picture offered under a new name and written as a Windows
// bitmap at the picture's own size, the file handed in left as it was; a file that exists
// replaced only when the user agrees; the proposed name; what each way out hands back; the
// colour dialog.

#include "MediaTestSupport.h"
#include "core/ProgramVariables.h"
#include "media/DrawingHandOver.h"
#include "lang/dilmetni.h"
#include "media/MediaOpeners.h"
#include "media/frmpaint.h"
#include "platform/clock/Clock.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"
#include "support/TestEnvironment.h"

#include <QAction>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Compares files by content. A file that cannot be opened gives an empty digest, which differs
// from that of an empty file.
QByteArray digest(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1);
}

// The folder mediatest::writePicture writes to as well, so originals and saved drawings lie side
// by side.
QString inFolder(const QString& name)
{
    return QDir(testsupport::programFolder()).filePath(name);
}

// A pencil stroke across the middle of the canvas, in the canvas's own pixels.
void drawOn(frmpaint& editor)
{
    // The saved drawing is expected to be pure red in the middle, so the tests rely on colour 4
    // being red.
    editor.Renk_Click(4);
    editor.tbToolBar_ButtonClick(u"pencil"_s);
    // Taken from the canvas, so the stroke runs along the middle row of a picture of any size: row
    // 240 of 640 x 480, row 24 of 64 x 48.
    const QSize size = editor.canvas().size();
    editor.picfoto_MouseDown(1, QPointF(1, size.height() / 2));
    for (int x = 2; x < size.width(); x += 2)
        editor.picfoto_MouseMove(1, QPointF(x, size.height() / 2));
    editor.picfoto_MouseUp(1, QPointF(size.width() - 1, size.height() / 2));
}

TEST(DrawingFiles, OkSavesAChangedPictureAsANewBitmapAtItsOwnSize)
{
    const QString original = mediatest::writePicture(u"photo.png"_s, {640, 480});
    const QByteArray before = digest(original);
    const QString saved = inFolder(u"drawn.bmp"_s);
    QLineEdit path;
    path.setText(original);
    // The answer is set before editDrawing(), which shows the editor; the lambda then plays the
    // user inside it. The file dialog's answer is likewise set before the click on OK that brings
    // the dialog up.
    ui::testing::answerModal<frmpaint>([&](frmpaint& editor) {
        EXPECT_EQ(editor.canvas().size(), QSize(640, 480));
        drawOn(editor);
        ui::testing::answerFileDialog([&](const ui::FileDialogRequest& request) {
            EXPECT_EQ(request.kind, ui::FileDialogRequest::Save);
            EXPECT_EQ(request.fileName, frmpaint::proposedName(basic::Now()));
            return std::optional<ui::FileDialogAnswer>(ui::FileDialogAnswer{saved});
        });
        editor.ButTamam->click();
    });
    editDrawing(path, path, QImage());
    EXPECT_EQ(path.text(), saved);
    EXPECT_EQ(digest(original), before);
    QImageReader reader(saved);
    EXPECT_EQ(reader.format(), "bmp");
    const QImage back = reader.read();
    ASSERT_EQ(back.size(), QSize(640, 480));
    // The point lies on the stroke, which runs along row 240.
    EXPECT_EQ(back.pixelColor(320, 240), QColor(255, 0, 0));
    // The corner pixel writePicture sets has survived, so the bitmap holds the original picture
    // with the stroke added, unscaled.
    EXPECT_EQ(back.pixelColor(0, 0), QColor(Qt::black));
    EXPECT_TRUE(resimyolu.isEmpty());
}

// The picture is changed first, since it is the change that makes OK offer a file name.
TEST(DrawingFiles, CancellingTheSaveDialogHandsBackThePathAndWritesNothing)
{
    const QString original = mediatest::writePicture(u"photo.png"_s, {64, 48});
    const QByteArray before = digest(original);
    QLineEdit path;
    path.setText(original);
    ui::testing::answerModal<frmpaint>([](frmpaint& editor) {
        drawOn(editor);
        ui::testing::cancelFileDialog();
        editor.ButTamam->click();
    });
    editDrawing(path, path, QImage());
    EXPECT_EQ(path.text(), original);
    EXPECT_EQ(digest(original), before);
    // The one file is the original; a drawing written under some other name would make it two.
    EXPECT_EQ(QDir(testsupport::programFolder()).entryList(QDir::Files).size(), 1);
}

TEST(DrawingFiles, SaveOverAnExistingFileAsksFirst)
{
    const QString original = mediatest::writePicture(u"photo.png"_s, {64, 48});
    const QByteArray before = digest(original);
    frmpaint& editor = ui::Windows::get<frmpaint>();
    // Setting the text is enough to load the picture; the editor is used here without being shown
    // as a dialog.
    editor.txtfoto->setText(original);
    drawOn(editor);
    // Answered No first, and the digest checked, so that the later change can only come from the
    // Yes.
    ui::testing::answerMessageBox([](const ui::MessageBoxRequest& box) {
        EXPECT_TRUE(box.text.startsWith(dilmetni(u"msguzerineyazilsinmi"_s)));
        return int(ui::vbNo);
    });
    editor.mnukaydet_Click();
    EXPECT_EQ(digest(original), before);
    ui::testing::answerMessageBox(ui::vbYes);
    editor.mnukaydet_Click();
    // The bytes change both through the stroke and through the format, from PNG to bitmap.
    EXPECT_NE(digest(original), before);
    QImageReader reader(original);
    EXPECT_EQ(reader.format(), "bmp"); // a bitmap whatever the name's extension
    EXPECT_EQ(reader.size(), QSize(64, 48));
    // Saving the file just written asks no more.
    editor.mnukaydet_Click();
    // The test fetched this window itself, with no dialog call to end it, so it also unloads it.
    ui::unload(&editor);
}

TEST(DrawingFiles, ADrawingWithoutAPathIsSavedUnderTheNameGiven)
{
    // Handed over as the picture itself, with the path left empty; its odd size of 50 x 40 shows
    // in the saved file that this picture was the one edited.
    QImage diagram(50, 40, QImage::Format_RGB32);
    diagram.fill(Qt::white);
    const QString saved = inFolder(u"diagram.bmp"_s);
    QLineEdit path;
    ui::testing::answerModal<frmpaint>([&](frmpaint& editor) {
        drawOn(editor);
        // Without a path, OK offers nothing; Save asks for a name.
        editor.mnudosya_Opening();
        EXPECT_FALSE(editor.menuItem(u"mnufarklıkaydet"_s)->isEnabled());
        ui::testing::answerFileDialog(saved);
        editor.mnukaydet_Click();
        // Save has already given the drawing a file, so OK hands back that path; a file dialog
        // answer is set just once, for Save.
        editor.ButTamam->click();
    });
    editDrawing(path, path, diagram);
    EXPECT_EQ(path.text(), saved);
    EXPECT_EQ(QImageReader(saved).size(), QSize(50, 40));
}

// The editor is left without OK, so the path box keeps its text and resimyolu stays empty.
TEST(DrawingFiles, TheCloseBoxHandsNothingBack)
{
    const QString original = mediatest::writePicture(u"photo.png"_s, {64, 48});
    QLineEdit path;
    path.setText(original);
    ui::testing::answerModal<frmpaint>([](frmpaint& editor) { editor.close(); });
    editDrawing(path, path, QImage());
    EXPECT_EQ(path.text(), original);
    EXPECT_TRUE(resimyolu.isEmpty());
}

TEST(DrawingFiles, TheProposedNameIsTheDayNumberAndTheTime)
{
    // The day number counts from 30 December 1899, which makes 16 December 2026 day 46372. Hour,
    // minute and second follow without leading zeros: 9:05:07 gives 957, 15:30:45 gives 153045.
    EXPECT_EQ(frmpaint::proposedName(QDateTime(QDate(2026, 12, 16), QTime(9, 5, 7))), u"img46372_957"_s);
    EXPECT_EQ(frmpaint::proposedName(QDateTime(QDate(2026, 12, 16), QTime(15, 30, 45))), u"img46372_153045"_s);
}

TEST(DrawingFiles, ACancelledColourDialogChangesNothing)
{
    frmpaint& editor = ui::Windows::get<frmpaint>();
    // Starts from a chosen colour, so that a cancelled dialog that reset or cleared it would be
    // noticed.
    editor.Renk_Click(6);
    const QColor green = editor.currentColour();
    ui::testing::cancelColorDialog();
    editor.butrenkp_Click();
    EXPECT_EQ(editor.currentColour(), green);
    // The same click with an accepted dialog shows that the colour does follow the answer, so the
    // unchanged colour above is due to the cancelling.
    ui::testing::answerColorDialog(QColor(12, 34, 56));
    editor.butrenkp_Click();
    EXPECT_EQ(editor.currentColour(), QColor(12, 34, 56));
    ui::unload(&editor);
}

TEST(DrawingFiles, AnUnreadablePictureIsToldAndTheCanvasKeepsItsSize)
{
    frmpaint& editor = ui::Windows::get<frmpaint>();
    // Measured before the failed load, as the canvas has to come out of it with the same size.
    const QSize blank = editor.canvas().size();
    // Set before the path, because the message comes up while the text is being set.
    ui::testing::answerMessageBox([](const ui::MessageBoxRequest& box) {
        EXPECT_TRUE(box.text.startsWith(dilmetni(u"msgresimokunamadi"_s)));
        return int(ui::vbOK);
    });
    editor.txtfoto->setText(u"/no/such/picture.bmp"_s);
    EXPECT_EQ(editor.canvas().size(), blank);
    EXPECT_FALSE(editor.PicÇerçeve->isHidden());
    ui::unload(&editor);
}

// A photograph of 10,000 x 10,000 pixels, which the picture slots show reduced, opens in the
// editor at its own pixels (it needs more than the 256 MB Qt's readers allow by default).
TEST(DrawingFiles, AVeryLargePictureOpensAtItsOwnSize)
{
    // At 4 bytes a pixel this makes 400,000,000 bytes, about 381 MB, well over the reader's
    // default limit.
    const QSize size(10000, 10000);
    const QString path = mediatest::writePicture(u"large.png"_s, size, QColor(20, 120, 200));
    // Reads only the size from the file's header, without decoding the pixels. It stops the test
    // here if the picture was not written in full, before the editor could be blamed.
    ASSERT_EQ(QImageReader(path).size(), size);
    frmpaint& editor = ui::Windows::get<frmpaint>();
    editor.txtfoto->setText(path);
    EXPECT_EQ(editor.canvas().size(), size);
    // PNG keeps colours exactly, so the middle pixel must match to the last digit; it also shows
    // that the pixels were decoded and not just the size taken over.
    EXPECT_EQ(editor.canvas().image().pixelColor(5000, 5000), QColor(20, 120, 200));
    ui::unload(&editor);
}

} // namespace
