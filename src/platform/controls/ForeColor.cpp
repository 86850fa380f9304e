#include "platform/controls/ForeColor.h"

#include "platform/controls/TextContrast.h"
#include "platform/print/WinColor.h"

#include <QPalette>
#include <QVariant>
#include <QWidget>

namespace controls {

namespace {

// The grounds of the light desktop scheme: what a text colour the program sets is shown on
// when the desktop's ground does not let it read (the face of a window, the white of a box).
constexpr std::int32_t buttonFace = static_cast<std::int32_t>(0x8000000F);
constexpr std::int32_t windowBackground = static_cast<std::int32_t>(0x80000005);

struct TextOnGround {
    QPalette::ColorRole text;
    QPalette::ColorRole ground;
    std::int32_t lightGround;
};

constexpr TextOnGround textRoles[] = {
    {QPalette::WindowText, QPalette::Window, buttonFace},
    {QPalette::Text, QPalette::Base, windowBackground},
    {QPalette::ButtonText, QPalette::Button, buttonFace},
};

// Marks a control whose ground setForeColor gave it, and keeps the colour it was given, so a
// ground set later under it brings the control's partner ground along.
constexpr char ownGroundProperty[] = "foreColorGround";
constexpr char foreColorProperty[] = "foreColor";

bool reads(const QColor& text, const QColor& ground)
{
    return contrastRatio(text, ground) >= readableContrast;
}

// A ground `colour` reads on, the nearest to the light scheme's that does: that one, white, or
// black; where none does, the one of them it stands out from most.
QColor groundFor(const QColor& colour, const QColor& light)
{
    const QColor candidates[] = {light, QColor(Qt::white), QColor(Qt::black)};
    QColor best = light;
    for (const QColor& ground : candidates) {
        if (reads(colour, ground))
            return ground;
        if (contrastRatio(colour, ground) > contrastRatio(colour, best))
            best = ground;
    }
    return best;
}

} // namespace

QColor textColourOn(const QColor& ground, const QColor& wanted)
{
    return readableTextColour(wanted, {ground});
}

void setForeColor(QWidget& control, const QColor& colour)
{
    // A ground this gave the control before is given again from the one it stands on, so a
    // colour that reads there shows there again.
    const bool hadOwnGround = control.property(ownGroundProperty).toBool();
    const QColor under =
        (hadOwnGround && control.parentWidget() ? control.parentWidget()->palette() : control.palette())
            .color(QPalette::Window);
    setForeColor(control, colour, under);
}

void setForeColor(QWidget& control, const QColor& colour, const QColor& under)
{
    const bool hadOwnGround = control.property(ownGroundProperty).toBool();
    QPalette palette = control.palette();
    bool ownGround = false;
    for (const TextOnGround& pair : textRoles) {
        palette.setColor(pair.text, colour);
        const QColor ground = pair.ground == QPalette::Window ? under : palette.color(pair.ground);
        if (!reads(colour, ground)) {
            palette.setColor(pair.ground, groundFor(colour, printing::colorFromWin(pair.lightGround)));
            ownGround = ownGround || pair.ground == QPalette::Window;
        } else if (pair.ground == QPalette::Window && hadOwnGround) {
            palette.setColor(pair.ground, ground);
        }
    }
    if (ownGround)
        palette.setColor(control.backgroundRole(), palette.color(QPalette::Window));
    control.setPalette(palette);
    control.setProperty(foreColorProperty, colour);
    if (ownGround || hadOwnGround) {
        control.setAutoFillBackground(ownGround);
        control.setProperty(ownGroundProperty, ownGround);
    }
}

void setGround(QWidget& control, const QColor& ground)
{
    QPalette palette = control.palette();
    // A button or check box fills its area in its own ground role.
    palette.setColor(QPalette::Window, ground);
    palette.setColor(control.backgroundRole(), ground);
    // Captions, check boxes and option buttons draw on the ground; buttons on their own face.
    palette.setColor(QPalette::WindowText, textColourOn(ground, palette.color(QPalette::WindowText)));
    palette.setColor(control.foregroundRole(), textColourOn(ground, palette.color(control.foregroundRole())));
    control.setPalette(palette);
    control.setAutoFillBackground(true);
    // The controls on it that were given a text colour are given the ground it reads on anew.
    for (QWidget* child : control.findChildren<QWidget*>()) {
        const QVariant colour = child->property(foreColorProperty);
        if (colour.isValid())
            setForeColor(*child, colour.value<QColor>());
    }
}

} // namespace controls
