// Reads of the settings store keep the files they have read; a change that another process, another
// QSettings or a plain write makes to a file must show at the next read all the same, both for a
// file written a moment ago (whose file times may not move on a change made within the same
// step of the file clock) and for one that has aged.

#include "platform/settings/Registry.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <sys/stat.h>

namespace {

const QString kSection = QStringLiteral("Main");
const QString kKey = QStringLiteral("Language");
const QString kBefore = QStringLiteral("tr");
const QString kAfter = QStringLiteral("en"); // as long as kBefore: the file keeps its size
const QString kMissing = QStringLiteral("missing");

QString iniFile(const QString& app)
{
    return QDir(qEnvironmentVariable("CORVANE_CONFIG")).filePath(app + QStringLiteral(".ini"));
}

// Another workstation of the same user: a second process that saves the setting through the store.
TEST(SettingsWriterProcess, SavesTheSettingNamedByItsEnvironment)
{
    const QString folder = qEnvironmentVariable("CORVANE_SETTINGS_WRITER_FOLDER");
    if (folder.isEmpty())
        GTEST_SKIP() << "runs only as the second process of ChangesMadeElsewhere";
    qputenv("CORVANE_CONFIG", folder.toUtf8());
    registry::SaveSetting(qEnvironmentVariable("CORVANE_SETTINGS_WRITER_APP"), kSection, kKey, kAfter);
}

void saveFromAnotherProcess(const QString& app)
{
    QProcess writer;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("CORVANE_SETTINGS_WRITER_FOLDER"),
                       qEnvironmentVariable("CORVANE_CONFIG"));
    environment.insert(QStringLiteral("CORVANE_SETTINGS_WRITER_APP"), app);
    writer.setProcessEnvironment(environment);
    writer.start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--gtest_filter=SettingsWriterProcess.*")});
    ASSERT_TRUE(writer.waitForFinished(30000));
    ASSERT_EQ(writer.exitCode(), 0) << writer.readAllStandardOutput().toStdString();
}

void saveThroughAnotherQSettings(const QString& app)
{
    QSettings other(iniFile(app), QSettings::IniFormat);
    other.setValue(kSection + QLatin1Char('/') + kKey, kAfter);
    other.sync();
    ASSERT_EQ(other.status(), QSettings::NoError);
}

// Rewrites the file's bytes where they are (same file, same size), as an editor or a script may.
void rewriteInPlace(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    const QByteArray before = (kKey + QLatin1Char('=') + kBefore).toUtf8();
    ASSERT_TRUE(bytes.contains(before)) << bytes.toStdString();
    bytes.replace(before, (kKey + QLatin1Char('=') + kAfter).toUtf8());
    ASSERT_TRUE(file.seek(0));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

void rewriteInPlaceSameSize(const QString& app)
{
    rewriteInPlace(iniFile(app));
}

// The same, with the modification time set back to what it was to the nanosecond (as a copy
// that keeps file times does): only the change time tells.
void rewriteInPlaceKeepingTheModificationTime(const QString& app)
{
    const QByteArray path = QFile::encodeName(iniFile(app));
    struct stat before;
    ASSERT_EQ(::stat(path.constData(), &before), 0);
    rewriteInPlace(iniFile(app));
    const timespec times[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.constData(), times, 0), 0);
}

void removeTheFile(const QString& app)
{
    ASSERT_TRUE(QFile::remove(iniFile(app)));
}

struct Change {
    const char* name;
    void (*make)(const QString& app);
    QString expected; // what the next read gives
};

void PrintTo(const Change& change, std::ostream* out)
{
    *out << change.name;
}

const Change changes[] = {
    {"AnotherProcessSavesThroughTheStore", saveFromAnotherProcess, kAfter},
    {"AnotherQSettingsSaves", saveThroughAnotherQSettings, kAfter},
    {"PlainRewriteOfTheSameSize", rewriteInPlaceSameSize, kAfter},
    {"PlainRewriteKeepingTheModificationTime", rewriteInPlaceKeepingTheModificationTime, kAfter},
    {"FileRemoved", removeTheFile, kMissing},
};

QString appFor(const Change& change)
{
    return QString::fromLatin1(change.name);
}

class ChangesMadeElsewhere : public testing::TestWithParam<std::tuple<Change, bool>> {
public:
    // Every change's file in a folder of the suite, written once and left to age past the
    // step of the file clock, so each test of an aged file starts from one.
    static void SetUpTestSuite()
    {
        agedFolder_ = std::make_unique<QTemporaryDir>();
        const QByteArray previous = qgetenv("CORVANE_CONFIG");
        qputenv("CORVANE_CONFIG", agedFolder_->path().toUtf8());
        for (const Change& change : changes)
            registry::SaveSetting(appFor(change), kSection, kKey, kBefore);
        qputenv("CORVANE_CONFIG", previous);
        QThread::msleep(1500);
    }
    static void TearDownTestSuite() { agedFolder_.reset(); }

protected:
    static std::unique_ptr<QTemporaryDir> agedFolder_;
};

std::unique_ptr<QTemporaryDir> ChangesMadeElsewhere::agedFolder_;

TEST_P(ChangesMadeElsewhere, ShowAtTheNextRead)
{
    const auto& [change, aged] = GetParam();
    const QString app = appFor(change);
    if (aged)
        qputenv("CORVANE_CONFIG", agedFolder_->path().toUtf8());
    else
        registry::SaveSetting(app, kSection, kKey, kBefore);

    // Read twice: the second read is answered from what the first one kept.
    ASSERT_EQ(registry::GetSetting(app, kSection, kKey, kMissing), kBefore);
    ASSERT_EQ(registry::GetSetting(app, kSection, kKey, kMissing), kBefore);

    ASSERT_NO_FATAL_FAILURE(change.make(app));
    EXPECT_EQ(registry::GetSetting(app, kSection, kKey, kMissing), change.expected);
    const auto all = registry::GetAllSettings(app, kSection);
    EXPECT_EQ(all.isEmpty() ? kMissing : all.value(0).second, change.expected);
}

INSTANTIATE_TEST_SUITE_P(Changes, ChangesMadeElsewhere,
                         testing::Combine(testing::ValuesIn(changes), testing::Bool()),
                         [](const testing::TestParamInfo<std::tuple<Change, bool>>& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "_ToAnAgedFile" : "_ToAFileJustWritten");
                         });

// A file that another process creates where none was read before.
TEST(SettingsReads, AFileCreatedAfterAReadOfNoneIsRead)
{
    const QString app = QStringLiteral("Created");
    EXPECT_EQ(registry::GetSetting(app, kSection, kKey, kMissing), kMissing);
    saveFromAnotherProcess(app);
    EXPECT_EQ(registry::GetSetting(app, kSection, kKey, kMissing), kAfter);
}

} // namespace
