/*
 * Paints a scaled picture of a label sheet inside a widget. The widget shows only its yellow
 * background until a sheet is handed over; that call keeps a copy and asks for a repaint. Each
 * paint then rebuilds the whole picture off screen, in twips, from the kept copy.
 */
#include "wizards/LabelOverlay.h"

#include "platform/controls/ColorValue.h"
#include "platform/controls/Twips.h"
#include "platform/print/ImageSurface.h"
#include "platform/print/WinColor.h"
#include "print/MillimetreLayout.h"

#include <QPainter>

LabelOverlay::LabelOverlay(QWidget* parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(255, 255, 128));
    setPalette(palette);
}

void LabelOverlay::EtiketleriÇiz(const LabelSheet& sheet)
{
    // The copy is what later paints use, so a change to the caller's sheet shows only after
    // another call.
    sheet_ = sheet;
    drawn_ = true;
    update();
}

void LabelOverlay::paintEvent(QPaintEvent*)
{
    if (!drawn_)
        return;
    const QSizeF size(controls::pixelsToTwips(width()), controls::pixelsToTwips(height()));
    printing::ImageSurface surface(size);
    surface.SetBackColor(QColor(255, 255, 128));
    surface.Cls();
    const QColor labelColor = printing::colorFromWin(controls::SystemColor::WindowBackground);
    surface.SetFillStyle(printing::FillStyle::Solid);
    surface.SetFillColor(labelColor);
    // Rows and columns beyond the overlay are not drawn: they could not be seen.
    for (int column = 0; column < sheet_.columns; ++column) {
        // Row 0 stands for the whole column. Places grow with the index, so the first column past
        // the right edge ends the loop: at 77 mm labels, 2 mm gaps and margin, column 1 starts at
        // 81 mm.
        const QPointF first = sheet_.labelPlace(0, column) * pageTwipsPerMm;
        if (first.x() > size.width())
            break;
        for (int row = 0; row < sheet_.rows; ++row) {
            const QPointF at = sheet_.labelPlace(row, column) * pageTwipsPerMm;
            if (at.y() > size.height())
                break;
            const QSizeF extent = sheet_.label * pageTwipsPerMm;
            surface.Line(at, at + QPointF(extent.width(), extent.height()), QColor(Qt::black),
                         printing::LineShape::Box);
        }
    }
    surface.SetForeColor(QColor(Qt::black));
    drawRulerDots(surface, size.width());
    QPainter painter(this);
    painter.drawImage(rect(), surface.image());
}
