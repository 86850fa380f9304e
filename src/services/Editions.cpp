/*
 * Holds the fixed tables that tie executable names, speciality types and main window items
 * together, with the lookups over them. An executable name leads to an edition row, whose
 * `bransturu` selects a menu row; a polyclinic button leads to a type that selects from a second,
 * smaller set of menu rows. Results refer into constant arrays of static storage, so they stay
 * valid for the whole run and are not freed. Hide lists and menu rows have to be read together,
 * since a row only changes what the common hiding left.
 */
#include "services/Editions.h"

#include "platform/runtime/Text.h"

#include <algorithm>

namespace {

// clang-format off
constexpr EditionRow kEditions[] = {
    {u"IntMed",           1,  215, u"Internal Medicine", u"ichastaliklari"},
    {u"Surgery",          2,  225, u"Surgery",           u"Cerrahi"},
    {u"Pediatrics",       3,  235, u"Pediatrics",        u"Çocuk"},
    {u"Gynecology",       4,  245, u"Gynecology",        u"Kadın Doğum"},
    {u"Ophthalmology",    5,  255, u"Ophthalmology",     u"goz"},
    {u"ENT",              6,  265, u"ENT",               u"KBB"},
    {u"Orthopedics",      7,  275, u"Orthopedics",       u"Ortopedi"},
    {u"Polyclinic",       8,  285, u"Polyclinic",        u"Poliklinik"},
    {u"Pathology",        9,  295, u"Pathology",         u"Patoloji"},
    {u"Cardiology",       10, 305, u"Cardiology",        u"Kardiyoloji"},
    {u"Neurology",        11, 315, u"Neurology",         u"noroloji"},
    {u"Urology",          12, 325, u"Urology",           u"uroloji"},
    {u"Smoke",            13, 345, u"Smoke",             u"sigarapoliklinigi"},
    {u"Radiology",        14, 355, u"Radiology",         u"radyoloji"},
    {u"General Medicine", 20, 335, u"GenMed",            u"hastatakipprogrami"},
};

// Repeats the type, code, section and caption key of the "General Medicine" row but is a separate
// object, so a caller can tell by address that no row matched. A change to that row has to be made
// here too.
constexpr EditionRow kDefaultEdition = {u"", 20, 335, u"GenMed", u"hastatakipprogrami"};

constexpr QStringView kEditionExamEntries[] = {
    u"mnumuayene1", u"MnuMuayene2", u"MnuMuayene3", u"MnuMuayene4", u"MnuMuayene5", u"MnuMuayene6",
    u"MnuMuayene7", u"Mnumuayene9", u"MnuMuayene10", u"mnumuayene13", u"mnumuayene14", u"MnuMuayene20",
};
// `mnuraporara` is not in this list, so each edition row settles it: those of types 9 and 14 show
// it, the others hide it.
constexpr QStringView kEditionModuleItems[] = {
    u"mnumuayenetarihleri", u"mnuasi", u"mnumotmengelişme", u"mnufizikgelişme", u"mnugebetakip",
    u"mnuameliyat", u"mnulens", u"mnulensstok", u"mnueko", u"mnuefor", u"mnuanjiyo", u"mnuekoara",
    u"mnueforara", u"mnuanjiyoara", u"mnulensara", u"mnubekdoğum",
};

constexpr QStringView kSpecialityExamEntries[] = {
    u"mnumuayene1", u"MnuMuayene2", u"MnuMuayene3", u"MnuMuayene4", u"MnuMuayene5", u"MnuMuayene6",
    u"MnuMuayene7", u"Mnumuayene9", u"MnuMuayene10", u"MnuMuayene20",
};
// Takes in `mnuraporara`, which no speciality row shows, so it stays hidden after a switch.
// `mnumuayenetarihleri` and `mnubekdoğum` are left out and keep the state the edition gave them.
constexpr QStringView kSpecialityModuleItems[] = {
    u"mnuasi", u"mnumotmengelişme", u"mnufizikgelişme", u"mnugebetakip", u"mnuameliyat", u"mnulens",
    u"mnulensstok", u"mnueko", u"mnuefor", u"mnuanjiyo", u"mnuraporara", u"mnuekoara", u"mnueforara",
    u"mnuanjiyoara", u"mnulensara",
};

// Items shown and hidden per edition type.
constexpr QStringView kShown1[] = {u"mnumuayene1"};
constexpr QStringView kShown2[] = {u"mnuameliyat", u"MnuMuayene2"};
constexpr QStringView kShown3[] = {u"mnuasi", u"mnumotmengelişme", u"mnufizikgelişme", u"MnuMuayene3"};
constexpr QStringView kShown4[] = {u"mnugebetakip", u"mnuameliyat", u"MnuMuayene4", u"mnubekdoğum"};
constexpr QStringView kShown5[] = {u"mnulens", u"mnulensstok", u"mnuameliyat", u"MnuMuayene5", u"mnulensara"};
constexpr QStringView kShown6[] = {u"mnuameliyat", u"MnuMuayene6"};
constexpr QStringView kShown7[] = {u"mnuameliyat", u"MnuMuayene7"};
constexpr QStringView kShown8[] = {u"mnumuayene1", u"mnumuayenetarihleri", u"Picbranslar"};
constexpr QStringView kShown9[] = {u"Mnumuayene9", u"mnuraporara"};
constexpr QStringView kShown10[] = {u"mnueko", u"mnuefor", u"mnuanjiyo", u"MnuMuayene10", u"mnuekoara",
                                    u"mnueforara", u"mnuanjiyoara"};
constexpr QStringView kShown13[] = {u"mnusigarabp"};
constexpr QStringView kShown14[] = {u"mnumuayene14", u"mnuraporara"};

constexpr QStringView kHiddenSurgerySearchAndReports[] = {u"mnuameliyatara", u"mnuraporara"};
constexpr QStringView kHiddenReports[] = {u"mnuraporara"};
constexpr QStringView kHidden8[] = {u"mnuameliyatara", u"mnuraporara", u"panoresim"};
constexpr QStringView kHidden9[] = {u"mnugünlükmuayeneler", u"mnumuayeneara", u"mnuameliyatara",
                                    u"mnutestara", u"mnutest", u"cizgi7"};
constexpr QStringView kHidden13[] = {u"mnuameliyatara", u"mnuraporara", u"cizgi7", u"çizgi8", u"mnuara",
                                     u"mnutest"};
constexpr QStringView kHidden14[] = {u"mnuameliyatara", u"mnugünlükmuayeneler", u"mnumuayeneara",
                                     u"mnutestara", u"mnutest", u"cizgi7"};

// For type 4, `MnuMuayene4` is first hidden with the other entries and then shown again, while
// `mnuameliyatara` is in neither the common lists nor this row and keeps its state. Types 11 and
// 20 borrow `kShown1` and type 12 borrows `kShown2`, so an edit to those lists reaches them too.
const MenuRow kEditionMenus[] = {
    {1,  kShown1,  kHiddenSurgerySearchAndReports},
    {2,  kShown2,  kHiddenReports},
    {3,  kShown3,  kHiddenSurgerySearchAndReports},
    {4,  kShown4,  kHiddenReports},
    {5,  kShown5,  kHiddenReports},
    {6,  kShown6,  kHiddenReports},
    {7,  kShown7,  kHiddenReports},
    {8,  kShown8,  kHidden8},
    {9,  kShown9,  kHidden9, ExamButton::Report, u"Patoloji Raporu"},
    {10, kShown10, kHiddenSurgerySearchAndReports},
    {11, kShown1,  kHiddenSurgerySearchAndReports},
    {12, kShown2,  kHiddenReports},
    {13, kShown13, kHidden13, ExamButton::Hidden},
    {14, kShown14, kHidden14, ExamButton::Report, u"radyolojiraporu"},
    {20, kShown1,  kHiddenSurgerySearchAndReports},
};

// The speciality switch: the items of the seven specialities of the polyclinic's buttons.
constexpr QStringView kSwitchShown4[] = {u"mnugebetakip", u"mnuameliyat", u"MnuMuayene4"};
// The switch shows `mnuameliyatara` before it applies a row, so a speciality without it has to
// hide it here; an empty hidden list leaves it shown.
constexpr QStringView kHiddenSurgerySearch[] = {u"mnuameliyatara"};

// Type 4 has a list of its own because the switch does not hide `mnubekdoğum`: once shown, it
// would stay visible after moving on to another speciality.
const MenuRow kSpecialityMenus[] = {
    {1,  kShown1,       kHiddenSurgerySearch},
    {2,  kShown2,       {}},
    {3,  kShown3,       kHiddenSurgerySearch},
    {4,  kSwitchShown4, {}},
    {5,  kShown5,       {}},
    {6,  kShown6,       {}},
    {20, kShown1,       kHiddenSurgerySearch},
};

// The sections equal those of the edition table for the same types, so visit index keys built from
// `aktifbrans` agree whichever way a speciality was reached. `BGenel` shares type 20 and "GenMed"
// with general medicine but has its own caption key.
constexpr SpecialityButton kSpecialityButtons[] = {
    {u"Bdahiliye",   1,  u"Internal Medicine", u"ichastaliklari"},
    {u"BCerrahi",    2,  u"Surgery",           u"Cerrahi"},
    {u"BÇocuk",      3,  u"Pediatrics",        u"Çocuk"},
    {u"BKadınDoğum", 4,  u"Gynecology",        u"Kadın Doğum"},
    {u"BGöz",        5,  u"Ophthalmology",     u"goz"},
    {u"BKBB",        6,  u"ENT",               u"KBB"},
    {u"BGenel",      20, u"GenMed",            u"genelhastatakip"},
};
// clang-format on

} // namespace

