/*
 * Checks two tables that describe the setting records: the layout, which ties each field's name,
 * offset and width to a member of ayarkaydi, and the list of owners, which ties record numbers to
 * windows. The layout tests walk the table to prove that the fields follow one another without a
 * gap, then write through its member pointers and read the members by name. The owner tests check
 * that the record numbers are complete, which windows share a record, and how each window treats
 * the form name. The tests share no state and can run in any order.
 */
#include "core/SettingRecords.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <set>

using namespace Qt::StringLiterals;

namespace {

// Turns a Qt string into the std::string that the GoogleTest messages are built from.
std::string str(QStringView text)
{
    return text.toString().toStdString();
}

} // namespace

// The widths add up to the record: 30 for formadi, 20 × 2 for the integers and 5 × 50 for the
// texts make 320.
TEST(SettingRecordLayout, FieldsFillThe320BytesInOrder)
{
    const auto layout = settingRecordLayout();
    QStringList expectedNames{u"formadi"_s};
    for (int i = 0; i < 20; ++i)
        expectedNames << QStringLiteral("i%1").arg(i);
    for (int i = 0; i < 5; ++i)
        expectedNames << QStringLiteral("s%1").arg(i);
    // Must hold before the loop, which uses the layout's index to read expectedNames.
    ASSERT_EQ(layout.size(), static_cast<std::size_t>(expectedNames.size()));

    int next = 0;
    for (std::size_t i = 0; i < layout.size(); ++i) {
        const SettingRecordField& field = layout[i];
        SCOPED_TRACE(str(field.name));
        EXPECT_EQ(field.name, expectedNames[static_cast<qsizetype>(i)]);
        // next is the end of the field before, so equality rules out both a gap and an overlap.
        EXPECT_EQ(field.offset, next);
        EXPECT_NE(field.text == nullptr, field.integer == nullptr); // exactly one is set
        const int expectedWidth = field.integer ? 2 : field.name == u"formadi" ? 30 : 50;
        EXPECT_EQ(field.width, expectedWidth);
        next = field.offset + field.width;
    }
    EXPECT_EQ(next, settingRecordLength);
    EXPECT_EQ(settingRecordLength, 320);
}

// Offsets written out by hand, as a check that does not rest on the running sum above: i13 lies at
// 30 + 13 × 2 = 56 and s4 at 70 + 4 × 50 = 270.
TEST(SettingRecordLayout, OffsetsOfTheNamedFields)
{
    const struct {
        const char16_t* name;
        int offset;
    } cases[] = {{u"i0", 30},  {u"i1", 32}, {u"i13", 56}, {u"i14", 58}, {u"i15", 60},
                 {u"i19", 68}, {u"s0", 70}, {u"s1", 120}, {u"s2", 170}, {u"s4", 270}};
    for (const auto& c : cases) {
        // Without this flag a name missing from the layout would pass unnoticed, because the
        // offset check in the loop would not run for it.
        bool found = false;
        for (const SettingRecordField& field : settingRecordLayout()) {
            if (field.name == QStringView(c.name)) {
                found = true;
                EXPECT_EQ(field.offset, c.offset) << str(c.name);
            }
        }
        EXPECT_TRUE(found) << str(c.name);
    }
}

