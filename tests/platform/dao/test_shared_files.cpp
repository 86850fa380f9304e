// The database files SQLite makes in a folder a group shares (the file, its journal, a
// compacted copy) are the group's to write, though SQLite asks for 0644 and the umask is 022;
// a compacted file renamed over the working one takes its group and mode.

#include "DaoTestSupport.h"
#include "platform/dao/Maintenance.h"
#include "platform/dao/Transaction.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct stat statusOf(const QString& path)
{
    struct stat status {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0) << path.toStdString();
    return status;
}

class SharedDatabaseFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        previousMask_ = ::umask(022);
        group_ = ::geteuid() == 0 ? gid_t(61000) : ::getegid();
        folder_ = daotest::databasePath(QStringLiteral("clinic"));
        ASSERT_TRUE(QDir().mkpath(folder_));
        ASSERT_EQ(::chown(QFile::encodeName(folder_).constData(), uid_t(-1), group_), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(folder_).constData(), 02775), 0);
    }
    void TearDown() override { ::umask(previousMask_); }

    QString file(const QString& name) const { return QDir(folder_).filePath(name); }
    void expectTheGroups(const QString& path) const
    {
        const struct stat status = statusOf(path);
        EXPECT_EQ(status.st_gid, group_) << path.toStdString();
        EXPECT_EQ(status.st_mode & 0660, mode_t(0660)) << path.toStdString();
    }

    mode_t previousMask_ = 022;
    gid_t group_ = 0;
    QString folder_;
};

TEST_F(SharedDatabaseFiles, TheDatabaseItsJournalAndItsCompactedCopyAreTheGroups)
{
    const QString path = file(QStringLiteral("Corvane.mdb"));
    {
        dao::Database db = dao::CreateDatabase(path, QStringLiteral(";LANGID=0x0409;CP=1252;COUNTRY=0"));
        db.AppendTableDef(daotest::keyedTextTable(QStringLiteral("Doctors")));
        dao::Transaction writing(db);
        db.Execute(QStringLiteral("INSERT INTO Doctors (Name) VALUES (?)"), {QStringLiteral("Dr. Kaya")});
        // The journal of the open write, which another account's start would play back.
        expectTheGroups(path + QStringLiteral("-journal"));
        writing.Commit();
        db.Close();
    }
    expectTheGroups(path);

    const QString compacted = file(QStringLiteral("NewFile.mdb"));
    dao::CompactDatabase(path, compacted);
    expectTheGroups(compacted);

    // The working file's mode as an administrator set it is kept by its replacement.
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0660), 0);
    dao::ReplaceDatabaseFile(compacted, path);
    EXPECT_EQ(statusOf(path).st_mode & 07777, mode_t(0660));
    EXPECT_EQ(statusOf(path).st_gid, group_);
    EXPECT_FALSE(QFileInfo::exists(compacted));
}

} // namespace
