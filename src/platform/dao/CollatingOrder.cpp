/*
 * Turns a locale text into a collating order and back. Reading looks at the LANGID alone, so code
 * page and country may differ or be absent.
 */
#include "platform/dao/CollatingOrder.h"

#include "platform/dao/DaoError.h"

#include <QRegularExpression>

namespace dao {

CollatingOrder collatingOrderFromLocale(const QString& locale)
{
    static const QRegularExpression langId(QStringLiteral("LANGID\\s*=\\s*(0x[0-9a-fA-F]+|\\d+)"),
                                           QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = langId.match(locale);
    if (!match.hasMatch())
        raise(errInvalidArgument);
    bool ok = false;
    // Base 0 lets the prefix choose the notation: 0x041F and 1055 are the same number. One too
    // large for an int clears ok and is refused.
    const int id = match.captured(1).toInt(&ok, 0);
    if (!ok)
        raise(errInvalidArgument);
    if (id == 0x041F)
        return CollatingOrder::Turkish;
    if (id == 0x0409)
        return CollatingOrder::General;
    raise(errInvalidArgument);
}

QString localeOf(CollatingOrder order)
{
    return order == CollatingOrder::Turkish ? QStringLiteral(";LANGID=0x041F;CP=1254;COUNTRY=0")
                                            : QStringLiteral(";LANGID=0x0409;CP=1252;COUNTRY=0");
}

} // namespace dao
