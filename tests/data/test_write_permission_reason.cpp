// A file this account may not write is named in the refusal with its owner, group and mode and
// the set-up that lets every account of the clinic write the folder, not as a full disk: in the
// opening of the databases and in every box that tells of a failed write, which all word the
// cause in one place.

#include "data/OpeningFailure.h"
#include "lang/WriteFailureText.h"
#include "lang/dilmetni.h"
#include "platform/files/ProgramFolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <algorithm>
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace writepermission {

using namespace Qt::StringLiterals;

// Looks at the file as another account does: as root, with another real user (which access(2)
// asks about), given back afterwards; as any other account, as itself.
class AsAnotherAccount {
public:
    AsAnotherAccount()
    {
        if (::geteuid() == 0)
            switched_ = ::setreuid(65534, 0) == 0;
    }
    ~AsAnotherAccount()
    {
        if (switched_) {
            EXPECT_EQ(::setreuid(0, 0), 0);
        }
    }

private:
    bool switched_ = false;
};

TEST(WritePermissionReason, NamesTheFileItsOwnerGroupAndModeAndTheSetUpForSeveralAccounts)
{
    const QString data = files::programPath({u"Data"_s});
    QDir().mkpath(data);
    const QString path = QDir(data).filePath(u"Personal.mdb"_s);
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
    }
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0444), 0);
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0);
    const passwd* owner = ::getpwuid(info.st_uid);
    const group* named = ::getgrgid(info.st_gid);
    OpeningFailure failure;
    failure.file = path;
    failure.reason = OpeningFailure::Reason::NotWritable;
    QString reason;
    {
        const AsAnotherAccount other;
        reason = openingFailureReason(failure);
    }
    EXPECT_TRUE(reason.contains(dilmetni(u"msgyazmaizniyok"_s).section(u'%', 0, 0))) << reason.toStdString();
    EXPECT_TRUE(reason.contains(QDir::toNativeSeparators(path)));
    EXPECT_TRUE(
        reason.contains(owner ? QString::fromLocal8Bit(owner->pw_name) : QString::number(info.st_uid)));
    EXPECT_TRUE(
        reason.contains(named ? QString::fromLocal8Bit(named->gr_name) : QString::number(info.st_gid)));
    EXPECT_TRUE(reason.contains(u"0444"_s)) << reason.toStdString();
    EXPECT_TRUE(reason.contains(u"chmod -R g+rwX"_s)) << reason.toStdString();
    EXPECT_FALSE(reason.contains(dilmetni(u"msgdosyayazilamiyor"_s))) << reason.toStdString();
    // A file it may write that failed all the same (a full disk) keeps the general words.
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0644), 0);
    EXPECT_TRUE(openingFailureReason(failure).contains(dilmetni(u"msgdosyayazilamiyor"_s)));
}

// The name of `path`'s owner and group as the system gives them, its numbers where it gives none.
QStringList ownerAndGroupOf(const QString& path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return {};
    const passwd* owner = ::getpwuid(info.st_uid);
    const group* named = ::getgrgid(info.st_gid);
    return {owner ? QString::fromLocal8Bit(owner->pw_name) : QString::number(info.st_uid),
            named ? QString::fromLocal8Bit(named->gr_name) : QString::number(info.st_gid)};
}

struct WriteCase {
    const char* name;
    const char* generalKey;
    mode_t fileMode; // 0: no file (a new one is made in the folder)
    mode_t folderMode;
    const char* named; // "file", "folder" or "" (the general words)
};

class WriteFailureReason : public ::testing::TestWithParam<WriteCase> {};

