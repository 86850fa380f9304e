#include "lang/SystemFailureTexts.h"

#include "lang/dilmetni.h"

#include <cerrno>
#include <cstring>

namespace {

// The common causes by the system's error number, with the language key that words each.
struct Cause {
    int number;
    const char* key;
};

const Cause causes[] = {
    {ENOSPC, "msgdiskdolu"}, {EDQUOT, "msgdiskdolu"}, {EACCES, "msgerisimizniyok"},
    {EPERM, "msgerisimizniyok"}, {ENOENT, "msgyolbulunamadi"}, {EROFS, "msgsaltokunurdisk"},
};

} // namespace

QString systemFailureReason(const QString& systemText)
{
    if (systemText.trimmed().isEmpty())
        return {};
    const QString own = u'(' + systemText.trimmed() + u')';
    // The system's text names its error number's words (Qt's file classes and the C library
    // use the same English words).
    for (const Cause& cause : causes)
        if (systemText.contains(QString::fromLocal8Bit(std::strerror(cause.number)), Qt::CaseInsensitive))
            return dilmetni(QString::fromLatin1(cause.key)) + u' ' + own;
    return own;
}

QString systemFailureMessage(const QString& programText, const QString& systemText)
{
    const QString reason = systemFailureReason(systemText);
    return reason.isEmpty() ? programText : programText + QStringLiteral("\r\n") + reason;
}
