// The rich-text reader and writer on a table of fixture files: each fixture is read and
// compared with its expected account, written, and read back to the same document.

#include "BoxFixtures.h"
#include "DocumentDump.h"
#include "platform/richtext/RtfReader.h"
#include "platform/richtext/RtfWriter.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <QTextDocument>
#include <gtest/gtest.h>

using namespace richtext;
using richtexttest::dumpDocument;
using richtexttest::fixture;

namespace {

struct FixtureCase {
    const char* name;
    bool complete; // whether the fixture is well-formed rich text
};

class RtfFixture : public ::testing::TestWithParam<FixtureCase> {};

TEST_P(RtfFixture, ReadsAsExpectedAndWritesBackIdentically)
{
    const QString name = QString::fromLatin1(GetParam().name);
    const QByteArray rtf = fixture(name + QStringLiteral(".rtf"));
    const QString expected = QString::fromUtf8(fixture(name + QStringLiteral(".expected"))).trimmed();

    const RtfReadResult read = RtfReader::read(rtf);
    ASSERT_TRUE(read.document);
    EXPECT_EQ(read.complete, GetParam().complete);
    EXPECT_EQ(dumpDocument(*read.document).toStdString(), expected.toStdString());

    // Written and read again, the document is the same; written again, the bytes are the same.
    const QByteArray written = RtfWriter::write(*read.document);
    const RtfReadResult again = RtfReader::read(written);
    EXPECT_TRUE(again.complete) << written.constData();
    EXPECT_EQ(dumpDocument(*again.document).toStdString(), expected.toStdString()) << written.constData();
    EXPECT_EQ(RtfWriter::write(*again.document), written);

    // The same rich text handed over as a string reads alike.
    const RtfReadResult fromString = RtfReader::read(QString::fromLatin1(written));
    EXPECT_EQ(dumpDocument(*fromString.document).toStdString(), expected.toStdString());
}

INSTANTIATE_TEST_SUITE_P(Fixtures, RtfFixture,
                         ::testing::Values(FixtureCase{"plain", true}, FixtureCase{"styled", true},
                                           FixtureCase{"turkish", true}, FixtureCase{"colours", true},
                                           FixtureCase{"paragraphs", true}, FixtureCase{"picture", true},
                                           FixtureCase{"malformed", false},
                                           FixtureCase{"two_paragraphs", true}, FixtureCase{"text_box", true},
                                           FixtureCase{"anchored_picture", true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
