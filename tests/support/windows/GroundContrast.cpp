/*
 * Measures how far the texts of a window stand out from what is painted behind them and returns
 * one line for each that falls short. Both public functions collect controls from `shownControls`,
 * hide those that show a text, grab the window once, show them again, and then read each control's
 * ground from that picture. The order matters: a grab taken with the texts still visible would
 * count the letters' own pixels as ground. `unreadableTexts` also judges entry boxes, from their
 * palette and without the picture, and falls back to the commonest colour on plain ground, where
 * `lowContrastTexts` skips the control.
 */
#include "support/windows/GroundContrast.h"

#include "platform/controls/TextContrast.h"
#include "support/windows/ProgramControl.h"
#include "support/windows/WindowLooks.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QImage>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPixmap>
#include <QRadioButton>
#include <QWidget>

namespace windowtest {

namespace {

bool showsTextToRead(const QWidget* control)
{
    // A label is decided here for good; one that `showsPlainCaption` turns down is not tried as a
    // button.
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return showsPlainCaption(label);
    if (qobject_cast<const QCheckBox*>(control) || qobject_cast<const QRadioButton*>(control))
        return !qobject_cast<const QAbstractButton*>(control)->text().isEmpty();
    // Entry boxes end here too; `unreadableTexts` picks them up itself after this returns false.
    return false;
}

// The colours of a ground in an area of a picture: its stripes where it has several, else the
// one colour that covers most of it.
QList<QColor> coloursUnder(const QImage& picture, const QRect& area)
{
    QList<QColor> colours = controls::groundColours(picture, area);
    if (!colours.isEmpty())
        return colours;
    QHash<QRgb, int> counts;
    // Cutting to the picture keeps `pixel` within its range. An area wholly outside leaves nothing
    // to loop over, so `mostCount` stays -1 and the list comes back empty.
    const QRect inside = area.intersected(picture.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[picture.pixel(x, y)];
    QRgb most = 0;
    int mostCount = -1;
    // With 95 white pixels and 5 grey ones, white alone is returned. On equal counts the first one
    // met wins, and a QHash has no fixed order.
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > mostCount) {
            most = it.key();
            mostCount = it.value();
        }
    return mostCount > 0 ? QList<QColor>{QColor::fromRgb(most)} : QList<QColor>();
}

// The ratio is rounded for the message alone: 4.496 is counted as below 4.5 yet prints as 4.50.
QString fault(const QWidget* text, const QColor& colour, const QList<QColor>& ground, double least)
{
    QStringList names;
    for (const QColor& each : ground)
        names << each.name();
    return QStringLiteral("%1 in %2 on %3 stands out by %4:1")
        .arg(text->objectName(), colour.name(), names.join(u' '))
        .arg(least, 0, 'f', 2);
}

// The worst colour decides: ratios of 7.2 and 3.1 give 3.1. An empty ground would give 21 and so
// pass, which is why callers leave out empty grounds first.
double leastContrast(const QColor& colour, const QList<QColor>& ground)
{
    double least = 21;
    for (const QColor& each : ground)
        least = std::min(least, controls::contrastRatio(colour, each));
    return least;
}

} // namespace

QStringList unreadableTexts(QWidget& window)
{
    QList<QWidget*> texts;
    QStringList faults;
    for (const QWidget* control : shownControls(window)) {
        if (!control->isEnabled())
            continue;
        if (showsTextToRead(control)) {
            texts << const_cast<QWidget*>(control);
            continue;
        }
        // An entry box's text on its own ground.
        QPalette::ColorRole ground = QPalette::NoRole;
        // `ground` doubles as the sign that a filled entry box was found: an empty box, or any
        // other control, leaves it at `NoRole` and is passed over. A plain text box paints its
        // text on its viewport, so the role is asked of that.
        if (const auto* line = qobject_cast<const QLineEdit*>(control); line && !line->text().isEmpty())
            ground = line->backgroundRole();
        else if (const auto* plain = qobject_cast<const QPlainTextEdit*>(control); plain && !plain->toPlainText().isEmpty())
            ground = plain->viewport()->backgroundRole();
        if (ground == QPalette::NoRole)
            continue;
        const QColor colour = control->palette().color(QPalette::Text);
        const QList<QColor> under{control->palette().color(ground)};
        const double least = leastContrast(colour, under);
        if (least < controls::readableContrast)
            faults << fault(control, colour, under, least);
    }
    // The entry boxes' faults are already in the list and need no picture, so they are returned
    // without hiding anything.
    if (texts.isEmpty())
        return faults;
    for (QWidget* text : texts)
        text->hide();
    const QImage ground = window.grab().toImage();
    for (QWidget* text : texts)
        text->show();
    // Widget coordinates are logical while the picture is in device pixels: at a ratio of 1.5, a
    // left edge of 10 is read from pixel 15, and a width of 25 becomes 37, the fraction dropped.
    const qreal ratio = ground.devicePixelRatio();
    for (const QWidget* text : texts) {
        const QRect shown = shownRectInContainer(text);
        // `shown` is in the coordinates of the control's parent, so the mapping starts from the
        // parent and not from the control.
        const QRect onWindow(text->parentWidget()->mapTo(&window, shown.topLeft()), shown.size());
        const QRect pixels(QPoint(int(onWindow.left() * ratio), int(onWindow.top() * ratio)),
                           QSize(int(onWindow.width() * ratio), int(onWindow.height() * ratio)));
        // A control that fills its own ground was hidden during the grab, so the picture shows
        // what lies behind that fill; its colour has to come from the palette.
        const QList<QColor> under = text->autoFillBackground()
                                        ? QList<QColor>{text->palette().color(text->backgroundRole())}
                                        : coloursUnder(ground, pixels);
        if (under.isEmpty())
            continue;
        const QColor colour = text->palette().color(text->foregroundRole());
        const double least = leastContrast(colour, under);
        if (least < controls::readableContrast)
            faults << fault(text, colour, under, least);
    }
    return faults;
}

// Unlike `unreadableTexts`, this keeps disabled controls in and leaves entry boxes out.
QStringList lowContrastTexts(QWidget& window)
{
    QList<QWidget*> texts;
    for (const QWidget* control : shownControls(window))
        if (showsTextToRead(control))
            texts << const_cast<QWidget*>(control);
    if (texts.isEmpty())
        return {};
    for (QWidget* text : texts)
        text->hide();
    const QImage ground = window.grab().toImage();
    for (QWidget* text : texts)
        text->show();
    const qreal ratio = ground.devicePixelRatio();
    QStringList faults;
    for (const QWidget* text : texts) {
        const QRect shown = shownRectInContainer(text);
        const QRect onWindow(text->parentWidget()->mapTo(&window, shown.topLeft()), shown.size());
        const QRect pixels(QPoint(int(onWindow.left() * ratio), int(onWindow.top() * ratio)),
                           QSize(int(onWindow.width() * ratio), int(onWindow.height() * ratio)));
        // A text on a ground of its own stands on that colour; the window's own colour is
        // plain ground.
        const QColor own = text->palette().color(QPalette::Window);
        // An empty list stands for plain ground: either the control's fill equals the window's
        // colour, or `groundColours` found nothing to report under it.
        const QList<QColor> colours =
            text->autoFillBackground()
                ? (own == window.palette().color(QPalette::Window) ? QList<QColor>() : QList<QColor>{own})
                : controls::groundColours(ground, pixels);
        if (colours.isEmpty())
            continue; // plain ground
        const QColor colour = text->palette().color(text->foregroundRole());
        double least = 21;
        for (const QColor& each : colours)
            least = std::min(least, controls::contrastRatio(colour, each));
        if (least < controls::readableContrast)
        {
            QStringList names;
            for (const QColor& each : colours)
                names << each.name();
            faults << QStringLiteral("%1 in %2 on %3 stands out by %4:1")
                          .arg(text->objectName(), colour.name(), names.join(u' '))
                          .arg(least, 0, 'f', 2);
        }
    }
    return faults;
}

} // namespace windowtest
