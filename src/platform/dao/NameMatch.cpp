#include "platform/dao/NameMatch.h"

namespace dao {

QString foldName(const QString& name)
{
    QString folded = name.toLower();
    for (QChar& c : folded)
        if (c == QChar(0x0131))
            c = QLatin1Char('i');
    // "İ".toLower() gives "i" followed by a combining dot above; drop the dot.
    folded.remove(QChar(0x0307));
    return folded;
}

bool sameName(const QString& a, const QString& b)
{
    return foldName(a) == foldName(b);
}

} // namespace dao
