/*
 * Compares the texts dilmetni gives for a fixed list of keys with the wording expected in Turkish
 * and in English. One loop takes each key through both languages by rewriting the Language setting
 * before each lookup. The comparison is exact, spelling, case and outer spaces included, so a text
 * changed in the tables has to be changed in this list too.
 */
#include "LanguageFixture.h"
#include "lang/dilmetni.h"

namespace {

// One key and its two expected texts, in UTF-8. Both texts are the same where English shows the
// Turkish one: "hesaplardasifresor" has no English row, so under "eng" it still reads "Hesaplarda
// Şifre Sor".
struct SpotCheck {
    const char* key;
    const char* turkish;
    const char* english;
};

// Texts quoted where the windows and messages that use them are described.
const SpotCheck kSpotChecks[] = {
    {"guvenlik", "Güvenlik", "Safety"},
    {"sistembilgisi", "Sistem Bilgisi", "System Info"},
    {"eskirandevularisil", "Eski Randevuları Sil", "Eski Randevuları Sil"},
    {"Yedekle", "Yedekle", "Beck Up"},
    {"secenek", "Seçenek", "Option"},
    {"tetkikara", "Tetkik Ara", "Find Test"},
    {"tummesajlar", "Tüm Mesajlar", "Tüm Mesajlar"},
    {"ozgecmis", "Özgeçmiş", "Pass Illness"},
    {"hastaliklar", "Hastalıklar", "Sicness"},
    {"kangrubu", "Kan Grubu", "Bload Group"},
    {"renkcins", "Renk Cins", "Colours/Types"},
    {"testfiltrele", "Test Filtrele", "Filter the Test"},
    {"ates", "Ateş", "Faver"},
    {"tariharaligi", "Tarih Aralığı", "Tarih Aralığı"},
    {"Teknik", "Teknik", "Methot"},
    {"Aort V", "Aort V", "Aorta V"},
    {"Sol Atriyum", "Sol Atriyum", "Left Atrium"},
    {"sucicegi", "Su Çiçeği", "Su Çiçeği"},
    {"uygulananasi", "Uygulanan Aşı", "Type Of Vaccination"},
    {"goguscevresi", "Göğüs Çevresi", "Chest Measurement"},
    {"0_18yas", "0-18 yaş", "0-18 age"},
    {"anestezisekli", "Anestezi Şekli", "Anasthetize"},
    {"cap", "Çap", "Diameter"},
    {"programakatilan", "Proğrama Katılan", "Proğrama Katılan"},
    {"call", "Aranacaklar", "Call"},
    {"find", "Gör", "Find"},
    {"acildioi", "Açıldı Olarak İşaretle", "Açıldı Olarak İşaretle"},
    {"borc", "Borç", "Borç"},
    {"kayitno", "Kayıt no", "Kayıt no"},
    {"hayir", "Hayır", "No"},
    {"Zarf", "Zarf", "Envelope"},
    {"Komplikasyon", "Komplikasyon", "Complication"},
    {"kaynak", "Kaynak", "Kaynak"},
    {"cikistayedekle", "Çıkışta Yedekle", "Çıkışta Yedekle"},
    {"hesaplardasifresor", "Hesaplarda Şifre Sor", "Hesaplarda Şifre Sor"},
    {"msgisimtekrari", " önceden girildi. Aynı isimden yeni bir kayıt girmek istiyor musunuz?",
     " recorded previously. Do you want to make a different record for same name and surname?"},
    {"msghatalisifre", "Hatalı Şifre Girdiniz.", "Wrong Password!"},
};

class TextSpotCheckTest : public LanguageFixture {};

TEST_F(TextSpotCheckTest, TextsOfKeysUsedAcrossTheProgram)
{
    // EXPECT does not stop the loop, so one run reports each key that differs, with its language.
    for (const SpotCheck& c : kSpotChecks) {
        const QString key = QString::fromUtf8(c.key);
        // Needed in each round, since the round before leaves the setting at "eng".
        setLanguage(QStringLiteral("tr"));
        EXPECT_EQ(dilmetni(key), QString::fromUtf8(c.turkish)) << "Turkish, key \"" << c.key << '"';
        setLanguage(QStringLiteral("eng"));
        EXPECT_EQ(dilmetni(key), QString::fromUtf8(c.english)) << "English, key \"" << c.key << '"';
    }
}

} // namespace
