// The visit-index rebuild's own reading of names, keys and dates: the table of spellings keeps
// every name apart, a key folded on its UTF-8 bytes folds as the text does, and a held row whose
// date reads as the records' date is left as it stands, whatever its spelling of that date.

#include "DataTestSupport.h"
#include "core/DatabaseHandles.h"
#include "core/ProgramVariables.h"
#include "data/DatabaseOpening.h"
#include "data/NameSpellings.h"
#include "data/VisitIndex.h"

#include <gtest/gtest.h>
#include <tuple>
#include <vector>

using namespace datatest;

namespace {

QByteArray textFold(const QByteArray& utf8)
{
    return foldedVisitKey(QString::fromUtf8(utf8)).toUtf8();
}

struct FoldCase {
    const char* name;
    const char* key; // UTF-8, or bytes that are no UTF-8
};

class VisitKeyFold : public testing::TestWithParam<FoldCase> {};

TEST_P(VisitKeyFold, OnTheBytesAsOnTheText)
{
    const QByteArray key(GetParam().key);
    EXPECT_EQ(foldedVisitKeyUtf8(key), textFold(key)) << GetParam().name;
}

// clang-format off
const FoldCase foldCases[] = {
    {"Ascii",                   "GenMed\\Deniz Ak"},
    {"AsciiCapitalI",           "GenMed\\IRMAK"},
    {"TurkishDottedCapitalI",   "GenMed\\\xc4\xb0smail"},               // İsmail
    {"TurkishDotlessI",         "GenMed\\Y\xc4\xb1ld\xc4\xb1z"},         // Yıldız
    {"TurkishCapitals",         "Per\\I\xc5\x9eIL \xc3\x87" "A\xc4\x9e"}, // IŞIL ÇAĞ
    {"MixedCase",               "Vac\\Ay\xc5\x9f" "E \xc3\x96zT\xc3\xbcRK"},
    {"GermanSharpS",            "\\Stra\xc3\x9f" "e \xc3\x84\xc3\x96\xc3\x9c"},
    {"GreekFinalSigma",         "\\\xce\xa3\xce\x9f\xce\xa6\xce\x99\xce\x91\xce\xa3"}, // ΣΟΦΙΑΣ
    {"Cyrillic",                "\\\xd0\x96\xd0\x95\xd0\x9d\xd0\xaf"},    // ЖЕНЯ
    {"FoldLeavesTwoBytes",      "\\\xc8\xba"},                            // Ⱥ, whose small letter takes three
    {"KelvinSign",              "\\\xe2\x84\xaa" "erem"},                 // three bytes: through the text
    {"CombiningDotAbove",       "\\I\xcc\x87smail"},
    {"FourBytes",               "\\Ali \xf0\x9f\x98\x80"},
    {"StrayContinuationByte",   "\\Ali \x80"},
    {"CutOffCharacter",         "\\Ali \xc3"},
    {"OverlongSlash",           "\\Ali \xc0\xaf"},
    {"EncodedSurrogate",        "\\Ali \xed\xa0\x80"},
    {"Empty",                   ""},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Keys, VisitKeyFold, testing::ValuesIn(foldCases),
                         [](const testing::TestParamInfo<FoldCase>& info) { return std::string(info.param.name); });

// Every character the bytes are folded for, alone and between others, capital and small.
TEST(VisitKeyFoldEveryCharacter, OnTheBytesAsOnTheText)
{
    for (char16_t c = 1; c < 0x800; ++c) {
        const QByteArray alone = QString(QChar(c)).toUtf8();
        for (const QByteArray& key : {alone, "GenMed\\I" + alone + "\xc4\xb0" + alone + "Z", alone + alone})
            ASSERT_EQ(foldedVisitKeyUtf8(key), textFold(key)) << "U+" << std::hex << int(c);
    }
}

} // namespace

// Many spellings, as a walk meets them again and again: each keeps its number through the
// table's growth, names that begin alike or differ in one byte stay apart, and a name never met
// is not found.
TEST(NameSpellingsTable, KeepsEverySpellingApartThroughItsGrowth)
{
    std::vector<QByteArray> names;
    for (int i = 0; i < 5000; ++i)
        names.push_back(QStringLiteral("İsmail Yılmaz %1").arg(i).toUtf8());
    names.push_back("A");
    names.push_back("a");
    names.push_back("Ali Kaya");
    names.push_back("Ali Kaya "); // one byte longer
    names.push_back(QByteArray("Ali\0Kaya", 8));
    NameSpellings spellings;
    for (int round = 0; round < 3; ++round) {
        for (std::size_t i = 0; i < names.size(); ++i) {
            bool isNew = false;
            ASSERT_EQ(spellings.take(names[i], NameSpellings::hashOf(names[i]), isNew), std::uint32_t(i))
                << names[i].toStdString();
            EXPECT_EQ(isNew, round == 0) << names[i].toStdString();
        }
    }
    ASSERT_EQ(spellings.size(), names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(spellings.find(names[i]), std::uint32_t(i));
        EXPECT_EQ(spellings.text(std::uint32_t(i)), names[i]);
    }
    EXPECT_EQ(spellings.find("Ali Kay"), NameSpellings::none);
    EXPECT_EQ(spellings.find(""), NameSpellings::none);
}

