// The about box and the window of the system's facts, opened as the user opens them.

#include "MainWindowTestSupport.h"
#include "core/ProgramVariables.h"
#include "data/DatabaseOpening.h"
#include "mainwindow/FrmMain.h"
#include "platform/dao/EngineVersion.h"
#include "platform/shell/ShellRecorder.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"
#include "services/ExecutableName.h"
#include "support/TestEnvironment.h"
#include "support/services/LanguageChoice.h"
#include "windowkit/BuildVersion.h"
#include "windowkit/SystemInfoWindow.h"
#include "windowkit/frmabout.h"

#include <QApplication>
#include <QEnterEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QSysInfo>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// Drives the about box through its labels and buttons and checks what the user then sees: the
// texts in two languages, the painted gradient, the links and their colours, and the window of
// facts behind the System Info button. The tests share open(), which loads the main window before
// the box, and they start in English because texts are compared literally. An answer to a message
// box or a modal window is queued before the click that raises it, so that it is ready when the
// box appears.
class AboutBox : public ::testing::Test {
protected:
    void SetUp() override { servicestest::useLanguage(QStringLiteral("en")); }

    // The about box as the main window's Help menu opens it.
    static frmabout& open()
    {
        // The main window comes first, as in a real run: the box repeats its caption, and its load
        // makes the databases whose sizes the facts window lists.
        ui::Windows::get<FrmMain>();
        return ui::Windows::get<frmabout>();
    }
};

TEST_F(AboutBox, ShowsTheEditionAndVersionInTheCurrentLanguage)
{
    for (const char* language : {"en", "tr"}) {
        // Chosen before the windows are thrown away and built again, so that the box and the
        // caption it is compared with both come from this pass's language.
        servicestest::useLanguage(QString::fromLatin1(language));
        // The previous run ends properly before the next starts.
        if (FrmMain* main = ui::Windows::find<FrmMain>())
            ui::unload(main);
        ui::testing::discardAllWindows();
        closeDatabases();
        frmabout& box = open();
        const QString caption = ui::Windows::get<FrmMain>().windowTitle();
        // The first letter tells the languages apart: 'e' for "en", otherwise Turkish. The Turkish
        // word has a letter outside Latin-1, hence fromUtf8 here, while plain OK and Tamam below
        // can do with fromLatin1.
        const QString about = QString::fromUtf8(*language == 'e' ? "About" : "Hakkında");
        EXPECT_EQ(box.windowTitle(), caption + QLatin1Char(' ') + about);
        EXPECT_EQ(box.LBrans->text(), caption);
        // The program's version and the build's, as its package names it.
        EXPECT_EQ(box.Lversion->text(),
                  QStringLiteral("version 3.0  p4  (") + buildVersion() + QLatin1Char(')'));
        // Two forms pass: the bare 3.0, or 3.0 with "+git", eight digits, a dot and six digits,
        // which may be followed by a dot and eight lower-case hex digits. So
        // 3.0+git12345678.123456.0a1b2c3d matches, and 3.0.1 does not.
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^3\\.0(\\+git[0-9]{8}\\.[0-9]{6}(\\.[0-9a-f]{8})?)?$"))
                        .match(buildVersion())
                        .hasMatch())
            << buildVersion().toStdString();
        EXPECT_EQ(box.butsistembilgisi->text(),
                  QString::fromUtf8(*language == 'e' ? "System Info" : "Sistem Bilgisi"));
        EXPECT_EQ(box.buttamam->text(), QString::fromLatin1(*language == 'e' ? "OK" : "Tamam"));
    }
}

TEST_F(AboutBox, ThePolyclinicShowsItsOwnTitle)
{
    // Set before open(), because the titles are read from the windows as they are built, with no
    // refresh in between.
    setStartedAsForTest(QStringLiteral("/opt/corvane/polyclinic.exe"));
    frmabout& box = open();
    EXPECT_EQ(box.LBrans->text(), QStringLiteral("Polyclinic"));
    EXPECT_EQ(box.windowTitle(), QStringLiteral("Polyclinic About"));
}

TEST_F(AboutBox, TheGradientIsPureBlueFromRow155)
{
    const QImage& picture = open().Picture1->image();
    // Stops the test on a picture too short to hold the rows read below; pixelColor on a row
    // outside the image gives no usable colour.
    ASSERT_GT(picture.height(), 160);
    EXPECT_EQ(picture.pixelColor(3, 0), QColor(0, 0, 100));
    // Blue is 100 plus the row until it reaches 255: row 0 gives 100, row 154 gives 254, row 155
    // gives 255. From there it stays at 255 down to the last row.
    EXPECT_EQ(picture.pixelColor(3, 154), QColor(0, 0, 254));
    EXPECT_EQ(picture.pixelColor(3, 155), QColor(0, 0, 255));
    EXPECT_EQ(picture.pixelColor(3, picture.height() - 1), QColor(0, 0, 255));
}

TEST_F(AboutBox, TheLinksOpenTheWebPageAndTheMailAndSayWhenTheyCannot)
{
    frmabout& box = open();
    QTest::mouseClick(box.Label1, Qt::LeftButton);
    QTest::mouseClick(box.Label2, Qt::LeftButton);
    const QList<shell::testing::ShellCall> calls = shell::testing::takeCalls();
    // An assertion rather than an expectation, since the lines below index both calls. They are in
    // the order of the clicks: the web page, then the mail.
    ASSERT_EQ(calls.size(), 2);
    EXPECT_EQ(calls[0].url.host(), frmabout::webAddress);
    EXPECT_EQ(calls[1].url.scheme(), QStringLiteral("mailto"));
    EXPECT_EQ(calls[1].url.path(), frmabout::mailAddress);

    // From here the recorder reports failure, so the same click that worked above must now lead to
    // the message.
    shell::testing::setSucceeds(false);
    ui::testing::answerMessageBox([](const ui::MessageBoxRequest& request) {
        EXPECT_EQ(request.text, QStringLiteral("Internet connection was not found."));
        EXPECT_EQ(request.icon(), ui::vbInformation);
        return int(ui::vbOK);
    });
    QTest::mouseClick(box.Label1, Qt::LeftButton);
    EXPECT_TRUE(ui::Windows::isLoaded<frmabout>()) << "the box stays open";
}

