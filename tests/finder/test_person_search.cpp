// The person search: each kind of criterion as a table of cases (given or not, a match, a field
// without a value, Turkish letters, the name parts), hidden persons with the lock closed and
// open, and the cells of a listed person.

#include "FinderTestSupport.h"
#include "core/DatabaseHandles.h"
#include "finder/PersonSearch.h"
#include "platform/dao/Recordset.h"
#include "platform/runtime/DateText.h"
#include "support/services/LanguageChoice.h"
#include "support/services/ServicesFixture.h"

#include <gtest/gtest.h>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

using namespace servicestest;

namespace {

using findertest::Fields;

void addPersonWith(const QString& name, const Fields& fields)
{
    addPerson(name);
    for (const auto& [field, value] : fields)
        dbPersonal.Execute(QStringLiteral("UPDATE \"IDCard\" SET \"%1\" = ? WHERE \"Name\" = ?")
                               .arg(QString::fromUtf8(field)),
                           {value, dao::Value(name)});
}

QStringList names(const QList<PersonRow>& rows)
{
    QStringList found;
    for (const PersonRow& row : rows)
        found << row.value(0);
    return found;
}

struct CriterionCase {
    const char* name;
    std::vector<std::pair<const char*, const char*>> typed;
    Folding folding;
    const char* person;
    Fields fields;
    bool found;
    int sexIndex = -1;
};

class PersonCriteriaCases : public ::testing::TestWithParam<CriterionCase> {
protected:
    void SetUp() override { openDatabases(); }
};

// A person meets a criterion or not, as the criterion's rule says.
TEST_P(PersonCriteriaCases, PersonIsFoundExactlyWhenTheCriterionHolds)
{
    const CriterionCase& test = GetParam();
    addPersonWith(QString::fromUtf8(test.person), test.fields);
    // Someone who meets nothing, so that a criterion that holds for everyone shows.
    addPerson(QStringLiteral("Zeki Başka"));
    PersonCriteria criteria;
    for (const auto& [box, text] : test.typed)
        criteria.texts.insert(QString::fromUtf8(box), QString::fromUtf8(text));
    criteria.sexIndex = test.sexIndex;
    const QStringList found = names(findPersons(criteria, test.folding));
    if (test.found)
        EXPECT_EQ(found, QStringList{QString::fromUtf8(test.person)});
    else
        EXPECT_FALSE(found.contains(QString::fromUtf8(test.person)));
}

using findertest::tr;
using findertest::en;

INSTANTIATE_TEST_SUITE_P(
    Kinds, PersonCriteriaCases,
    ::testing::Values(
        // The first-name part keeps its blank; the surname part is everything after it.
        CriterionCase{"FirstNameWithItsBlank", {{"Txtİsim", "Ali "}}, tr, "Ali Veli", {}, true},
        CriterionCase{"FirstNameIsNotTheSurname", {{"Txtİsim", "Veli"}}, tr, "Ali Veli", {}, false},
        CriterionCase{"NameWithoutBlankHasNoFirstName", {{"Txtİsim", "Ayşe"}}, tr, "Ayşe", {}, false},
        CriterionCase{"NameWithoutBlankIsItsSurname", {{"TxtSoyisim", "yş"}}, tr, "Ayşe", {}, true},
        CriterionCase{"SurnameTakesEveryLaterWord", {{"TxtSoyisim", "Can"}}, tr, "Ali Veli Can", {}, true},
        // Turkish folding keeps dotted and dotless i apart; plain folding does not know them.
        CriterionCase{"TurkishDottedI", {{"TxtSoyisim", "ismail"}}, tr, "Ali İSMAİL", {}, true},
        CriterionCase{"TurkishDottedIIsNotI", {{"TxtSoyisim", "ismail"}}, tr, "Ali ISMAIL", {}, false},
        CriterionCase{
            "TurkishDotlessI", {{"comdogumyeri", "ışık"}}, tr, "Can Er", {{"Place of Birth", "IŞIK"}}, true},
        CriterionCase{"PlainI", {{"TxtSoyisim", "ismail"}}, en, "Ali ISMAIL", {}, true},
        CriterionCase{"PlainIIsNotDottedI", {{"TxtSoyisim", "ismail"}}, en, "Ali İSMAİL", {}, false},
        // E-mail and ID number fold plainly in the Turkish search too.
        CriterionCase{
            "MailFoldsPlainly", {{"TxtMail", "info"}}, tr, "Can Er", {{"email", "INFO@ornek.com"}}, true},
        CriterionCase{
            "IdNumberFoldsPlainly", {{"txtidno", "ti"}}, tr, "Can Er", {{"ID Number", "TI-42"}}, true},
        CriterionCase{"ContainsAnywhere",
                      {{"ComMeslek", "öğret"}},
                      tr,
                      "Can Er",
                      {{"Profession", "Lise Öğretmeni"}},
                      true},
        // Letters beyond the Turkish and English alphabets, and characters of three bytes.
        CriterionCase{
            "OtherAccentedLetters", {{"ComMeslek", "café"}}, tr, "Can Er", {{"Profession", "Kafe CAFÉ"}}, true},
        CriterionCase{"ThreeByteCharacters", {{"TxtNot", "€ 5"}}, en, "Can Er", {{"Notes", "fiyat € 5"}}, true},
        CriterionCase{"FieldWithoutValueFails", {{"TxtNot", " "}}, tr, "Can Er", {}, false},
        CriterionCase{"BlankIsACriterion", {{"TxtNot", " "}}, tr, "Can Er", {{"Notes", "iki kelime"}}, true},
        // The address is its four lines joined by single blanks.
        CriterionCase{"AddressLinesJoined",
                      {{"TxtAdres", "sok. 5"}},
                      tr,
                      "Can Er",
                      {{"Address1", "Gül sok."}, {"Address2", "5"}},
                      true},
        // Exact criteria: letter case and blanks count.
        CriterionCase{"BloodGroupExact",
                      {{"ComKanGrubu", "A Rh(+)"}},
                      tr,
                      "Can Er",
                      {{"Blood Group", "A Rh(+)"}},
                      true},
        CriterionCase{"BloodGroupCaseCounts",
                      {{"ComKanGrubu", "a rh(+)"}},
                      tr,
                      "Can Er",
                      {{"Blood Group", "A Rh(+)"}},
                      false},
        CriterionCase{"TelephoneIsNotContained",
                      {{"TxtTelefon", "555"}},
                      tr,
                      "Can Er",
                      {{"Telephone1", "555 12 34"}},
                      false},
        CriterionCase{
            "SecondTelephone", {{"TxtTelefon", "555"}}, tr, "Can Er", {{"Telephone2", "555"}}, true},
        CriterionCase{
            "PersonnelNumberExact", {{"TxtSicil", "A1"}}, tr, "Can Er", {{"Personnel Number", "A1 "}}, false},
        // Sex: the chosen position against the stored number.
        CriterionCase{"SexChosen", {{"ComCinsiyet", "E"}}, tr, "Can Er", {{"Sex", "1"}}, true, 1},
        CriterionCase{"SexOther", {{"ComCinsiyet", "E"}}, tr, "Can Er", {{"Sex", "0"}}, false, 1},
        CriterionCase{
            "SexTypedFindsNoneChosen", {{"ComCinsiyet", "x"}}, tr, "Can Er", {{"Sex", "-1"}}, true, -1},
        CriterionCase{"SexNotANumber", {{"ComCinsiyet", "E"}}, tr, "Can Er", {{"Sex", "E"}}, false, 1},
        // Birth-date parts.
        CriterionCase{
            "BirthYearAlone", {{"TxtYıl", "1985"}}, tr, "Can Er", {{"Year of Birth", "1985"}}, true},
        CriterionCase{"BirthYearHasNoDay",
                      {{"TxtYıl", "1985"}, {"TxtGün", "1"}},
                      tr,
                      "Can Er",
                      {{"Year of Birth", "1985"}},
                      false},
        CriterionCase{"FullBirthDate",
                      {{"TxtGün", "23"}, {"TxtAy", "12"}, {"TxtYıl", " 2003 "}},
                      tr,
                      "Can Er",
                      {{"Date of Birth", QDate(2003, 12, 23)}},
                      true},
        CriterionCase{"BirthMonthAlone",
                      {{"TxtAy", "12"}},
                      tr,
                      "Can Er",
                      {{"Date of Birth", QDate(2003, 12, 23)}},
                      true},
        CriterionCase{"NoBirthDateFails", {{"TxtYıl", "2000"}}, tr, "Can Er", {}, false},
        // A stored year of 0 gives way to the birth date; one with blanks is still a year.
        CriterionCase{"BirthYearZeroTakesTheDate",
                      {{"TxtYıl", "2003"}},
                      tr,
                      "Can Er",
                      {{"Year of Birth", "0"}, {"Date of Birth", QDate(2003, 12, 23)}},
                      true},
        CriterionCase{"BirthYearWithBlanks", {{"TxtYıl", "85"}}, tr, "Can Er", {{"Year of Birth", " 85 "}}, true},
        CriterionCase{
            "BlankBirthBoxIsNoCriterion", {{"TxtYıl", " "}, {"Txtİsim", "Can "}}, tr, "Can Er", {}, true},
        // Every given criterion must hold.
        CriterionCase{"AllMustHold",
                      {{"Txtİsim", "Can "}, {"ComMeslek", "doktor"}},
                      tr,
                      "Can Er",
                      {{"Profession", "Mühendis"}},
                      false}),
    [](const auto& info) { return std::string(info.param.name); });

class PersonSearch : public ::testing::Test {
protected:
    void SetUp() override
    {
        openDatabases();
        addPersonWith(QStringLiteral("Ayşe Gizli"), {{"Key", "¬"}, {"Place of Birth", "Van"}});
        addPersonWith(QStringLiteral("Banu Boş"), {{"Key", ""}, {"Place of Birth", "Van"}});
        addPersonWith(QStringLiteral("Cem Yok"), {{"Place of Birth", "Van"}});
    }
};

// With the lock closed the person marked "¬" is left out of the search and of the full list;
// a mark that holds no value hides nobody. With the lock open everyone is listed.
TEST_F(PersonSearch, HiddenPersonsFollowTheLock)
{
    PersonCriteria criteria;
    criteria.texts.insert(QStringLiteral("comdogumyeri"), QStringLiteral("van"));
    setLockOpen(false);
    const QStringList visible{QStringLiteral("Banu Boş"), QStringLiteral("Cem Yok")};
    EXPECT_EQ(names(findPersons(criteria, Folding::Turkish)), visible);
    EXPECT_EQ(names(listAllPersons()), visible);
    setLockOpen(true);
    const QStringList everyone{QStringLiteral("Ayşe Gizli"), QStringLiteral("Banu Boş"),
                               QStringLiteral("Cem Yok")};
    EXPECT_EQ(names(findPersons(criteria, Folding::Turkish)), everyone);
    EXPECT_EQ(names(listAllPersons()), everyone);
}

// A search by the name alone follows the lock too, for the first name and for the surname.
TEST_F(PersonSearch, HiddenPersonsFollowTheLockInANameSearch)
{
    struct NameCase {
        QString box;
        QString typed;
        QStringList visible;
        QStringList everyone;
    };
    const NameCase cases[] = {
        {u"Txtİsim"_s, u"a"_s, {u"Banu Boş"_s}, {u"Ayşe Gizli"_s, u"Banu Boş"_s}},
        {u"TxtSoyisim"_s, u"i"_s, {}, {u"Ayşe Gizli"_s}},
        {u"TxtSoyisim"_s, u"O"_s, {u"Banu Boş"_s, u"Cem Yok"_s}, {u"Banu Boş"_s, u"Cem Yok"_s}},
    };
    for (const NameCase& typed : cases) {
        PersonCriteria criteria;
        criteria.texts.insert(typed.box, typed.typed);
        setLockOpen(false);
        EXPECT_EQ(names(findPersons(criteria, Folding::Plain)), typed.visible) << typed.box.toStdString();
        setLockOpen(true);
        EXPECT_EQ(names(findPersons(criteria, Folding::Plain)), typed.everyone) << typed.box.toStdString();
    }
}

// Without any criterion nobody is found.
TEST_F(PersonSearch, NoCriterionFindsNobody)
{
    setLockOpen(true);
    EXPECT_TRUE(findPersons(PersonCriteria{}, Folding::Turkish).isEmpty());
}

// A listed person's cells: the stored year or the birth date, the sex's text, the first
// telephone that holds something.
TEST_F(PersonSearch, RowsCarryTheCellsOfThePerson)
{
    useLanguage(QStringLiteral("tr"));
    setLockOpen(true);
    addPersonWith(QStringLiteral("Deniz Ak"), {{"Date of Birth", QDate(2003, 12, 23)},
                                               {"Sex", "0"},
                                               {"Telephone1", ""},
                                               {"Telephone2", "555"},
                                               {"Notes", "not"},
                                               {"Profession", "Avukat"},
                                               {"email", "d@a.com"}});
    addPersonWith(QStringLiteral("Ece Su"),
                  {{"Year of Birth", "1985"}, {"Sex", "-1"}, {"Telephone1", "444"}});
    PersonRow deniz, ece;
    for (const PersonRow& row : listAllPersons()) {
        if (row.value(0) == QStringLiteral("Deniz Ak"))
            deniz = row;
        if (row.value(0) == QStringLiteral("Ece Su"))
            ece = row;
    }
    EXPECT_EQ(deniz, (PersonRow{u"Deniz Ak"_s, basic::shortDateText(QDate(2003, 12, 23)), u"K"_s, u""_s, u"Avukat"_s,
                                u"d@a.com"_s, u"555"_s, u"not"_s}));
    EXPECT_EQ(ece, (PersonRow{u"Ece Su"_s, u"1985"_s, u""_s, u""_s, u""_s, u""_s, u"444"_s, u""_s}));
}

} // namespace