// The batch gives each name its spelling in the order the names were added.
TEST(NameSpellingsTable, ABatchTakesNamesUpInTheirOrder)
{
    NameSpellings spellings;
    SpellingBatch<int> batch(spellings);
    std::vector<std::tuple<std::uint32_t, bool, int>> met;
    const auto takeUp = [&met](std::uint32_t spelling, bool isNew, const int& record) {
        met.emplace_back(spelling, isNew, record);
    };
    for (int record = 0; record < 100; ++record)
        batch.add(QByteArray::number(record % 7), record, takeUp);
    batch.flush(takeUp);
    ASSERT_EQ(met.size(), 100u);
    for (int record = 0; record < 100; ++record)
        EXPECT_EQ(met[std::size_t(record)], std::make_tuple(std::uint32_t(record % 7), record < 7, record));
}

namespace {

void addExamination(int count, const QString& name, const QString& date)
{
    dbCorvane.Execute(QStringLiteral("INSERT INTO \"Physical Exam\" (Count, Name, Date) VALUES (?, ?, ?)"),
                      {count, name, date});
}

struct HeldRow {
    qint64 count = 0;
    QString numbers;
    QString dateText; // as stored
};

HeldRow heldRow(const QString& key)
{
    dao::Recordset rs = dbCorvane.OpenRecordset(
        QStringLiteral("SELECT \"Visit Count\", \"Visit Numbers\", CAST(\"Last Visit Date\" AS TEXT) FROM Visit "
                       "WHERE spname = ?"),
        {key});
    if (rs.AtEOF())
        return {-1, {}, {}};
    return {rs.Fields(0).toLongLong(), rs.Fields(1).toString(), rs.Fields(2).toString()};
}

qint64 visitRows()
{
    return dbCorvane.OpenRecordset(QStringLiteral("SELECT count(*) FROM Visit"), {}).Fields(0).toLongLong();
}

} // namespace

// Spellings folded on their bytes and one folded through the text (a character of three bytes)
// meet in the rows their folded keys make.
TEST(VisitIndexRebuild, SpellingsFoldedOnTheBytesOrThroughTheTextJoinTheirPerson)
{
    ASSERT_TRUE(veritabanlariniac());
    aktifbrans = QStringLiteral("GenMed");
    const QString day = QStringLiteral("2024-01-0%1 00:00:00");
    addExamination(1, QStringLiteral("IŞIL Çağ"), day.arg(1));
    addExamination(2, QStringLiteral("ışıl çağ"), day.arg(2));
    addExamination(3, QStringLiteral("İşİl ÇAĞ"), day.arg(3));
    addExamination(4, QStringLiteral("\u212Aerem Su"), day.arg(4)); // Kelvin sign: through the text
    addExamination(5, QStringLiteral("kerem SU"), day.arg(5));
    addExamination(6, QStringLiteral("Işıl Cag"), day.arg(6)); // another person: C is no Ç
    addExamination(7, QStringLiteral("ΣΟΦΙΑ"), day.arg(7));
    addExamination(8, QStringLiteral("σοφια"), day.arg(8));

    EXPECT_EQ(rebuildVisitIndex(QStringLiteral("Physical Exam"), QStringLiteral("\\"), true), 4);

    EXPECT_EQ(visitRows(), 4);
    const HeldRow isil = heldRow(QStringLiteral("GenMed\\IŞIL Çağ"));
    EXPECT_EQ(isil.count, 3);
    EXPECT_EQ(isil.numbers, QStringLiteral("1;2;3;"));
    EXPECT_EQ(isil.dateText, day.arg(3));
    const HeldRow kerem = heldRow(QStringLiteral("GenMed\\\u212Aerem Su"));
    EXPECT_EQ(kerem.numbers, QStringLiteral("4;5;"));
    EXPECT_EQ(heldRow(QStringLiteral("GenMed\\Işıl Cag")).numbers, QStringLiteral("6;"));
    EXPECT_EQ(heldRow(QStringLiteral("GenMed\\ΣΟΦΙΑ")).numbers, QStringLiteral("7;8;"));
}

// A held row's date is compared as a date: written with its thousandths it is the same moment
// and stays as written; another moment is written afresh.
TEST(VisitIndexRebuild, AHeldDateIsComparedAsTheMomentItReads)
{
    ASSERT_TRUE(veritabanlariniac());
    aktifbrans = QStringLiteral("GenMed");
    addExamination(3, QStringLiteral("Deniz Ak"), QStringLiteral("2024-02-01 10:30:00"));
    addExamination(9, QStringLiteral("Deniz Ak"), QStringLiteral("2024-03-01 10:30:00"));
    const QString key = QStringLiteral("GenMed\\Deniz Ak");
    const struct {
        const char* held;
        const char* after;
    } cases[] = {
        {"2024-03-01 10:30:00.000", "2024-03-01 10:30:00.000"}, // the same moment: left as it is
        {"2024-03-01 10:30:00", "2024-03-01 10:30:00"},
        {"2024-03-01 10:30:00.001", "2024-03-01 10:30:00"}, // another moment: written afresh
        {"2024-03-01 10:30:01", "2024-03-01 10:30:00"},
        {"2024-02-01 10:30:00", "2024-03-01 10:30:00"},
    };
    for (const auto& c : cases) {
        dbCorvane.Execute(QStringLiteral("DELETE FROM Visit"));
        dbCorvane.Execute(QStringLiteral("INSERT INTO Visit (spname, \"Visit Count\", \"Visit Numbers\", "
                                         "\"Last Visit Date\") VALUES (?, ?, ?, ?)"),
                          {key, 2, QStringLiteral("3;9;"), QString::fromLatin1(c.held)});
        EXPECT_EQ(rebuildVisitIndex(QStringLiteral("Physical Exam"), QStringLiteral("\\"), true), 1);
        const HeldRow row = heldRow(key);
        EXPECT_EQ(row.numbers, QStringLiteral("3;9;")) << c.held;
        EXPECT_EQ(row.dateText, QString::fromLatin1(c.after)) << c.held;
    }
}
