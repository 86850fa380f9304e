/*
 * Turns a "Description|patterns|..." string into a list of filters, and such a list into the name
 * filters Qt's file dialogs read.
 */
#include "platform/ui/FileFilter.h"

namespace ui {

namespace {

// Strips blanks and enclosing parentheses, layer by layer: " ((*.txt)) " becomes "*.txt".
QString cleanPattern(QString pattern)
{
    pattern = pattern.trimmed();
    while (pattern.size() >= 2 && pattern.startsWith(QLatin1Char('(')) && pattern.endsWith(QLatin1Char(')')))
        pattern = pattern.mid(1, pattern.size() - 2).trimmed();
    return pattern;
}

} // namespace

QList<FileFilter> parseFileFilter(const QString& filter)
{
    QList<FileFilter> result;
    const QStringList parts = filter.split(QLatin1Char('|'));
    // Steps through whole pairs only: a last description without patterns is dropped, and an empty
    // string, which splits into one part, gives an empty list.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        FileFilter entry;
        entry.description = parts[i].trimmed();
        for (const QString& raw : parts[i + 1].split(QLatin1Char(';'))) {
            const QString pattern = cleanPattern(raw);
            if (!pattern.isEmpty())
                entry.patterns << pattern;
        }
        if (!entry.patterns.isEmpty())
            result << entry;
    }
    return result;
}

QStringList toQtNameFilters(const QList<FileFilter>& filters)
{
    QStringList result;
    for (const FileFilter& entry : filters) {
        // Without a description the patterns name the filter: *.a and *.b give "*.a;*.b (*.a
        // *.b)". Qt expects the patterns in the parentheses to be separated by spaces.
        const QString description =
            entry.description.isEmpty() ? entry.patterns.join(QLatin1Char(';')) : entry.description;
        result << QStringLiteral("%1 (%2)").arg(description, entry.patterns.join(QLatin1Char(' ')));
    }
    return result;
}

} // namespace ui
