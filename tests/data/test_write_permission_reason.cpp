// A file this account may not write is named in the refusal with its owner, group and mode and
// the set-up that lets every account of the clinic write the folder, not as a full disk.

#include "data/OpeningFailure.h"
#include "lang/dilmetni.h"
#include "platform/files/ProgramFolder.h"

#include <QDir>
#include <QFile>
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

} // namespace writepermission
