#include "platform/controls/ForeColor.h"
#include "platform/controls/TextContrast.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <gtest/gtest.h>

namespace {

// A desktop palette of light texts on dark grounds.
QPalette darkPalette()
{
    QPalette dark(QColor(235, 235, 235), QColor(53, 53, 53));
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::Text, QColor(235, 235, 235));
    dark.setColor(QPalette::ButtonText, QColor(235, 235, 235));
    return dark;
}

class DesktopPalette {
public:
    explicit DesktopPalette(const QPalette& palette) : before_(QApplication::palette())
    {
        QApplication::setPalette(palette);
    }
    ~DesktopPalette() { QApplication::setPalette(before_); }

private:
    QPalette before_;
};

double shownContrast(const QWidget& text, QPalette::ColorRole colour, QPalette::ColorRole ground)
{
    return controls::contrastRatio(text.palette().color(colour), text.palette().color(ground));
}

struct GroundCase {
    const char* name;
    QColor ground;
};

} // namespace

// A ground set on a panel brings its captions a colour that reads on it, on a light and on a dark
// desktop alike; the ground is the one given.
TEST(ForeColor, AGroundBringsCaptionsThatReadOnIt)
{
    const GroundCase cases[] = {{"pink band", QColor(255, 192, 192)},
                                {"blue band", QColor(192, 192, 255)},
                                {"white sheet", QColor(Qt::white)},
                                {"teal panel", QColor(0, 128, 128)},
                                {"maroon panel", QColor(128, 0, 0)}};
    for (const QPalette& desktop : {QApplication::palette(), darkPalette()}) {
        const DesktopPalette shown(desktop);
        for (const GroundCase& c : cases) {
            SCOPED_TRACE(c.name);
            QFrame band;
            auto* caption = new QLabel(QStringLiteral("Ayşe Yılmaz"), &band);
            controls::setGround(band, c.ground);
            EXPECT_EQ(band.palette().color(QPalette::Window), c.ground);
            EXPECT_TRUE(band.autoFillBackground());
            EXPECT_GE(controls::contrastRatio(caption->palette().color(QPalette::WindowText), c.ground),
                      controls::readableContrast);
        }
    }
}

// A text colour keeps the colour given; where the ground under it does not let it read, the
// control is given a ground of its own that does, and a colour that reads there later shows on the
// window's ground again.
TEST(ForeColor, ATextColourBringsAGroundItReadsOn)
{
    const QColor colours[] = {QColor(0, 0, 128), QColor(255, 0, 0), QColor(0, 128, 0), QColor(255, 255, 192),
                              QColor(48, 140, 198)};
    for (const QPalette& desktop : {QApplication::palette(), darkPalette()}) {
        const DesktopPalette shown(desktop);
        for (const QColor& colour : colours) {
            SCOPED_TRACE(colour.name().toStdString());
            QFrame window;
            auto* caption = new QLabel(QStringLiteral("Toplam"), &window);
            controls::setForeColor(*caption, colour);
            EXPECT_EQ(caption->palette().color(QPalette::WindowText), colour);
            const QColor ground = caption->autoFillBackground() ? caption->palette().color(QPalette::Window)
                                                                : window.palette().color(QPalette::Window);
            EXPECT_GE(controls::contrastRatio(colour, ground), controls::readableContrast);

            QLineEdit box(QStringLiteral("Toplam"));
            controls::setForeColor(box, colour);
            EXPECT_EQ(box.palette().color(QPalette::Text), colour);
            EXPECT_GE(shownContrast(box, QPalette::Text, QPalette::Base), controls::readableContrast);
        }
        QFrame window;
        auto* caption = new QLabel(QStringLiteral("Borç"), &window);
        const QColor readsOnTheWindow = desktop.color(QPalette::WindowText);
        controls::setForeColor(*caption,
                               controls::textColourOn(window.palette().color(QPalette::Window), Qt::red));
        controls::setForeColor(*caption, readsOnTheWindow);
        EXPECT_FALSE(caption->autoFillBackground()) << "back on the window's own ground";
    }
}

// A ground set after a caption was given its colour gives the caption the ground it reads on anew.
TEST(ForeColor, AGroundSetLaterKeepsTheCaptionsGivenColourReadable)
{
    QFrame band;
    auto* count = new QLabel(QStringLiteral("0"), &band);
    controls::setForeColor(*count, QColor(255, 0, 0));
    controls::setGround(band, QColor(192, 192, 255));
    EXPECT_EQ(count->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    const QColor ground = count->autoFillBackground() ? count->palette().color(QPalette::Window)
                                                      : band.palette().color(QPalette::Window);
    EXPECT_GE(controls::contrastRatio(QColor(255, 0, 0), ground), controls::readableContrast);
}
