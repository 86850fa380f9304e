#include "laboratory/ResultWriteBack.h"

namespace laboratory {

namespace {

// A character that joins the parts of one test name ("Anti-HCV", "HbA1c", "T4").
bool joinsAName(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char('_') || c == QLatin1Char('.');
}

// Whether a placeholder found at `at` stands for the whole test name, wherever it stands in
// the text: the character before it does not join a name ("FT4=?" is not a placeholder of
// "T4"), and a blank before it does not follow a word, which would make both one name of
// several words ("Total Cholesterol=?" is not a placeholder of "Cholesterol"). At the start
// of the text, after a line break or after a mark such as ";", ",", ":" or "(" it counts, with
// blanks between or not: "Kan: Glucose=?", "Glucose=?, Urea=?".
bool beginsAnEntry(const QString& text, qsizetype at)
{
    if (at == 0)
        return true;
    if (joinsAName(text[at - 1]))
        return false;
    qsizetype before = at - 1;
    while (before >= 0 && (text[before] == QLatin1Char(' ') || text[before] == QLatin1Char('\t')))
        --before;
    return before < 0 || before == at - 1 || !text[before].isLetterOrNumber();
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
