// Centring a window on the screen, selecting the active control's text, and the commands greyed
// for an amount box that holds no number.

#include "lang/dilmetni.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/MsgBox.h"
#include "windowkit/NumberBoxes.h"
#include "windowkit/formuortala.h"
#include "windowkit/metnisec.h"
#include "windowkit/SortedList.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTest>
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

namespace {

// A save button greyed for an amount that is no number, reached by its access key (Alt+K) or by
// Enter as the window's default: the number boxes' message, once, and the amount box given the
// focus with its text selected. Greyed for an empty amount it says nothing; enabled, it saves.
TEST(GreyedAmountCommands, AccessKeyAndEnterSayWhyTheCommandIsGreyed)
{
    QDialog window;
    auto* amount = new QLineEdit(&window);
    auto* note = new QLineEdit(&window);
    note->move(0, 30);
    auto* save = new QPushButton(QStringLiteral("&Kaydet"), &window);
    save->move(0, 60);
    save->setDefault(true);
    int saved = 0;
    QObject::connect(save, &QPushButton::clicked, [&] { ++saved; });
    QObject::connect(amount, &QLineEdit::textChanged, [&] { save->setEnabled(!holdsUnreadAmount(*amount) && !amount->text().isEmpty()); });
    sayWhyGreyedForAmount(*amount, {save});
    window.show();
    QApplication::setActiveWindow(&window);
    QApplication::processEvents();
    amount->setFocus();
    QTest::keyClicks(amount, QStringLiteral("12,5,3"));
    ASSERT_FALSE(save->isEnabled());
    const struct {
        const char* way;
        int key;
        Qt::KeyboardModifiers modifiers;
    } ways[] = {{"Alt+K", Qt::Key_K, Qt::AltModifier}, {"Enter", Qt::Key_Return, Qt::NoModifier}};
    for (const auto& way : ways) {
        note->setFocus();
        QStringList asked;
        ui::testing::answerMessageBox([&](const ui::MessageBoxRequest& request) {
            asked << request.text;
            return int(ui::vbOK);
        });
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(way.key), way.modifiers);
        QTest::qWait(20);
        EXPECT_EQ(asked, QStringList{dilmetni(QStringLiteral("msgsayikutusu"))}) << way.way;
        EXPECT_TRUE(amount->hasFocus()) << way.way;
        EXPECT_EQ(amount->selectedText(), QStringLiteral("12,5,3")) << way.way;
        EXPECT_EQ(note->text(), QString()) << way.way << " typed into the note";
    }
    amount->clear();
    QTest::keyClick(amount, Qt::Key_Return);
    QTest::qWait(20);
    EXPECT_EQ(ui::testing::pendingAnswers(), 0) << "an empty amount is no refusal";
    QTest::keyClicks(amount, QStringLiteral("12,50"));
    QTest::keyClick(amount, Qt::Key_K, Qt::AltModifier);
    QTest::qWait(300);
    EXPECT_EQ(saved, 1);
}

} // namespace