namespace {

// The persons come in the order of the name index, Turkish letters and letter case included.
TEST_F(PersonSearch, PersonsComeInTheOrderOfTheNameIndex)
{
    setLockOpen(true);
    for (const char* name :
         {"çiğdem Ak", "Cem Ok",  "Çınar Su", "ilkay Er", "Irmak Ay",     "İsmail Öz",  "ısık Un",
          "Özge Ün",   "oya Tan", "Şule Ar",  "sibel Ek", "Zeki ağ",      "ali Veli",   "Ali Vefa",
          "Ğ Test",    "Gül Ay",  "Ümit Ok",  "Ulaş Ek",  "Ayşe Kaya 10", "Ayşe Kaya 9"})
        addPerson(QString::fromUtf8(name));
    QStringList indexOrder;
    for (dao::Recordset rows =
             dbPersonal.OpenRecordset(QStringLiteral("SELECT \"Name\" FROM \"IDCard\" ORDER BY \"Name\""));
         !rows.AtEOF(); rows.MoveNext())
        indexOrder << rows.Fields(0).toString();
    EXPECT_EQ(names(listAllPersons()), indexOrder);
    // Found by the surname, the persons come in the same order.
    PersonCriteria criteria;
    criteria.texts.insert(u"TxtSoyisim"_s, u"a"_s);
    QStringList surnameOrder;
    for (const QString& name : indexOrder)
        if (containsFolded(name.mid(name.indexOf(u' ') + 1), u"a"_s, Folding::Turkish))
            surnameOrder << name;
    EXPECT_EQ(names(findPersons(criteria, Folding::Turkish)), surnameOrder);
}

} // namespace

