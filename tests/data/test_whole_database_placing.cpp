// A database made whole under a temporary name is put in place only while its name is free: a
// file another workstation placed meanwhile stays as it is, and neither the made copy nor its
// journal is left in Data.

#include "data/SchemaBuilder.h"
#include "data/schema/PersonalSchema.h"
#include "platform/files/ProgramFolder.h"
#include "platform/files/TemporaryFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace wholedatabase {

using namespace Qt::StringLiterals;

QStringList temporaryFilesIn(const QString& folder)
{
    QStringList found;
    for (const QFileInfo& entry : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden))
        if (files::isTemporaryFileName(entry.fileName()))
            found << entry.fileName();
    return found;
}

TEST(WholeDatabasePlacing, AFilePlacedMeanwhileStaysAndTheMadeCopyGoes)
{
    const QString data = files::programPath({u"Data"_s});
    QDir().mkpath(data);
    const QString path = QDir(data).filePath(u"Personal.mdb"_s);
    {
        QFile other(path);
        ASSERT_TRUE(other.open(QIODevice::WriteOnly));
        other.write("another workstation's database");
    }
    makeWholeDatabase(path, schema::personalSchema());
    QFile stored(path);
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    EXPECT_EQ(stored.readAll(), QByteArray("another workstation's database"));
    EXPECT_TRUE(temporaryFilesIn(data).isEmpty()) << temporaryFilesIn(data).join(u' ').toStdString();
}

TEST(WholeDatabasePlacing, AFreeNameGetsTheWholeFileAndNoTemporaryFileStays)
{
    const QString data = files::programPath({u"Data"_s});
    QDir().mkpath(data);
    const QString path = QDir(data).filePath(u"Personal.mdb"_s);
    makeWholeDatabase(path, schema::personalSchema());
    EXPECT_GT(QFileInfo(path).size(), 0);
    EXPECT_TRUE(temporaryFilesIn(data).isEmpty()) << temporaryFilesIn(data).join(u' ').toStdString();
}

} // namespace wholedatabase
