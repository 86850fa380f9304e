#include "platform/shell/Desktop.h"
#include "platform/shell/ShellRecorder.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace shell;

namespace {

struct MailCase {
    const char* name;
    QString address;
    QString url; // as handed to the desktop, fully encoded; empty: refused
};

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
    EXPECT_EQ(QString::fromLatin1(mailtoUrl(c.address).toEncoded()), c.url);
    EXPECT_TRUE(mailtoUrl(c.address).query().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MailAddresses,
    ::testing::Values(
        MailCase{"plain", "doctor@clinic.com", "mailto:doctor@clinic.com"},
        MailCase{"blanks around", "  doctor@clinic.com ", "mailto:doctor@clinic.com"},
        MailCase{"plus address", "a+b@c.org", "mailto:a+b@c.org"},
        MailCase{"query cannot add bcc", "a@b.com?bcc=x@evil.com", "mailto:a@b.com%3Fbcc%3Dx@evil.com"},
        MailCase{"ampersand cannot add a header", "a@b.com&subject=hi", "mailto:a@b.com%26subject%3Dhi"},
        MailCase{"comma cannot add a recipient", "a@b.com,c@d.com", "mailto:a@b.com%2Cc@d.com"},
        MailCase{"line break", "a@b.com\r\nbcc: x", "mailto:a@b.com%0D%0Abcc%3A%20x"},
        MailCase{"percent stays literal", "a%3Fb@c.com", "mailto:a%253Fb@c.com"},
        MailCase{"turkish letters", "şükrü@örnek.com.tr", "mailto:%C5%9F%C3%BCkr%C3%BC@%C3%B6rnek.com.tr"},
        MailCase{"empty", "   ", ""}));

} // namespace

TEST(Desktop, OpeningMailRecordsTheEncodedAddress)
{
    EXPECT_TRUE(openMailAddress("a@b.com?bcc=x"));
    const auto calls = shell::testing::takeCalls();
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0].url.scheme(), "mailto");
    EXPECT_EQ(calls[0].url.path(), "a@b.com?bcc=x");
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
    EXPECT_EQ(isPlainMailAddress(c.address), c.opened);
    EXPECT_EQ(openPlainMailAddress(c.address), c.opened);
    const auto calls = shell::testing::takeCalls();
    ASSERT_EQ(calls.size(), c.opened ? 1 : 0);
    if (c.opened) {
        EXPECT_EQ(calls[0].url, mailtoUrl(c.address));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlainMailAddresses,
    ::testing::Values(PlainMailCase{"Plain", "doctor@clinic.com", true},
                      PlainMailCase{"BlankInside", "dr ayse@clinic.com", true},
                      PlainMailCase{"TurkishLetters", "şükrü@örnek.com.tr", true},
                      PlainMailCase{"Query", "a@b.com?bcc=x@evil.com", false},
                      PlainMailCase{"Ampersand", "a@b.com&subject=hi", false},
                      PlainMailCase{"CarriageReturnAndLineFeed", "a@b.com\r\nBcc: x", false},
                      PlainMailCase{"LineFeed", "a@b.com\nx", false},
                      PlainMailCase{"Tab", "a@b.com\tx", false},
                      PlainMailCase{"UnicodeLineSeparator", QStringLiteral("a@b.com\u2028x"), false},
                      PlainMailCase{"Empty", "", false}),
    [](const ::testing::TestParamInfo<PlainMailCase>& info) { return std::string(info.param.name); });

TEST(Desktop, WebAddressesAreHttpOnly)
{
    struct Case {
        QString address;
        QString url;
    };
    for (const Case& c : {Case{"www.example.com", "http://www.example.com"},
                          Case{"https://example.com/a?b=1", "https://example.com/a?b=1"},
                          Case{"HTTP://Example.com", "http://example.com"}, Case{"file:///etc/passwd", ""},
                          Case{"javascript:alert(1)", ""}, Case{"", ""}})
        EXPECT_EQ(webUrl(c.address).toString(), c.url) << c.address.toStdString();

    EXPECT_TRUE(openWebAddress("www.example.com"));
    EXPECT_FALSE(openWebAddress("file:///etc/passwd"));
    const auto calls = shell::testing::takeCalls();
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0].url, QUrl("http://www.example.com"));
}

TEST(Desktop, DocumentsOpenAsLocalFiles)
{
    const QString path = QDir(testsupport::programFolder()).filePath("Documents/letter one.rtf");
    EXPECT_TRUE(openDocument(path));
    const auto calls = shell::testing::takeCalls();
    ASSERT_EQ(calls.size(), 1);
    EXPECT_TRUE(calls[0].url.isLocalFile());
    EXPECT_EQ(calls[0].url.toLocalFile(), path);
}

// Arguments stay separate: a blank or a shell character inside one is no separator.
TEST(Desktop, ProgramsStartWithTheirArgumentList)
{
    EXPECT_TRUE(startProgram("sysinfo", {"a b", "; rm -rf x"}, "/tmp"));
    const auto calls = shell::testing::takeCalls();
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0].program, "sysinfo");
    EXPECT_EQ(calls[0].arguments, (QStringList{"a b", "; rm -rf x"}));
    EXPECT_EQ(calls[0].workingFolder, "/tmp");
    EXPECT_FALSE(startProgram(""));
}

// The windows show "no internet connection" when the desktop cannot open a link.
TEST(Desktop, ARefusingDesktopIsReported)
{
    shell::testing::setSucceeds(false);
    EXPECT_FALSE(openWebAddress("www.example.com"));
    EXPECT_FALSE(openMailAddress("a@b.com"));
    EXPECT_FALSE(startProgram("sysinfo"));
    EXPECT_EQ(shell::testing::takeCalls().size(), 3);
}
