// Every window that keeps its size between openings, shown in a frame as the desktop draws it:
// left at a size and closed, it opens again at exactly that size, and opened and closed again
// and again without a change it keeps it; a size stored too small for it (none, negative, a few
// hundred twips) opens it at its design size. The windows that store a size are found from what
// their closing writes into the settings store, and held against the table of the windows that
// keep one, so a window that starts or stops keeping its size comes under the check by name.

#include "CardTestSupport.h"
#include "MainWindowTestSupport.h"
#include "data/DatabaseOpening.h"
#include "platform/ui/Windows.h"
#include "platform/settings/Registry.h"
#include "support/TestEnvironment.h"
#include "support/services/LanguageChoice.h"
#include "support/services/ServicesFixture.h"
#include "support/windows/ProgramWindows.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

#include <optional>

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

// The program started with a person on the card, as the windows are opened from it.
void startWithPerson()
{
    servicestest::useLanguage(u"tr"_s);
    FrmMain& main = mainwindowtest::startMainWindow();
    servicestest::addPerson(windowtest::shownPerson(), {{"Year of Birth", dao::Value(u"1970"_s)}});
    mainwindowtest::loadPerson(main, windowtest::shownPerson());
}

// The window opened as the program opens it and shown in its frame.
QWidget& openShown(const ProgramWindow& shown)
{
    QWidget& window = shown.open();
    ui::show(&window);
    QApplication::processEvents();
    return window;
}

// Closes the window; closing the main window ends the program's run, the next opening being
// the next start.
void closeWindow(QWidget& window)
{
    const bool endsTheRun = qobject_cast<FrmMain*>(&window) != nullptr;
    ASSERT_TRUE(ui::unload(&window));
    QApplication::processEvents();
    if (endsTheRun) {
        ui::testing::discardAllWindows();
        closeDatabases();
    }
}

class EveryWindowKept : public ::testing::TestWithParam<ProgramWindow> {
protected:
    void SetUp() override { startWithPerson(); }
    QWidget& openShown() const { return ::openShown(GetParam()); }
    static void close(QWidget& window) { closeWindow(window); }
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

// A stored size the window cannot be shown at: none, negative, a few hundred twips.
struct SmallSize {
    const char* name;
    int width;                    // twips
    std::optional<int> height;    // twips; none: the height stored by the closing stays
};

const SmallSize smallSizes[] = {
    {"ZeroByNegative", 0, -15}, {"FewHundredTwips", 1500, 1000}, {"NarrowOnly", 300, std::nullopt}};

// Writes `width` and `height` in place of each window size the settings files gained since
// `before` (the keys ending in "Width" and their "Height" keys), as the settings store holds them.
void storeSizes(const QSet<QString>& before, int width, std::optional<int> height)
{
    const QDir folder(testsupport::settingsFolder());
    for (const QString& name : folder.entryList({u"*.ini"_s}, QDir::Files)) {
        QSettings file(folder.filePath(name), QSettings::IniFormat);
        const QString app = QFileInfo(name).completeBaseName();
        for (const QString& section : file.childGroups()) {
            file.beginGroup(section);
            for (const QString& key : file.childKeys()) {
                if (!key.endsWith(u"Width"_s, Qt::CaseInsensitive))
                    continue;
                const QString line = name + u':' + key + u'=' + file.value(key).toString();
                if (before.contains(line))
                    continue;
                registry::SaveSetting(app, section, key, QString::number(width));
                if (height)
                    registry::SaveSetting(app, section, key.left(key.size() - 5) + u"Height"_s,
                                          QString::number(*height));
            }
            file.endGroup();
        }
    }
}

// The stored widths of the settings files as `storeSizes` compares them: file, key and value.
QSet<QString> storedWidthKeys()
{
    QSet<QString> keys;
    const QDir folder(testsupport::settingsFolder());
    for (const QString& name : folder.entryList({u"*.ini"_s}, QDir::Files)) {
        QSettings file(folder.filePath(name), QSettings::IniFormat);
        for (const QString& section : file.childGroups()) {
            file.beginGroup(section);
            for (const QString& key : file.childKeys())
                if (key.endsWith(u"Width"_s, Qt::CaseInsensitive))
                    keys.insert(name + u':' + key + u'=' + file.value(key).toString());
            file.endGroup();
        }
    }
    return keys;
}

class SmallStoredSize : public ::testing::TestWithParam<std::tuple<ProgramWindow, SmallSize>> {
protected:
    void SetUp() override { startWithPerson(); }
};

// Each window that keeps its size, a side of it stored too small, opens at its design size.
TEST_P(SmallStoredSize, OpensAtItsDesignSize)
{
    const auto& [shown, small] = GetParam();
    if (!windowsKeepingTheirSize.contains(QString::fromLatin1(shown.name)))
        GTEST_SKIP() << "keeps no size";
    const QSet<QString> before = storedWidthKeys();
    QWidget& first = openShown(shown);
    if (first.isMaximized() || first.isMinimized()) {
        first.setWindowState(Qt::WindowNoState);
        QApplication::processEvents();
    }
    const QSize design = first.size();
    closeWindow(first);
    storeSizes(before, small.width, small.height);
    ASSERT_NE(storedWidthKeys(), before) << "the closing stored a size";

    QWidget& again = openShown(shown);
    ASSERT_FALSE(again.isMaximized() || again.isMinimized());
    EXPECT_EQ(again.size(), design) << again.width() << " x " << again.height() << " instead of "
                                    << design.width() << " x " << design.height();
    closeWindow(again);
}

INSTANTIATE_TEST_SUITE_P(Program, SmallStoredSize,
                         ::testing::Combine(::testing::ValuesIn(windowtest::programWindows()),
                                            ::testing::ValuesIn(smallSizes)),
                         [](const ::testing::TestParamInfo<std::tuple<ProgramWindow, SmallSize>>& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

} // namespace
