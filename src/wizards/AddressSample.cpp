/*
 * Renders an address block into an image in two passes: the first measures the lines to size the
 * image, the second paints them from top to bottom. Both use one font and its metrics, and the
 * number of lines measured must cover the number drawn.
 */
#include "wizards/AddressSample.h"

#include "platform/print/FontStyle.h"
#include "platform/print/WinColor.h"
#include "wizards/PersonAddress.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

QImage addressSampleImage(const std::optional<PersonAddress>& address, const printing::FontStyle& font,
                          qint32 color)
{
    if (!address)
        return QImage();
    const QFont qtFont = printing::qtFontOf(font);
    const QFontMetrics metrics(qtFont);
    const QString salutation =
        address->hasSalutationLine() ? address->salutation + QLatin1Char(',') : QString();
    const QString name = address->name.trimmed();
    const int indent = salutation.isEmpty() ? 0 : metrics.horizontalAdvance(salutation);
    // Measured: the name line twice, then each address line, all behind the salutation.
    QStringList measured{salutation + name, salutation + name};
    for (const QString& line : address->lines)
        measured.append(salutation + line);
    // Starting at 1 keeps the image valid when the name is empty and there is nothing else to
    // measure.
    int width = 1;
    for (const QString& line : measured)
        width = std::max(width, metrics.horizontalAdvance(line));
    const int lineHeight = metrics.height();
    // With three address lines, five lines are measured. A salutation makes five drawn lines;
    // without one, four are drawn and the last stays blank.
    QImage image(width, lineHeight * static_cast<int>(measured.size()), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(qtFont);
    painter.setPen(printing::colorFromWin(color));
    int top = 0;
    const auto drawLine = [&](int left, const QString& text) {
        painter.drawText(QRect(left, top, width - left, lineHeight), Qt::AlignLeft | Qt::AlignTop, text);
        top += lineHeight;
    };
    if (!salutation.isEmpty())
        drawLine(0, salutation);
    drawLine(indent, name);
    for (const QString& line : address->lines)
        drawLine(indent, line);
    return image;
}
