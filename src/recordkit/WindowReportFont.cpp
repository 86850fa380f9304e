#include "recordkit/WindowReportFont.h"

#include "platform/controls/ColorValue.h"

#include <QFont>
#include <QPalette>
#include <QWidget>

printing::FontStyle windowFontStyle(const QWidget& window)
{
    return printing::fontStyleOf(window.font());
}

void setWindowReportFont(QWidget& window, const printing::FontStyle& style, qint32 color)
{
    QFont own = printing::qtFontOf(style);
    if (style.size <= 0)
        own.setPointSizeF(8.25);
    window.setFont(own);
    QPalette colours = window.palette();
    const QColor shown = controls::toQColor(color);
    colours.setColor(QPalette::WindowText, shown.isValid() ? shown : QColor(Qt::black));
    window.setPalette(colours);
}