// The user moves the pointer about the box: a link under it turns blue and the other red; the
// maker's name changes nothing; the texts in front of the links and the box itself turn both red.
TEST_F(AboutBox, TheLinkUnderThePointerTurnsBlue)
{
    frmabout& box = open();
    ui::show(&box);
    const QColor red(192, 0, 0);
    const QColor blue(0, 0, 255);
    auto colourOf = [](QLabel* label) {
        // A label's style may not have been applied yet when its palette is read; polishing it
        // first makes the colour the one it is drawn with.
        label->ensurePolished();
        return label->palette().color(label->foregroundRole());
    };
    auto pointerOnto = [](QWidget* widget) {
        // The event is sent straight to the widget, so the result does not hang on where the real
        // pointer stands. No leave event is sent either: a link turns red again because something
        // else was entered.
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QApplication::sendEvent(widget, &enter);
    };

    pointerOnto(box.Label1);
    EXPECT_EQ(colourOf(box.Label1), blue);
    EXPECT_EQ(colourOf(box.Label2), red);
    EXPECT_FALSE(box.Label1->toolTip().isEmpty());

    pointerOnto(box.Label2);
    EXPECT_EQ(colourOf(box.Label1), red);
    EXPECT_EQ(colourOf(box.Label2), blue);

    pointerOnto(box.Label3); // the maker's name
    EXPECT_EQ(colourOf(box.Label2), blue);

    pointerOnto(box.Label4);
    EXPECT_EQ(colourOf(box.Label1), red);
    EXPECT_EQ(colourOf(box.Label2), red);

    // Label1 is made blue once more first; otherwise it would already be red from the step before,
    // and the move over the background would prove nothing.
    pointerOnto(box.Label1);
    QTest::mouseMove(&box, QPoint(box.width() - 5, box.height() - 5)); // the box's own background
    EXPECT_EQ(colourOf(box.Label1), red);
}

TEST_F(AboutBox, SystemInfoListsTheFactsOfThisSystem)
{
    frmabout& box = open();
    // Runs while the facts window is open, inside the click on the System Info button at the end
    // of the test. The click on its own OK button is what lets that outer click return.
    ui::testing::answerModal<SystemInfoWindow>([](SystemInfoWindow& facts) {
        EXPECT_EQ(facts.windowTitle(), QStringLiteral("System Info"));
        // Keyed by the first column, so the order of the facts does not matter. A fact that is not
        // listed reads as an empty string and fails its comparison.
        QHash<QString, QString> shown;
        for (int i = 0; i < facts.factList->topLevelItemCount(); ++i)
            shown.insert(facts.factList->topLevelItem(i)->text(0), facts.factList->topLevelItem(i)->text(1));

        const QString data = testsupport::programFolder() + QStringLiteral("/Data");
        EXPECT_EQ(shown.value(QStringLiteral("Qt version")), QString::fromLatin1(qVersion()));
        EXPECT_EQ(shown.value(QStringLiteral("SQLite version")), dao::engineVersion());
        EXPECT_TRUE(dao::engineVersion().startsWith(QStringLiteral("3.")));
        EXPECT_EQ(shown.value(QStringLiteral("Program folder")), testsupport::programFolder());
        EXPECT_EQ(shown.value(QStringLiteral("Data folder")), data);
        EXPECT_FALSE(shown.value(QStringLiteral("Operating system")).isEmpty());
        EXPECT_TRUE(shown.value(QStringLiteral("Computer")).contains(QSysInfo::currentCpuArchitecture()));
        // The main window's load built the person and main databases; the smoking clinic's
        // is made only when first used.
        const qint64 personal = QFileInfo(data + QStringLiteral("/Personal.mdb")).size();
        // QFileInfo gives size 0 for a file that does not exist, so this also proves the file is
        // there before its size is compared.
        ASSERT_GT(personal, 0);
        // The size is grouped as the default locale writes numbers: 12288 reads "12,288 bytes" in
        // an English one.
        EXPECT_EQ(shown.value(QStringLiteral("Personal.mdb")),
                  QLocale().toString(personal) + QStringLiteral(" bytes"));
        EXPECT_TRUE(shown.value(QStringLiteral("Corvane.mdb")).endsWith(QStringLiteral(" bytes")));
        EXPECT_EQ(shown.value(QStringLiteral("Smoke.mdb")), QStringLiteral("(no file)"));
        QTest::mouseClick(facts.buttamam, Qt::LeftButton);
    });
    QTest::mouseClick(box.butsistembilgisi, Qt::LeftButton);
    EXPECT_TRUE(ui::Windows::isLoaded<frmabout>());
    EXPECT_FALSE(ui::Windows::isLoaded<SystemInfoWindow>());
}

TEST_F(AboutBox, OkClosesTheBox)
{
    frmabout& box = open();
    QTest::mouseClick(box.buttamam, Qt::LeftButton);
    // Asked by the window's type and not through the reference, which may no longer be valid once
    // the box is unloaded.
    EXPECT_FALSE(ui::Windows::isLoaded<frmabout>());
}

} // namespace
