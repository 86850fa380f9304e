#include "support/windows/GroundContrast.h"

#include "platform/controls/TextContrast.h"
#include "support/windows/ProgramControl.h"
#include "support/windows/WindowLooks.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QRadioButton>
#include <QWidget>

namespace windowtest {

namespace {

bool showsTextToRead(const QWidget* control)
{
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return showsPlainCaption(label);
    if (qobject_cast<const QCheckBox*>(control) || qobject_cast<const QRadioButton*>(control))
        return !qobject_cast<const QAbstractButton*>(control)->text().isEmpty();
    return false;
}

} // namespace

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