TEST_P(WriteFailureReason, NamesWhatThisAccountMayNotWriteElseKeepsThePlacesOwnWords)
{
    const WriteCase& row = GetParam();
    // The test's program folder is its own account's alone; the other account reaches into it.
    ASSERT_EQ(::chmod(QFile::encodeName(files::programFolder()).constData(), 0755), 0);
    const QString folder = files::programPath({u"Documents"_s});
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = QDir(folder).filePath(u"rapor.rtf"_s);
    if (row.fileMode != 0) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
        file.close();
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), row.fileMode), 0);
    }
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), row.folderMode), 0);
    QString reason;
    {
        const AsAnotherAccount other;
        reason = writeFailureReason(path, QString::fromLatin1(row.generalKey));
    }
    ::chmod(QFile::encodeName(folder).constData(), 0755);
    const QString named = QLatin1String(row.named) == QLatin1String("file")     ? path
                          : QLatin1String(row.named) == QLatin1String("folder") ? folder
                                                                                : QString();
    if (named.isEmpty()) {
        EXPECT_EQ(reason.toStdString(), dilmetni(QString::fromLatin1(row.generalKey)).toStdString());
        return;
    }
    const mode_t mode = named == path ? row.fileMode : row.folderMode;
    const QStringList ownership = ownerAndGroupOf(named);
    ASSERT_EQ(ownership.size(), 2);
    EXPECT_EQ(reason.toStdString(), dilmetni(u"msgyazmaizniyok"_s)
                                        .arg(QDir::toNativeSeparators(named), ownership[0], ownership[1],
                                             u"%1"_s.arg(mode, 4, 8, QLatin1Char('0')))
                                        .toStdString());
    EXPECT_FALSE(reason.contains(dilmetni(QString::fromLatin1(row.generalKey))));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WriteFailureReason,
    ::testing::Values(
        WriteCase{"ADocumentReadOnly", "msgdosyayazilamiyor", 0444, 0755, "file"},
        WriteCase{"APictureReadOnly", "msgresimyazilamadi", 0444, 0755, "file"},
        WriteCase{"ASettingsFileReadOnly", "msgayaryazilamadi", 0400, 0755, "file"},
        WriteCase{"ANewFileInAFolderOfAnotherAccount", "msgdosyayazilamiyor", 0, 0555, "folder"},
        WriteCase{"AWritableFileInAFolderOfAnotherAccount", "msgdosyayazilamiyor", 0666, 0555, "folder"},
        WriteCase{"AFileAndFolderTheAccountMayWrite", "msgdosyayazilamiyor", 0666, 0777, ""},
        WriteCase{"APictureTheAccountMayWrite", "msgresimyazilamadi", 0666, 0777, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Every box of the program that tells of a failed write takes its cause from the one wording:
// the general words of a failed write appear in the sources only as the words it falls back to,
// and the permission's words nowhere else.
TEST(WriteFailureReason, EveryBoxThatTellsOfAFailedWriteWordsItsCauseInOnePlace)
{
    const QDir sources(QStringLiteral(QT_TESTCASE_SOURCEDIR "/../../src"));
    ASSERT_TRUE(sources.exists(u"lang/WriteFailureText.cpp"_s));
    const QStringList generalKeys = {u"\"msgdosyayazilamiyor\""_s, u"\"msgresimyazilamadi\""_s,
                                     u"\"msgayaryazilamadi\""_s};
    const QStringList ownWords = {u"lang/WriteFailureText.cpp"_s, u"lang/TextTableEnglish.cpp"_s,
                                  u"lang/TextTableTurkish.cpp"_s};
    QStringList apart;
    int worded = 0;
    QDirIterator walk(sources.path(), {u"*.cpp"_s, u"*.h"_s}, QDir::Files, QDirIterator::Subdirectories);
    while (walk.hasNext()) {
        const QString path = walk.next();
        const QString relative = sources.relativeFilePath(path);
        if (ownWords.contains(relative))
            continue;
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
        for (int i = 0; i < lines.size(); ++i) {
            const QString& line = lines[i];
            if (line.contains(u"writeFailureReason("_s))
                ++worded;
            const bool general =
                std::ranges::any_of(generalKeys, [&](const QString& key) { return line.contains(key); });
            if ((general && !line.contains(u"writeFailureReason("_s)) ||
                line.contains(u"\"msgyazmaizniyok\""_s) ||
                (line.contains(u"fileAccessOf("_s) && !relative.startsWith(u"platform/files/"_s)))
                apart << u"%1:%2: %3"_s.arg(relative).arg(i + 1).arg(line.trimmed());
        }
    }
    EXPECT_TRUE(apart.isEmpty()) << apart.join(u'\n').toStdString();
    // The editor, the radiology sample, the message files, the signature font, the backup, the
    // painted picture, the settings file and the opening of the databases.
    EXPECT_GE(worded, 8);
}

} // namespace writepermission
