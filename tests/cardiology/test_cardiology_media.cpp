// What the cardiology windows open for a record's pictures, film and drawings: the picture slots
// titled as the window says and their confirmed paths taken back, the film player's path, and
// the drawing editor on a double-click on a drawing of the angiography.

#include "CardiologyFixture.h"
#include "cardiology/frmangio.h"
#include "cardiology/frmecho.h"
#include "core/ProgramVariables.h"
#include "media/DrawingHandOver.h"
#include "lang/dilmetni.h"
#include "media/Frmmov.h"
#include "media/frmpaint.h"
#include "media/frmpicture.h"
#include "platform/controls/Toolbar.h"
#include "platform/print/PictureBox.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"
#include "support/TestEnvironment.h"

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace cardiologytest;
using namespace Qt::StringLiterals;

namespace {

using cardiologytest::person;

class CardiologyMedia : public ::testing::Test {
protected:
    void SetUp() override
    {
        examtest::setToday(QDate(2024, 6, 15));
        examtest::loadMain(person, u"1970"_s, 10, u"Cardiology"_s);
    }
};

TEST_F(CardiologyMedia, PicturesOpenTitledAndTheConfirmedPathsComeBack)
{
    frmecho& echo = openEcho(person);
    echo.txtp1->setText(u"/images/old.jpg"_s);
    ui::testing::answerMessageBox(ui::vbOK); // the old picture cannot be read
    ui::testing::answerModal<frmpicture>([](frmpicture& window) {
        EXPECT_EQ(window.windowTitle(), dilmetni(u"Resim"_s) + u"..."_s);
        window.selectSlot(1);
        window.menuItem(u"mnusil"_s)->trigger();
        window.buttamam->click();
    });
    ASSERT_TRUE(echo.menuItem(u"mnuresim"_s)->isEnabled());
    echo.tbToolBar->ButtonClick(u"resim"_s);
    EXPECT_EQ(echo.txtp1->text(), QString());
    ui::unload(&echo);
}

TEST_F(CardiologyMedia, TheAngiographysPicturesAreTitledWithoutDots)
{
    frmangio& angio = openAngio(person);
    ui::testing::answerModal<frmpicture>([](frmpicture& window) {
        EXPECT_EQ(window.windowTitle(), dilmetni(u"Resim"_s));
        window.Butİptal->click();
    });
    angio.menuItem(u"mnuresim"_s)->trigger();
    ui::unload(&angio);
}

TEST_F(CardiologyMedia, TheFilmPathComesBackFromOk)
{
    frmangio& angio = openAngio(person);
    ui::testing::answerModal<Frmmov>([](Frmmov& player) {
        ui::testing::answerFileDialog(u"/films/new.mpg"_s);
        player.mnuaç_Click();
        player.ButTamam->click();
    });
    angio.menuItem(u"mnufilm"_s)->trigger();
    EXPECT_EQ(angio.txtmov->text(), u"/films/new.mpg"_s);
    EXPECT_TRUE(angio.hasUnsavedEntries()) << "the film path is stored with the record";
    ui::testing::answerMessageBox(ui::vbNo); // closing gives the unsaved path up
    ui::unload(&angio);
}

TEST_F(CardiologyMedia, ADoubleClickOnADrawingEditsItAndASavedFileBecomesItsPath)
{
    frmangio& angio = openAngio(person);
    const QString saved = QDir(testsupport::programFolder()).filePath(u"koroner.bmp"_s);
    ui::testing::answerModal<frmpaint>([&](frmpaint& editor) {
        // The blank diagram comes in without a path, at its own size.
        EXPECT_TRUE(editor.txtfoto->text().isEmpty());
        EXPECT_EQ(editor.canvas().size(), angio.picfoto->Picture().image().size());
        ui::testing::answerFileDialog(saved);
        editor.mnukaydet_Click();
        editor.ButTamam->click();
    });
    QTest::mouseDClick(angio.picfoto, Qt::LeftButton);
    EXPECT_EQ(angio.txtp7->text(), saved);
    EXPECT_TRUE(resimyolu.isEmpty());
    EXPECT_TRUE(angio.hasUnsavedEntries()) << "the picture path is stored with the record";
    ui::testing::answerMessageBox(ui::vbNo); // closing gives the unsaved path up
    ui::unload(&angio);
}

} // namespace
