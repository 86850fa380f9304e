/*
 * Checks dilmetni through what a caller sees: a test puts a language into the settings store or
 * the system locale, looks a key up and compares the text. The setting is read at the lookup
 * unless a LanguageHold lives, so the language has to be set before the call it is meant for. With
 * an empty or absent setting the lookup takes the locale's language and stores it, and later
 * lookups in the same test find that value.
 */
#include "LanguageFixture.h"
#include "lang/ProgramLanguage.h"
#include "lang/dilmetni.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// One key with the text expected under "tr" and under "eng". The strings are UTF-8 bytes and have
// to be decoded as such, or the Turkish letters would not compare equal.
struct LookupCase {
    const char* key;
    const char* turkish;
    const char* english;
};

// The lookup's telling cases: exact keys, keys with no English row, English-only keys, keys
// whose text is itself a key, and keys no table holds.
const LookupCase kLookupCases[] = {
    {"isim", "İsim", "Name"},
    {"hesap", "Hesap", "Hesap"},                                       // no English row
    {"sigarapoliklinigi", "Sigara Polikliniği", "Sigara Polikliniği"}, // no English row
    {"gunlukmuayeneler", "Günlük Muayeneler", "Günlük Muayeneler"},    // English row holds the key
    {"kisitliac", "Kısıtlı Aç", "Kısıtlı Aç"},                         // English row holds the key
    {"Dosya", "Dosya", "File"},                                        // English table only
    {"Rapor", "Rapor", "Report"},                                      // English table only
    {"rapor", "Rapor", "Rapor"},                                       // its Turkish twin
    {"toplam", "TOPLAM", "Toplam"},                                    // Turkish text is another key
    {"Toplam", "TOPLAM", "TOTAL"},
    {"Cerrahi", "Cerrahi", "General Surgery"},
    {"kadindogum", "Kadın-Doğum", "Gynecology "},
    {"Atım", "atım", "atım"},
    {"Laboratuvar No", "Laboratuvar no", "Laboratory Number"},
    {"mesajyaz", "Mesaj Yaz", "Mesaj Yaz"},
    {"mesajal", "Mesaj Al", "Mesaj Al"},
    {"ay", "ay", "ay"},          // the table holds "Ay": case counts
    {"ISIM", "ISIM", "ISIM"},    // no case folding
    {" isim", " isim", " isim"}, // no trimming
    {"nosuchkey", "nosuchkey", "nosuchkey"},
    {"", "", ""},
};

class DilmetniTest : public LanguageFixture {};

TEST_F(DilmetniTest, TurkishAndEnglishTextsOfTheTellingKeys)
{
    // The key "toplam" shows the order of the passes. In Turkish it becomes "Toplam", and a second
    // pass makes that "TOPLAM". In English it has no row, so the Turkish pass gives "Toplam" and
    // the lookup ends there; another English pass would turn it into "TOTAL".
    for (const LookupCase& c : kLookupCases) {
        const QString key = QString::fromUtf8(c.key);
        setLanguage(QStringLiteral("tr"));
        EXPECT_EQ(dilmetni(key), QString::fromUtf8(c.turkish)) << "Turkish, key \"" << c.key << '"';
        setLanguage(QStringLiteral("eng"));
        EXPECT_EQ(dilmetni(key), QString::fromUtf8(c.english)) << "English, key \"" << c.key << '"';
    }
}

TEST_F(DilmetniTest, WhileALanguageHoldLivesTheLanguageReadWhenItBeganServes)
{
    setLanguage(QStringLiteral("tr"));
    {
        const LanguageHold outer;
        // The new value reaches the store at once but is not read while the hold lives, so the
        // next lookup is still Turkish.
        setLanguage(QStringLiteral("eng"));
        EXPECT_EQ(dilmetni(QStringLiteral("isim")), QStringLiteral("İsim"));
        {
            const LanguageHold inner;
            EXPECT_EQ(programLanguage(), QStringLiteral("tr")) << "an inner hold reads nothing anew";
        }
        EXPECT_EQ(dilmetni(QStringLiteral("isim")), QStringLiteral("İsim")) << "the outer hold still lives";
    }
    // Nothing is set after the holds end: the "eng" stored during them now takes effect.
    EXPECT_EQ(dilmetni(QStringLiteral("isim")), QStringLiteral("Name")) << "after the last hold, read afresh";
}

