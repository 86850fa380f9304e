#include "finder/TextFolding.h"

#include "core/MainSettings.h"

QString foldedText(const QString& text, Folding folding)
{
    if (folding == Folding::Plain)
        return text.toUpper();
    QString turkish = text;
    turkish.replace(QChar(u'i'), QChar(0x0130)).replace(QChar(0x0131), QChar(u'I'));
    return turkish.toUpper();
}

Folding foldingOfLanguage()
{
    // Not stored yet: the searches take Turkish.
    const QString language = mainSetting(mainsettings::language);
    return language.isEmpty() || language == QLatin1String("tr") ? Folding::Turkish : Folding::Plain;
}

bool containsFolded(const QString& text, const QString& wanted, Folding folding)
{
    return foldedText(text, folding).contains(foldedText(wanted, folding), Qt::CaseSensitive);
}
