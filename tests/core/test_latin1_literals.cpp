// The sources are UTF-8, and a Latin-1 view of a literal reads each byte as a letter of its
// own: a literal holding "ö" or "ç" so made never equals the text it spells (a tab key, a
// control name). No Latin-1 literal of the program holds a letter outside ASCII.

#include "support/TestEnvironment.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

TEST(Latin1Literals, NoneHoldsALetterOutsideAscii)
{
    static const QRegularExpression latin1Literal(QStringLiteral(
        R"((?:QLatin1String(?:View)?|QLatin1Char|fromLatin1)\s*\(\s*("(?:[^"\\]|\\.)*"|'(?:[^'\\]|\\.)*')|("(?:[^"\\]|\\.)*")_L1\b)"));
    QStringList found;
    int files = 0;
    for (const char* folder : {"/../src", "/../tests", "/../bench"}) {
        QDirIterator it(testsupport::testSourceFolder() + QString::fromLatin1(folder),
                        {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
            ++files;
            const QString text = QString::fromUtf8(file.readAll());
            for (auto match = latin1Literal.globalMatch(text); match.hasNext();) {
                const QRegularExpressionMatch literal = match.next();
                const QString quoted =
                    literal.captured(1).isEmpty() ? literal.captured(2) : literal.captured(1);
                for (const QChar c : quoted)
                    if (c.unicode() > 127) {
                        found << path.section(u'/', -2) + QStringLiteral(": ") + literal.captured(0);
                        break;
                    }
            }
        }
    }
    EXPECT_GT(files, 100);
    EXPECT_EQ(found.join(u'\n').toStdString(), "");
}

} // namespace
