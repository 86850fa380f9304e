#include "platform/files/ProgramFolder.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

TEST(ProgramFolder, TheEnvironmentNamesTheFolderAtEveryCall)
{
    EXPECT_EQ(files::programFolder(), QDir::cleanPath(testsupport::programFolder()));
    qputenv("CORVANE_HOME", "/srv/clinic/");
    EXPECT_EQ(files::programFolder(), QStringLiteral("/srv/clinic"));
    qunsetenv("CORVANE_HOME");
    EXPECT_EQ(files::programFolder(), QCoreApplication::applicationDirPath());
}

// Without CORVANE_HOME an installed program, whose folder under /usr cannot be written, keeps
// its program folder in the user's data folder (made at once), and a program in a folder of its
// own keeps it beside itself. A file or a missing folder is no folder to write in either.
TEST(ProgramFolder, AnExecutableFolderThatCannotBeWrittenGivesTheUsersDataFolder)
{
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QString dataHome = scratch.filePath(u"home/.local/share"_s);
    const QByteArray previous = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", dataHome.toUtf8());
    const QString usersFolder = dataHome + u"/Corvane"_s;

    const QString own = scratch.filePath(u"program"_s);
    ASSERT_TRUE(QDir().mkpath(own));
    EXPECT_EQ(files::folderForExecutableIn(own + u"/"_s), own);
    EXPECT_FALSE(QFileInfo::exists(usersFolder));

    EXPECT_EQ(files::folderForExecutableIn(scratch.filePath(u"no such folder"_s)), usersFolder);
    EXPECT_TRUE(QFileInfo(usersFolder).isDir());
    QFile file(scratch.filePath(u"a file"_s));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_EQ(files::folderForExecutableIn(file.fileName()), usersFolder);
    // A folder without write permission; the superuser may write in any folder of a writable
    // file system, so for it the folder is the program's.
    const QString readOnly = scratch.filePath(u"read-only"_s);
    ASSERT_TRUE(QDir().mkpath(readOnly));
    ASSERT_TRUE(QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ExeOwner));
    EXPECT_EQ(files::folderForExecutableIn(readOnly), geteuid() == 0 ? readOnly : usersFolder);
    QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    if (previous.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", previous);
}

TEST(ProgramFolder, PathsAreJoinedWithoutDoubledSeparators)
{
    qputenv("CORVANE_HOME", "/srv/clinic/");
    EXPECT_EQ(files::programPath({QStringLiteral("Data"), QStringLiteral("setting.dat")}),
              QStringLiteral("/srv/clinic/Data/setting.dat"));
    EXPECT_EQ(files::programPath({QStringLiteral("Documents/Diseases")}),
              QStringLiteral("/srv/clinic/Documents/Diseases"));
    EXPECT_EQ(files::programPath({}), QStringLiteral("/srv/clinic"));
    qputenv("CORVANE_HOME", "/");
    EXPECT_EQ(files::programPath({QStringLiteral("Data"), QStringLiteral("net.dat")}),
              QStringLiteral("/Data/net.dat"));
    EXPECT_EQ(files::joinPath(QStringLiteral("/a/b/"), {QStringLiteral("c"), QStringLiteral("d.txt")}),
              QStringLiteral("/a/b/c/d.txt"));
}

TEST(ProgramFolder, PartsJoinAsFolderPathsDo)
{
    const struct {
        QString folder;
        QStringList parts;
        QString joined;
    } cases[] = {
        {u"/a"_s, {u"/etc/x"_s}, u"/etc/x"_s},     // an absolute part starts afresh
        {QString(), {u"a"_s, u"b"_s}, u"a/b"_s},   // no folder: relative to the current one
        {u"/a"_s, {QString(), u"b"_s}, u"/a/b"_s}, // an empty part adds nothing
        {u"/a/b"_s, {u"../c"_s}, u"/a/c"_s},       // the result is cleaned
        {u"/a/./b"_s, {}, u"/a/b"_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(files::joinPath(c.folder, c.parts), c.joined) << c.folder.toStdString();
}

// The folder of an installed program, under /usr or in an install's <prefix>/lib/corvane, is
// never the program folder, though root may write in it: the clinic's data would lie among the
// installed program's files, and go with their removal. The user's data folder is, for every
// user. A folder that only reaches /usr through a link is under /usr too; a folder whose name
// merely begins so is not.
struct UsrCase {
    const char* name;
    QString folder; // "<scratch>" stands for the test's own folder
    bool usersFolder;
};

class ExecutableFolder : public ::testing::TestWithParam<UsrCase> {};

TEST_P(ExecutableFolder, UnderUsrGivesTheUsersDataFolderForEveryUser)
{
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QString dataHome = scratch.filePath(u"home/.local/share"_s);
    const QByteArray previous = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", dataHome.toUtf8());
    const QString usersFolder = dataHome + u"/Corvane"_s;
    ASSERT_TRUE(QFile::link(u"/usr/lib"_s, scratch.filePath(u"linked"_s)));
    ASSERT_TRUE(QDir().mkpath(scratch.filePath(u"usrdata"_s)));
    for (const QString& made :
         {u"opt/corvane/lib/corvane"_s, u"opt/lib/corvane2"_s, u"opt/corvane/lib/Corvane"_s})
        ASSERT_TRUE(QDir().mkpath(scratch.filePath(made)));
    ASSERT_TRUE(
        QFile::link(scratch.filePath(u"opt/corvane/lib/corvane"_s), scratch.filePath(u"installed"_s)));

    QString folder = GetParam().folder;
    folder.replace(u"<scratch>"_s, scratch.path());
    const QString found = files::folderForExecutableIn(folder);
    EXPECT_EQ(found, GetParam().usersFolder ? usersFolder : QDir::cleanPath(folder))
        << "as user " << geteuid();
    EXPECT_FALSE(found.startsWith(u"/usr/"_s));
    EXPECT_FALSE(found.endsWith(u"/lib/corvane"_s));

    if (previous.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", previous);
}

INSTANTIATE_TEST_SUITE_P(
    Folders, ExecutableFolder,
    ::testing::Values(UsrCase{"UsrLib", u"/usr/lib"_s, true},
                      UsrCase{"UsrLibCorvane", u"/usr/lib/corvane"_s, true},
                      UsrCase{"UsrLocalBin", u"/usr/local/bin"_s, true}, UsrCase{"Usr", u"/usr"_s, true},
                      UsrCase{"LinkIntoUsr", u"<scratch>/linked"_s, true},
                      UsrCase{"OwnFolder", u"<scratch>/usrdata"_s, false},
                      // an install under another prefix (cmake --install --prefix /opt/corvane)
                      UsrCase{"OtherPrefix", u"<scratch>/opt/corvane/lib/corvane"_s, true},
                      UsrCase{"LinkIntoOtherPrefix", u"<scratch>/installed"_s, true},
                      UsrCase{"NamedAlike", u"<scratch>/opt/lib/corvane2"_s, false},
                      UsrCase{"NamedInCapitals", u"<scratch>/opt/corvane/lib/Corvane"_s, false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
