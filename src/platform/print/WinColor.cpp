#include "platform/print/WinColor.h"

#include <array>

namespace printing {
namespace {

constexpr quint32 systemColorFlag = 0x80000000u;

// The system colours of a light desktop scheme, by index: what a system colour prints in.
constexpr std::array<QRgb, 25> lightScheme = {{
    0xc8c8c8, // scroll bars
    0x000000, // desktop
    0x99b4d1, // active title bar
    0xbfcddb, // inactive title bar
    0xf0f0f0, // menu bar
    0xffffff, // window background
    0x646464, // window frame
    0x000000, // menu text
    0x000000, // window text
    0x000000, // title bar text
    0xb4b4b4, // active border
    0xf4f7fc, // inactive border
    0xababab, // application workspace
    0x0078d7, // highlight
    0xffffff, // highlight text
    0xf0f0f0, // button face
    0xa0a0a0, // button shadow
    0x6d6d6d, // grey text
    0x000000, // button text
    0x434e54, // inactive title bar text
    0xffffff, // 3D highlight
    0x696969, // 3D dark shadow
    0xe3e3e3, // 3D light
    0x000000, // tooltip text
    0xffffe1, // tooltip background
}};

constexpr int windowBackgroundIndex = 5;
constexpr int windowTextIndex = 8;

QColor lightSchemeColour(quint32 index)
{
    return QColor::fromRgb(index < lightScheme.size() ? lightScheme[index]
                                                      : lightScheme[windowBackgroundIndex]);
}

} // namespace

QColor colorFromWin(qint32 value)
{
    const auto bits = static_cast<quint32>(value);
    if ((bits & 0xFF000000u) == systemColorFlag)
        return lightSchemeColour(bits & 0x00FFFFFFu);
    return QColor(int(bits & 0xFFu), int((bits >> 8) & 0xFFu), int((bits >> 16) & 0xFFu));
}

qint32 winFromColor(const QColor& color)
{
    const QColor rgb = color.toRgb();
    return qint32(rgb.red() | (rgb.green() << 8) | (rgb.blue() << 16));
}

QColor paperColour()
{
    return lightSchemeColour(windowBackgroundIndex);
}

QColor paperTextColour()
{
    return lightSchemeColour(windowTextIndex);
}

QPalette paperPalette()
{
    const auto scheme = [](int index) { return lightSchemeColour(quint32(index)); };
    QPalette palette;
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const bool disabled = group == QPalette::Disabled;
        palette.setColor(group, QPalette::Window, scheme(15));
        palette.setColor(group, QPalette::WindowText, disabled ? scheme(17) : scheme(8));
        palette.setColor(group, QPalette::Base, scheme(5));
        palette.setColor(group, QPalette::AlternateBase, scheme(15));
        palette.setColor(group, QPalette::Text, disabled ? scheme(17) : scheme(8));
        palette.setColor(group, QPalette::Button, scheme(15));
        palette.setColor(group, QPalette::ButtonText, disabled ? scheme(17) : scheme(18));
        palette.setColor(group, QPalette::Light, scheme(20));
        palette.setColor(group, QPalette::Midlight, scheme(22));
        palette.setColor(group, QPalette::Mid, scheme(16));
        palette.setColor(group, QPalette::Dark, scheme(16));
        palette.setColor(group, QPalette::Shadow, scheme(21));
        palette.setColor(group, QPalette::Highlight, scheme(13));
        palette.setColor(group, QPalette::HighlightedText, scheme(14));
        palette.setColor(group, QPalette::ToolTipBase, scheme(24));
        palette.setColor(group, QPalette::ToolTipText, scheme(23));
        palette.setColor(group, QPalette::PlaceholderText, scheme(17));
        palette.setColor(group, QPalette::BrightText, Qt::white);
    }
    return palette;
}

} // namespace printing
