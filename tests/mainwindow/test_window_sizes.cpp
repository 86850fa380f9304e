// Every window that keeps its size between openings, shown in a frame as the desktop draws it:
// left at a size and closed, it opens again at exactly that size, and opened and closed again
// and again without a change it keeps it. The windows that store a size are found from what
// their closing writes into the settings store, and held against the table of the windows that
// keep one, so a window that starts or stops keeping its size comes under the check by name.

#include "CardTestSupport.h"
#include "MainWindowTestSupport.h"
#include "data/DatabaseOpening.h"
#include "platform/ui/Windows.h"
#include "support/TestEnvironment.h"
#include "support/services/LanguageChoice.h"
#include "support/services/ServicesFixture.h"
#include "support/windows/ProgramWindows.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using windowtest::ProgramWindow;


namespace {

// The windows that keep their size and state between openings.
const QSet<QString> windowsKeepingTheirSize{
    u"FrmMain"_s,      u"FrmExam"_s,      u"frmangio"_s,     u"frmecho"_s, u"frmefor"_s,        u"FrmGravid"_s,
    u"frmoperation"_s, u"frmpathology"_s, u"frmpersantil"_s,
    u"frmpreview1"_s,
};

// The stored widths of every settings file: the lines of keys that end in "Width", with their
// values.
QSet<QString> storedWidths()
{
    static const QRegularExpression widthKey(u"^([^=\\r\\n]*Width\\s*=.*)$"_s,
                                             QRegularExpression::MultilineOption |
                                                 QRegularExpression::CaseInsensitiveOption);
    QSet<QString> keys;
    const QDir folder(testsupport::settingsFolder());
    for (const QString& name : folder.entryList({u"*.ini"_s}, QDir::Files)) {
        QFile file(folder.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        for (auto match = widthKey.globalMatch(QString::fromUtf8(file.readAll())); match.hasNext();)
            keys.insert(name + u':' + match.next().captured(1));
    }
    return keys;
}

class EveryWindowKept : public ::testing::TestWithParam<ProgramWindow> {
protected:
    void SetUp() override
    {
        servicestest::useLanguage(u"tr"_s);
        FrmMain& main = mainwindowtest::startMainWindow();
        servicestest::addPerson(windowtest::shownPerson(), {{"Year of Birth", dao::Value(u"1970"_s)}});
        mainwindowtest::loadPerson(main, windowtest::shownPerson());
    }

    // The window opened as the program opens it and shown in its frame.
    QWidget& openShown() const
    {
        QWidget& window = GetParam().open();
        ui::show(&window);
        QApplication::processEvents();
        return window;
    }

    // Closes the window; closing the main window ends the program's run, the next opening
    // being the next start.
    static void close(QWidget& window)
    {
        const bool endsTheRun = qobject_cast<FrmMain*>(&window) != nullptr;
        ASSERT_TRUE(ui::unload(&window));
        QApplication::processEvents();
        if (endsTheRun) {
            ui::testing::discardAllWindows();
            closeDatabases();
        }
    }
};

TEST_P(EveryWindowKept, OpensAgainAtTheSizeItWasClosedAt)
{
    const QString name = QString::fromLatin1(GetParam().name);
    const QSet<QString> before = storedWidths();
    QWidget& first = openShown();
    if (first.isMaximized() || first.isMinimized()) {
        first.setWindowState(Qt::WindowNoState);
        QApplication::processEvents();
    }
    // A size of the user's own, larger than the design so no smallest size holds it back.
    first.resize(first.size() + QSize(37, 23));
    QApplication::processEvents();
    QSize left = first.size();
    close(first);
    const bool keepsItsSize = storedWidths() != before;
    ASSERT_EQ(keepsItsSize, windowsKeepingTheirSize.contains(name))
        << (keepsItsSize ? "the window stores its size but is not in the table of the windows that keep one"
                         : "the window is in the table of the windows that keep their size but stores none");
    if (!keepsItsSize)
        return;
    for (int round = 1; round <= 3; ++round) {
        QWidget& again = openShown();
        EXPECT_EQ(again.size(), left) << "opening " << round + 1 << ": " << again.width() << " x " << again.height()
                                      << " instead of " << left.width() << " x " << left.height();
        left = again.size();
        close(again);
    }
}

INSTANTIATE_TEST_SUITE_P(Program, EveryWindowKept, ::testing::ValuesIn(windowtest::programWindows()),
                         [](const ::testing::TestParamInfo<ProgramWindow>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
