// The attempt summary's rows and the smoker card's save in its two modes.

#include "SmokingFixture.h"
#include "platform/ui/Windows.h"
#include "smoking/SmokerCard.h"
#include "smoking/frmsmok.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace smokingtest;

namespace {

// Checks how an attempt becomes summary rows, how the years smoked are derived, and what the card
// form saves. The plain tests pass values straight to the `smokercard` functions. The fixture
// tests drive `frmsmok` itself: two of them fill it through `alanlaritasi`, save with `kayit`,
// unload it and read the stored attempt back through `currentAttempt`. Flattening rows to
// "caption=value" lets one list comparison check both their order and their content.
QStringList captions(const std::vector<smokercard::SummaryRow>& rows)
{
    QStringList list;
    for (const smokercard::SummaryRow& row : rows)
        list.append(row.caption + u"="_s + row.value);
    return list;
}

TEST(AttemptSummary, ShowsTheFilledFieldsInOrderAndLeavesTheEmptyOnesOut)
{
    smokevisit::Attempt attempt;
    attempt.final = u"-"_s;
    attempt.date0 = u"1980"_s;
    attempt.date1 = QDate(2004, 3, 1);
    attempt.ftt = u"8"_s;
    attempt.risks[1] = true;
    // The stored "-" is shown as the word Başarısız, and the 24 years are derived, not stored:
    // 2004 - 1980.
    EXPECT_EQ(captions(smokercard::summaryRows(attempt)),
              (QStringList{u"Sonuç=Başarısız"_s, u"Sigaraya başladığı tarih=1980"_s,
                           u"Sigaraya braktığı tarih=01.03.2004"_s, u"Kullandığı Süre (yıl)=24"_s,
                           u"Fagerström Tolerans Testi=8"_s, u"Son 4 haftada MI,AP,aritmi=+"_s}));
    // The result row carries a flag of its own, so a caller need not recognise it by its caption.
    EXPECT_TRUE(smokercard::summaryRows(attempt).front().result);

    attempt.final.clear();
    attempt.risks.fill(true);
    attempt.cigaret = u"20"_s;
    const std::vector<smokercard::SummaryRow> rows = smokercard::summaryRows(attempt);
    // Start year, quit date, years, test score and cigarettes make five rows; the risks make the
    // other nine.
    EXPECT_EQ(rows.size(), 14u);
    EXPECT_EQ(rows.front().caption, u"Sigaraya başladığı tarih"_s);
}

TEST(YearsSmoked, NeedAStartYearAndAQuitDate)
{
    EXPECT_EQ(smokercard::yearsSmoked(u"1980"_s, QDate(2004, 1, 1)), 24);
    // A start year that is not a number gives no value rather than 0.
    EXPECT_FALSE(smokercard::yearsSmoked(u"19x0"_s, QDate(2004, 1, 1)));
    EXPECT_FALSE(smokercard::yearsSmoked(u"1980"_s, QDate()));
}

class SmokerCard : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fixed today keeps the saves independent of the day the tests run.
        setToday(QDate(2024, 6, 15));
        loadMain(person, u"1979"_s);
    }
};

TEST_F(SmokerCard, OkCreatesTheAttemptAndTheResultModeKeepsTheHistory)
{
    frmsmok& card = ui::Windows::get<frmsmok>();
    card.alanlaritasi(person, 1);
    card.txtdate0->setText(u"1990"_s);
    card.txtsigara->setText(u"20"_s);
    ASSERT_TRUE(card.kayit());
    // The form is unloaded first, so the 1990 checked below is what `alanlaritasi` fills in from
    // the saved attempt.
    ui::unload(&card);
    EXPECT_EQ(countRows(u"Smoke"_s, u"name = ?"_s, person), 1);

    frmsmok& result = ui::Windows::get<frmsmok>();
    result.alanlaritasi(person, 1);
    EXPECT_EQ(result.txtdate0->text(), u"1990"_s);
    result.showResultMode();
    // Index 2 is stored as "-"; the next test shows index 1 stored as "+".
    result.comsonuc->setCurrentIndex(2);
    result.txtsontar->setDate(QDate(2024, 6, 1));
    ASSERT_TRUE(result.kayit());
    ui::unload(&result);

    const smokevisit::Session session;
    const std::optional<smokevisit::Attempt> attempt = smokevisit::currentAttempt(person);
    // Stops the test here if nothing was stored, before the optional is dereferenced.
    ASSERT_TRUE(attempt);
    EXPECT_EQ(attempt->final, u"-"_s);
    EXPECT_EQ(attempt->finalDate, QDate(2024, 6, 1));
    // The cigarettes came from the first save, so saving in result mode must not blank the
    // history.
    EXPECT_EQ(attempt->cigaret, u"20"_s);
}

TEST_F(SmokerCard, TheHistoryModeLeavesAStoredResultDateAsItWas)
{
    frmsmok& result = ui::Windows::get<frmsmok>();
    result.alanlaritasi(person, 1);
    result.showResultMode();
    result.comsonuc->setCurrentIndex(1);
    result.txtsontar->setDate(QDate(2024, 5, 1));
    ASSERT_TRUE(result.kayit());
    ui::unload(&result);

    frmsmok& history = ui::Windows::get<frmsmok>();
    history.alanlaritasi(person, 1);
    // Without `showResultMode` the card is in history mode, so this newer date must not replace 1
    // May on saving.
    history.txtsontar->setDate(QDate(2024, 6, 15));
    ASSERT_TRUE(history.kayit());
    ui::unload(&history);
    const smokevisit::Session session;
    EXPECT_EQ(smokevisit::currentAttempt(person)->finalDate, QDate(2024, 5, 1));
    EXPECT_EQ(smokevisit::currentAttempt(person)->final, u"+"_s);
}

TEST_F(SmokerCard, TheStartYearAndTheYearsSmokedFollowEachOther)
{
    frmsmok& card = ui::Windows::get<frmsmok>();
    // Both directions of the reckoning need this quit date.
    card.txtdate1->setDate(QDate(2004, 3, 1));
    card.txtdate0->setText(u"1850"_s);
    // `setText` moves no focus, so the handler is called by hand. 1850 would give 154 years and is
    // refused, leaving the field empty.
    card.txtdate0_LostFocus();
    EXPECT_TRUE(card.txtsure->text().isEmpty());
    card.txtdate0->setText(u"1980"_s);
    card.txtdate0_LostFocus();
    EXPECT_EQ(card.txtsure->text(), u"24"_s);
    // This direction needs no lost focus: the text change itself sets the start year, 2004 - 30 =
    // 1974.
    card.txtsure->setText(u"30"_s);
    EXPECT_EQ(card.txtdate0->text(), u"1974"_s);
    card.txtsure->setText(u"abc"_s);
    EXPECT_EQ(card.txtdate0->text(), u"1974"_s);
    // Years beyond any a start year could be reckoned from change nothing.
    for (const QString& years : {u"-99999999999"_s, u"99999999999"_s, u"1e300"_s}) {
        // The first two do not fit a 32-bit integer and 1e300 fits no built-in one, so the range
        // has to be checked before converting.
        card.txtsure->setText(years);
        EXPECT_EQ(card.txtdate0->text(), u"1974"_s) << years.toStdString();
    }
    ui::unload(&card);
}

} // namespace
