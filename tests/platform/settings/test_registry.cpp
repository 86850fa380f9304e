/*
 * Checks the settings store, which keeps values by application, section and key in one INI file
 * per application. The tests save through the registry functions and read back the same way, and
 * some look at the file itself to see where and whether it was written. The folder comes from the
 * CORVANE_CONFIG environment variable, so tests redirect the store by changing it. Names ignore
 * letter case while values keep theirs, and a store that cannot be written goes on working from
 * memory.
 */
#include "platform/settings/Registry.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <tuple>

using namespace Qt::StringLiterals;

namespace {

// Also names the file: this application's settings are in Corvane.ini.
const QString kApp = QStringLiteral("Corvane");

// Without a default argument the result is an empty string.
TEST(Registry, AMissingKeyGivesTheDefault)
{
    EXPECT_EQ(registry::GetSetting(kApp, QStringLiteral("Main"), QStringLiteral("Language")), QString());
    EXPECT_EQ(
        registry::GetSetting(kApp, QStringLiteral("Main"), QStringLiteral("Language"), QStringLiteral("eng")),
        QStringLiteral("eng"));
}

TEST(Registry, SectionsAndKeysIgnoreLetterCaseAndKeepTheirFirstSpelling)
{
    // The second save differs only in letter case, so it must replace the value of the first: one
    // entry remains, spelled "PortNo" and holding "4".
    registry::SaveSetting(kApp, QStringLiteral("Main"), QStringLiteral("PortNo"), QStringLiteral("3"));
    // The modem dialer writes section "main"; it is the same section as "Main".
    registry::SaveSetting(kApp, QStringLiteral("main"), QStringLiteral("PORTNO"), QStringLiteral("4"));
    EXPECT_EQ(registry::GetSetting(kApp, QStringLiteral("MAIN"), QStringLiteral("portno")),
              QStringLiteral("4"));
    const auto all = registry::GetAllSettings(kApp, QStringLiteral("mAiN"));
    // Fatal, since the lines below index the list and an empty one has no element 0.
    ASSERT_EQ(all.size(), 1);
    EXPECT_EQ(all[0].first, QStringLiteral("PortNo"));
    EXPECT_EQ(all[0].second, QStringLiteral("4"));
    // Turkish letters compare ignoring case too.
    registry::SaveSetting(kApp, QStringLiteral("Main"), QStringLiteral("ışık çağrı"), QStringLiteral("a"));
    EXPECT_EQ(registry::GetSetting(kApp, QStringLiteral("Main"), QStringLiteral("IŞIK ÇAĞRI")),
              QStringLiteral("a"));
}

TEST(Registry, ApplicationsAreSeparate)
{
    registry::SaveSetting(QStringLiteral("Corvane4"), QStringLiteral("invoice"), QStringLiteral("Top"),
                          QStringLiteral("5"));
    // The section exists, but only in the other application's store.
    EXPECT_EQ(registry::GetSetting(kApp, QStringLiteral("invoice"), QStringLiteral("Top")), QString());
    EXPECT_EQ(
        registry::GetSetting(QStringLiteral("Corvane4"), QStringLiteral("Invoice"), QStringLiteral("top")),
        QStringLiteral("5"));
}

TEST(Registry, ValuesAndNamesRoundTrip)
{
    // Values that an INI file could mistake for its own syntax: separators, comment marks, quotes,
    // a section header, a list with commas, a trailing backslash, line ends and outer blanks.
    // "0012" and "true" must come back as the same text, not as a number or a truth value.
    const QString values[] = {
        QStringLiteral("Çağrı Öğüt ışık İĞŞ"),
        QStringLiteral("a=b;c"),
        QStringLiteral("C:\\Program Files\\Corvane\\"),
        QStringLiteral("line one\nline two\r\n"),
        QStringLiteral("  padded  "),
        QStringLiteral("\"quoted\""),
        QStringLiteral("@Variant(not one)"),
        QStringLiteral("#hash"),
        QStringLiteral("1,50"),
        QStringLiteral("a, b, c"),
        QStringLiteral("0012"),
        QStringLiteral("true"),
        QStringLiteral("[Main]"),
        QString(),
    };
    int n = 0;
    for (const QString& value : values) {
        // A key of its own for each value, so that no read can be answered by an earlier row.
        const QString key = QStringLiteral("key%1").arg(n++);
        registry::SaveSetting(kApp, QStringLiteral("Main"), key, value);
        // The default differs from every value, which matters for the last row: an empty value
        // that was stored must come back empty, not as "missing".
        EXPECT_EQ(registry::GetSetting(kApp, QStringLiteral("Main"), key, QStringLiteral("missing")), value)
            << value.toStdString();
    }
    // Names with characters that separate or escape in QSettings files: a slash, a backslash, a
    // percent sign and an equals sign. "General" is a section name that QSettings treats
    // specially.
    const QString names[] = {QStringLiteral("Main Width"), QStringLiteral("a/b"),   QStringLiteral("a\\b"),
                             QStringLiteral("100%"),       QStringLiteral("Göğüs"), QStringLiteral("x=y"),
                             QStringLiteral("General")};
    for (const QString& name : names) {
        // The name serves as both section and key, and the added "!" keeps the value distinct from
        // them.
        registry::SaveSetting(kApp, name, name, name + QStringLiteral("!"));
        EXPECT_EQ(registry::GetSetting(kApp, name, name), name + QStringLiteral("!")) << name.toStdString();
        const auto all = registry::GetAllSettings(kApp, name);
        ASSERT_EQ(all.size(), 1) << name.toStdString();
        EXPECT_EQ(all[0].first, name);
    }
    // "a/b" names a key of its own, not "b" under a section "a".
    EXPECT_EQ(registry::GetSetting(kApp, QStringLiteral("a"), QStringLiteral("b")), QString());
}

TEST(Registry, DeleteRemovesAKeyOrTheWholeSection)
{
    registry::SaveSetting(kApp, QStringLiteral("GenMed"), QStringLiteral("Path"), QStringLiteral("/x"));
    registry::SaveSetting(kApp, QStringLiteral("GenMed"), QStringLiteral("Exam Width"),
                          QStringLiteral("9000"));
    // A section that has to survive the deletion of the other one.
    registry::SaveSetting(kApp, QStringLiteral("Main"), QStringLiteral("NS"), QStringLiteral("1"));

    // Deletion finds its key whatever the letter case, and the other key of the section stays.
    registry::DeleteSetting(kApp, QStringLiteral("genmed"), QStringLiteral("PATH"));
    EXPECT_EQ(
        registry::GetSetting(kApp, QStringLiteral("GenMed"), QStringLiteral("Path"), QStringLiteral("gone")),
        QStringLiteral("gone"));
    EXPECT_EQ(registry::GetSetting(kApp, QStringLiteral("GenMed"), QStringLiteral("Exam Width")),
              QStringLiteral("9000"));

    // With no key given the whole section goes, including "Exam Width", which was still in it.
    registry::DeleteSetting(kApp, QStringLiteral("GENMED"));
    EXPECT_TRUE(registry::GetAllSettings(kApp, QStringLiteral("GenMed")).isEmpty());
    EXPECT_EQ(registry::GetSetting(kApp, QStringLiteral("Main"), QStringLiteral("NS")), QStringLiteral("1"));

    // Deleting what is missing does nothing.
    registry::DeleteSetting(kApp, QStringLiteral("Nowhere"), QStringLiteral("x"));
    registry::DeleteSetting(kApp, QStringLiteral("Main"), QStringLiteral("x"));
    EXPECT_EQ(registry::GetSetting(kApp, QStringLiteral("Main"), QStringLiteral("NS")), QStringLiteral("1"));
}

TEST(Registry, GetAllSettingsListsKeysInNameOrder)
{
    // Saved out of order, so a list in order of saving would fail. Each value is its key in
    // capitals, which lets the loop below check that keys and values stay paired.
    for (const char* key : {"remday", "BDrem", "closeapp", "Account", "openapp"})
        registry::SaveSetting(kApp, QStringLiteral("Main"), QString::fromLatin1(key),
                              QString::fromLatin1(key).toUpper());
    QStringList keys;
    for (const auto& [key, value] : registry::GetAllSettings(kApp, QStringLiteral("Main"))) {
        keys << key;
        EXPECT_EQ(value, key.toUpper());
    }
    EXPECT_EQ(keys, QStringList({u"Account"_s, u"BDrem"_s, u"closeapp"_s, u"openapp"_s, u"remday"_s}));
    EXPECT_TRUE(registry::GetAllSettings(kApp, QStringLiteral("Empty")).isEmpty());
}

TEST(Registry, TheStoreFollowsTheConfigurationFolderOfTheEnvironment)
{
    registry::SaveSetting(kApp, QStringLiteral("Main"), QStringLiteral("Language"), QStringLiteral("tr"));
    EXPECT_TRUE(QFile::exists(QDir(testsupport::settingsFolder()).filePath(QStringLiteral("Corvane.ini"))));

    QTemporaryDir other;
    // The variable changes while the program runs, so the store has to look up its folder again; a
    // value remembered from the first folder would show in the next read.
    qputenv("CORVANE_CONFIG", other.path().toUtf8());
    EXPECT_EQ(registry::GetSetting(kApp, QStringLiteral("Main"), QStringLiteral("Language")), QString());
    registry::SaveSetting(kApp, QStringLiteral("Main"), QStringLiteral("Language"), QStringLiteral("eng"));

    // Back in the first folder, "tr" must be unharmed by the "eng" saved under the same names
    // elsewhere. The variable also stops pointing at the temporary folder before that is removed.
    qputenv("CORVANE_CONFIG", testsupport::settingsFolder().toUtf8());
    EXPECT_EQ(registry::GetSetting(kApp, QStringLiteral("Main"), QStringLiteral("Language")),
              QStringLiteral("tr"));
}

// A value saved again as it is stored leaves the file untouched (the same file, not written);
// another value, another spelling of it or a key not stored yet is written.
TEST(Registry, SavingTheStoredValueAgainLeavesTheFileUntouched)
{
    const QByteArray path =
        QFile::encodeName(QDir(testsupport::settingsFolder()).filePath(QStringLiteral("Corvane.ini")));
    // The inode number shows a file replaced by a new one, the times a file rewritten in place.
    // Nanoseconds are compared because two saves may fall within the same second.
    const auto status = [&path] {
        struct stat info {};
        // EXPECT rather than ASSERT, because a fatal assertion returns nothing and this lambda has
        // to return the tuple.
        EXPECT_EQ(::stat(path.constData(), &info), 0);
        return std::tuple{info.st_ino, info.st_size, info.st_mtim.tv_sec, info.st_mtim.tv_nsec,
                          info.st_ctim.tv_sec, info.st_ctim.tv_nsec};
    };
    const QString section = QStringLiteral("Main");
    registry::SaveSetting(kApp, section, QStringLiteral("Language"), QStringLiteral("tr"));
    const auto written = status();
    // Another spelling of the key, and of the section on the next line, names the same entry and
    // so counts as no change.
    registry::SaveSetting(kApp, section, QStringLiteral("language"), QStringLiteral("tr"));
    registry::SaveSetting(kApp, QStringLiteral("MAIN"), QStringLiteral("Language"), QStringLiteral("tr"));
    EXPECT_EQ(status(), written);

    // Each row builds on the one before: "tr" becomes "en", then "EN", then empty, and last a new
    // key is stored with an empty value. "en" to "EN" must be written because values, unlike
    // names, differ by letter case.
    const struct {
        const char* key;
        const char* value;
    } changes[] = {{"Language", "en"}, {"Language", "EN"}, {"Language", ""}, {"Other", ""}};
    for (const auto& change : changes) {
        // Taken anew for each row, as the row before has changed the file.
        const auto before = status();
        registry::SaveSetting(kApp, section, QString::fromLatin1(change.key), QString::fromLatin1(change.value));
        EXPECT_NE(status(), before) << change.key << "=" << change.value;
        EXPECT_EQ(registry::GetSetting(kApp, section, QString::fromLatin1(change.key), QStringLiteral("<none>")),
                  QString::fromLatin1(change.value));
    }
}

// A store that cannot be written (here a plain file stands where its folder should be; a full
// disk fails alike): every write is kept in memory and read back as stored for the rest of the
// run, the handler is told the file on each failed write, and nothing is thrown.
TEST(Registry, AStoreThatCannotBeWrittenKeepsItsValuesInMemoryAndSaysSo)
{
    QTemporaryDir folder;
    const QString blocker = QDir(folder.path()).filePath(QStringLiteral("file"));
    QFile file(blocker);
    // Opening for writing creates the file; its contents do not matter, only that its path cannot
    // be used as a folder.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    qputenv("CORVANE_CONFIG", blocker.toUtf8());
    QStringList told;
    // The handler holds a reference to the local list, so it has to be taken out again before the
    // test ends.
    registry::setWriteFailureHandler([&told](const QString& path) { told << path; });

    EXPECT_FALSE(registry::SaveSetting(kApp, QStringLiteral("Main"), QStringLiteral("Width"), QStringLiteral("800")));
    EXPECT_FALSE(registry::SaveSetting(kApp, QStringLiteral("main"), QStringLiteral("HEIGHT"), QStringLiteral("600")));
    // Replaces the 800 kept in memory: names ignore letter case there too, and the first spelling
    // "Width" stays.
    EXPECT_FALSE(registry::SaveSetting(kApp, QStringLiteral("Main"), QStringLiteral("width"), QStringLiteral("1024")));
    EXPECT_EQ(registry::GetSetting(kApp, QStringLiteral("MAIN"), QStringLiteral("Width")), QStringLiteral("1024"));
    // Height was saved after Width but is listed first, so values held in memory are listed by
    // name as well.
    EXPECT_EQ(registry::GetAllSettings(kApp, QStringLiteral("Main")),
              (QList<QPair<QString, QString>>{{QStringLiteral("HEIGHT"), QStringLiteral("600")},
                                              {QStringLiteral("Width"), QStringLiteral("1024")}}));
    // Kept in memory only, it is removed there.
    EXPECT_TRUE(registry::DeleteSetting(kApp, QStringLiteral("Main"), QStringLiteral("Height")));
    EXPECT_EQ(registry::GetSetting(kApp, QStringLiteral("Main"), QStringLiteral("Height"), QStringLiteral("none")),
              QStringLiteral("none"));
    // One call for each of the three failed saves; the deletion, which touched memory only, adds
    // none.
    EXPECT_EQ(told.size(), 3);
    EXPECT_TRUE(told.value(0).startsWith(blocker)) << told.value(0).toStdString();
    // Another application's store is its own.
    EXPECT_EQ(registry::GetSetting(QStringLiteral("Corvane4"), QStringLiteral("Main"), QStringLiteral("Width"),
                                   QStringLiteral("none")),
              QStringLiteral("none"));
    // An empty function removes the handler, which would otherwise outlive the list it writes to.
    registry::setWriteFailureHandler({});
}

TEST(Registry, SystemLanguageIsTwoLowerCaseLettersAndATestCanSetIt)
{
    // Remembered for the last check. It may be empty, so the test also holds on a machine that
    // reports no language.
    const QString language = registry::systemLanguage();
    EXPECT_TRUE(language.isEmpty() || (language.size() == 2 && language == language.toLower()));
    registry::setSystemLanguageForTest(QStringLiteral("tr"));
    EXPECT_EQ(registry::systemLanguage(), QStringLiteral("tr"));
    // An empty string ends the override, so the system's own language is reported again, here and
    // in later tests of this process.
    registry::setSystemLanguageForTest(QString());
    EXPECT_EQ(registry::systemLanguage(), language);
}

} // namespace
