// The data files the tests of a started folder copy (support/services/MadeDataFiles.h): the
// bytes, names and mode of the files a first start makes, each copy a file of its own, and no
// copy into a folder that is not the test's own empty one.

#include "data/DatabaseOpening.h"
#include "platform/files/ProgramFolder.h"
#include "support/FolderImage.h"
#include "support/TestEnvironment.h"
#include "support/services/MadeDataFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace madefiles {

struct stat statOf(const QString& path)
{
    struct stat entry {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &entry), 0) << path.toStdString();
    return entry;
}

// The Data folder of a program folder made by the program's first start, in `folder`.
QString firstStartData(const QString& folder)
{
    const QByteArray own = qgetenv("CORVANE_HOME");
    qputenv("CORVANE_HOME", folder.toUtf8());
    makeMissingDataFiles();
    qputenv("CORVANE_HOME", own);
    return QDir(folder).filePath(QStringLiteral("Data"));
}

QString ownData()
{
    return QDir(testsupport::programFolder()).filePath(QStringLiteral("Data"));
}

} // namespace madefiles

using namespace madefiles;

TEST(MadeDataFiles, ACopyHoldsTheFirstStartsFilesAsNewFilesOfTheirMode)
{
    const QTemporaryDir other;
    const QString made = firstStartData(other.path());
    ASSERT_TRUE(testsupport::copyMadeDataFiles());
    EXPECT_EQ(testsupport::folderListing(ownData()), testsupport::folderListing(made))
        << "the same files with the same bytes";
    for (const QString& name : {QStringLiteral("Personal.mdb"), QStringLiteral("Corvane.mdb")}) {
        const struct stat copy = statOf(QDir(ownData()).filePath(name));
        const struct stat first = statOf(QDir(made).filePath(name));
        EXPECT_EQ(copy.st_mode, first.st_mode) << name.toStdString();
        EXPECT_EQ(copy.st_gid, first.st_gid) << name.toStdString();
        EXPECT_NE(copy.st_ino, first.st_ino) << name.toStdString();
        EXPECT_EQ(copy.st_nlink, 1u) << name.toStdString() << ": no other name shares the file";
    }
    EXPECT_FALSE(dataFilesMissing());
    EXPECT_FALSE(testsupport::copyMadeDataFiles()) << "a folder that holds files is left as it is";
}

TEST(MadeDataFiles, NothingIsCopiedIntoAFolderThatIsNotTheTestsOwnEmptyOne)
{
    const struct {
        const char* what;
        std::function<void()> prepare;
    } cases[] = {
        {"a Data folder holding a file",
         [] {
             QFile stray(QDir(ownData()).filePath(QStringLiteral("net.dat")));
             ASSERT_TRUE(stray.open(QIODevice::WriteOnly));
         }},
        {"a Data folder holding a folder", [] { ASSERT_TRUE(QDir(ownData()).mkdir(QStringLiteral("Backup"))); }},
        {"no Data folder", [] { ASSERT_TRUE(QDir(ownData()).removeRecursively()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(ownData()).removeRecursively();
        QDir().mkpath(ownData());
        c.prepare();
        const auto before = testsupport::folderListing(ownData());
        EXPECT_FALSE(testsupport::copyMadeDataFiles());
        EXPECT_EQ(testsupport::folderListing(ownData()), before);
    }
    // The program's folder elsewhere (another workstation's, a child's): its Data stays empty.
    QDir(ownData()).removeRecursively();
    QDir().mkpath(ownData());
    const QTemporaryDir elsewhere;
    QDir(elsewhere.path()).mkpath(QStringLiteral("Data"));
    const QByteArray own = qgetenv("CORVANE_HOME");
    qputenv("CORVANE_HOME", elsewhere.path().toUtf8());
    EXPECT_FALSE(testsupport::copyMadeDataFiles());
    qputenv("CORVANE_HOME", own);
    EXPECT_TRUE(QDir(elsewhere.path() + QStringLiteral("/Data")).isEmpty());
    EXPECT_TRUE(QDir(ownData()).isEmpty());
}
