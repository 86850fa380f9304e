// What the data layer tells the user, as the user sees it: a critical box titled with the
// main window's caption, a warning box, a Yes/No question, and file maintenance's progress
// window filling in one sweep after the work.

#include "WindowKitTestSupport.h"
#include "data/DataFeedback.h"
#include "data/DatabaseOpening.h"
#include "data/FileMaintenance.h"
#include "lang/dilmetni.h"
#include "platform/ui/Windows.h"
#include "support/TestEnvironment.h"
#include "windowkit/MainWindowLink.h"
#include "windowkit/frmpbar.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

using namespace windowkittest;

namespace {

QString dataFile(const QString& name)
{
    return QDir(testsupport::programFolder()).filePath(QStringLiteral("Data/") + name);
}

// A damaged main database is reported in a critical box titled with the main window's caption.
TEST(DataReports, AnOpeningFailureIsACriticalBoxTitledWithTheMainWindowsCaption)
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
    captureMessageBox(text, style, title);

    EXPECT_FALSE(veritabanlariniac());
    EXPECT_TRUE(text.contains(QStringLiteral("Corvane.mdb"))) << str(text);
    EXPECT_TRUE(text.contains(dilmetni(QStringLiteral("msgdosyabozuk")))) << str(text);
    EXPECT_EQ(style & 0xf0, int(ui::vbCritical));
    EXPECT_EQ(title, QStringLiteral("Genel Hasta Takip"));
}

TEST(DataReports, AWarningIsAnExclamationBox)
{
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

// Watches the progress window while maintenance runs: its caption when it appears, its text
// while the bar moves, and the values the bar takes.
class ProgressWatcher : public QObject {
public:
    QString caption;
    QString labelText = QStringLiteral("not shown");
    bool modeless = false;
    QList<int> values;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* bar = qobject_cast<frmpbar*>(watched);
        if (bar && event->type() == QEvent::Show && caption.isEmpty()) {
            caption = bar->windowTitle();
            modeless = !bar->isModal();
            QObject::connect(bar->Esel, &QProgressBar::valueChanged, this, [this, bar](int value) {
                if (values.isEmpty())
                    labelText = bar->Label1->text();
                values << value;
            });
        }
        return false;
    }
};

TEST(DataReports, MaintenanceProgressWindowFillsInOneSweepAfterTheWork)
{
    ASSERT_TRUE(veritabanlariniac());
    ProgressWatcher watcher;
    qApp->installEventFilter(&watcher);
    ASSERT_TRUE(dosyabakimiyap());
    qApp->removeEventFilter(&watcher);

    EXPECT_EQ(watcher.caption, dilmetni(QStringLiteral("dosyabakimi")));
    EXPECT_EQ(watcher.labelText, QString());
    EXPECT_TRUE(watcher.modeless);
    ASSERT_EQ(watcher.values.size(), 1000);
    EXPECT_EQ(watcher.values.front(), 1);
    EXPECT_EQ(watcher.values.back(), 1000);
    EXPECT_FALSE(ui::Windows::isLoaded<frmpbar>());
}

} // namespace
