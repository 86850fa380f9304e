// The settings file: records read and written through the program-wide buffer, byte for byte.

#include "DataTestSupport.h"
#include "core/DatabaseHandles.h"
#include "core/ProgramVariables.h"
#include "data/DatabaseOpening.h"
#include "data/SettingFile.h"
#include "platform/files/Cp1254.h"
#include "support/ChildProcess.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <chrono>
#include <cstdio>
#include <gtest/gtest.h>
#include <memory>
#include <thread>
#include <vector>

using namespace datatest;

namespace {

// A record as another workstation's program would have written it.
QByteArray recordBytes(const QString& formName, qint16 firstInteger, const QString& fontName,
                       const QString& signature)
{
    QByteArray bytes(settingRecordLength, '\0');
    auto putText = [&bytes](int offset, int width, const QString& text) {
        QByteArray encoded = files::toCp1254(text.left(width));
        encoded.append(QByteArray(width - encoded.size(), ' '));
        bytes.replace(offset, width, encoded);
    };
    putText(0, 30, formName);
    for (int i = 0; i < 20; ++i) {
        const qint16 value = qint16(firstInteger + i * 257);
        bytes[30 + 2 * i] = char(value & 0xff);
        bytes[31 + 2 * i] = char((value >> 8) & 0xff);
    }
    putText(70, 50, QStringLiteral("255"));
    putText(120, 50, fontName);
    putText(170, 50, signature);
    putText(220, 50, QString());
    putText(270, 50, QString());
    return bytes;
}

void writeFile(const QByteArray& bytes)
{
    QFile file(dataFile(QStringLiteral("setting.dat")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// Record 13 spans the file's first page boundary (bytes 3840 to 4159), where a read that meets
// a write half done is the likeliest.
constexpr int spanningRecord = 13;
constexpr int concurrentWrites = 4000;
constexpr int concurrentReads = 12000;

// A record whose every byte tells which of two writes it came from: each text all one letter,
// each integer that letter's code.
ayarkaydi patternRecord(char letter)
{
    ayarkaydi record;
    const QString text(50, QChar::fromLatin1(letter));
    record.formadi = text.left(30);
    for (const SettingRecordField& field : settingRecordLayout()) {
        if (field.text)
            record.*field.text = text.left(field.width);
        else
            record.*field.integer = qint16(letter);
    }
    return record;
}

// The letter the record was written with, or 0 when its bytes come from two writes.
char writtenWith(const ayarkaydi& record)
{
    const char letter = record.formadi.isEmpty() ? char(0) : record.formadi.front().toLatin1();
    return settingRecordBytes(record) == settingRecordBytes(patternRecord(letter)) ? letter : char(0);
}

} // namespace

// Another workstation on the parent's Data folder, with setting.dat open as the program keeps
// it: it writes the record again and again, two patterns in turn, or reads it as often and
// tells how many reads came back mixed.
TEST(DISABLED_SettingFileWorker, Works)
{
    const QString work = testsupport::childWork();
    ASSERT_FALSE(work.isEmpty());
    testsupport::useParentFolders();
    openSettingFile();
    testsupport::tellParent("ready");
    testsupport::waitUntil(testsupport::awaitCommonStart());
    if (work == QLatin1String("write")) {
        for (int i = 0; i < concurrentWrites; ++i) {
            ayartamponu = patternRecord(i % 2 ? 'A' : 'B');
            writeSettingRecord(spanningRecord);
            // A workstation writes a record now and then, never without a pause: the readers
            // find the record free between two writes.
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
    } else {
        int torn = 0;
        int mixedLetters = 0;
        QSet<char> seen;
        for (int i = 0; i < concurrentReads; ++i) {
            readSettingRecord(spanningRecord);
            const char letter = writtenWith(ayartamponu);
            torn += letter == 0;
            seen.insert(letter);
        }
        mixedLetters = int(seen.contains('A') && seen.contains('B'));
        testsupport::tellParent("torn " + QByteArray::number(torn) + " both " +
                                QByteArray::number(mixedLetters));
    }
    closeSettingFile();
    testsupport::tellParent("done");
}

// Three workstations read a record while a fourth writes it over and over: every read is one
// write or the other, never a mixture of two.
TEST(SettingFile, ReadsWhileAnotherWorkstationWritesAreNeverTorn)
{
    ASSERT_TRUE(veritabanlariniac());
    ayartamponu = patternRecord('A');
    writeSettingRecord(spanningRecord);
    closeSettingFile();

    const QString worker = QStringLiteral("DISABLED_SettingFileWorker.Works");
    testsupport::ChildProcess writer(worker, QStringLiteral("write"));
    std::vector<std::unique_ptr<testsupport::ChildProcess>> readers;
    for (int i = 0; i < 3; ++i)
        readers.push_back(std::make_unique<testsupport::ChildProcess>(worker, QStringLiteral("read")));
    ASSERT_TRUE(writer.waitForLine("ready", 30000));
    for (auto& reader : readers)
        ASSERT_TRUE(reader->waitForLine("ready", 30000));
    testsupport::fixCommonStart(300);

    int torn = 0;
    int overlapped = 0;
    for (auto& reader : readers) {
        ASSERT_TRUE(reader->waitForLine("done", 120000));
        for (const QByteArray& line : reader->lines())
            if (line.startsWith("torn ")) {
                const QList<QByteArray> words = line.split(' ');
                torn += words.value(1).toInt();
                overlapped += words.value(3).toInt();
            }
    }
    ASSERT_TRUE(writer.waitForLine("done", 120000));
    std::printf("reads: %d, torn: %d, readers that saw both writes: %d\n", 3 * concurrentReads, torn,
                overlapped);
    EXPECT_EQ(torn, 0);
    // The reads met the writes: some reader saw both patterns.
    EXPECT_GT(overlapped, 0);
}

// Each record is read into the buffer and written back: the file keeps every byte.
TEST(SettingFile, RecordsRoundTripByteForByte)
{
    const QByteArray records[] = {
        recordBytes(QStringLiteral("FrmMain"), 0, QStringLiteral("MS Sans Serif"), QString()),
        recordBytes(QStringLiteral("FrmWrite"), -1, QStringLiteral("Times New Roman"),
                    QStringLiteral("Dr. Şükrü Işık")),
        recordBytes(QStringLiteral("frmwizardEnvelop"), 32767, QStringLiteral("Arial"),
                    QStringLiteral("   ")),
        recordBytes(QStringLiteral("frmpattern"), -32768, QString(50, u'ğ'), QString(50, u'İ')),
    };
    QByteArray file;
    for (const QByteArray& record : records)
        file += record;
    writeFile(file);
    ASSERT_TRUE(veritabanlariniac());

    for (int number = 1; number <= int(std::size(records)); ++number) {
        SCOPED_TRACE(number);
        readSettingRecord(number);
        EXPECT_EQ(settingRecordBytes(ayartamponu), records[number - 1]);
        writeSettingRecord(number);
    }
    EXPECT_EQ(fileBytes(dataFile(QStringLiteral("setting.dat"))), file);

    readSettingRecord(2);
    EXPECT_EQ(ayartamponu.formadi.trimmed(), QStringLiteral("FrmWrite"));
    EXPECT_EQ(ayartamponu.s2,
              QStringLiteral("Dr. Şükrü Işık").leftJustified(50, u' ')); // trailing blanks kept
    EXPECT_EQ(ayartamponu.i0, -1);
    EXPECT_EQ(ayartamponu.i1, qint16(-1 + 257));
}

// A text of a record ends at its first zero byte: a record of zero bytes (never written, as a
// fresh file's gaps are) holds empty texts, not 50 characters U+0000, and a text ended by a
// zero byte holds what stands before it. Written back, such a record is one of empty texts.
TEST(SettingFile, ATextIsReadUpToItsFirstZeroByte)
{
    QByteArray ended = recordBytes(QStringLiteral("frmpattern"), 0, QStringLiteral("Arial"), QString());
    ended.replace(170, 9, QByteArray("Dr. Ak\0xy", 9));
    writeFile(QByteArray(settingRecordLength, '\0') + ended);
    ASSERT_TRUE(veritabanlariniac());

    readSettingRecord(1);
    for (const SettingRecordField& field : settingRecordLayout()) {
        if (field.text) {
            EXPECT_EQ(ayartamponu.*field.text, QString()) << field.name.toString().toStdString();
        }
    }
    EXPECT_EQ(settingRecordBytes(ayartamponu), settingRecordBytes(ayarkaydi()));

    readSettingRecord(2);
    EXPECT_EQ(ayartamponu.s2, QStringLiteral("Dr. Ak"));
    EXPECT_EQ(ayartamponu.s1, QStringLiteral("Arial").leftJustified(50, u' '));
}

TEST(SettingFile, RecordPastTheEndReadsAsClearedAndWritingThereExtendsTheFile)
{
    writeFile(recordBytes(QStringLiteral("FrmMain"), 5, QStringLiteral("Arial"), QString()));
    ASSERT_TRUE(veritabanlariniac());

    readSettingRecord(1);
    ASSERT_EQ(ayartamponu.i0, 5);
    // The buffer still holds record 1; reading a record that was never written clears it.
    readSettingRecord(26);
    EXPECT_EQ(ayartamponu.formadi, QString());
    EXPECT_EQ(ayartamponu.s1, QString());
    EXPECT_EQ(ayartamponu.i0, 0);
    EXPECT_EQ(ayartamponu.i19, 0);
    EXPECT_EQ(QFileInfo(dataFile(QStringLiteral("setting.dat"))).size(), settingRecordLength);

    ayartamponu = ayarkaydi();
    ayartamponu.formadi = QStringLiteral("frmhesap");
    ayartamponu.i0 = 18;
    writeSettingRecord(26);
    EXPECT_EQ(QFileInfo(dataFile(QStringLiteral("setting.dat"))).size(), 26 * settingRecordLength);
    readSettingRecord(26);
    EXPECT_EQ(ayartamponu.i0, 18);
    EXPECT_EQ(ayartamponu.formadi.trimmed(), QStringLiteral("frmhesap"));
    readSettingRecord(10); // inside the gap: zero bytes, no owner
    EXPECT_EQ(ayartamponu.formadi.trimmed().remove(QChar(0)), QString());
    EXPECT_EQ(ayartamponu.i14, 0);
}

TEST(SettingFile, LongTextsAreCutToTheirWidth)
{
    ASSERT_TRUE(veritabanlariniac());
    ayartamponu = ayarkaydi();
    ayartamponu.formadi = QStringLiteral("AWindowNameLongerThanThirtyCharacters");
    ayartamponu.s1 = QString(60, u'F');
    writeSettingRecord(1);
    readSettingRecord(1);
    EXPECT_EQ(ayartamponu.formadi, QStringLiteral("AWindowNameLongerThanThirtyCha"));
    EXPECT_EQ(ayartamponu.s1, QString(50, u'F'));
}

TEST(SettingFile, FileIsOpenAgainAfterTheDatabasesAreReopened)
{
    ASSERT_TRUE(veritabanlariniac());
    ayartamponu.formadi = QStringLiteral("FrmExam");
    writeSettingRecord(9);
    closeDatabases();
    EXPECT_FALSE(settingFile.isOpen());
    ASSERT_TRUE(veritabanlariniac());
    readSettingRecord(9);
    EXPECT_EQ(ayartamponu.formadi.trimmed(), QStringLiteral("FrmExam"));
}

// Windows sharing a record keep only the values of the one that wrote it last: the others
// find another class name in formadi and keep their design values.
TEST(SettingFile, OnlyTheWindowThatWroteARecordAppliesIt)
{
    ASSERT_TRUE(veritabanlariniac());
    ayartamponu = ayarkaydi();
    ayartamponu.formadi = QStringLiteral("frmsearch");
    ayartamponu.i15 = 12;
    writeSettingRecord(8);

    readSettingRecord(8);
    const struct {
        const char* window;
        bool applies;
    } cases[] = {
        {"frmsearch", true},
        {"frmsearchgen", false},
        {"FRMSEARCH", false}, // letter case counts
        {"frmsearc", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isOwnSettingRecord(QString::fromLatin1(c.window)), c.applies) << c.window;

    readSettingRecord(9); // never written: nobody's record
    EXPECT_FALSE(isOwnSettingRecord(QStringLiteral("FrmExam")));
}
