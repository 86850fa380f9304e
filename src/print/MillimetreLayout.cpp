/*
 * Checks typed millimetre positions, converts page sizes and dragged places, and draws the
 * wizards' ruler. Printer sizes divide by twipsPerMm but half-scale places by pageTwipsPerMm;
 * swapping them would double or halve distances. Nothing is kept between calls.
 */
#include "print/MillimetreLayout.h"

#include "core/ProgramVariables.h"
#include "platform/print/Printer.h"
#include "platform/print/Surface.h"
#include "platform/runtime/Numbers.h"

#include <QDir>
#include <cmath>
#include <limits>

std::optional<QString> positionRefusal(const QString& text, double pageExtentMm)
{
    const std::optional<double> number = basic::parseNumber(text);
    if (!number)
        return QStringLiteral("msgsayiformati");
    const double whole = std::floor(*number);
    // The fraction is dropped only for the 16-bit test: 32767.9 passes that, while 210.5 on a 210
    // mm page is refused.
    if (*number < 0 || *number > pageExtentMm || whole > std::numeric_limits<qint16>::max())
        return QStringLiteral("msgsayfadisi");
    return std::nullopt;
}

QSizeF printablePageMm()
{
    const printing::Surface& printer = printing::Printer();
    return QSizeF(printer.widthToTwips(printer.ScaleWidth()) / twipsPerMm,
                  printer.heightToTwips(printer.ScaleHeight()) / twipsPerMm);
}

printing::Picture letterheadIconPicture()
{
    return printing::Picture::Load(QDir(programyolu).filePath(QStringLiteral("Data/Baslik.ico")));
}

printing::Picture letterheadTextPicture()
{
    return printing::Picture::Load(QDir(programyolu).filePath(QStringLiteral("Data/Baslik.bmp")));
}

QPointF droppedItemPlace(const QPointF& release, const QPointF& grabOffset)
{
    QPointF place = release - grabOffset;
    if (place.y() < 0)
        place.setY(0);
    if (place.x() < 0)
        place.setX(0);
    return place;
}

int wholeMillimetresOf(double pageTwips)
{
    // Under the default rounding mode 71.25 twips (2.5 mm) gives 2 and 99.75 (3.5 mm) gives 4.
    return static_cast<int>(std::nearbyint(pageTwips / pageTwipsPerMm));
}

void drawRulerDots(printing::Surface& surface, double boundTwips)
{
    // The corner gets no dot, and the bound is included: 855 gives dots at 285, 570 and 855.
    for (double v = 10 * pageTwipsPerMm; v <= boundTwips; v += 10 * pageTwipsPerMm) {
        surface.PSet(QPointF(v, 0));
        surface.PSet(QPointF(0, v));
    }
}
