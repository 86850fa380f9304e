// Files made in a folder a group shares are the group's, whatever the umask; a replacement
// takes the replaced file's group and mode; a folder that is not shared keeps what the umask
// gives. As root the folders are given a group of their own (a numeric one no account needs);
// anyone else gives them its own group.

#include "platform/files/RecordFile.h"
#include "platform/files/SharedFolder.h"
#include "platform/files/TemporaryFiles.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr gid_t rootsClinicGroup = 61000;

struct stat statusOf(const QString& path)
{
    struct stat status {};
    EXPECT_EQ(::lstat(QFile::encodeName(path).constData(), &status), 0) << path.toStdString();
    return status;
}

mode_t modeOf(const QString& path)
{
    return statusOf(path).st_mode & 07777;
}

class SharedFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        previousMask_ = ::umask(022);
        group_ = ::geteuid() == 0 ? rootsClinicGroup : ::getegid();
        shared_ = folder(QStringLiteral("shared"), 02775, group_);
        private_ = folder(QStringLiteral("private"), 0755, ::getegid());
        everyones_ = folder(QStringLiteral("everyones"), 01777, ::getegid());
    }
    void TearDown() override { ::umask(previousMask_); }

    static QString folder(const QString& name, mode_t mode, gid_t group)
    {
        const QString path = QDir(testsupport::programFolder()).filePath(name);
        EXPECT_TRUE(QDir().mkpath(path));
        EXPECT_EQ(::chown(QFile::encodeName(path).constData(), uid_t(-1), group), 0);
        EXPECT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
        return path;
    }

    static QString made(const QString& folder, const QString& name)
    {
        const QString path = QDir(folder).filePath(name);
        const int fd = files::openSharing(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        EXPECT_GE(fd, 0);
        ::close(fd);
        return path;
    }

    mode_t previousMask_ = 022;
    gid_t group_ = 0;
    QString shared_, private_, everyones_;
};

TEST_F(SharedFolder, ANewFileTakesTheFoldersGroupAndItsWriteWhateverTheUmaskAndTheModeAskedFor)
{
    for (const mode_t mask : {mode_t(022), mode_t(002), mode_t(077)}) {
        ::umask(mask);
        const QString path = made(shared_, QStringLiteral("new-%1").arg(mask, 0, 8));
        EXPECT_EQ(statusOf(path).st_gid, group_) << "umask " << std::oct << mask;
        EXPECT_EQ(modeOf(path) & 0660, mode_t(0660)) << "umask " << std::oct << mask;
    }
}

// A document or the letterhead is written whole through a temporary file and renamed into place:
// new, it is the folder's group's to read and write; written over, it keeps the replaced file's
// mode; whatever the umask.
TEST_F(SharedFolder, AWholeFileWrittenKeepsTheSharedFoldersRuleWhateverTheUmask)
{
    for (const mode_t mask : {mode_t(022), mode_t(002), mode_t(077)}) {
        ::umask(mask);
        const QString path = QDir(shared_).filePath(QStringLiteral("rapor-%1.rtf").arg(mask, 0, 8));
        ASSERT_TRUE(files::writeWholeFile(path, "{\\rtf1 yeni}"));
        EXPECT_EQ(statusOf(path).st_gid, group_) << "umask " << std::oct << mask;
        EXPECT_EQ(modeOf(path) & 0660, mode_t(0660)) << "umask " << std::oct << mask;
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0664), 0);
        ASSERT_TRUE(files::writeWholeFile(path, "{\\rtf1 ikinci}"));
        EXPECT_EQ(modeOf(path), mode_t(0664)) << "umask " << std::oct << mask;
    }
}

TEST_F(SharedFolder, AFileThatWasThereIsOpenedAsItIs)
{
    const QString path = QDir(shared_).filePath(QStringLiteral("kept"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0600), 0);
    made(shared_, QStringLiteral("kept"));
    EXPECT_EQ(modeOf(path), mode_t(0600));
}

TEST_F(SharedFolder, FoldersOfOneAccountOrOfEveryoneKeepWhatTheUmaskGives)
{
    EXPECT_EQ(modeOf(made(private_, QStringLiteral("new"))), mode_t(0644));
    EXPECT_EQ(modeOf(made(everyones_, QStringLiteral("new"))), mode_t(0644));
}

TEST_F(SharedFolder, AReplacementTakesTheReplacedFilesGroupAndMode)
{
    // An administrator's choice for one file (no one else's read) stays after its replacement,
    // and the group's write is there as the shared folder gives it.
    const QString target = made(shared_, QStringLiteral("Corvane.mdb"));
    ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), 0640), 0);
    QFile replacement(QDir(shared_).filePath(QStringLiteral("NewFile.mdb")));
    ASSERT_TRUE(replacement.open(QIODevice::WriteOnly));
    files::shareAs(replacement.handle(), target);
    replacement.close();
    EXPECT_EQ(modeOf(replacement.fileName()), mode_t(0660));
    EXPECT_EQ(statusOf(replacement.fileName()).st_gid, group_);

    // In a folder not shared, the replaced file's mode exactly.
    const QString own = made(private_, QStringLiteral("message.dat"));
    ASSERT_EQ(::chmod(QFile::encodeName(own).constData(), 0604), 0);
    const QString temporary = made(private_, QStringLiteral("message.tmp"));
    files::replaceFile(temporary, own);
    EXPECT_EQ(modeOf(own), mode_t(0604));
}

TEST_F(SharedFolder, MadeFoldersAreTheGroupsToEnterAndWriteAndKeepTheirFilesInIt)
{
    const QString deep = QDir(shared_).filePath(QStringLiteral("Documents/Diseases/Notes"));
    ASSERT_TRUE(files::makeSharedFolder(deep));
    for (const QString& path : {QDir(shared_).filePath(QStringLiteral("Documents")),
                                QDir(shared_).filePath(QStringLiteral("Documents/Diseases")), deep}) {
        EXPECT_EQ(modeOf(path) & 02070, mode_t(02070)) << path.toStdString();
        EXPECT_EQ(statusOf(path).st_gid, group_) << path.toStdString();
    }
    EXPECT_TRUE(files::makeSharedFolder(deep)) << "a folder that is there";
    EXPECT_EQ(modeOf(made(deep, QStringLiteral("rapor.rtf"))) & 0660, mode_t(0660));
}

TEST_F(SharedFolder, RecordFilesAreMadeShared)
{
    files::RecordFile file;
    file.open(QDir(shared_).filePath(QStringLiteral("setting.dat")), 320);
    file.close();
    EXPECT_EQ(modeOf(QDir(shared_).filePath(QStringLiteral("setting.dat"))) & 0660, mode_t(0660));
}

} // namespace
