#include "platform/controls/ForeColor.h"

#include "platform/controls/TextContrast.h"
#include "platform/print/WinColor.h"

#include <QPalette>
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

bool reads(const QColor& text, const QColor& ground)
{
    return contrastRatio(text, ground) >= readableContrast;
}

// A ground `colour` reads on: the light scheme's where it does, black where that does, or the
// one of the two it stands out from more.
QColor groundFor(const QColor& colour, const QColor& light)
{
    if (reads(colour, light))
        return light;
    const QColor black(Qt::black);
    return contrastRatio(colour, black) >= contrastRatio(colour, light) ? black : light;
}

} // namespace

QColor textColourOn(const QColor& ground, const QColor& wanted)
{
    return readableTextColour(wanted, {ground});
}

void setForeColor(QWidget& control, const QColor& colour)
{
    QPalette palette = control.palette();
    bool ownGround = false;
    for (const TextOnGround& pair : textRoles) {
        palette.setColor(pair.text, colour);
        if (!reads(colour, palette.color(pair.ground))) {
            palette.setColor(pair.ground, groundFor(colour, printing::colorFromWin(pair.lightGround)));
            ownGround = ownGround || pair.ground == QPalette::Window;
        }
    }
    control.setPalette(palette);
    if (ownGround)
        control.setAutoFillBackground(true);
}

void setGround(QWidget& control, const QColor& ground)
{
    QPalette palette = control.palette();
    palette.setColor(QPalette::Window, ground);
    // Captions, check boxes and option buttons draw on the ground; buttons on their own face.
    palette.setColor(QPalette::WindowText, textColourOn(ground, palette.color(QPalette::WindowText)));
    control.setPalette(palette);
    control.setAutoFillBackground(true);
}

} // namespace controls