namespace {

// A few persons found among many are put in name order by the search itself, by keys made of
// the letters' places: it must agree with the name index on Turkish letters, letter case,
// numbers and letters far beyond the Latin ones.
TEST_F(PersonSearch, FewFoundComeInTheOrderOfTheNameIndex)
{
    setLockOpen(true);
    const QStringList marked{u"Cem Ok"_s,  u"çiğdem Ak"_s, u"İsmail Öz"_s,
                             u"ısık Un"_s, u"李 Ak"_s,     u"Ayşe Kaya 10"_s};
    for (const char* name :
         {"Çınar Su", "ilkay Er", "Irmak Ay", "Özge Ün", "oya Tan", "Şule Ar", "sibel Ek", "Zeki ağ",
          "ali Veli", "Ali Vefa", "Ğ Test", "Gül Ay", "Ümit Ok", "Ayşe Kaya 9", "Li Ak", "Ulaş Ek"})
        addPerson(QString::fromUtf8(name));
    for (const QString& name : marked)
        addPersonWith(name, {{"Notes", dao::Value(u"seçili"_s)}});
    QStringList indexOrder;
    for (dao::Recordset rows =
             dbPersonal.OpenRecordset(u"SELECT \"Name\" FROM \"IDCard\" ORDER BY \"Name\""_s);
         !rows.AtEOF(); rows.MoveNext())
        if (marked.contains(rows.Fields(0).toString()))
            indexOrder << rows.Fields(0).toString();
    PersonCriteria criteria;
    criteria.texts.insert(u"TxtNot"_s, u"SEÇİLİ"_s);
    EXPECT_EQ(names(findPersons(criteria, Folding::Turkish)), indexOrder);
}

} // namespace
