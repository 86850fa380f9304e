#pragma once

#include <QString>

namespace dao {

// How a database compares and sorts text.
//  General: letter case is ignored for every letter, Turkish ones included (ali = ALİ = Ali,
//    ışık = IŞIK; I, ı, İ and i are one letter); accented letters sort beside their base letter.
//  Turkish: the Turkish alphabet a b c ç d e f g ğ h ı i j k l m n o ö p r s ş t u ü v y z, with
//    dotless ı and dotted i kept apart (I pairs with ı, İ with i); letter case is ignored.
enum class CollatingOrder { General, Turkish };

// The engine's locale texts: ";LANGID=0x0409;CP=1252;COUNTRY=0" (General) and
// ";LANGID=0x041F;CP=1254;COUNTRY=0" (Turkish). Throws 3001 for a text naming neither.
CollatingOrder collatingOrderFromLocale(const QString& locale);
QString localeOf(CollatingOrder order);

} // namespace dao
