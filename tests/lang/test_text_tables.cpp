#include "lang/TextTables.h"

#include <QSet>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

void expectWellFormed(const TextTable& table, const char* name)
{
    QSet<QString> seen;
    for (const TextTable::Row& row : table.rows()) {
        const QString key = QString::fromUtf8(row.key);
        const QString text = QString::fromUtf8(row.text);
        EXPECT_FALSE(key.isEmpty()) << name << ": a row without a key";
        EXPECT_FALSE(seen.contains(key)) << name << ": key \"" << row.key << "\" occurs twice";
        seen.insert(key);
        // Window captioning adds the access-key mark itself.
        EXPECT_FALSE(text.contains(QLatin1Char('&')))
            << name << ": key \"" << row.key << "\" carries an access key";
        // UTF-8 that does not decode would show replacement characters.
        EXPECT_FALSE(text.contains(QChar::ReplacementCharacter)) << name << ": key \"" << row.key << '"';
        ASSERT_NE(table.find(key), nullptr) << name << ": key \"" << row.key << "\" not found by lookup";
    }
}

TEST(TextTablesTest, KeysAreUniqueNonEmptyAndFoundByLookup)
{
    expectWellFormed(turkishTexts(), "Turkish");
    expectWellFormed(englishTexts(), "English");
}

// The lookup runs the Turkish pass again after the English one. That pass must not turn an
// English text into some other Turkish text, which would happen if an English text were a
// Turkish key with a different Turkish text. Rows whose English text is their own key are
// meant to fall through to Turkish.
TEST(TextTablesTest, EnglishTextsSurviveTheSecondTurkishPass)
{
    for (const TextTable::Row& row : englishTexts().rows()) {
        const QString key = QString::fromUtf8(row.key);
        const QString text = QString::fromUtf8(row.text);
        if (text == key)
            continue;
        const QString* turkish = turkishTexts().find(text);
        EXPECT_TRUE(turkish == nullptr || *turkish == text)
            << "English text of \"" << row.key << "\" is the Turkish key \"" << row.text << '"';
    }
}

// In Turkish the second pass changes one result only: "toplam" reads "Toplam", itself the key
// of "TOPLAM". Any other chain would show a text different from the one in the table.
TEST(TextTablesTest, OnlyToplamChainsInTurkish)
{
    QStringList chained;
    for (const TextTable::Row& row : turkishTexts().rows()) {
        const QString text = QString::fromUtf8(row.text);
        const QString* next = turkishTexts().find(text);
        if (next && *next != text)
            chained << QString::fromUtf8(row.key);
    }
    EXPECT_EQ(chained, QStringList{QStringLiteral("toplam")});
}

TEST(TextTablesTest, PassesReplaceOnlyExactKeys)
{
    QString text = QStringLiteral("Erkek");
    turkcemetinler(text);
    EXPECT_EQ(text, QStringLiteral("E"));
    text = QStringLiteral("erkek");
    turkcemetinler(text);
    EXPECT_EQ(text, QStringLiteral("erkek"));
    text = QStringLiteral("Erkek");
    ingilizcemetinler(text);
    EXPECT_EQ(text, QStringLiteral("M"));
    text = QStringLiteral("hesap"); // no English row
    ingilizcemetinler(text);
    EXPECT_EQ(text, QStringLiteral("hesap"));
}

} // namespace
