// Every language key the program looks up has its text in both tables, so the English program
// never shows a Turkish text by a misspelt or forgotten key.

#include "lang/TextTables.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// Texts shown in Turkish in both languages by design: keys with a Turkish row only, and the
// captions of the two repair tools, which are passed through the lookup as written.
const QSet<QString> turkishInBothLanguages = {
    QStringLiteral("faturabilgisi"),
    QStringLiteral("telefon"),
    QStringLiteral("msgeskiucretler"),
    QStringLiteral("TAMIR"),
    QStringLiteral("Corvane-->Personal"),
    QStringLiteral("Silinmiş personal dosyasındaki kayıtları corvane den oluşturur."),
    QStringLiteral("Visit dosyalarını oluştur."),
    QStringLiteral("toplam"),
    QStringLiteral("Yenidoğan"),
    QStringLiteral("kontrol"),
    QStringLiteral("Beklenen Doğum"),
    // The milestones window's caption, the key itself in both languages.
    QStringLiteral("Motor Mental Gelişme"),
    // The growth record window's help keyword, the key itself in both languages.
    QStringLiteral("Fizikgelişme"),
    // The accounts windows.
    QStringLiteral("adres"),
    QStringLiteral("dokumtarihi"),
    QStringLiteral("ekle"),
    QStringLiteral("ekstre"),
    QStringLiteral("fatura"),
    QStringLiteral("hesap"),
    QStringLiteral("hesaplar"),
    QStringLiteral("hesapmakinesi"),
    QStringLiteral("kapat"),
    QStringLiteral("kdv"),
    QStringLiteral("odeme"),
    QStringLiteral("satiryuksekligi"),
    QStringLiteral("sayfaduzeni"),
    QStringLiteral("yeni"),
    // The options window's accounts password box.
    QStringLiteral("hesaplardasifresor"),
};

// The keys the program's sources look up, each with the files it is looked up in: those written
// in the calls of dilmetni, and the message keys ("msg...") handed to the procedures that show
// a message under a key of their caller's.
QMultiHash<QString, QString> keysLookedUp()
{
    const QDir sources(testsupport::testSourceFolder() + QStringLiteral("/../src"));
    static const QRegularExpression call(QStringLiteral(
        R"re(dilmetni\(\s*(?:QStringLiteral\(\s*)?u?"((?:[^"\\]|\\.)*)"|"(msg[a-zçğıöşü]+)")re"));
    QMultiHash<QString, QString> keys;
    QDirIterator files(sources.path(), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (sources.relativeFilePath(file.fileName()).startsWith(QStringLiteral("lang/TextTable")))
            continue; // the tables themselves
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(file.readAll());
        for (const QRegularExpressionMatch& match : call.globalMatch(text))
            keys.insert(match.captured(1).isEmpty() ? match.captured(2) : match.captured(1),
                        sources.relativeFilePath(file.fileName()));
    }
    return keys;
}

} // namespace

TEST(LanguageKeys, EveryKeyTheProgramLooksUpHasATurkishAndAnEnglishRow)
{
    const QMultiHash<QString, QString> keys = keysLookedUp();
    // The scan finds the calls as they are written in the program.
    ASSERT_TRUE(keys.contains(QStringLiteral("msgucretdonusturulemedi")));
    ASSERT_TRUE(keys.contains(QStringLiteral("dosyabakimi")));
    for (const QString& key : keys.uniqueKeys()) {
        if (turkishInBothLanguages.contains(key))
            continue;
        const QString where = keys.values(key).join(QStringLiteral(", "));
        EXPECT_NE(turkishTexts().find(key), nullptr)
            << "no Turkish row for \"" << key.toStdString() << "\" (" << where.toStdString() << ")";
        EXPECT_NE(englishTexts().find(key), nullptr)
            << "no English row for \"" << key.toStdString() << "\" (" << where.toStdString() << ")";
    }
}

// The keys left out above are left out for a reason that still holds.
TEST(LanguageKeys, TextsTurkishInBothLanguagesHaveNoEnglishRow)
{
    for (const QString& key : turkishInBothLanguages)
        EXPECT_EQ(englishTexts().find(key), nullptr) << key.toStdString();
}

// An English row whose key the Turkish table lacks is a misspelt key, never found by the
// lookup, unless its key is itself the Turkish text (the lookup then leaves it as it is).
TEST(LanguageKeys, EveryEnglishRowHasAKeyTheTurkishTableKnows)
{
    const QSet<QString> keyIsTheTurkishText = {
        QStringLiteral("Adres"),  QStringLiteral("Biyopsi No"), QStringLiteral("Dosya"),
        QStringLiteral("Notlar"), QStringLiteral("Rapor"),      QStringLiteral("Telefon"),
    };
    for (const TextTable::Row& row : englishTexts().rows()) {
        const QString key = QString::fromUtf8(row.key);
        if (keyIsTheTurkishText.contains(key))
            continue;
        EXPECT_NE(turkishTexts().find(key), nullptr) << "English row with unknown key \"" << row.key << "\"";
    }
}
