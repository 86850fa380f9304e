#include "patients/DialString.h"

namespace {

const QString dialCharacters = QStringLiteral("0123456789*#,+PTW!@");
// How people write numbers down; the modem is not sent these.
const QString writingMarks = QStringLiteral(" -()./");

} // namespace

bool isDialable(const QString& number)
{
    for (const QChar character : number)
        if (!dialCharacters.contains(character) && !writingMarks.contains(character))
            return false;
    return true;
}

QByteArray dialCommand(const QString& number)
{
    QByteArray dialled;
    for (const QChar character : number)
        if (!writingMarks.contains(character))
            dialled += character.toLatin1();
    return QByteArrayLiteral("ATDT") + dialled + QByteArrayLiteral(";\r");
}

QByteArray hangUpCommand()
{
    return QByteArrayLiteral("ATH\r");
}
