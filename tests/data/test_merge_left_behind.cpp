// What a merge leaves behind is named so nobody discards the source believing it merged whole:
// the source's Smoke.mdb with a single smoker card, and one that cannot be read at all (named
// without counts); an empty one is not named, nor one whose only rows are the tally of the
// attempts its triggers keep (a card added and deleted again leaves its row there).

#include "data/SchemaBuilder.h"
#include "data/merge/LeftBehind.h"
#include "data/schema/SmokeSchema.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/files/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace mergeleftbehind {

using namespace Qt::StringLiterals;

struct SmokeCase {
    const char* name;
    enum class Source { Empty, OneCard, CardDeleted, Unreadable } source;
    bool named;
    qint64 cards; // as reported (-1: not counted)
};

class MergeLeavesSmokeBehind : public testing::TestWithParam<SmokeCase> {};

TEST_P(MergeLeavesSmokeBehind, IsNamedWhenItHoldsOrMayHoldRows)
{
    const SmokeCase row = GetParam();
    const QString source = files::programPath({u"Source"_s, u"Data"_s});
    const QString target = files::programPath({u"Data"_s});
    QDir().mkpath(source);
    QDir().mkpath(target);
    const QString smoke = QDir(source).filePath(schema::smokeSchema().fileName.toString());
    if (row.source == SmokeCase::Source::Unreadable) {
        QFile file(smoke);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(4096, 'x'));
    } else {
        makeWholeDatabase(smoke, schema::smokeSchema());
        if (row.source != SmokeCase::Source::Empty) {
            dao::Database database = dao::OpenDatabase(smoke);
            database.Execute(u"INSERT INTO Smoke (name) VALUES (?)"_s, {u"Tek Kart"_s});
            if (row.source == SmokeCase::Source::CardDeleted) {
                database.Execute(u"DELETE FROM Smoke"_s);
                ASSERT_EQ(database.OpenRecordset(u"SELECT COUNT(*) FROM Smoke_Tally"_s).Fields(0).toInt(), 1);
            }
            database.Close();
        }
    }
    const std::vector<LeftBehind> left = leftBehindIn(source, target);
    const auto found = std::ranges::find_if(
        left, [](const LeftBehind& item) { return item.kind == LeftBehind::Kind::SmokingClinic; });
    ASSERT_EQ(found != left.end(), row.named);
    if (row.named) {
        EXPECT_EQ(found->path, smoke);
        EXPECT_EQ(found->count, row.cards);
    }
}

INSTANTIATE_TEST_SUITE_P(Sources, MergeLeavesSmokeBehind,
                         testing::Values(SmokeCase{"Empty", SmokeCase::Source::Empty, false, 0},
                                         SmokeCase{"OneCard", SmokeCase::Source::OneCard, true, 1},
                                         SmokeCase{"CardDeleted", SmokeCase::Source::CardDeleted, false, 0},
                                         SmokeCase{"Unreadable", SmokeCase::Source::Unreadable, true, -1}),
                         [](const testing::TestParamInfo<SmokeCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace mergeleftbehind
