// Centring a window on the screen and selecting the active control's text.

#include "windowkit/formuortala.h"
#include "windowkit/metnisec.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

TEST(Formuortala, CentresTheWindowOnTheScreenAndLetsABigOneHangOver)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    for (const QSize size : {QSize(300, 200), QSize(screen.width() + 200, screen.height() + 100)}) {
        QWidget window;
        window.resize(size);
        window.show();
        formuortala(window);
        const QRect outer = window.frameGeometry();
        EXPECT_EQ(outer.left(), screen.x() + (screen.width() - outer.width()) / 2);
        EXPECT_EQ(outer.top(), screen.y() + (screen.height() - outer.height()) / 2);
    }
}

TEST(Formuortala, AMaximisedWindowStaysWhereItIs)
{
    QWidget window;
    window.showMaximized();
    const QPoint before = window.pos();
    formuortala(window);
    EXPECT_EQ(window.pos(), before);
}

TEST(Metnisec, SelectsTheActiveTextAndPassesOverAButton)
{
    QWidget window;
    auto* box = new QLineEdit(QStringLiteral("14.03.1990"), &window);
    auto* combo = new QComboBox(&window);
    combo->setEditable(true);
    combo->setEditText(QStringLiteral("Ankara"));
    auto* button = new QPushButton(QStringLiteral("OK"), &window);
    window.show();
    QApplication::setActiveWindow(&window);

    box->setFocus();
    box->deselect();
    metnisec(window);
    EXPECT_EQ(box->selectedText(), QStringLiteral("14.03.1990"));

    combo->setFocus();
    metnisec(window);
    EXPECT_EQ(combo->lineEdit()->selectedText(), QStringLiteral("Ankara"));

    button->setFocus();
    metnisec(window); // nothing to select, and no failure
    EXPECT_EQ(window.focusWidget(), button);
}

} // namespace