std::span<const EditionRow> editionTable()
{
    return kEditions;
}

QString desktopEntryName(const EditionRow& edition)
{
    // The edition of names in no row (general medicine) has the entry of its own row.
    QStringView name = edition.executableName;
    if (name.isEmpty()) {
        const auto row = std::find_if(std::begin(kEditions), std::end(kEditions),
                                      [&](const EditionRow& r) { return r.surumkodu == edition.surumkodu; });
        // An edition without a name must carry a code present in the table, because the row found
        // is used directly; code 335 finds "General Medicine".
        name = row->executableName;
    }
    // Qt's lower-casing here does not follow the locale, so "IntMed" gives "intmed" under Turkish
    // settings too.
    return QStringLiteral("corvane-") + name.toString().toLower().replace(u' ', u'-');
}

const EditionRow& defaultEdition()
{
    return kDefaultEdition;
}

const EditionRow& editionOfExecutable(const QString& executableName)
{
    // The language-neutral upper-casing, so "intmed" matches "IntMed" under Turkish settings too.
    const QString sought = basic::neutralUpper(executableName);
    // Both sides are folded, so the table can keep its readable spelling: "GENERAL MEDICINE" finds
    // the last row, and a name such as "Setup" falls through to the default.
    for (const EditionRow& row : kEditions)
        if (basic::neutralUpper(row.executableName.toString()) == sought)
            return row;
    return kDefaultEdition;
}

