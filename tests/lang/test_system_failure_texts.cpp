// The operating system's failures as the user reads them: the common causes in the user's
// language, the system's own words after them in parentheses, never alone in front.

#include "LanguageFixture.h"
#include "lang/SystemFailureTexts.h"
#include "lang/dilmetni.h"

#include <cerrno>
#include <cstring>

namespace {

using SystemFailureTexts = LanguageFixture;

QString systemWords(int number)
{
    return QString::fromLocal8Bit(std::strerror(number));
}

TEST_F(SystemFailureTexts, CommonCausesAreWordedInTheUsersLanguageBeforeTheSystemsWords)
{
    const struct {
        int number;
        const char* key;
        const char* turkish;
    } causes[] = {{ENOSPC, "msgdiskdolu", "Diskte boş yer kalmadı."},
                  {EACCES, "msgerisimizniyok", "Dosyaya ya da klasöre erişim izni yok."},
                  {ENOENT, "msgyolbulunamadi", "Dosya ya da klasör bulunamadı."},
                  {EROFS, "msgsaltokunurdisk", "Disk yalnızca okunabilir."}};
    for (const char* language : {"tr", "en"}) {
        setLanguage(QString::fromLatin1(language));
        for (const auto& cause : causes) {
            const QString system = systemWords(cause.number);
            SCOPED_TRACE(system.toStdString());
            EXPECT_EQ(systemFailureReason(system), dilmetni(QString::fromLatin1(cause.key)) + QStringLiteral(" (") + system + u')');
            // A text that names the cause among other words, as a file class may give it.
            EXPECT_TRUE(systemFailureReason(QStringLiteral("Cannot write: ") + system).startsWith(dilmetni(QString::fromLatin1(cause.key))));
        }
    }
    setLanguage(QStringLiteral("tr"));
    for (const auto& cause : causes)
        EXPECT_EQ(dilmetni(QString::fromLatin1(cause.key)), QString::fromUtf8(cause.turkish));
}

TEST_F(SystemFailureTexts, OtherFailuresKeepTheSystemsWordsAfterTheProgramsOwn)
{
    setLanguage(QStringLiteral("tr"));
    EXPECT_EQ(systemFailureReason(QStringLiteral("Unsupported image format")), QStringLiteral("(Unsupported image format)"));
    EXPECT_EQ(systemFailureReason(QString()), QString());
    EXPECT_EQ(systemFailureMessage(QStringLiteral("Resim okunamadı"), QString()), QStringLiteral("Resim okunamadı"));
    EXPECT_EQ(systemFailureMessage(QStringLiteral("Dosya yazılamadı"), systemWords(ENOSPC)),
              QStringLiteral("Dosya yazılamadı\r\nDiskte boş yer kalmadı. (") + systemWords(ENOSPC) + u')');
}

} // namespace
