#pragma once

#include <QApplication>
#include <QColor>
#include <QFont>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

// Desktops other than the plain light one, as many clinics' desktops are: a dark application
// palette (light text on dark grounds), and a platform theme's own style and font.
namespace windowtest {

// A dark desktop palette: near-white text on dark grey windows and near-black boxes.
inline QPalette darkDesktopPalette()
{
    QPalette dark;
    const QColor window(53, 53, 53);
    const QColor text(235, 235, 235);
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        dark.setColor(group, QPalette::Window, window);
        dark.setColor(group, QPalette::WindowText,
                      group == QPalette::Disabled ? QColor(127, 127, 127) : text);
        dark.setColor(group, QPalette::Base, QColor(30, 30, 30));
        dark.setColor(group, QPalette::AlternateBase, QColor(45, 45, 45));
        dark.setColor(group, QPalette::Text, group == QPalette::Disabled ? QColor(127, 127, 127) : text);
        dark.setColor(group, QPalette::Button, window);
        dark.setColor(group, QPalette::ButtonText,
                      group == QPalette::Disabled ? QColor(127, 127, 127) : text);
        dark.setColor(group, QPalette::BrightText, Qt::red);
        dark.setColor(group, QPalette::Light, QColor(80, 80, 80));
        dark.setColor(group, QPalette::Midlight, QColor(66, 66, 66));
        dark.setColor(group, QPalette::Mid, QColor(40, 40, 40));
        dark.setColor(group, QPalette::Dark, QColor(25, 25, 25));
        dark.setColor(group, QPalette::Shadow, QColor(10, 10, 10));
        dark.setColor(group, QPalette::Highlight, QColor(42, 130, 218));
        dark.setColor(group, QPalette::HighlightedText, Qt::white);
        dark.setColor(group, QPalette::ToolTipBase, QColor(25, 25, 25));
        dark.setColor(group, QPalette::ToolTipText, text);
        dark.setColor(group, QPalette::PlaceholderText, QColor(150, 150, 150));
        dark.setColor(group, QPalette::Link, QColor(120, 170, 255));
    }
    return dark;
}

// The desktop's palette made dark for the scope's life, and the one before put back after it.
class DarkDesktopScope {
public:
    DarkDesktopScope() : before_(QApplication::palette()) { QApplication::setPalette(darkDesktopPalette()); }
    ~DarkDesktopScope() { QApplication::setPalette(before_); }
    DarkDesktopScope(const DarkDesktopScope&) = delete;
    DarkDesktopScope& operator=(const DarkDesktopScope&) = delete;

private:
    QPalette before_;
};

// A platform theme as qt6ct gives one: a style of its own set as the application's, a proxy made
// by the style factory under the theme's name over the style its settings name (Fusion, or the
// Windows style where the platform's own is Fusion; ThemeStyle.cpp), and its own font, larger,
// set as the application's (which the program replaces by its design font).
class ThemeScope {
public:
    ThemeScope() : styleName_(QApplication::style()->name()), font_(QApplication::font())
    {
        // Run under a real platform theme (QT_QPA_PLATFORMTHEME, as the suite's qt6ct run sets
        // it), the theme's own style and font stand.
        if (realTheme_)
            return;
        const bool fusion = styleName_.compare(QStringLiteral("Fusion"), Qt::CaseInsensitive) == 0;
        QStyle* style = QStyleFactory::create(fusion ? QStringLiteral("corvane-theme-windows")
                                                     : QStringLiteral("corvane-theme-fusion"));
        if (style == nullptr)
            qFatal("the stand-in theme's style is not built into the tests");
        QApplication::setStyle(style);
        QFont theme(QStringLiteral("DejaVu Sans"));
        theme.setPointSizeF(11);
        QApplication::setFont(theme);
    }
    ~ThemeScope()
    {
        if (realTheme_)
            return;
        QApplication::setFont(font_);
        QApplication::setStyle(QStyleFactory::create(styleName_));
    }
    ThemeScope(const ThemeScope&) = delete;
    ThemeScope& operator=(const ThemeScope&) = delete;

private:
    bool realTheme_ = !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORMTHEME");
    QString styleName_;
    QFont font_;
};

} // namespace windowtest