std::span<const MenuRow> editionMenuRows()
{
    return kEditionMenus;
}

std::span<const MenuRow> specialityMenuRows()
{
    return kSpecialityMenus;
}

const MenuRow* menuRowOf(std::span<const MenuRow> rows, qint16 bransturu)
{
    // The pointer refers to the row in the caller's table, not to a copy. Among the speciality
    // rows type 20 is found, while type 7 gives nullptr.
    const auto found = std::find_if(rows.begin(), rows.end(),
                                    [&](const MenuRow& row) { return row.bransturu == bransturu; });
    return found == rows.end() ? nullptr : &*found;
}

std::span<const QStringView> editionExamEntries()
{
    return kEditionExamEntries;
}

std::span<const QStringView> editionModuleItems()
{
    return kEditionModuleItems;
}

std::span<const QStringView> specialityExamEntries()
{
    return kSpecialityExamEntries;
}

std::span<const QStringView> specialityModuleItems()
{
    return kSpecialityModuleItems;
}

std::span<const SpecialityButton> specialityButtons()
{
    return kSpecialityButtons;
}

const SpecialityButton* specialityButton(QStringView name)
{
    // Compared as it stands, unlike executable names: "BKBB" is found, "bkbb" is not.
    for (const SpecialityButton& button : kSpecialityButtons)
        if (button.name == name)
            return &button;
    return nullptr;
}
