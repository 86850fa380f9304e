/*
 * Escapes three characters of a name for the INI file, reverses that, and folds names for
 * comparison.
 */
#include "platform/settings/SettingsNames.h"

#include <algorithm>

namespace registry {

QString encodedName(QString name)
{
    // Most names hold none of the three: they are written as they are.
    const auto plain = [](QChar c) {
        return c != QLatin1Char('%') && c != QLatin1Char('/') && c != QLatin1Char('\\');
    };
    if (std::all_of(name.cbegin(), name.cend(), plain))
        return name;
    // The percent sign is replaced first; done later, it would escape the signs just written and
    // turn "/" into "%252F".
    name.replace(QLatin1Char('%'), QLatin1String("%25"));
    name.replace(QLatin1Char('/'), QLatin1String("%2F"));
    name.replace(QLatin1Char('\\'), QLatin1String("%5C"));
    return name;
}

QString decodedName(QString name)
{
    if (!name.contains(QLatin1Char('%')))
        return name;
    name.replace(QLatin1String("%2F"), QLatin1String("/"));
    name.replace(QLatin1String("%5C"), QLatin1String("\\"));
    // Last for the same reason: the stored text "%252F" stands for "%2F" and must not go on to
    // become "/".
    name.replace(QLatin1String("%25"), QLatin1String("%"));
    return name;
}

QString comparableName(const QString& name)
{
    QString result = name;
    for (QChar& c : result)
        c = c.toUpper();
    return result;
}

} // namespace registry
