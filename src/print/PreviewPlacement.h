#pragma once

#include "platform/controls/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <limits>

// How the previews place their page, bars and scroll ranges, all measured in twips.
namespace preview {

// Places a widget at a place and size in twips; a size below nothing is none.
inline void placeTwips(QWidget* widget, double left, double top, double width, double height)
{
    widget->setGeometry(controls::twipsToPixels(left), controls::twipsToPixels(top),
                        std::max(0, controls::twipsToPixels(width)), std::max(0, controls::twipsToPixels(height)));
}

// A scroll range in twips as a scroll bar holds it: never negative, never past its largest.
inline int scrollRange(double twips)
{
    return static_cast<int>(std::clamp(twips, 0.0, double(std::numeric_limits<int>::max())));
}

// The size a preview window opens at: its design size (in twips) scaled up, in its proportions,
// until it takes 85 % of its screen's height or width, its frame included; never smaller than
// the design size.
inline QSize readableSize(const QWidget& window, const QSize& designTwips)
{
    constexpr double openingShareOfScreen = 0.85;
    const QSize design = controls::twipsToPixels(designTwips);
    const QScreen* shownOn = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!shownOn)
        return design;
    const QSize frame = window.frameGeometry().size() - window.size();
    const QSizeF room = QSizeF(shownOn->availableGeometry().size()) * openingShareOfScreen - QSizeF(frame);
    const double scale = std::max(1.0, std::min(room.height() / design.height(), room.width() / design.width()));
    return QSize(qRound(design.width() * scale), qRound(design.height() * scale));
}

} // namespace preview
