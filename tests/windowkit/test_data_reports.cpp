// What the data layer tells the user, as the user sees it: a critical box titled with the
// main window's caption, a warning box, a Yes/No question, and file maintenance's progress
// window painted and moving on while maintenance works.

#include "WindowKitTestSupport.h"
#include "core/DatabaseHandles.h"
#include "data/DataFeedback.h"
#include "data/DatabaseOpening.h"
#include "data/FileMaintenance.h"
#include "lang/FailureCauseTexts.h"
#include "lang/dilmetni.h"
#include "platform/ui/Windows.h"
#include "support/TestEnvironment.h"
#include "support/data/DataFiles.h"
#include "support/services/LanguageChoice.h"
#include "windowkit/MainWindowLink.h"
#include "windowkit/frmpbar.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QWidget>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

using namespace datatest;
using namespace windowkittest;

namespace {

// A main database that can be neither opened nor created (a folder in its place) is reported
// in a critical box titled with the main window's caption.
TEST(DataReports, AnOpeningFailureIsACriticalBoxTitledWithTheMainWindowsCaption)
{
    QDir().mkpath(dataFile(QStringLiteral("Corvane.mdb")));
    const auto main = std::make_unique<QWidget>();
    main->setWindowTitle(QStringLiteral("Genel Hasta Takip"));
    connectMainWindow(main.get());
    QString text, title;
    int style = 0;
    captureMessageBox(text, style, title);

    EXPECT_FALSE(veritabanlariniac());
    EXPECT_TRUE(text.contains(QStringLiteral("Corvane.mdb"))) << str(text);
    // The folder in the file's place is named as such.
    EXPECT_TRUE(text.contains(failureCauseSentence(FailureCause::FolderInPlace,
                                                   QDir::toNativeSeparators(dataFile(QStringLiteral("Corvane.mdb"))))))
        << str(text);
    EXPECT_EQ(style & 0xf0, int(ui::vbCritical));
    EXPECT_EQ(title, QStringLiteral("Genel Hasta Takip"));
}

// A damaged main database found at the opening is told with the offer of file maintenance, a
// Yes/No warning titled with the main window's caption; No leaves the file as it is.
TEST(DataReports, ADamagedFileIsAYesNoWarningOfferingMaintenance)
{
    ASSERT_TRUE(veritabanlariniac());
    closeDatabases();
    QByteArray damage(8192, '\x5a');
    damage.replace(0, 16, "SQLite format 3");
    {
        QFile file(dataFile(QStringLiteral("Corvane.mdb")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(damage);
    }

    const auto main = std::make_unique<QWidget>();
    main->setWindowTitle(QStringLiteral("Genel Hasta Takip"));
    connectMainWindow(main.get());
    QString text, title;
    int style = 0;
    captureMessageBox(text, style, title, ui::vbNo);

    EXPECT_FALSE(veritabanlariniac());
    EXPECT_TRUE(text.contains(QStringLiteral("Corvane.mdb"))) << str(text);
    EXPECT_TRUE(text.endsWith(dilmetni(QStringLiteral("msgdosyabakimisor")))) << str(text);
    EXPECT_EQ(style & 0x0f, int(ui::vbYesNo));
    EXPECT_EQ(style & 0xf0, int(ui::vbExclamation));
    EXPECT_EQ(title, QStringLiteral("Genel Hasta Takip"));
    EXPECT_EQ(fileBytes(dataFile(QStringLiteral("Corvane.mdb"))), damage);
}

TEST(DataReports, AWarningIsAnExclamationBox)
{
    // The English program's main window, captioned with its edition's name.
    servicestest::useLanguage(QStringLiteral("en"));
    const auto main = std::make_unique<QWidget>();
    main->setWindowTitle(QStringLiteral("Internal Medicine"));
    connectMainWindow(main.get());
    QString text, title;
    int style = 0;
    captureMessageBox(text, style, title);
    dataFeedback().reportWarning(QStringLiteral("Personal.mdb: locked"));
    EXPECT_EQ(text, QStringLiteral("Personal.mdb: locked"));
    EXPECT_EQ(style & 0xf0, int(ui::vbExclamation));
    EXPECT_EQ(title, QStringLiteral("Internal Medicine"));
}

struct QuestionCase {
    const char* name;
    int answer;
    bool yes;
};

void PrintTo(const QuestionCase& c, std::ostream* os)
{
    *os << c.name;
}

class Questions : public ::testing::TestWithParam<QuestionCase> {};

// A question offers Yes and No, Yes first, and only Yes says yes.
TEST_P(Questions, AreYesNoBoxes)
{
    int style = 0;
    ui::testing::answerMessageBox([&style](const ui::MessageBoxRequest& box) {
        EXPECT_EQ(box.text, QStringLiteral("Convert?"));
        style = box.style;
        return GetParam().answer;
    });
    EXPECT_EQ(dataFeedback().askYesNo(QStringLiteral("Convert?")), GetParam().yes);
    EXPECT_EQ(style, ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton1);
}

INSTANTIATE_TEST_SUITE_P(Cases, Questions,
                         ::testing::Values(QuestionCase{"Yes", ui::vbYes, true},
                                           QuestionCase{"No", ui::vbNo, false}),
                         [](const ::testing::TestParamInfo<QuestionCase>& info) {
                             return std::string(info.param.name);
                         });

// Watches the progress window while maintenance runs: its caption and text when it appears,
// and the value of its bar each time the bar is painted while the work goes on.
class ProgressWatcher : public QObject {
public:
    QString caption;
    QString labelText = QStringLiteral("not shown");
    bool modeless = false;
    QList<int> paintedDuringTheWork;
    bool paintedWhileTheDatabasesWereClosed = false;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* bar = qobject_cast<frmpbar*>(watched);
        if (bar && event->type() == QEvent::Show && caption.isEmpty()) {
            caption = bar->windowTitle();
            modeless = !bar->isModal();
        }
        auto* progress = qobject_cast<QProgressBar*>(watched);
        if (progress && event->type() == QEvent::Paint && isFileMaintenanceRunning()) {
            if (paintedDuringTheWork.isEmpty())
                labelText = qobject_cast<frmpbar*>(progress->window())->Label1->text();
            paintedDuringTheWork << progress->value();
            paintedWhileTheDatabasesWereClosed = paintedWhileTheDatabasesWereClosed || !dbCorvane.isOpen();
        }
        return false;
    }
};

// The window is painted before the work starts and after every step, its bar moving on, so it
// never stands black while the databases are worked on.
TEST(DataReports, MaintenanceProgressWindowIsPaintedAndMovesOnWhileItWorks)
{
    ASSERT_TRUE(veritabanlariniac());
    ProgressWatcher watcher;
    qApp->installEventFilter(&watcher);
    ASSERT_TRUE(dosyabakimiyap());
    qApp->removeEventFilter(&watcher);

    EXPECT_EQ(watcher.caption, dilmetni(QStringLiteral("dosyabakimi")));
    EXPECT_EQ(watcher.labelText, QString());
    EXPECT_TRUE(watcher.modeless);
    ASSERT_FALSE(watcher.paintedDuringTheWork.isEmpty());
    EXPECT_EQ(watcher.paintedDuringTheWork.front(), 0); // painted before the first step
    EXPECT_TRUE(std::is_sorted(watcher.paintedDuringTheWork.begin(), watcher.paintedDuringTheWork.end()));
    QList<int> between;
    for (int value : watcher.paintedDuringTheWork) {
        if (value > 0 && value < 1000 && !between.contains(value))
            between << value;
    }
    EXPECT_GE(between.size(), 5) << "the bar moved on only " << between.size() << " times";
    EXPECT_TRUE(watcher.paintedWhileTheDatabasesWereClosed);
    EXPECT_FALSE(ui::Windows::isLoaded<frmpbar>());
}

} // namespace
