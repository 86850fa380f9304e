#include "patients/DialString.h"

namespace {

const QString dialCharacters = QStringLiteral("0123456789*#,+PTW!@ ");

} // namespace

bool isDialable(const QString& number)
{
    for (const QChar character : number)
        if (!dialCharacters.contains(character))
            return false;
    return true;
}

QByteArray dialCommand(const QString& number)
{
    return QByteArrayLiteral("ATDT") + number.toLatin1() + QByteArrayLiteral(";\r");
}

QByteArray hangUpCommand()
{
    return QByteArrayLiteral("ATH\r");
}
