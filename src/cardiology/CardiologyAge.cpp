/*
 * Asks for the whole-months age and turns a missing result into empty text.
 */
#include "cardiology/CardiologyAge.h"

#include "lang/dilmetni.h"
#include "services/WholeMonthsAge.h"

QString YHYaş()
{
    return wholeMonthsAge(dilmetni(QStringLiteral("Yenidoğan"))).value_or(QString());
}
