// Centring a window on the screen and selecting the active control's text.

#include "windowkit/formuortala.h"
#include "windowkit/metnisec.h"
#include "windowkit/SortedList.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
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

namespace {

QStringList entriesOf(const QListWidget& list)
{
    QStringList texts;
    for (int i = 0; i < list.count(); ++i)
        texts << list.item(i)->text();
    return texts;
}

} // namespace

// A sorted list box filled at once shows its entries where adding them one by one puts them:
// letters compared without regard to case, entries equal but for case in the order they came,
// whatever order the texts come in (a table's own order, Turkish letters, blanks, digits).
TEST(SortedList, FillingAtOnceOrdersAsAddingOneByOne)
{
    const QStringList cases[] = {
        {QStringLiteral("Zeytin"), QStringLiteral("apple"), QStringLiteral("Ceviz"), QStringLiteral("ceviz"), QStringLiteral("CEVIZ"), QStringLiteral("b")},
        {QStringLiteral("çam"), QStringLiteral("Çam"), QStringLiteral("ılgaz"), QStringLiteral("Istanbul"), QStringLiteral("İzmir"), QStringLiteral("izmir"), QStringLiteral("Ödemiş"), QStringLiteral("o")},
        {QStringLiteral("10"), QStringLiteral("9"), QStringLiteral(" x"), QStringLiteral("x"), QString(), QStringLiteral("X")},
        {},
    };
    for (const QStringList& texts : cases) {
        SCOPED_TRACE(texts.join(u'|').toStdString());
        QListWidget oneByOne;
        for (const QString& text : texts)
            addSorted(oneByOne, text);
        QListWidget atOnce;
        fillSorted(atOnce, texts);
        EXPECT_EQ(entriesOf(atOnce), entriesOf(oneByOne));
    }
}
