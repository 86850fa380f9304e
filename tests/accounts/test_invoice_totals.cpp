// Amounts in whole kuruş and the totals of an invoice whose payments include VAT.

#include "accounts/Amounts.h"
#include "accounts/InvoiceTotals.h"
#include "platform/runtime/RegionalSettings.h"

#include <QList>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using accounts::Kurus;

namespace {

struct TotalsCase {
    const char* name;
    int rate;
    QList<Kurus> payments;
    QList<Kurus> nets;
    Kurus vat;
    Kurus total;
};

void PrintTo(const TotalsCase& row, std::ostream* out)
{
    *out << row.name;
}

class InvoiceTotals : public ::testing::TestWithParam<TotalsCase> {};

// Three hundred payments of 0,10 at 18 %: each exact net is 0,0847..., rounded alone 0,08
// (nets 24,00 and VAT 6,00 on 30,00). Spread, the nets add up to the net of 30,00 (25,42) and
// the VAT is that of the sum, 4,58: 142 lines of 0,09 and 158 of 0,08.
TotalsCase manySmallLines()
{
    TotalsCase row{"ManySmallLinesAddUp", 18, {}, {}, 458, 3000};
    for (int i = 0; i < 300; ++i) {
        row.payments << 10;
        row.nets << (i < 142 ? 9 : 8);
    }
    return row;
}

TEST_P(InvoiceTotals, NetsAndVatAddUpToTheTotalPaid)
{
    const TotalsCase& row = GetParam();
    const accounts::InvoiceTotals totals = accounts::invoiceTotals(row.payments, row.rate);
    EXPECT_EQ(totals.nets, row.nets);
    EXPECT_EQ(totals.vat, row.vat);
    EXPECT_EQ(totals.total, row.total);
    Kurus nets = 0;
    for (const Kurus net : totals.nets)
        nets += net;
    EXPECT_EQ(nets + totals.vat, totals.total);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InvoiceTotals,
    ::testing::Values(
        // 100,00 at 18 %: 84,75 net and 15,25 VAT, not the 82,00 and 18,00 of a VAT taken off.
        TotalsCase{"Eighteen", 18, {10000}, {8475}, 1525, 10000},
        // 30,00 holds 25,42 net: the kuruş the three roundings left over goes to the first line.
        TotalsCase{"ThreeOfTenAtEighteen", 18, {1000, 1000, 1000}, {848, 847, 847}, 458, 3000},
        TotalsCase{"Zero", 0, {15050, 1}, {15050, 1}, 0, 15051},
        TotalsCase{"Eight", 8, {10800, 5000}, {10000, 4630}, 1170, 15800},
        TotalsCase{"Twenty", 20, {12000, 99}, {10000, 83}, 2016, 12099},
        // Kuruş: 123,45 at 20 % is 102,875 net, a half rounded up to 102,88.
        TotalsCase{"KurusHalfRoundsUp", 20, {12345}, {10288}, 2057, 12345},
        TotalsCase{"Refund", 18, {-10000}, {-8475}, -1525, -10000},
        TotalsCase{"NoLines", 18, {}, {}, 0, 0},
        // The largest payment the fee box takes, 999999999999999,99: its kuruş times 100 pass
        // 64 bits, yet its net is 84745762711864406 and its VAT the rest.
        TotalsCase{"FifteenDigits", 18, {99999999999999999}, {84745762711864406}, 15254237288135593,
                   99999999999999999},
        TotalsCase{"FifteenDigitsRefund", 18, {-99999999999999999}, {-84745762711864406}, -15254237288135593,
                   -99999999999999999},
        manySmallLines()),
    [](const ::testing::TestParamInfo<TotalsCase>& info) { return std::string(info.param.name); });

TEST(VatRate, NumbersRoundToWholeRatesFromZeroToNinetyNine)
{
    const struct {
        const char* typed;
        std::optional<int> rate;
    } cases[] = {{"0", 0}, {"18", 18}, {" 8 ", 8}, {"99", 99}, {"100", std::nullopt}, {"-1", std::nullopt},
                 {"", std::nullopt}, {"abc", std::nullopt},
                 // Rounded to the whole number, a half to the even one.
                 {"18,5", 18}, {"19,5", 20}, {"18.4", 18}, {"18,6", 19}, {"99,4", 99}, {"99,5", std::nullopt},
                 {"-0,4", 0}, {"12,5.3", std::nullopt}};
    for (const auto& row : cases)
        EXPECT_EQ(accounts::readVatRate(QString::fromUtf8(row.typed)), row.rate) << row.typed;
}

TEST(Amounts, AreReadWithEitherSeparatorIntoWholeKurus)
{
    const struct {
        const char* typed;
        std::optional<Kurus> amount;
    } cases[] = {{"150,00", 15000}, {"150.00", 15000}, {"12,5", 1250}, {"12.5", 1250}, {",50", 50},
                 {"0,005", 1},      {"0,004", 0},      {"1.250,75", 125075}, {"1.250", 125000}, {"-3,1", -310},
                 {"0.500", 50},     {"0.005", 1},      {"1,250.75", std::nullopt}, {"1.2345.678", std::nullopt},
                 {" 40 ", 4000},    {"", std::nullopt}, {"abc", std::nullopt}, {"1,2,3", std::nullopt},
                 {"1.250.000", 125000000}, {"1,250,50", std::nullopt}, {"12,5.3", std::nullopt},
                 // 0.1 + 0.2 in binary floating point is not 0.3; in kuruş it is.
                 {"0,1", 10}};
    for (const auto& row : cases)
        EXPECT_EQ(accounts::readAmount(QString::fromUtf8(row.typed)), row.amount) << row.typed;
    EXPECT_EQ(*accounts::readAmount(u"0,1"_s) + *accounts::readAmount(u"0,2"_s), *accounts::readAmount(u"0,3"_s));
}

TEST(Amounts, AreWrittenInTheRegionalFormat)
{
    EXPECT_EQ(accounts::amountText(15000), u"150,00"_s);
    EXPECT_EQ(accounts::amountText(5), u"0,05"_s);
    EXPECT_EQ(accounts::amountText(-1525), u"-15,25"_s);
    EXPECT_EQ(accounts::amountText(0), u"0,00"_s);
    // The fee box writes no digit before the separator below one.
    EXPECT_EQ(accounts::feeBoxText(50), u",50"_s);
    EXPECT_EQ(accounts::feeBoxText(0), u",00"_s);
    EXPECT_EQ(accounts::feeBoxText(1250), u"12,50"_s);
    basic::RegionalSettings english = basic::regionalSettings();
    english.decimalSeparator = u'.';
    english.thousandsSeparator = u',';
    basic::setRegionalSettings(english);
    EXPECT_EQ(accounts::amountText(123456), u"1234.56"_s);
    EXPECT_EQ(accounts::readAmount(u"1234.56"_s), 123456);
    EXPECT_EQ(accounts::readAmount(u"1,234"_s), 123400);
    EXPECT_EQ(accounts::readAmount(u"1,234.56"_s), 123456) << "the regional form with its grouping";
    EXPECT_EQ(accounts::readAmount(u"0,005"_s), 1) << "a first group 0 groups no thousands";
    EXPECT_EQ(accounts::readVatRate(u"0,005"_s), 0) << "no VAT rate of 5";
    EXPECT_EQ(accounts::readAmount(u"1.234,56"_s), std::nullopt) << "the foreign form";
}

} // namespace
