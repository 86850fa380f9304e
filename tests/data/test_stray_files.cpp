// What saves cut short by a sudden stop leave behind, and what must stay.

#include "DataTestSupport.h"
#include "data/StrayFiles.h"
#include "platform/files/ProgramFolder.h"
#include "platform/files/TemporaryFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Creates a one-byte file under the program folder. A failed open marks the test as failed but
// returns from this helper alone, so the calling test runs on.
void put(const QStringList& parts)
{
    const QString path = files::programPath(parts);
    // Opening a file for writing does not create missing folders, so the parents are made first.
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

// A temporary copy's name as the program's writers give it, beside the file `name`.
QString temporaryCopyOf(const QString& name)
{
    // The name comes from the function that the writers use, so the test follows a change of the
    // pattern. The folder part is cut off because the callers put the name into folders of their
    // own choice.
    return QFileInfo(files::temporaryPathBeside(name)).fileName();
}

TEST(StrayFiles, TheLeftoversOfSavesCutShortAreRemovedAndEverythingElseStays)
{
    // Covers temporary copies directly in a folder and up to two folders below it, an upper-case
    // extension and non-ASCII names, then the fixed names in Data. The folder matters as much as
    // the name: NewFile.mdb is a leftover in Data but stays in Image.
    const QList<QStringList> stray{
        {documents, temporaryCopyOf(QStringLiteral("rapor.rtf"))},
        {documents, QStringLiteral("Diseases"), temporaryCopyOf(QStringLiteral("Grip.rtf"))},
        {documents, QStringLiteral("Simples"), temporaryCopyOf(QStringLiteral("Örnek.RTF"))},
        {documents, QStringLiteral("Hastalar"), QStringLiteral("2024"), temporaryCopyOf(QStringLiteral("Ali.rtf"))},
        {QStringLiteral("Image"), temporaryCopyOf(QStringLiteral("röntgen.bmp"))},
        {QStringLiteral("Image"), QStringLiteral("Ali"), temporaryCopyOf(QStringLiteral("el.bmp"))},
        {data, temporaryCopyOf(QStringLiteral("Baslik.rtf"))},
        {data, temporaryCopyOf(QStringLiteral("PersonChange.pending"))},
        {data, QStringLiteral("Baslik.rtf.new")},
        {data, QStringLiteral("Baslik.bmp.new")},
        {data, QStringLiteral("Baslik.ico.new")},
        {data, QStringLiteral("NewFile.mdb")},
        {data, QStringLiteral("NewFile.mdb-journal")},
        {data, QStringLiteral("message.tmp")},
        {data, QStringLiteral("Corvane.mdb.merging")},
        {data, QStringLiteral("Personal.mdb.merging-journal")},
    };
    // The user's own files, whatever they are named, and the program's files.
    const QList<QStringList> kept{
        {documents, QStringLiteral("rapor.rtf")},
        {documents, QStringLiteral("rapor.rtf.backup")},
        {documents, QStringLiteral("Diseases"), QStringLiteral("Hasta.rtf.yedek1")},
        {documents, QStringLiteral("Simples"), QStringLiteral("Hasta.rtf.eskisi")},
        {documents, QStringLiteral("tani.rtf.kopya1")},
        {documents, QStringLiteral("rapor.rtf.AbC123")},
        {documents, QStringLiteral("notlar.txt.corvane-temp-a1B2c3")}, // no leading dot
        {documents, QStringLiteral(".rapor.rtf.corvane-temp-a1B2")},    // not six letters
        {documents, QStringLiteral("Hastalar"), QStringLiteral("Ali.rtf.kopya2")},
        {QStringLiteral("Image"), QStringLiteral("röntgen.bmp.yedek1")},
        {QStringLiteral("Image"), QStringLiteral("NewFile.mdb")},
        {data, QStringLiteral("message.dat")},
        {data, QStringLiteral("Corvane.mdb")},
        {data, QStringLiteral("Baslik.rtf")},
        {data, QStringLiteral("Corvane.mdb.merging.old")},
    };
    // Both lists are on disk before the single removal, so a leftover lies right beside the file
    // it belongs to, such as rapor.rtf and its temporary copy.
    for (const QStringList& file : stray + kept)
        put(file);

    // The return value is the number of files removed, here 16. A higher number would show that
    // something outside the stray list was deleted as well.
    EXPECT_EQ(removeStrayFiles(), int(stray.size()));
    // The count alone does not tell which files went, so both lists are checked by name.
    for (const QStringList& file : stray)
        EXPECT_FALSE(exists(file)) << file.join(u'/').toStdString();
    for (const QStringList& file : kept)
        EXPECT_TRUE(exists(file)) << file.join(u'/').toStdString();
}

// Every writer of a whole file goes through a temporary copy that carries the mark, and leaves
// none behind once the file is in place.
TEST(StrayFiles, AFileWrittenWholeLeavesNoTemporaryCopy)
{
    const QString path = files::programPath({documents, QStringLiteral("rapor.rtf")});
    QDir().mkpath(QFileInfo(path).absolutePath());
    // The naming and the recognising of temporary copies must agree; a name that
    // isTemporaryFileName did not know could not be told from a user's file.
    EXPECT_TRUE(files::isTemporaryFileName(QFileInfo(files::temporaryPathBeside(path)).fileName()));
    QString error;
    ASSERT_TRUE(files::writeWholeFile(path, "{\\rtf1 yeni}", &error)) << error.toStdString();
    // The first write creates the file and this one replaces it, so both ways of putting a file in
    // place are run before the folder is listed.
    ASSERT_TRUE(files::writeWholeFile(path, "{\\rtf1 yeniden}", &error)) << error.toStdString();
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), QByteArray("{\\rtf1 yeniden}"));
    // On Unix a name with a leading dot is hidden and would be missing from the list without
    // QDir::Hidden, so a temporary copy left behind would go unnoticed.
    EXPECT_EQ(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files | QDir::Hidden), QStringList{u"rapor.rtf"_s});
}

// A switch of files cut short still needs the merge's copies: the opening puts them in place.
TEST(StrayFiles, AMergesCopiesStayWhileASwitchIsRecorded)
{
    // The file holds just the "x" from put(), so its presence is enough to keep the copies,
    // whatever it records.
    put({data, QStringLiteral("FileSwitch.pending")});
    put({data, QStringLiteral("Corvane.mdb.merging")});
    put({data, QStringLiteral("Personal.mdb.merging")});
    put({data, QStringLiteral("message.tmp")});
    // The one file removed is message.tmp: a recorded switch protects the merge's copies but does
    // not stop the rest of the removal. Without the record, Corvane.mdb.merging is a leftover, as
    // the first test shows.
    EXPECT_EQ(removeStrayFiles(), 1);
    EXPECT_TRUE(exists({data, QStringLiteral("Corvane.mdb.merging")}));
    EXPECT_TRUE(exists({data, QStringLiteral("Personal.mdb.merging")}));
    // The record has to outlive the removal too, or the next call would no longer know that the
    // copies are needed.
    EXPECT_TRUE(exists({data, QStringLiteral("FileSwitch.pending")}));
}