TEST_F(DilmetniTest, OnlyTheExactValueTrSelectsTurkish)
{
    // The setting is compared without folding case or trimming: "TR" and "tr " both give English.
    const struct {
        const char* setting;
        const char* nameText;
    } cases[] = {{"tr", "İsim"},  {"TR", "Name"}, {"Tr", "Name"},
                 {"eng", "Name"}, {"en", "Name"}, {"tr ", "Name"}};
    for (const auto& c : cases) {
        setLanguage(QString::fromUtf8(c.setting));
        EXPECT_EQ(dilmetni(QStringLiteral("isim")), QString::fromUtf8(c.nameText))
            << "setting \"" << c.setting << '"';
        EXPECT_EQ(storedLanguage(), QString::fromUtf8(c.setting)) << "a non-empty setting is never rewritten";
    }
}

TEST_F(DilmetniTest, EmptySettingTakesTheLowerCasedLanguageOfTheSystemLocale)
{
    // The locale's language is cut to two letters and lower-cased before it is compared, so "Trk"
    // becomes "tr" and "ENU" becomes "en". "TR" therefore gives Turkish here, though the same
    // value in the setting gives English.
    const struct {
        const char* systemLanguage;
        const char* stored;
        const char* nameText;
    } cases[] = {
        {"tr", "tr", "İsim"}, {"TR", "tr", "İsim"},  {"Trk", "tr", "İsim"},
        {"de", "de", "Name"}, {"ENU", "en", "Name"},
    };
    for (const auto& c : cases) {
        for (const bool absent : {true, false}) {
            // The lookup of the round before has stored a language, so each round has to clear it
            // first, or the new system language would not be asked for.
            if (absent)
                registry::DeleteSetting(QStringLiteral("Corvane"), QStringLiteral("Main"),
                                        QStringLiteral("Language"));
            else
                setLanguage(QString());
            registry::setSystemLanguageForTest(QString::fromUtf8(c.systemLanguage));
            EXPECT_EQ(dilmetni(QStringLiteral("isim")), QString::fromUtf8(c.nameText))
                << "system language \"" << c.systemLanguage << "\", setting "
                << (absent ? "absent" : "empty");
            // In the absent rounds this also shows that the lookup wrote the setting, since
            // reading a missing one gives "<absent>".
            EXPECT_EQ(storedLanguage(), QString::fromUtf8(c.stored));
        }
    }
}

TEST_F(DilmetniTest, EmptySystemLanguageGivesEnglishAndIsAskedAgainNextTime)
{
    registry::setSystemLanguageForTest(QString::fromUtf8("")); // empty, not null: a locale without a language
    ASSERT_TRUE(registry::systemLanguage().isEmpty());
    EXPECT_EQ(dilmetni(QStringLiteral("isim")), QStringLiteral("Name"));
    // An empty value is expected here, not the "<absent>" of a missing setting; QString compares
    // null and empty as equal.
    EXPECT_EQ(storedLanguage(), QString());

    registry::setSystemLanguageForTest(QStringLiteral("tr"));
    EXPECT_EQ(dilmetni(QStringLiteral("isim")), QStringLiteral("İsim"));
    EXPECT_EQ(storedLanguage(), QStringLiteral("tr"));
}

