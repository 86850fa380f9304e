// The edition chosen from the executable's name, the items each edition offers, and the
// polyclinic's speciality switch.

#include "RecordingEditionWindow.h"
#include "core/ProgramVariables.h"
#include "platform/runtime/RegionalSettings.h"
#include "services/EditionSetup.h"
#include "services/ExecutableName.h"
#include "support/services/LanguageChoice.h"

#include <QGuiApplication>
#include <QSet>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// What one executable name must lead to. The type is compared with bransturu, the code with
// surumkodu, and the section with both aktifbrans and anabrans, which are equal until a speciality
// button is used.
struct EditionCase {
    const char* startedAs;
    qint16 type;
    qint16 code;
    const char* section;
    const char* englishCaption;
    const char* turkishCaption;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in failure messages;
// without it the struct would be shown as raw bytes.
void PrintTo(const EditionCase& c, std::ostream* out)
{
    *out << c.startedAs;
}

class EditionByName : public testing::TestWithParam<EditionCase> {};

// The folder and an ".exe" ending are dropped and case is ignored, then the whole remaining name
// must match. "/opt/corvane/INTMED.EXE" becomes internal medicine, but "IntMed2.exe" and
// "IntMed.Old.exe" match no edition and fall back to general medicine, type 20 and code 335.
TEST_P(EditionByName, SetsTypeCodeSectionAndCaptionInBothLanguages)
{
    const EditionCase& c = GetParam();
    setStartedAsForTest(QString::fromUtf8(c.startedAs));
    for (const char* language : {"en", "tr"}) {
        SCOPED_TRACE(language);
        // The language must be chosen before the setup call, which writes the captions in the
        // language then in force.
        servicestest::useLanguage(QString::fromLatin1(language));
        // A new window for each language starts with an empty caption list, so that
        // captions.first() below is the first write of this setup and not of the previous one.
        RecordingEditionWindow window;
        surumvebransayarla(window);
        EXPECT_EQ(bransturu, c.type);
        EXPECT_EQ(surumkodu, c.code);
        EXPECT_EQ(aktifbrans, QString::fromUtf8(c.section));
        EXPECT_EQ(anabrans, QString::fromUtf8(c.section));
        // The version text is the same for all the editions in the table.
        EXPECT_EQ(surummetni, QStringLiteral("version 3.0  p4"));
        // QByteArray makes this a comparison of the characters; two plain char pointers would be
        // compared by address.
        const QString expected =
            QString::fromUtf8(language == QByteArray("en") ? c.englishCaption : c.turkishCaption);
        // caption() gives the last caption written, so the edition's own caption must follow the
        // general one.
        EXPECT_EQ(window.caption(), expected);
        // The general-medicine caption is written first, whatever the edition: at start-up that
        // first write is what loads the main window.
        ASSERT_FALSE(window.captions.isEmpty());
        EXPECT_EQ(window.captions.first(), language == QByteArray("en")
                                               ? QStringLiteral("General Medicine")
                                               : QStringLiteral("Hasta Takip Programı"));
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Names, EditionByName, testing::Values(
    EditionCase{"IntMed",                    1,  215, "Internal Medicine", "Internal Medicine", "İç Hastalıkları"},
    EditionCase{"intmed.exe",                1,  215, "Internal Medicine", "Internal Medicine", "İç Hastalıkları"},
    EditionCase{"/opt/corvane/INTMED.EXE",   1,  215, "Internal Medicine", "Internal Medicine", "İç Hastalıkları"},
    EditionCase{"IntMed2.exe",               20, 335, "GenMed",            "General Medicine",  "Hasta Takip Programı"},
    EditionCase{"Surgery",                   2,  225, "Surgery",           "General Surgery",   "Cerrahi"},
    EditionCase{"pediatrics",                3,  235, "Pediatrics",        "Çocuk",             "Çocuk"},
    EditionCase{"GYNECOLOGY.exe",            4,  245, "Gynecology",        "Kadın Doğum",       "Kadın Doğum"},
    EditionCase{"Ophthalmology",             5,  255, "Ophthalmology",     "Ophthalmology",     "Göz"},
    EditionCase{"ent",                       6,  265, "ENT",               "ENT",               "KBB"},
    EditionCase{"Orthopedics",               7,  275, "Orthopedics",       "Orthopedics",       "Ortopedi"},
    EditionCase{"Polyclinic",                8,  285, "Polyclinic",        "Polyclinic",        "Poliklinik"},
    EditionCase{"Pathology.EXE",             9,  295, "Pathology",         "Pathology",         "Patoloji"},
    EditionCase{"Cardiology",                10, 305, "Cardiology",        "Cardiology",        "Kardiyoloji"},
    EditionCase{"NEUROLOGY",                 11, 315, "Neurology",         "Neurology",         "Nöroloji"},
    EditionCase{"Urology",                   12, 325, "Urology",           "Urology",           "Üroloji"},
    EditionCase{"smoke.exe",                 13, 345, "Smoke",             "Sigara Polikliniği", "Sigara Polikliniği"},
    EditionCase{"Radiology",                 14, 355, "Radiology",         "Radiology",         "Radyoloji"},
    EditionCase{"General Medicine.exe",      20, 335, "GenMed",            "General Medicine",  "Hasta Takip Programı"},
    EditionCase{"Corvane",                   20, 335, "GenMed",            "General Medicine",  "Hasta Takip Programı"},
    EditionCase{"IntMed.Old.exe",            20, 335, "GenMed",            "General Medicine",  "Hasta Takip Programı"}));
// clang-format on

TEST(EditionByName, IgnoresCaseUnderTurkishRegionalSettingsToo)
{
    // Turkish upper-casing would make "intmed" "İNTMED"; the edition must still be found.
    basic::setRegionalSettings(basic::RegionalSettings::turkish());
    setStartedAsForTest(QStringLiteral("intmed.exe"));
    RecordingEditionWindow window;
    // Called on its own, without the rest of the setup. The checks cover the type and section
    // alone, which do not vary with the language, so none is chosen here.
    bransbelirle(window);
    EXPECT_EQ(bransturu, 1);
    EXPECT_EQ(aktifbrans, QStringLiteral("Internal Medicine"));
}

// The program names its edition's desktop entry as its own (Wayland's application id), the
// entry the install writes for that edition, whatever spelling of the link started it.
TEST(EditionByName, NamesTheDesktopEntryOfTheEditionStarted)
{
    // Names that match no edition, such as "IntMed2.exe", must share the general medicine entry,
    // just as they share its type and code.
    const struct {
        const char* startedAs;
        const char* entry;
    } cases[] = {
        {"/opt/corvane/INTMED.EXE", "corvane-intmed"},
        {"Cardiology", "corvane-cardiology"},
        {"smoke.exe", "corvane-smoke"},
        {"General Medicine", "corvane-general-medicine"},
        {"corvane", "corvane-general-medicine"},
        {"IntMed2.exe", "corvane-general-medicine"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.startedAs);
        setStartedAsForTest(QString::fromUtf8(c.startedAs));
        RecordingEditionWindow window;
        surumvebransayarla(window);
        // The desktop file name is one value for the whole application, not part of the window, so
        // each case must replace what the case before it set.
        EXPECT_EQ(QGuiApplication::desktopFileName(), QString::fromUtf8(c.entry));
    }
    // The started name outlives the test, so the last case's name is taken away again for the
    // tests that follow.
    setStartedAsForTest(QString());
}

// The items that the edition procedures manage, and the state each edition leaves them in.
const QStringList kExamAndModuleItems = {
    u"mnumuayene1"_s,  u"MnuMuayene2"_s,      u"MnuMuayene3"_s,     u"MnuMuayene4"_s,
    u"MnuMuayene5"_s,  u"MnuMuayene6"_s,      u"MnuMuayene7"_s,     u"Mnumuayene9"_s,
    u"MnuMuayene10"_s, u"mnumuayene13"_s,     u"mnumuayene14"_s,    u"MnuMuayene20"_s,
    u"mnuasi"_s,       u"mnumotmengelişme"_s, u"mnufizikgelişme"_s, u"mnugebetakip"_s,
    u"mnuameliyat"_s,  u"mnulens"_s,          u"mnulensstok"_s,     u"mnueko"_s,
    u"mnuefor"_s,      u"mnuanjiyo"_s,        u"mnuekoara"_s,       u"mnueforara"_s,
    u"mnuanjiyoara"_s, u"mnulensara"_s,       u"mnubekdoğum"_s,     u"mnumuayenetarihleri"_s};
// Items no hiding step names: they keep their state unless the edition's row names them.
// The smoking-clinic submenu starts hidden, as the main window's settings usually leave it.
const QStringList kOtherItems = {
    u"mnugünlükmuayeneler"_s, u"mnumuayeneara"_s, u"mnutestara"_s,  u"mnutest"_s,     u"cizgi7"_s,   u"çizgi8"_s, u"mnuara"_s,
    u"mnuameliyatara"_s,      u"mnuraporara"_s,   u"mnusigarabp"_s, u"Picbranslar"_s, u"panoresim"_s};
// The starting state expected of kOtherItems: all of them except the smoking-clinic submenu and
// the speciality bar. It must agree with the defaults of RecordingEditionWindow::itemVisible() and
// with the one item the test hides beforehand.
const QSet<QString> kOtherItemsVisibleAtStart = {
    u"mnugünlükmuayeneler"_s, u"mnumuayeneara"_s, u"mnutestara"_s, u"mnutest"_s, u"cizgi7"_s, u"çizgi8"_s, u"mnuara"_s,
    u"mnuameliyatara"_s,      u"mnuraporara"_s,   u"panoresim"_s};

// What one edition offers. An item of kExamAndModuleItems missing from shown must be hidden, so it
// need not be listed in hidden. That list is for items of kOtherItems which start visible and
// which the edition takes away.
struct EditionMenuCase {
    const char* startedAs;
    QStringList shown;
    QStringList hidden;
    const char* examToolTip; // English
    const char* examImage;   // "" when the image is left alone
    bool examButtonVisible;
};

void PrintTo(const EditionMenuCase& c, std::ostream* out)
{
    *out << c.startedAs;
}

class EditionMenus : public testing::TestWithParam<EditionMenuCase> {};

TEST_P(EditionMenus, ShowsTheEditionsItemsAndHidesTheRest)
{
    const EditionMenuCase& c = GetParam();
    servicestest::useLanguage(QStringLiteral("en"));
    setStartedAsForTest(QString::fromUtf8(c.startedAs));
    RecordingEditionWindow window;
    // The recording window would otherwise report this item as visible. Hidden first, it proves
    // two things: the smoking-clinic edition shows it, and the other editions do not touch it.
    window.setItemVisible(QStringLiteral("mnusigarabp"), false);

    // Twice, as at start-up (the main window's load and then the splash): the same result.
    for (int call = 1; call <= 2; ++call) {
        // The same window is used for both calls, so a step that depended on the state left by the
        // first call, such as toggling an item, would show up in the second.
        SCOPED_TRACE(call);
        surumvebransayarla(window);
        // These items are decided afresh by every setup, so the expected state is simply whether
        // the row lists them, whatever they were before.
        for (const QString& item : kExamAndModuleItems)
            EXPECT_EQ(window.itemVisible(item), c.shown.contains(item)) << item.toStdString();
        for (const QString& item : kOtherItems) {
            // Being listed as shown decides first; otherwise the item keeps its starting state
            // unless the row hides it. For "Pathology", mnutest starts visible but is in hidden,
            // so false is expected; mnuraporara is in shown, so true; çizgi8 is in neither and
            // stays visible.
            const bool expected = c.shown.contains(item) ||
                                  (kOtherItemsVisibleAtStart.contains(item) && !c.hidden.contains(item));
            EXPECT_EQ(window.itemVisible(item), expected) << item.toStdString();
        }
        // The tool tip is checked in English; the Turkish texts have their own test below.
        EXPECT_EQ(window.toolTips.value(u"muayene"_s), QString::fromUtf8(c.examToolTip));
        // value() gives an empty string for a button whose image was never set, so a row without
        // an image checks that the setup left the picture alone.
        EXPECT_EQ(window.images.value(u"muayene"_s), QString::fromUtf8(c.examImage));
        // The button counts as visible until the setup hides it, which in this table the
        // smoking-clinic edition alone does.
        EXPECT_EQ(window.buttonVisible(u"muayene"_s), c.examButtonVisible);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Editions, EditionMenus, testing::Values(
    EditionMenuCase{"IntMed", {u"mnumuayene1"_s}, {u"mnuameliyatara"_s, u"mnuraporara"_s}, "Phycical Exam", "", true},
    EditionMenuCase{"Surgery", {u"mnuameliyat"_s, u"MnuMuayene2"_s}, {u"mnuraporara"_s}, "Phycical Exam", "", true},
    EditionMenuCase{"Pediatrics", {u"mnuasi"_s, u"mnumotmengelişme"_s, u"mnufizikgelişme"_s, u"MnuMuayene3"_s},
                    {u"mnuameliyatara"_s, u"mnuraporara"_s}, "Phycical Exam", "", true},
    EditionMenuCase{"Gynecology", {u"mnugebetakip"_s, u"mnuameliyat"_s, u"MnuMuayene4"_s, u"mnubekdoğum"_s},
                    {u"mnuraporara"_s}, "Phycical Exam", "", true},
    EditionMenuCase{"Ophthalmology", {u"mnulens"_s, u"mnulensstok"_s, u"mnuameliyat"_s, u"MnuMuayene5"_s, u"mnulensara"_s},
                    {u"mnuraporara"_s}, "Phycical Exam", "", true},
    EditionMenuCase{"ENT", {u"mnuameliyat"_s, u"MnuMuayene6"_s}, {u"mnuraporara"_s}, "Phycical Exam", "", true},
    EditionMenuCase{"Orthopedics", {u"mnuameliyat"_s, u"MnuMuayene7"_s}, {u"mnuraporara"_s}, "Phycical Exam", "", true},
    EditionMenuCase{"Polyclinic", {u"mnumuayene1"_s, u"mnumuayenetarihleri"_s, u"Picbranslar"_s},
                    {u"mnuameliyatara"_s, u"mnuraporara"_s, u"panoresim"_s}, "Phycical Exam", "", true},
    EditionMenuCase{"Pathology", {u"Mnumuayene9"_s, u"mnuraporara"_s},
                    {u"mnugünlükmuayeneler"_s, u"mnumuayeneara"_s, u"mnuameliyatara"_s, u"mnutestara"_s, u"mnutest"_s, u"cizgi7"_s},
                    "Pathology Result", "rapor", true},
    EditionMenuCase{"Cardiology", {u"mnueko"_s, u"mnuefor"_s, u"mnuanjiyo"_s, u"MnuMuayene10"_s, u"mnuekoara"_s, u"mnueforara"_s,
                                   u"mnuanjiyoara"_s},
                    {u"mnuameliyatara"_s, u"mnuraporara"_s}, "Phycical Exam", "", true},
    EditionMenuCase{"Neurology", {u"mnumuayene1"_s}, {u"mnuameliyatara"_s, u"mnuraporara"_s}, "Phycical Exam", "", true},
    EditionMenuCase{"Urology", {u"mnuameliyat"_s, u"MnuMuayene2"_s}, {u"mnuraporara"_s}, "Phycical Exam", "", true},
    EditionMenuCase{"Smoke", {u"mnusigarabp"_s},
                    {u"mnuameliyatara"_s, u"mnuraporara"_s, u"cizgi7"_s, u"çizgi8"_s, u"mnuara"_s, u"mnutest"_s},
                    "Phycical Exam", "", false},
    EditionMenuCase{"Radiology", {u"mnumuayene14"_s, u"mnuraporara"_s},
                    {u"mnuameliyatara"_s, u"mnugünlükmuayeneler"_s, u"mnumuayeneara"_s, u"mnutestara"_s, u"mnutest"_s, u"cizgi7"_s},
                    "Radyoloji Raporu", "rapor", true},
    EditionMenuCase{"Corvane", {u"mnumuayene1"_s}, {u"mnuameliyatara"_s, u"mnuraporara"_s}, "Phycical Exam", "", true}));
// clang-format on

TEST(EditionMenus, TurkishToolTipsOfTheExaminationButton)
{
    servicestest::useLanguage(QStringLiteral("tr"));
    // IntMed stands for the editions with the ordinary examination text; pathology and radiology
    // have a report text of their own. The radiology text is the same in both languages, so the
    // English cases cannot tell its language apart.
    for (const auto& [edition, toolTip] :
         {std::pair{"IntMed", "Muayene"}, std::pair{"Pathology", "Patoloji Raporu"},
          std::pair{"Radiology", "Radyoloji Raporu"}}) {
        setStartedAsForTest(QString::fromLatin1(edition));
        RecordingEditionWindow window;
        surumvebransayarla(window);
        EXPECT_EQ(window.toolTips.value(u"muayene"_s), QString::fromUtf8(toolTip)) << edition;
    }
}

// What one button of the speciality bar must set. There is no edition code here, because the
// switch leaves surumkodu alone. An item checked by the test and missing from shown must be
// hidden.
struct SwitchCase {
    const char* button;
    qint16 type;
    const char* section;
    const char* englishCaption;
    const char* turkishCaption;
    QStringList shown; // among the examination and module items, and the surgery search
};

void PrintTo(const SwitchCase& c, std::ostream* out)
{
    *out << c.button;
}

class SpecialitySwitch : public testing::TestWithParam<SwitchCase> {};

TEST_P(SpecialitySwitch, SetsTheSpecialityAndItsMenusButNotTheEdition)
{
    const SwitchCase& c = GetParam();
    // All cases start from the polyclinic, the edition whose setup shows the speciality bar.
    setStartedAsForTest(QStringLiteral("Polyclinic"));
    for (const char* language : {"en", "tr"}) {
        SCOPED_TRACE(language);
        servicestest::useLanguage(QString::fromLatin1(language));
        // The window is set up anew for each language, so the second pass starts from the
        // polyclinic again and not from the speciality chosen in the first.
        RecordingEditionWindow window;
        surumvebransayarla(window);
        // The setup has already written the examination button's tool tip. Clearing it makes the
        // check at the end prove that the switch writes the text itself.
        window.toolTips.clear();

        // The button is found by its exact name, and true means it was known. The test stops here
        // on false, since the checks below would only repeat the failure.
        ASSERT_TRUE(chooseSpecialityButton(window, QString::fromUtf8(c.button)));
        EXPECT_EQ(bransturu, c.type);
        EXPECT_EQ(aktifbrans, QString::fromUtf8(c.section));
        // The captions are mostly those of the matching edition, but not always: in Turkish,
        // general medicine chosen through BGenel is "Genel Hasta Takip", while the edition itself
        // is "Hasta Takip Programı".
        EXPECT_EQ(window.caption(),
                  QString::fromUtf8(language == QByteArray("en") ? c.englishCaption : c.turkishCaption));
        // The edition stays the polyclinic.
        EXPECT_EQ(surumkodu, 285);
        // aktifbrans follows the chosen speciality while anabrans keeps the section the program
        // was started with. Code that needs the edition must therefore read anabrans or surumkodu,
        // not aktifbrans or bransturu.
        EXPECT_EQ(anabrans, QStringLiteral("Polyclinic"));

        // The switch hides the examination entries except the two report entries, which it
        // does not name, and leaves the edition's own items (examination dates, expected births,
        // speciality bar, picture area) as the edition set them.
        QStringList switched = kExamAndModuleItems;
        // The list becomes the items the switch is responsible for: the 28 examination and module
        // items less four it does not manage, plus the two searches appended below, 26 in all. An
        // item newly handled by the switch belongs here as well.
        switched.removeAll(u"mnumuayene13"_s);
        switched.removeAll(u"mnumuayene14"_s);
        switched.removeAll(u"mnumuayenetarihleri"_s);
        switched.removeAll(u"mnubekdoğum"_s);
        // The polyclinic's setup hides the surgery search, so a surgical speciality has to show it
        // again: BCerrahi expects it visible, Bdahiliye expects it still hidden.
        switched.append(u"mnuameliyatara"_s);
        switched.append(u"mnuraporara"_s);
        // Items of the previous speciality must go as well as the new ones appear. After BCerrahi,
        // mnumuayene1, which the polyclinic shows, must be hidden and MnuMuayene2 shown.
        for (const QString& item : switched)
            EXPECT_EQ(window.itemVisible(item), c.shown.contains(item)) << item.toStdString();
        EXPECT_TRUE(window.itemVisible(u"mnumuayenetarihleri"_s));
        // The gynaecology edition does show this item, so the check matters most for BKadınDoğum:
        // the two ways to the same speciality do not give the same menu.
        EXPECT_FALSE(window.itemVisible(u"mnubekdoğum"_s));
        EXPECT_TRUE(window.itemVisible(u"Picbranslar"_s));
        EXPECT_FALSE(window.itemVisible(u"panoresim"_s));
        // Two texts are enough, because none of the buttons in the table leads to pathology or
        // radiology, whose tool tips differ.
        EXPECT_EQ(window.toolTips.value(u"muayene"_s),
                  language == QByteArray("en") ? QStringLiteral("Phycical Exam") : QStringLiteral("Muayene"));
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Buttons, SpecialitySwitch, testing::Values(
    SwitchCase{"Bdahiliye", 1, "Internal Medicine", "Internal Medicine", "İç Hastalıkları", {u"mnumuayene1"_s}},
    SwitchCase{"BCerrahi", 2, "Surgery", "General Surgery", "Cerrahi",
               {u"mnuameliyat"_s, u"MnuMuayene2"_s, u"mnuameliyatara"_s}},
    SwitchCase{"BÇocuk", 3, "Pediatrics", "Çocuk", "Çocuk",
               {u"mnuasi"_s, u"mnumotmengelişme"_s, u"mnufizikgelişme"_s, u"MnuMuayene3"_s}},
    // Gynaecology through the switch does not offer expected births.
    SwitchCase{"BKadınDoğum", 4, "Gynecology", "Kadın Doğum", "Kadın Doğum",
               {u"mnugebetakip"_s, u"mnuameliyat"_s, u"MnuMuayene4"_s, u"mnuameliyatara"_s}},
    SwitchCase{"BGöz", 5, "Ophthalmology", "Ophthalmology", "Göz",
               {u"mnulens"_s, u"mnulensstok"_s, u"mnuameliyat"_s, u"MnuMuayene5"_s, u"mnulensara"_s, u"mnuameliyatara"_s}},
    SwitchCase{"BKBB", 6, "ENT", "ENT", "KBB", {u"mnuameliyat"_s, u"MnuMuayene6"_s, u"mnuameliyatara"_s}},
    SwitchCase{"BGenel", 20, "GenMed", "General Medicine", "Genel Hasta Takip", {u"mnumuayene1"_s}}));
// clang-format on

TEST(SpecialitySwitch, TheEditionsNextSettingReturnsToThePolyclinic)
{
    servicestest::useLanguage(QStringLiteral("en"));
    setStartedAsForTest(QStringLiteral("Polyclinic"));
    RecordingEditionWindow window;
    surumvebransayarla(window);
    ASSERT_TRUE(chooseSpecialityButton(window, QStringLiteral("BCerrahi")));
    // Makes sure the switch really took place; otherwise the return to type 8 below would prove
    // nothing.
    ASSERT_EQ(bransturu, 2);

    // What the options window does after saving its settings.
    surumvebransayarla(window);
    // The setup works from the executable's name, so a speciality chosen on the bar lasts until
    // the next setup call and is not kept through it.
    EXPECT_EQ(bransturu, 8);
    EXPECT_EQ(aktifbrans, QStringLiteral("Polyclinic"));
    EXPECT_EQ(window.caption(), QStringLiteral("Polyclinic"));
    // The surgery item was shown by BCerrahi and mnumuayene1 hidden by it; both must go back to
    // the polyclinic's state, not just the type and caption.
    EXPECT_FALSE(window.itemVisible(u"mnuameliyat"_s));
    EXPECT_TRUE(window.itemVisible(u"mnumuayene1"_s));
}

TEST(SpecialitySwitch, AnUnknownButtonChangesNothing)
{
    setStartedAsForTest(QStringLiteral("Polyclinic"));
    RecordingEditionWindow window;
    surumvebransayarla(window);
    // A copy taken after the setup, so that the comparison at the end covers all recorded items,
    // including any that would be added.
    const auto items = window.items;
    // The real button is "BGenel". Button names are matched with their case, unlike the
    // executable's name, where "intmed" and "INTMED" are the same.
    EXPECT_FALSE(chooseSpecialityButton(window, QStringLiteral("bgenel")));
    // The type is still the polyclinic's 8, not the 20 that BGenel would set, so the name must be
    // rejected before any program-wide variable is written.
    EXPECT_EQ(bransturu, 8);
    EXPECT_EQ(window.items, items);
}

} // namespace
