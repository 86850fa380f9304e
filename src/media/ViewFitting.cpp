/*
 * Works out the size and place of a picture view inside its frame and keeps two scroll bars in
 * step with it. centreView makes a ScrollSetting for each direction, loads both bars silently and
 * then moves the view itself; after that, the slots set by connectScrolling move it as a bar's
 * value changes. Both ways go through placeOf, so value and place agree.
 */
#include "media/ViewFitting.h"

#include "platform/controls/Twips.h"

#include <QScrollBar>
#include <QWidget>
#include <cmath>

namespace media {

namespace {

// Rounded to the nearest whole number, halves to even.
int roundEven(double value)
{
    return static_cast<int>(std::nearbyint(value));
}

// The bar's value as the view's place (minus the value) in pixels, inside the border.
int placeOf(int value)
{
    return controls::twipsToPixels(frameBorder - value);
}

void apply(QScrollBar& bar, const ScrollSetting& setting)
{
    // Blocked so that the slots of connectScrolling don't move the view meanwhile; the bar clamps
    // a negative value to 0, while centreView places the view from the unclamped one.
    bar.blockSignals(true);
    bar.setRange(0, qMax(0, setting.maximum));
    bar.setSingleStep(qMax(1, setting.smallChange));
    bar.setPageStep(qMax(1, setting.largeChange));
    bar.setValue(setting.value);
    bar.blockSignals(false);
    bar.setVisible(setting.visible);
}

} // namespace

QSizeF fittedSize(const QSizeF& picture, double side)
{
    if (picture.width() <= 0 || picture.height() <= 0)
        return {side, side};
    // The ratio and the side it gives in single precision, as the windows have always fitted.
    const float ratio = float(picture.width()) / float(picture.height());
    const float fitted = float(side);
    if (ratio > 1)
        return {side, double(fitted / ratio)};
    if (ratio < 1)
        return {double(fitted * ratio), side};
    return {side, side};
}

ScrollSetting centringScroll(double view, double frame)
{
    ScrollSetting setting;
    // A view of 5000 in a frame of 4040 gives maximum 960, value 480 and changes 125 and 250; a
    // view of 4000 gives -40 and -20.
    setting.maximum = roundEven(view - frame);
    setting.smallChange = roundEven(view / 40);
    setting.largeChange = roundEven(view / 20);
    setting.value = roundEven((view - frame) / 2);
    setting.visible = view > frame;
    return setting;
}

void centreView(QWidget& view, const QSizeF& viewTwips, const QSizeF& inner, QScrollBar& vertical,
                QScrollBar& horizontal)
{
    const ScrollSetting down = centringScroll(viewTwips.height(), inner.height());
    const ScrollSetting across = centringScroll(viewTwips.width(), inner.width());
    apply(vertical, down);
    apply(horizontal, across);
    view.move(placeOf(across.value), placeOf(down.value));
}

void connectScrolling(QWidget& view, QScrollBar& vertical, QScrollBar& horizontal)
{
    QObject::connect(&horizontal, &QScrollBar::valueChanged, &view,
                     [&view](int value) { view.move(placeOf(value), view.y()); });
    QObject::connect(&vertical, &QScrollBar::valueChanged, &view,
                     [&view](int value) { view.move(view.x(), placeOf(value)); });
}

} // namespace media
