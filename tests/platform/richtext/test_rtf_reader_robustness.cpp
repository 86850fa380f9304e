// The reader on damaged input: every truncation of the fixtures, random damage to them and
// random token soup. Reading must end, never crash, and keep what came before the damage.

#include "QtPrinters.h"
#include "platform/richtext/RtfReader.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTextDocument>
#include <gtest/gtest.h>
#include <random>

using namespace richtext;

namespace {

QList<QByteArray> fixtures()
{
    QList<QByteArray> all;
    const QDir folder(testsupport::testSourceFolder() + QStringLiteral("/platform/richtext/fixtures"));
    for (const QString& name : folder.entryList({QStringLiteral("*.rtf")}, QDir::Files, QDir::Name)) {
        QFile file(folder.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            all << file.readAll();
    }
    return all;
}

QString plainText(const QByteArray& rtf)
{
    const RtfReadResult result = RtfReader::read(rtf);
    return result.document ? result.document->toPlainText() : QString();
}

TEST(RtfReaderRobustness, EveryTruncationKeepsTheTextBeforeTheCut)
{
    const QList<QByteArray> all = fixtures();
    ASSERT_GE(all.size(), 5);
    for (const QByteArray& rtf : all) {
        const QString full = plainText(rtf);
        for (qsizetype cut = 0; cut < rtf.size(); ++cut) {
            const QString part = plainText(rtf.left(cut));
            // A cut inside a control word's number may change the last character read.
            const QString kept = part.isEmpty() ? part : part.chopped(1);
            EXPECT_TRUE(full.startsWith(kept))
                << "cut at " << cut << " of " << rtf.left(40).constData() << ": " << part.toStdString();
        }
    }
}

TEST(RtfReaderRobustness, RandomDamageAndTokenSoupNeverCrash)
{
    static const char* const pieces[] = {"{",      "}",         "\\",         "\\'",    "\\'f",
                                         "\\u",    "\\u-",      "\\uc9999 ",  "\\bin",  "\\bin99999999 ",
                                         "\\par ", "\\pard",    "\\plain ",   "\\f",    "\\fs",
                                         "\\cf",   "\\li-",     "\\fi",       "\\pict", "\\pngblip",
                                         "\\*",    "\\fonttbl", "\\colortbl", "\\red",  ";",
                                         "0",      "9",         "-",          " ",      "ab",
                                         "\xfe",   "\x80",      "\r\n",       "\\line", "\\tab",
                                         "\\v",    "\\b",       "89504e47",   "\\~",    "\\2147483648"};
    std::mt19937 random(20261217);
    const QList<QByteArray> all = fixtures();
    QElapsedTimer timer;
    timer.start();
    for (int round = 0; round < 600; ++round) {
        QByteArray input;
        if (round % 2 == 0) {
            // A fixture with a few pieces put in, replaced or cut out at random places.
            input = all[round / 2 % all.size()];
            const int edits = 1 + static_cast<int>(random() % 6);
            for (int e = 0; e < edits && !input.isEmpty(); ++e) {
                const qsizetype at = static_cast<qsizetype>(random() % input.size());
                const QByteArray piece = pieces[random() % std::size(pieces)];
                switch (random() % 3) {
                case 0:
                    input.insert(at, piece);
                    break;
                case 1:
                    input.replace(at, std::min<qsizetype>(piece.size(), input.size() - at), piece);
                    break;
                default:
                    input.remove(at, static_cast<qsizetype>(random() % 8));
                    break;
                }
            }
        } else {
            input = "{\\rtf1";
            const int count = static_cast<int>(random() % 200);
            for (int i = 0; i < count; ++i)
                input += pieces[random() % std::size(pieces)];
        }
        const RtfReadResult result = RtfReader::read(input);
        ASSERT_TRUE(result.document) << input.constData();
        // The same bytes handed over as a string must not crash either.
        RtfReader::read(QString::fromLatin1(input));
    }
    EXPECT_LT(timer.elapsed(), 20000);
}

TEST(RtfReaderRobustness, DeepNestingAndHugeNumbersAreBounded)
{
    const QByteArray deep =
        "{\\rtf1 before" + QByteArray(100000, '{') + "lost" + QByteArray(100000, '}') + " after}";
    EXPECT_EQ(plainText(deep), QStringLiteral("before after"));

    const RtfReadResult huge = RtfReader::read(QByteArray(
        "{\\rtf1\\fs99999999999\\li-99999999999\\fi2147483647\\uc2147483647\\u99999999 x\\par\\bin-5 y}"));
    ASSERT_TRUE(huge.document);
    EXPECT_TRUE(huge.complete);
}

// A paragraph of many short runs (a document formatted word by word) reads in time that
// grows with its length: 20000 runs take a small part of a second, where laying out the
// paragraph again after each run took minutes.
TEST(RtfReaderRobustness, AParagraphOfManyRunsReadsQuickly)
{
    QByteArray rtf = "{\\rtf1 ";
    for (int i = 0; i < 20000; ++i)
        rtf += "{\\b x}{\\i y}";
    rtf += "\\par}";
    QElapsedTimer timer;
    timer.start();
    const RtfReadResult result = RtfReader::read(rtf);
    EXPECT_LT(timer.elapsed(), 3000);
    EXPECT_EQ(result.document->toPlainText(), QStringLiteral("xy").repeated(20000));
    EXPECT_EQ(result.document->blockCount(), 1);
}

TEST(RtfReaderRobustness, BinaryDataIsSkippedWithTheBracesInside)
{
    EXPECT_EQ(plainText("{\\rtf1 a{\\*\\blob\\bin4 }}{{}b}"), QStringLiteral("ab"));
    EXPECT_EQ(plainText("{\\rtf1 a{\\pict\\pngblip\\bin3 }{}}b}"), QStringLiteral("ab"));
}

TEST(RtfReaderRobustness, InputWithoutRichTextHeaderIsIncomplete)
{
    EXPECT_FALSE(RtfReader::looksLikeRtf(QByteArray("plain words")));
    EXPECT_TRUE(RtfReader::looksLikeRtf(QByteArray("\r\n {\\rtf1 x}")));
    const RtfReadResult result = RtfReader::read(QByteArray("plain words"));
    EXPECT_FALSE(result.complete);
    EXPECT_TRUE(result.document->isEmpty());
}

} // namespace
