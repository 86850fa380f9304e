/*
 * Checks how addresses, document paths and program names become desktop calls, with a recorder
 * standing in for the desktop. The mail and web tests compare the built URL, then open the address
 * and read the recorded call. takeCalls hands over what was recorded since the test began, so it
 * comes after the opening calls. An input that is refused shows as a false result and, where the
 * calls are read afterwards, as no recorded call. A desktop that fails is a separate case: the
 * result is false too, but the attempt is recorded.
 */
#include "platform/shell/Desktop.h"
#include "platform/shell/ShellRecorder.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

using namespace shell;

namespace {

struct MailCase {
    const char* name;
    QString address;
    QString url; // as handed to the desktop, fully encoded; empty: refused
};

// GoogleTest finds this by argument type and prints the case's name in its messages instead of the
// raw bytes of the struct.
void PrintTo(const MailCase& c, std::ostream* os)
{
    *os << c.name;
}

class MailAddresses : public ::testing::TestWithParam<MailCase> {};

// A stored address cannot add headers or recipients: whatever follows stays part of the one
// address the mail program is given.
TEST_P(MailAddresses, AreEncodedIntoOneRecipient)
{
    const MailCase& c = GetParam();
    // The encoded form is compared because a decoded one could hide whether a character was
    // escaped. It is plain ASCII, so Latin-1 reads it without loss.
    EXPECT_EQ(QString::fromLatin1(mailtoUrl(c.address).toEncoded()), c.url);
    // An unescaped question mark would end the address and begin a query, which mail programs read
    // as header fields.
    EXPECT_TRUE(mailtoUrl(c.address).query().isEmpty());
}

// With no name generator the cases are numbered, so their names may hold blanks. In "percent stays
// literal" the text already holds %3F; its percent sign becomes %25, giving %253F, so decoding
// once returns the typed text and not a question mark.
INSTANTIATE_TEST_SUITE_P(
    Cases, MailAddresses,
    ::testing::Values(
        MailCase{"plain", u"doctor@clinic.com"_s, u"mailto:doctor@clinic.com"_s},
        MailCase{"blanks around", u"  doctor@clinic.com "_s, u"mailto:doctor@clinic.com"_s},
        MailCase{"plus address", u"a+b@c.org"_s, u"mailto:a+b@c.org"_s},
        MailCase{"query cannot add bcc", u"a@b.com?bcc=x@evil.com"_s, u"mailto:a@b.com%3Fbcc%3Dx@evil.com"_s},
        MailCase{"ampersand cannot add a header", u"a@b.com&subject=hi"_s, u"mailto:a@b.com%26subject%3Dhi"_s},
        MailCase{"comma cannot add a recipient", u"a@b.com,c@d.com"_s, u"mailto:a@b.com%2Cc@d.com"_s},
        MailCase{"line break", u"a@b.com\r\nbcc: x"_s, u"mailto:a@b.com%0D%0Abcc%3A%20x"_s},
        MailCase{"percent stays literal", u"a%3Fb@c.com"_s, u"mailto:a%253Fb@c.com"_s},
        MailCase{"turkish letters", u"şükrü@örnek.com.tr"_s, u"mailto:%C5%9F%C3%BCkr%C3%BC@%C3%B6rnek.com.tr"_s},
        MailCase{"empty", u"   "_s, u""_s}));

} // namespace

TEST(Desktop, OpeningMailRecordsTheEncodedAddress)
{
    EXPECT_TRUE(openMailAddress(u"a@b.com?bcc=x"_s));
    const auto calls = shell::testing::takeCalls();
    // Stops the test here if nothing was recorded, since calls[0] below would be out of range.
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0].url.scheme(), u"mailto"_s);
    // QUrl::path decodes fully, so the whole typed text comes back as the path and nothing has
    // moved into a query.
    EXPECT_EQ(calls[0].url.path(), u"a@b.com?bcc=x"_s);
}

struct PlainMailCase {
    const char* name;
    QString address;
    bool opened;
};

void PrintTo(const PlainMailCase& c, std::ostream* os)
{
    *os << c.name;
}

class PlainMailAddresses : public ::testing::TestWithParam<PlainMailCase> {};

