// What saves cut short by a sudden stop leave behind, and what must stay.

#include "DataTestSupport.h"
#include "data/StrayFiles.h"
#include "platform/files/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

void put(const QStringList& parts)
{
    const QString path = files::programPath(parts);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x");
}

bool exists(const QStringList& parts)
{
    return QFileInfo::exists(files::programPath(parts));
}

const QString documents = QStringLiteral("Documents");
const QString data = QStringLiteral("Data");

} // namespace

TEST(StrayFiles, TheLeftoversOfSavesCutShortAreRemovedAndEverythingElseStays)
{
    const QList<QStringList> stray{
        {documents, QStringLiteral("rapor.rtf.AbC123")},
        {documents, QStringLiteral("Diseases"), QStringLiteral("Grip.rtf.q1W2e3")},
        {documents, QStringLiteral("Simples"), QStringLiteral("Örnek.RTF.zzzzzz")},
        {data, QStringLiteral("Baslik.rtf.9xY8zW")},
        {data, QStringLiteral("PersonChange.pending.aaaaaa")},
        {data, QStringLiteral("message.tmp")},
        {data, QStringLiteral("Corvane.mdb.merging")},
        {data, QStringLiteral("Personal.mdb.merging-journal")},
    };
    const QList<QStringList> kept{
        {documents, QStringLiteral("rapor.rtf")},
        {documents, QStringLiteral("notes.txt.AbC123")}, // not a kind written through a copy
        {documents, QStringLiteral("rapor.rtf.AbC12")},  // not a copy's name
        {documents, QStringLiteral("rapor.rtf.backup1")},
        {data, QStringLiteral("message.dat")},
        {data, QStringLiteral("Corvane.mdb")},
        {data, QStringLiteral("Corvane.mdb.merging.old")},
    };
    for (const QStringList& file : stray + kept)
        put(file);

    EXPECT_EQ(removeStrayFiles(), int(stray.size()));
    for (const QStringList& file : stray)
        EXPECT_FALSE(exists(file)) << file.join(u'/').toStdString();
    for (const QStringList& file : kept)
        EXPECT_TRUE(exists(file)) << file.join(u'/').toStdString();
}

// A switch of files cut short still needs the merge's copies: the opening puts them in place.
TEST(StrayFiles, AMergesCopiesStayWhileASwitchIsRecorded)
{
    put({data, QStringLiteral("FileSwitch.pending")});
    put({data, QStringLiteral("Corvane.mdb.merging")});
    put({data, QStringLiteral("Personal.mdb.merging")});
    put({data, QStringLiteral("message.tmp")});
    EXPECT_EQ(removeStrayFiles(), 1);
    EXPECT_TRUE(exists({data, QStringLiteral("Corvane.mdb.merging")}));
    EXPECT_TRUE(exists({data, QStringLiteral("Personal.mdb.merging")}));
    EXPECT_TRUE(exists({data, QStringLiteral("FileSwitch.pending")}));
}