TEST_F(DilmetniTest, StoredChoiceIsKeptWhenTheSystemLocaleChanges)
{
    registry::setSystemLanguageForTest(QStringLiteral("tr"));
    // This lookup is more than a check: it stores "tr", which the next one prefers to the new
    // system language.
    EXPECT_EQ(dilmetni(QStringLiteral("gun")), QStringLiteral("Gün"));
    registry::setSystemLanguageForTest(QStringLiteral("en"));
    EXPECT_EQ(dilmetni(QStringLiteral("gun")), QStringLiteral("Gün"));
}

TEST_F(DilmetniTest, AChangedLanguageAppliesToTheVeryNextCall)
{
    setLanguage(QStringLiteral("tr"));
    EXPECT_EQ(dilmetni(QStringLiteral("Kaydet")), QStringLiteral("Kaydet"));
    // Switching there and back catches a language or a text remembered from an earlier call.
    setLanguage(QStringLiteral("eng"));
    EXPECT_EQ(dilmetni(QStringLiteral("Kaydet")), QStringLiteral("Save"));
    setLanguage(QStringLiteral("tr"));
    EXPECT_EQ(dilmetni(QStringLiteral("Kaydet")), QStringLiteral("Kaydet"));
}

TEST_F(DilmetniTest, LineBreaksAreKeptAsTheMessagesHaveThem)
{
    setLanguage(QStringLiteral("tr"));
    EXPECT_EQ(dilmetni(QStringLiteral("msgsilinecekkayit")),
              QStringLiteral("Kaydı silmek istiyor musunuz?.\r\nSilinecek Kayıt : "));
    // The order of the break characters differs from the text above and is compared as it stands,
    // so evening out the breaks would fail here.
    EXPECT_EQ(dilmetni(QStringLiteral("msgagdaislem")),
              QStringLiteral(" Halen ağ üzerinde işlem görmektedir.\n\rDaha sonra yeniden deneyiniz."));
    EXPECT_EQ(dilmetni(QStringLiteral("msherisilemez")),
              QStringLiteral(" Erişilemez.\r\n Aygıt hazır değil."));
    const QString legend = dilmetni(QStringLiteral("ekokisaltmalar"));
    EXPECT_TRUE(legend.startsWith(QStringLiteral("Kısaltmalar:\n   MDZ = Mitral deselerasyon zamanı, ")));
    EXPECT_FALSE(legend.contains(QLatin1Char('\r')));
    EXPECT_TRUE(legend.endsWith(QStringLiteral("PAB = Pulmoner arter basıncı")));

    setLanguage(QStringLiteral("eng"));
    EXPECT_EQ(dilmetni(QStringLiteral("msgsilinecekkayit")),
              QStringLiteral("Do you want to delete?\r\nRecort : "));
    EXPECT_EQ(dilmetni(QStringLiteral("msghatalicikis")),
              QStringLiteral("You have been illegally exit from last session.\n\r"
                             "To run ''Data Recovery'', click ''OK'' button."));
    EXPECT_EQ(dilmetni(QStringLiteral("ekokisaltmalar")), legend);
}

// A store that cannot be written when the lookup records the locale's language: the language
// is kept in memory for the run and the texts come in it.
TEST_F(DilmetniTest, AStoreThatCannotBeWrittenStillGivesTheLocalesTexts)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A plain file stands where the settings path needs a folder, so nothing can be created below
    // it, whatever rights the user has.
    QFile blocker(QDir(dir.path()).filePath(QStringLiteral("file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QByteArray saved = qgetenv("CORVANE_CONFIG");
    qputenv("CORVANE_CONFIG", QDir(blocker.fileName()).filePath(QStringLiteral("settings")).toUtf8());
    registry::setSystemLanguageForTest(QStringLiteral("tr"));
    // A failed EXPECT lets the test go on to hand the saved variable back; a failed ASSERT would
    // return before that.
    EXPECT_EQ(dilmetni(QStringLiteral("isim")), QStringLiteral("İsim"));
    qputenv("CORVANE_CONFIG", saved);
}

} // namespace