TEST(SettingRecordLayout, EachFieldReachesItsOwnMemberOfTheRecord)
{
    // Walk the layout to give every field a distinct value, then check the record's members
    // by name: a field that pointed at another field's member would show here.
    ayarkaydi record;
    // Counting starts at 1, so a field's value is its number plus one: i0 gets 1, i14 gets 15. The
    // text fields get their own names.
    qint16 value = 1;
    for (const SettingRecordField& field : settingRecordLayout()) {
        if (field.integer)
            record.*field.integer = value++;
        else
            record.*field.text = field.name.toString();
    }
    EXPECT_EQ(record.formadi, u"formadi"_s);
    EXPECT_EQ(record.i0, 1);
    EXPECT_EQ(record.i9, 10);
    EXPECT_EQ(record.i14, 15);
    EXPECT_EQ(record.i19, 20);
    EXPECT_EQ(record.s0, u"s0"_s);
    EXPECT_EQ(record.s2, u"s2"_s);
    EXPECT_EQ(record.s4, u"s4"_s);

    // A set drops equal values. Twenty different whole numbers with 1 as the smallest and 20 as
    // the largest must be exactly 1 to 20, so no two entries of the layout write to the same
    // integer member.
    std::set<qint16> integers{record.i0,  record.i1,  record.i2,  record.i3,  record.i4,
                              record.i5,  record.i6,  record.i7,  record.i8,  record.i9,
                              record.i10, record.i11, record.i12, record.i13, record.i14,
                              record.i15, record.i16, record.i17, record.i18, record.i19};
    EXPECT_EQ(integers.size(), 20u);
    EXPECT_EQ(*integers.begin(), 1);
    EXPECT_EQ(*integers.rbegin(), 20);
}

TEST(SettingRecordOwners, EveryRecordFromOneTo26HasAnOwner)
{
    std::set<int> records;
    int previous = 0;
    for (const SettingRecordOwner& owner : settingRecordOwners()) {
        // Equal numbers are allowed side by side, because several windows can own one record; a
        // number lower than the one before is not.
        EXPECT_GE(owner.record, previous) << str(owner.window); // listed by record number
        previous = owner.record;
        records.insert(owner.record);
        EXPECT_FALSE(owner.window.isEmpty());
    }
    // 26 different numbers between 1 and 26 leave no record without an owner.
    EXPECT_EQ(records.size(), 26u);
    EXPECT_EQ(*records.begin(), 1);
    EXPECT_EQ(*records.rbegin(), 26);
}

TEST(SettingRecordOwners, WindowsOfEachRecord)
{
    // Collects the windows in the order of the owner list, so the comparisons below fix that order
    // too.
    const auto ownersOf = [](int record) {
        QStringList windows;
        for (const SettingRecordOwner& owner : settingRecordOwners()) {
            if (owner.record == record)
                windows << owner.window.toString();
        }
        return windows;
    };
    EXPECT_EQ(ownersOf(1), QStringList{u"FrmMain"_s});
    EXPECT_EQ(ownersOf(2), (QStringList{u"FrmWrite"_s, u"FrmRad"_s}));
    // A window can own more than one record: frmwizarddrug shares record 6 and has record 7 to
    // itself, and FrmRad appears under records 2 and 9.
    EXPECT_EQ(ownersOf(6), (QStringList{u"frmwizardmail"_s, u"frmwizarddrug"_s}));
    EXPECT_EQ(ownersOf(7), QStringList{u"frmwizarddrug"_s});
    EXPECT_EQ(ownersOf(8),
              (QStringList{u"frmsearch"_s, u"frmsearchgen"_s, u"frmsearchlens"_s, u"frmsearchrad"_s, u"frmsearchpat"_s}));
    EXPECT_EQ(ownersOf(9), (QStringList{u"FrmExam"_s, u"FrmRad"_s}));
    EXPECT_EQ(ownersOf(14), (QStringList{u"FrmGravid"_s, u"FrmControl"_s}));
    EXPECT_EQ(ownersOf(21), QStringList{u"frmsearchtest"_s});
    EXPECT_EQ(ownersOf(22), QStringList{u"frmpattern"_s});
    EXPECT_EQ(ownersOf(26), QStringList{u"frmhesap"_s});
}

TEST(SettingRecordOwners, OnlyRecords2And26AreReadWithoutLookingAtTheFormName)
{
    for (const SettingRecordOwner& owner : settingRecordOwners()) {
        SCOPED_TRACE(std::to_string(owner.record) + " " + str(owner.window));
        // Reading and writing are separate rules. Record 2 is read without the check, yet its
        // windows still write the form name; for record 26 both flags are false.
        const bool unchecked = owner.record == 2 || owner.record == 26;
        EXPECT_EQ(owner.checksFormName, !unchecked);
        // Only the accounts window leaves formadi as it is.
        EXPECT_EQ(owner.writesFormName, owner.record != 26);
    }
}
