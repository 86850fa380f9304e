// The settings of section "Main" read through their declared keys: the text stored under the
// key's own text, the key's missing value while nothing is stored, and the whole number of
// either, as the one reader gives it.

#include "core/MainSettings.h"
#include "platform/settings/Registry.h"

#include <QString>
#include <gtest/gtest.h>
#include <optional>

namespace {

// Writes through the registry with the literal key text instead of the declared key. A key
// declared with the wrong text would then miss the stored value and fail the case.
void storeUnder(const char* keyText, const char* value)
{
    registry::SaveSetting(QStringLiteral("Corvane"), QStringLiteral("Main"), QString::fromUtf8(keyText),
                          QString::fromUtf8(value));
}

struct ReadCase {
    const char* name;
    // The declared key under test, held by address; keyText repeats its text independently so that
    // the two can be checked against each other.
    const MainSettingKey* setting;
    const char* keyText; // the text the store holds the setting under
    const char* stored;  // nullptr: the key is not stored
    const char* text;
    // The number expected from the same setting; where the text is no whole number, this is the
    // number of the key's missing value.
    int number;
};

class MainSettingReaders : public testing::TestWithParam<ReadCase> {};

// For "abc" stored under "Main WindowState", the text reader gives "abc" unchanged, while the
// number reader falls back to 2, the number given when nothing is stored. In the same way "900x"
// gives 1200 and not 900. Blanks around a number do no harm: " 3 " stays as text and reads as 3.
TEST_P(MainSettingReaders, ReadTheStoredTextOrTheMissingValue)
{
    const ReadCase& row = GetParam();
    // A null pointer leaves the key out of the store, while an empty string is stored as such. The
    // cases without a value count on the key being absent when the test starts.
    if (row.stored)
        storeUnder(row.keyText, row.stored);

    EXPECT_EQ(mainSetting(*row.setting), QString::fromUtf8(row.text));
    EXPECT_EQ(mainSettingNumber(*row.setting), row.number);
    // This reader tells an empty stored text from a missing one. For "BackUp" the text reader
    // gives an empty string in both cases, so it cannot show the difference.
    const std::optional<QString> stored = storedMainSetting(*row.setting);
    ASSERT_EQ(stored.has_value(), row.stored != nullptr);
    // An empty optional must not be dereferenced; for a missing key the check of has_value above
    // is the whole test.
    if (stored) {
        EXPECT_EQ(*stored, QString::fromUtf8(row.stored));
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Rows, MainSettingReaders, testing::Values(
    ReadCase{"StoredWholeNumber",         &mainsettings::runningCount,  "NS",               " 3 ", " 3 ", 3},
    ReadCase{"StoredNegativeNumber",      &mainsettings::runningCount,  "NS",               "-1",  "-1",  -1},
    ReadCase{"MissingCount",              &mainsettings::runningCount,  "NS",               nullptr, "0", 0},
    ReadCase{"MissingState",              &mainsettings::windowState,   "Main WindowState", nullptr, "2", 2},
    ReadCase{"MissingStations",           &mainsettings::stationCount,  "stations",         nullptr, "10", 10},
    ReadCase{"TextIsNoNumber",            &mainsettings::windowState,   "Main WindowState", "abc", "abc", 2},
    ReadCase{"FractionIsNoWholeNumber",   &mainsettings::windowState,   "Main WindowState", "1.5", "1.5", 2},
    ReadCase{"NumberFollowedByText",      &mainsettings::cardMargin,    "CurX",             "900x", "900x", 1200},
    ReadCase{"StoredEmptyKeptApart",      &mainsettings::backupFolder,  "BackUp",           "",    "",    0},
    ReadCase{"MissingEmptyValue",         &mainsettings::backupFolder,  "BackUp",           nullptr, "",  0},
    ReadCase{"EmptyWithoutNumber",        &mainsettings::windowWidth,   "Main Width",       "",    "",    0},
    ReadCase{"KeyWithABlank",             &mainsettings::messageAddress, "msg address",     "\\\\srv\\msg", "\\\\srv\\msg", 0}),
    [](const testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });
// clang-format on

TEST(MainSettingWriters, StoreUnderTheKeyTextAndReadBack)
{
    // A number is saved as its decimal text. It is read once through the registry, which proves
    // the key "NS" and the text "4", and once through the declared key, which proves that writer
    // and reader agree.
    saveMainSetting(mainsettings::runningCount, 4);
    saveMainSetting(mainsettings::backupFolder, QStringLiteral("/yedek/"));
    EXPECT_EQ(registry::GetSetting(QStringLiteral("Corvane"), QStringLiteral("Main"), QStringLiteral("NS")),
              QStringLiteral("4"));
    EXPECT_EQ(mainSettingNumber(mainsettings::runningCount), 4);
    EXPECT_EQ(mainSetting(mainsettings::backupFolder), QStringLiteral("/yedek/"));

    // Here the key is given by its text, and the value is read back through the declared key, so
    // both must lead to the same entry.
    saveMainSettingByKeyText(QStringLiteral("namepass"), QStringLiteral("x"));
    EXPECT_EQ(mainSetting(mainsettings::namePassword), QStringLiteral("x"));
}

struct SettingNumberCase {
    const char* name;
    const char* text;
    // No value means that the text is not a whole number, which keeps it apart from a real 0.
    std::optional<int> number;
};

class SettingWholeNumber : public testing::TestWithParam<SettingNumberCase> {};

// The whole text has to be the number, apart from blanks around it: "  7 " gives 7, but "12abc"
// gives nothing rather than 12. "3000000000" is above 2147483647, the largest 32-bit int, and
// gives nothing instead of a wrapped value.
TEST_P(SettingWholeNumber, IsTheWholeTextOrNothing)
{
    EXPECT_EQ(settingWholeNumber(QString::fromUtf8(GetParam().text)), GetParam().number);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Texts, SettingWholeNumber, testing::Values(
    SettingNumberCase{"Digits",          "12000",       12000},
    SettingNumberCase{"Blanks",          "  7 ",        7},
    SettingNumberCase{"Signs",           "-3",          -3},
    SettingNumberCase{"Empty",           "",            std::nullopt},
    SettingNumberCase{"Fraction",        "2.5",         std::nullopt},
    SettingNumberCase{"TrailingText",    "12abc",       std::nullopt},
    SettingNumberCase{"BeyondAnInt",     "3000000000",  std::nullopt}),
    [](const testing::TestParamInfo<SettingNumberCase>& info) { return std::string(info.param.name); });
// clang-format on

} // namespace
