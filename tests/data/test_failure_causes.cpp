// Each failure whose cause the program can tell, made for real on the disk, and how the user is
// told of it: a folder, a named pipe, a link to nothing, a file of other data, a damaged
// database, a change cut short by a killed writer. Every one has its own sentence, in Turkish
// and in English, naming the file and no engine number, whichever way the file is opened.

#include "DataTestSupport.h"
#include "lang/EngineErrorTexts.h"
#include "lang/FailureCauseTexts.h"
#include "lang/dilmetni.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/Database.h"
#include "platform/files/ProgramFolder.h"
#include "platform/settings/Registry.h"
#include "support/data/DataFiles.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <functional>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace Qt::StringLiterals;
using datatest::str;

// A database of this program with one table of rows.
void makeDatabase(const QString& path)
{
    dao::Database base = dao::CreateDatabase(path, dao::CollatingOrder::General);
    base.Execute(u"CREATE TABLE Kayit (Ad TEXT)"_s);
    for (int i = 0; i < 50; ++i)
        base.Execute(u"INSERT INTO Kayit (Ad) VALUES (?)"_s, {QString(500, QChar(u'a' + i % 26))});
    base.Close();
}

// A writer killed in the middle of a change it had begun writing into the file: a child
// process changes many rows with a cache of one page, so the change reaches the file and its
// journal is made whole, and ends without committing or rolling back.
void leaveAChangeCutShort(const QString& path)
{
    makeDatabase(path);
    const pid_t child = ::fork();
    if (child == 0) {
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
            ::_exit(2);
        sqlite3_exec(db, "PRAGMA cache_size=1; BEGIN; UPDATE Kayit SET Ad = Ad || Ad;", nullptr, nullptr, nullptr);
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_TRUE(QFile::exists(path + u"-journal"_s)) << "the killed writer left its journal";
}

struct MadeCause {
    const char* name;
    FailureCause cause;
    std::function<void(const QString& path)> make;
    bool readWriteFails; // opened to write, the file fails too (a change cut short is undone then)
};

const MadeCause madeCauses[] = {
    {"Folder", FailureCause::FolderInPlace, [](const QString& path) { ASSERT_TRUE(QDir().mkpath(path)); }, true},
    {"NamedPipe", FailureCause::DeviceInPlace,
     [](const QString& path) { ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0); }, true},
    {"DanglingLink", FailureCause::DanglingLink,
     [](const QString& path) { ASSERT_TRUE(QFile::link(path + u".moved"_s, path)); }, true},
    {"OtherData", FailureCause::ForeignFile,
     [](const QString& path) {
         QFile file(path);
         ASSERT_TRUE(file.open(QIODevice::WriteOnly));
         file.write(QByteArray("This is a letter, not a database.\r\n").repeated(200));
     },
     true},
    {"DamagedPages", FailureCause::DamagedFile,
     [](const QString& path) {
         // The file's header whole, the catalogue on its first page overwritten.
         makeDatabase(path);
         QFile file(path);
         ASSERT_TRUE(file.open(QIODevice::ReadWrite));
         ASSERT_TRUE(file.seek(100));
         ASSERT_EQ(file.write(QByteArray(2000, '\x5a')), 2000);
     },
     true},
    {"ChangeCutShort", FailureCause::HotJournal, leaveAChangeCutShort, false},
};

// What the user is told when opening `path` fails; empty when it opened.
QString toldOnOpening(const std::function<void()>& open)
{
    try {
        open();
    } catch (const dao::DaoError&) {
        return shownErrorText(std::current_exception());
    }
    return QString();
}

void useLanguage(const QString& language)
{
    registry::SaveSetting(u"Corvane"_s, u"Main"_s, u"Language"_s, language);
}

} // namespace

TEST(FailureCauses, EachCauseMadeOnTheDiskIsToldInItsOwnSentence)
{
    for (const QString& language : {u"tr"_s, u"en"_s}) {
        useLanguage(language);
        QSet<QString> sentences;
        for (const MadeCause& made : madeCauses) {
            SCOPED_TRACE(std::string(made.name) + " " + language.toStdString());
            // A source another installation left, outside this program's folder.
            const QString folder = QDir(QDir::tempPath()).filePath(u"causes-%1-%2"_s.arg(language, QString::fromLatin1(made.name)));
            QDir(folder).removeRecursively();
            ASSERT_TRUE(QDir().mkpath(folder));
            const QString path = QDir(folder).filePath(u"Personal.mdb"_s);
            made.make(path);
            if (testing::Test::HasFatalFailure())
                return;
            const QString sentence = failureCauseSentence(made.cause, QDir::toNativeSeparators(path));
            ASSERT_FALSE(sentence.isEmpty());
            EXPECT_TRUE(sentence.contains(QDir::toNativeSeparators(path))) << str(sentence);
            EXPECT_FALSE(sentence.contains(u"%"_s)) << str(sentence);
            sentences.insert(sentence.section(QDir::toNativeSeparators(path), 1));

            // Damage shows only to the engine reading the pages; every other cause shows on the disk.
            if (made.cause != FailureCause::DamagedFile) {
                EXPECT_EQ(knownFailureCause(path), made.cause);
            }
            const QString readOnly = toldOnOpening([&] { dao::OpenDatabaseReadOnly(path).Close(); });
            EXPECT_EQ(readOnly, sentence) << str(readOnly);
            if (made.readWriteFails) {
                const QString readWrite = toldOnOpening([&] { dao::OpenDatabase(path).Close(); });
                EXPECT_EQ(readWrite, sentence) << str(readWrite);
            } else {
                // Opened to write, the change cut short is undone and the file opens whole.
                EXPECT_EQ(toldOnOpening([&] { dao::OpenDatabase(path).Close(); }), QString());
                EXPECT_FALSE(knownFailureCause(path).has_value());
            }
            // No engine number stands before the words.
            EXPECT_FALSE(QRegularExpression(u"^\\d{4}:"_s).match(readOnly).hasMatch()) << str(readOnly);
            QDir(folder).removeRecursively();
        }
        EXPECT_EQ(sentences.size(), int(std::size(madeCauses))) << "each cause has its own sentence";
    }
}

// The table holds every cause once, each with a text of its own in both languages.
TEST(FailureCauses, EveryCauseHasOneRowWithTurkishAndEnglishWords)
{
    QSet<int> causes;
    for (const FailureCauseText& row : failureCauseTexts()) {
        EXPECT_FALSE(causes.contains(int(row.cause))) << row.key;
        causes.insert(int(row.cause));
        useLanguage(u"tr"_s);
        const QString turkish = dilmetni(QString::fromLatin1(row.key));
        useLanguage(u"en"_s);
        const QString english = dilmetni(QString::fromLatin1(row.key));
        EXPECT_NE(turkish, QString::fromLatin1(row.key)) << row.key;
        EXPECT_NE(english, QString::fromLatin1(row.key)) << row.key;
        EXPECT_NE(turkish, english) << row.key;
    }
    EXPECT_EQ(causes.size(), int(FailureCause::ChangedWhileRead) + 1);
}

// A failure whose cause the program cannot tell keeps the engine's number and words.
TEST(FailureCauses, AFailureOfNoKnownCauseKeepsTheEnginesWords)
{
    useLanguage(u"en"_s);
    const QString path = files::programPath({u"Data"_s, u"Corvane.mdb"_s});
    const QString told = toldOnOpening([&] { dao::OpenDatabase(path).Close(); });
    EXPECT_TRUE(told.startsWith(u"3024: "_s)) << str(told);
    EXPECT_FALSE(knownFailureCause(path).has_value());
}
