#include "laboratory/ResultWriteBack.h"

namespace laboratory {

namespace {

// Whether a placeholder found at `at` stands for the whole test name: nothing but blanks
// between it and the start of the text, a ";" or a line break.
bool beginsAnEntry(const QString& text, qsizetype at)
{
    qsizetype before = at - 1;
    while (before >= 0 && (text[before] == QLatin1Char(' ') || text[before] == QLatin1Char('\t')))
        --before;
    if (before < 0)
        return true;
    const QChar mark = text[before];
    return mark == QLatin1Char(';') || mark == QLatin1Char('\n') || mark == QLatin1Char('\r');
}

} // namespace

QString filledEntry(const QString& test, const QString& result, const QString& unit)
{
    return test + QStringLiteral(" : ") + result + unit;
}

QString withResult(const QString& text, const QString& test, const QString& result, const QString& unit)
{
    const QString placeholder = test + QStringLiteral("=?");
    const QString entry = filledEntry(test, result, unit);
    QString written;
    bool filled = false;
    qsizetype from = 0;
    for (qsizetype at = text.indexOf(placeholder, 0, Qt::CaseSensitive); at >= 0 && !test.isEmpty();
         at = text.indexOf(placeholder, at + placeholder.size(), Qt::CaseSensitive)) {
        if (!beginsAnEntry(text, at))
            continue;
        written += text.mid(from, at - from) + entry;
        from = at + placeholder.size();
        filled = true;
    }
    if (filled)
        return written + text.mid(from);
    QString appended = text;
    if (!appended.isEmpty())
        appended += QStringLiteral("  ; ");
    return appended + entry + QStringLiteral("   ");
}

} // namespace laboratory
