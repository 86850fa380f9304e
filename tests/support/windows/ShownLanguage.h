#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

class QWidget;

// Texts a user of the Turkish program reads in English: a shown text that is the English text
// of a language key whose Turkish text is another. Texts are compared as shown, without the
// access-key mark, a closing "..." or ":" and surrounding blanks.
namespace windowtest {

// A text as it is compared: without "&", a closing "..." or ":", and blanks around it.
QString comparedText(QString text);

// The English texts of the keys whose Turkish text differs, less every text the Turkish
// table has (a word both languages write alike is no fault), each as compared.
const QSet<QString>& englishOnlyTexts();

// The texts `window` shows that are English-only: its title, the captions of its labels,
// buttons, check boxes and frames, the tabs of its tab strips, the column and row headers of
// its grids and lists, the items of its menus, the buttons of its toolbars, every tool tip and
// the texts painted on its picture boxes (kept while printing::testing::keepDrawnTexts is on).
// Each fault names where the text stands.
QStringList englishTextsShown(const QWidget& window);

// The English-only texts of a message (its title, and its text as a whole or any line of it).
QStringList englishTextsOfMessage(const QString& title, const QString& text);

} // namespace windowtest
