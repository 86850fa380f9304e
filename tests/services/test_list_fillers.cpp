// The pick-list fillers: each fills the combo box of its name on any window from its list,
// in the list's index order, afresh on every call; the fixed sex and blood-group lists.

#include "core/DatabaseHandles.h"
#include "platform/runtime/RuntimeError.h"
#include "services/ListFillers.h"
#include "support/services/ComboItems.h"
#include "support/services/LanguageChoice.h"
#include "support/services/ServicesFixture.h"

#include <QComboBox>
#include <QWidget>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

using namespace servicestest;

namespace {

QComboBox* addBox(QWidget& window, const QString& name)
{
    auto* box = new QComboBox(&window);
    box->setObjectName(name);
    box->setEditable(true);
    return box;
}

struct FillerCase {
    void (*filler)(QWidget&);
    const char* boxName;
    const char* database; // "personal" or "main"
    const char* table;
    const char* field;
};

class ListFiller : public testing::TestWithParam<FillerCase> {
protected:
    void SetUp() override { openDatabases(); }

    void addValue(const FillerCase& c, const QString& value)
    {
        dao::Database& db = QByteArray(c.database) == "main" ? dbCorvane : dbPersonal;
        db.Execute(QStringLiteral("INSERT INTO \"%1\" (\"%2\") VALUES (?)")
                       .arg(QString::fromUtf8(c.table), QString::fromUtf8(c.field)),
                   {dao::Value(value)});
    }
};

// One test per filler, as the databases take a while to build: an empty list, a window
// without the box, values added out of order, filling twice, and the box's name in capitals.
TEST_P(ListFiller, FillsItsBoxOnAnyWindowInIndexOrderAfresh)
{
    const FillerCase& c = GetParam();

    QWidget window;
    QComboBox* other = addBox(window, QStringLiteral("comother")); // another box, left alone
    QComboBox* box = addBox(window, QString::fromUtf8(c.boxName));
    box->addItems({QStringLiteral("old"), QStringLiteral("older")});
    c.filler(window);
    EXPECT_EQ(box->count(), 0) << "an empty list empties the box";

    QWidget without;
    QComboBox* unrelated = addBox(without, QStringLiteral("comother"));
    addValue(c, QStringLiteral("tek"));
    try {
        c.filler(without);
        ADD_FAILURE() << "a window without the box raised nothing";
    } catch (const basic::RuntimeError& error) {
        EXPECT_EQ(error.number(), 424);
    }
    EXPECT_EQ(unrelated->count(), 0);

    // Added out of order; the list's index orders them ignoring letter case.
    for (const char* value : {"zeytin", "Armut", "çilek", "Bal"})
        addValue(c, QString::fromUtf8(value));
    box->setEditText(QStringLiteral("typed"));
    c.filler(window);
    c.filler(window);
    EXPECT_EQ(comboItems(*box), (QStringList{u"Armut"_s, u"Bal"_s, u"çilek"_s, u"tek"_s, u"zeytin"_s}));
    EXPECT_EQ(box->currentText(), QString()) << "no line is chosen";
    EXPECT_EQ(other->count(), 0);

    QWidget capitals;
    QComboBox* named = addBox(capitals, QString::fromUtf8(c.boxName).toUpper());
    c.filler(capitals);
    EXPECT_EQ(named->count(), 5);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, ListFiller,
    testing::Values(FillerCase{doktorlaridoldur, "comdoktor", "main", "Doctors", "Doctor"},
                    FillerCase{hastaneleridoldur, "comhastane", "main", "Hospitals", "Hospital"},
                    FillerCase{dogumyerlerinidoldur, "comdogumyeri", "personal", "Place Of Birth",
                               "Place Of Birth"},
                    FillerCase{referanslaridoldur, "ComRefere", "personal", "Referance", "Referance"},
                    FillerCase{yakinliklaridoldur, "comyakinlik", "personal", "Relationship", "Relationship"},
                    FillerCase{hitaplaridoldur, "ComHitap", "personal", "Adressing", "Adressing"},
                    FillerCase{kurumlaridoldur, "ComKurum", "personal", "Company", "Company"},
                    FillerCase{gorevleridoldur, "comgorev", "personal", "Job", "Job"},
                    FillerCase{meslekleridoldur, "ComMeslek", "personal", "Profession", "Profession"}),
    [](const testing::TestParamInfo<FillerCase>& info) { return std::string(info.param.boxName); });

TEST(FixedLists, SexFollowsTheLanguageAndBloodGroupsAreFixed)
{
    QWidget window;
    QComboBox* sex = addBox(window, QStringLiteral("ComCinsiyet"));
    QComboBox* blood = addBox(window, QStringLiteral("ComKanGrubu"));

    servicestest::useLanguage(QStringLiteral("tr"));
    cinsiyetkangrubudoldur(window);
    EXPECT_EQ(comboItems(*sex), (QStringList{u"K"_s, u"E"_s, u""_s}));
    const QStringList groups{u"0 Rh(+)"_s, u"0 Rh(-)"_s, u"A Rh(+)"_s,  u"A Rh(-)"_s,
                             u"B Rh(+)"_s, u"B Rh(-)"_s, u"AB Rh(+)"_s, u"AB Rh(-)"_s};
    EXPECT_EQ(comboItems(*blood), groups);

    servicestest::useLanguage(QStringLiteral("en"));
    cinsiyetkangrubudoldur(window);
    EXPECT_EQ(comboItems(*sex), (QStringList{u"F"_s, u"M"_s, u""_s}));
    EXPECT_EQ(comboItems(*blood), groups);
}

TEST(FixedLists, AWindowWithoutASexBoxStillGetsItsBloodGroups)
{
    QWidget window;
    QComboBox* blood = addBox(window, QStringLiteral("ComKanGrubu"));
    cinsiyetkangrubudoldur(window);
    EXPECT_EQ(blood->count(), 8);
}

} // namespace
