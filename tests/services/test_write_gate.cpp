// Once this workstation's slot watch has found another workstation running beyond its locks,
// every write into the shared folder is refused with the same words and leaves the stored files
// as they were: the databases, the record files (setting.dat, net.dat), the message files and the
// address list, documents and the letterhead (whole files), files put in place or replaced. And
// every writer the program's sources hold goes through that gate: a new one that does not is
// found by its call.

#include "core/ProgramVariables.h"
#include "data/MessageFiles.h"
#include "data/SettingFile.h"
#include "lang/dilmetni.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/Database.h"
#include "platform/files/FileError.h"
#include "platform/files/ProgramFolder.h"
#include "platform/files/RecordFile.h"
#include "platform/files/TemporaryFiles.h"
#include "platform/files/WriteGate.h"
#include "services/SlotWatch.h"
#include "services/WorkstationSlots.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <atomic>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <thread>

namespace writegate {

using namespace Qt::StringLiterals;

QString gatedDataPath(const QString& name)
{
    return files::programPath({u"Data"_s, name});
}

// Another workstation whose locks this one does not see: it moves the count of slot 2, taken,
// every 200 ms, without any lock.
void beatUnseen(std::stop_token stop)
{
    for (qint16 count = 700; !stop.stop_requested(); ++count) {
        QFile file(gatedDataPath(u"net.dat"_s));
        if (file.open(QIODevice::ReadWrite)) {
            if (file.size() < 2 * 128) {
                file.seek(128);
                file.write(QByteArray(128, '\0'));
            }
            file.seek(128 + 40);
            file.write(QByteArray("\x01\x00", 2));
            file.seek(128 + 46);
            files::RecordBuffer bytes(2);
            bytes.setInt16(0, count);
            file.write(bytes.bytes());
        }
        file.close();
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
}

// Every file of the folder and the folders under it with its bytes, the slot file left out (the
// watch's own count goes on moving there, to show the others this workstation runs).
QMap<QString, QByteArray> storedFiles(const QString& folder)
{
    QMap<QString, QByteArray> stored;
    QDirIterator walk(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (walk.hasNext()) {
        const QString path = walk.next();
        if (path.endsWith(u"/net.dat"_s))
            continue;
        QFile file(path);
        stored.insert(path, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>"));
    }
    return stored;
}

struct Writer {
    const char* name;
    // Writes; returns the refusal's words (empty when it wrote).
    std::function<QString()> write;
};

QString refusalOf(const std::function<void()>& write)
{
    try {
        write();
    } catch (const files::FileError& error) {
        EXPECT_EQ(error.number(), files::FileError::WritesRefused);
        return QString::fromUtf8(error.what());
    } catch (const dao::DaoError& error) {
        EXPECT_EQ(error.number(), 0);
        return error.message();
    }
    return QString();
}

TEST(WriteGate, AfterAWorkstationBeyondTheLocksIsSeenEveryWriterIsRefusedAndTheFilesStay)
{
    istasyonsayisi = u"3"_s;
    setSlotWatchFirstRoundForTest(-1);
    const QString documents = files::programPath({u"Documents"_s});
    QDir().mkpath(documents);
    const QString document = QDir(documents).filePath(u"rapor.rtf"_s);
    const QString outside = QDir(QDir::tempPath()).filePath(u"gate-outside.bin"_s);
    // What the folder holds before: a document, a setting record, a message and a name of the
    // address list, a database with a row.
    ASSERT_TRUE(files::writeWholeFile(document, "eski"));
    {
        QFile made(outside);
        ASSERT_TRUE(made.open(QIODevice::WriteOnly));
        made.write("yeni");
    }
    openSettingFile();
    ayartamponu = {};
    ayartamponu.formadi = u"FrmMain"_s;
    writeSettingRecord(1);
    appendMessage(newMessage(u"A"_s, u"B"_s, u"Konu"_s, u"Metin"_s));
    addToAddressList(u"Ayşe"_s);
    dao::Database base = dao::CreateDatabase(gatedDataPath(u"Gate.mdb"_s), dao::CollatingOrder::General);
    base.Execute(u"CREATE TABLE Kayit (Ad TEXT)"_s);
    base.Execute(u"INSERT INTO Kayit (Ad) VALUES (?)"_s, {u"eski"_s});

    ASSERT_EQ(takeSlot(), 1);
    std::atomic<int> told{0};
    setLocksApartNotice([&told](int) { ++told; });
    std::jthread other(beatUnseen);
    ASSERT_EQ(awaitFirstSlotWatch(), 2);
    const QString refusal = dilmetni(u"msgkilitlerulasmiyorkayit"_s)
                                .arg(QDir::toNativeSeparators(files::programPath({u"Data"_s})));
    const QMap<QString, QByteArray> before = storedFiles(files::programFolder());

    const Writer writers[] = {
        {"DatabaseCommit",
         [&] {
             return refusalOf([&] { base.Execute(u"INSERT INTO Kayit (Ad) VALUES (?)"_s, {u"yeni"_s}); });
         }},
        {"DatabaseMade",
         [] {
             return refusalOf(
                 [] { dao::CreateDatabase(gatedDataPath(u"Yeni.mdb"_s), dao::CollatingOrder::General); });
         }},
        {"WholeFile",
         [&] {
             QString error;
             return files::writeWholeFile(document, "yeni", &error) ? QString() : error;
         }},
        {"FilePlacedWhereNone",
         [&] {
             return refusalOf([&] { files::placeFileWhereNone(outside, gatedDataPath(u"Yeni.bin"_s)); });
         }},
        {"FileReplaced", [&] { return refusalOf([&] { files::replaceFile(outside, document); }); }},
        {"SettingRecord", [] { return refusalOf([] { writeSettingRecord(1); }); }},
        {"Message",
         [] { return refusalOf([] { appendMessage(newMessage(u"A"_s, u"B"_s, u"Yeni"_s, u"Metin"_s)); }); }},
        {"MessageDeleted", [] { return refusalOf([] { deleteMessage(1); }); }},
        {"AddressList", [] { return refusalOf([] { addToAddressList(u"Fatma"_s); }); }},
        {"OwnSlot", [] { return refusalOf([] { writeSlotName(u"Ali"_s); }); }},
        {"OtherSlotsFlagged", [] { return refusalOf([] { agsiralariniisaretle(); }); }},
    };
    for (const Writer& writer : writers) {
        SCOPED_TRACE(writer.name);
        EXPECT_EQ(writer.write(), refusal);
    }
    // The user is told once, not at every look of the watch.
    std::this_thread::sleep_for(std::chrono::milliseconds(4 * slotWatchLookMs));
    EXPECT_EQ(told.load(), 1);
    setLocksApartNotice({});
    other.request_stop();
    base.Close();
    closeSettingFile();
    EXPECT_EQ(storedFiles(files::programFolder()), before);
    EXPECT_TRUE(QFile::exists(outside));
}

// Every place in the program's sources that writes a file on its own (opens one for writing,
// saves a picture to a path, copies or renames a file, opens a database) lies in the layers that
// ask the gate, or in a writer that asks it itself, or writes no file of the folder (a buffer in
// memory, the serial port).
TEST(WriteGate, EveryWriterOfTheSourcesGoesThroughTheGate)
{
    const QDir sources(QStringLiteral(QT_TESTCASE_SOURCEDIR "/../../src"));
    ASSERT_TRUE(sources.exists(u"platform/files/WriteGate.cpp"_s));
    const QRegularExpression writes(
        uR"(QIODevice::(WriteOnly|ReadWrite|Append)|O_WRONLY|O_RDWR|\.save\([^)&]|QFile::(copy|rename|link)|)"
        uR"((std::|::)rename\(|renameat|QSaveFile|ofstream|fopen\(|sqlite3_open|sqlite3_backup_init)"_s);
    // The writers of the gate itself, and the database layer, whose commits and file copies ask it.
    const QStringList gatedLayers = {u"platform/files/"_s, u"platform/dao/"_s};
    // A writer of no file of the shared folder: the print layer's bitmap is written where its
    // caller says, and no window of the program saves one through it.
    const QStringList outsideTheFolder = {u"platform/print/Picture.cpp"_s};
    // Not a file of the folder: a buffer in memory, the serial port.
    const QRegularExpression inMemory(uR"(buffer\.open|save\(&buffer|port->open)"_s);
    QStringList unguarded;
    QDirIterator walk(sources.path(), {u"*.cpp"_s, u"*.h"_s}, QDir::Files, QDirIterator::Subdirectories);
    while (walk.hasNext()) {
        const QString path = walk.next();
        const QString relative = sources.relativeFilePath(path);
        if (outsideTheFolder.contains(relative) ||
            std::ranges::any_of(gatedLayers,
                                [&](const QString& layer) { return relative.startsWith(layer); }))
            continue;
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        const bool asksTheGate = text.contains(u"files::writeRefusal()"_s);
        const QStringList lines = text.split(u'\n');
        for (int i = 0; i < lines.size(); ++i) {
            const QString& line = lines[i];
            if (line.trimmed().startsWith(u"//"_s) || !writes.match(line).hasMatch() ||
                inMemory.match(line).hasMatch())
                continue;
            if (!asksTheGate)
                unguarded << u"%1:%2: %3"_s.arg(relative).arg(i + 1).arg(line.trimmed());
        }
    }
    EXPECT_TRUE(unguarded.isEmpty()) << unguarded.join(u'\n').toStdString();
}

} // namespace writegate