// Where one plain address is meant, a text that would begin header fields or hold more than
// one line is not opened at all; anything else opens encoded as above.
TEST_P(PlainMailAddresses, OpenOnlyWithoutHeaderMarksOrLineBreaks)
{
    const PlainMailCase& c = GetParam();
    // The check and the opening must agree on each case, so a window can ask first and rely on the
    // same answer when it opens.
    EXPECT_EQ(isPlainMailAddress(c.address), c.opened);
    EXPECT_EQ(openPlainMailAddress(c.address), c.opened);
    const auto calls = shell::testing::takeCalls();
    // A refused address must not reach the desktop at all; a false result alone would not show
    // that.
    ASSERT_EQ(calls.size(), c.opened ? 1 : 0);
    if (c.opened) {
        EXPECT_EQ(calls[0].url, mailtoUrl(c.address));
    }
}

// A blank inside or a letter outside ASCII is accepted, since encoding takes care of it. The
// generator at the end turns each name into part of the test name, so names here must be unique
// and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlainMailAddresses,
    ::testing::Values(PlainMailCase{"Plain", u"doctor@clinic.com"_s, true},
                      PlainMailCase{"BlankInside", u"dr ayse@clinic.com"_s, true},
                      PlainMailCase{"TurkishLetters", u"şükrü@örnek.com.tr"_s, true},
                      PlainMailCase{"Query", u"a@b.com?bcc=x@evil.com"_s, false},
                      PlainMailCase{"Ampersand", u"a@b.com&subject=hi"_s, false},
                      PlainMailCase{"CarriageReturnAndLineFeed", u"a@b.com\r\nBcc: x"_s, false},
                      PlainMailCase{"LineFeed", u"a@b.com\nx"_s, false},
                      PlainMailCase{"Tab", u"a@b.com\tx"_s, false},
                      PlainMailCase{"UnicodeLineSeparator", QStringLiteral("a@b.com\u2028x"), false},
                      PlainMailCase{"Empty", u""_s, false}),
    [](const ::testing::TestParamInfo<PlainMailCase>& info) { return std::string(info.param.name); });

TEST(Desktop, WebAddressesAreHttpOnly)
{
    struct Case {
        QString address;
        QString url;
    };
    for (const Case& c : {Case{u"www.example.com"_s, u"http://www.example.com"_s},
                          Case{u"https://example.com/a?b=1"_s, u"https://example.com/a?b=1"_s},
                          Case{u"HTTP://Example.com"_s, u"http://example.com"_s}, Case{u"file:///etc/passwd"_s, u""_s},
                          Case{u"javascript:alert(1)"_s, u""_s}, Case{u""_s, u""_s}})
        EXPECT_EQ(webUrl(c.address).toString(), c.url) << c.address.toStdString();

    EXPECT_TRUE(openWebAddress(u"www.example.com"_s));
    EXPECT_FALSE(openWebAddress(u"file:///etc/passwd"_s));
    const auto calls = shell::testing::takeCalls();
    // Two addresses were tried and one call is left: the file address was turned down before the
    // recorder.
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0].url, QUrl(u"http://www.example.com"_s));
}

TEST(Desktop, DocumentsOpenAsLocalFiles)
{
    // The blank in the name checks that the path survives the trip into a URL and back. The
    // document is not created, as the recorder needs no real file.
    const QString path = QDir(testsupport::programFolder()).filePath(u"Documents/letter one.rtf"_s);
    EXPECT_TRUE(openDocument(path));
    const auto calls = shell::testing::takeCalls();
    ASSERT_EQ(calls.size(), 1);
    EXPECT_TRUE(calls[0].url.isLocalFile());
    EXPECT_EQ(calls[0].url.toLocalFile(), path);
}

// Arguments stay separate: a blank or a shell character inside one is no separator.
TEST(Desktop, ProgramsStartWithTheirArgumentList)
{
    EXPECT_TRUE(startProgram(u"sysinfo"_s, {u"a b"_s, u"; rm -rf x"_s}, u"/tmp"_s));
    const auto calls = shell::testing::takeCalls();
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0].program, u"sysinfo"_s);
    EXPECT_EQ(calls[0].arguments, (QStringList{u"a b"_s, u"; rm -rf x"_s}));
    EXPECT_EQ(calls[0].workingFolder, u"/tmp"_s);
    EXPECT_FALSE(startProgram(u""_s));
}

// The windows show "no internet connection" when the desktop cannot open a link.
TEST(Desktop, ARefusingDesktopIsReported)
{
    // From here the recorder answers each call as a desktop that fails.
    shell::testing::setSucceeds(false);
    EXPECT_FALSE(openWebAddress(u"www.example.com"_s));
    EXPECT_FALSE(openMailAddress(u"a@b.com"_s));
    EXPECT_FALSE(startProgram(u"sysinfo"_s));
    // All three attempts were still recorded, so the false results come from the desktop and not
    // from a refused input.
    EXPECT_EQ(shell::testing::takeCalls().size(), 3);
}
