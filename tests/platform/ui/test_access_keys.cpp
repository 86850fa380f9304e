// Access keys answered under the Turkish case rules, with key events as a Turkish keyboard sends
// them: the "i" key gives the key code of I with the text "i", the "ı" key the same code with the
// text "ı", Shift+i the code and text of İ. The message box as the program shows it (Qt's own
// Turkish button texts), a menu bar and its menus, and a caption naming its box.

#include "platform/ui/AccessKeys.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/MsgBox.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QLocale>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A key of a Turkish keyboard: the key code Qt gives it and the text it types.
struct TurkishKey {
    const char* name;
    int code;
    QString text;
};

const TurkishKey smallDottedI{"i", Qt::Key_I, u"i"_s};
const TurkishKey capitalDottedI{"İ", 0x130, u"İ"_s};
const TurkishKey smallDotlessI{"ı", Qt::Key_I, u"ı"_s};
const TurkishKey capitalDotlessI{"I", Qt::Key_I, u"I"_s};

void press(QWidget* widget, const TurkishKey& key, Qt::KeyboardModifiers modifiers)
{
    QTest::sendKeyEvent(QTest::Press, widget, Qt::Key(key.code), key.text, modifiers);
    QTest::sendKeyEvent(QTest::Release, widget, Qt::Key(key.code), key.text, modifiers);
}

class AccessKeys : public ::testing::Test {
protected:
    void SetUp() override
    {
        ui::testing::setAnswering(false);
        ui::AccessKeys::install();
        if (translator.load(QLocale(QLocale::Turkish), u"qt"_s, u"_"_s,
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(&translator);
    }
    void TearDown() override
    {
        QCoreApplication::removeTranslator(&translator);
        ui::testing::setAnswering(true);
    }

    QTranslator translator;
};

TEST(AccessKeyLetters, TheCaptionsLetterAndTheTurkishCaseRules)
{
    EXPECT_EQ(ui::AccessKeys::accessLetter(u"&İptal"_s), QChar(0x130));
    EXPECT_EQ(ui::AccessKeys::accessLetter(u"Kaydet && &ilerle"_s), QChar(u'i'));
    EXPECT_TRUE(ui::AccessKeys::accessLetter(u"A && B"_s).isNull());
    EXPECT_TRUE(ui::AccessKeys::accessLetter(u"Tamam"_s).isNull());
    const struct {
        char16_t typed;
        char16_t letter;
        bool answers;
    } cases[] = {
        {u'i', 0x130, true}, {0x130, u'i', true}, {u'i', u'i', true},   {u'ı', u'I', true},
        {u'I', u'ı', true},  {u'i', u'I', false}, {0x130, u'I', false}, {u'ı', 0x130, false},
        {u'ı', u'i', false}, {u'h', u'H', true},  {u'ş', u'Ş', true},   {u'h', u'a', false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ui::AccessKeys::answers(QChar(c.typed), QChar(c.letter)), c.answers)
            << QString(QChar(c.typed)).toStdString() << " " << QString(QChar(c.letter)).toStdString();
}

// "&İptal" of the Yes/No/Cancel box answers Alt with either key of the dotted i, and the letter
// alone; "&Hayır" answers Alt+H as before. The dotless i presses no button of it.
TEST_F(AccessKeys, TheMessageBoxAnswersItsTurkishAccessKeys)
{
    ASSERT_FALSE(translator.isEmpty()) << "Qt's Turkish texts are installed with the program";
    const struct {
        TurkishKey key;
        Qt::KeyboardModifiers modifiers;
        int result;
    } cases[] = {
        {smallDottedI, Qt::AltModifier, ui::vbCancel},
        {capitalDottedI, Qt::AltModifier | Qt::ShiftModifier, ui::vbCancel},
        {smallDottedI, Qt::NoModifier, ui::vbCancel},
        {capitalDottedI, Qt::ShiftModifier, ui::vbCancel},
        {TurkishKey{"h", Qt::Key_H, u"h"_s}, Qt::AltModifier, ui::vbNo},
        {TurkishKey{"e", Qt::Key_E, u"e"_s}, Qt::NoModifier, ui::vbYes},
    };
    for (const auto& c : cases) {
        QString shownCancel;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            shownCancel = box->button(QMessageBox::Cancel)->text();
            box->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(box));
            QWidget* focus = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : box;
            // The dotless i first: no button of the box has it.
            press(focus, smallDotlessI, c.modifiers);
            press(focus, c.key, c.modifiers);
            // Nothing answered the key: the box is closed, as Esc closes it, for the test to end.
            QTimer::singleShot(1000, box, [box] { box->reject(); });
        });
        EXPECT_EQ(ui::MsgBox(u"Kaydedilsin mi?"_s, ui::vbYesNoCancel + ui::vbQuestion, u"Klinik"_s), c.result)
            << c.key.name << " " << int(c.modifiers);
        EXPECT_EQ(shownCancel, u"&İptal"_s) << shownCancel.toStdString();
    }
}

// A window with a menu bar, a caption naming its box and a button: Alt with the letter opens the
// menu, gives the box the focus, presses the button; in the open menu the letter alone chooses
// its item. Each of the four letters reaches its own control alone.
TEST_F(AccessKeys, MenusCaptionsAndButtonsAnswerTheirTurkishLetters)
{
    QMainWindow window;
    QMenu* file = window.menuBar()->addMenu(u"&İşlem"_s);
    QMenu* light = window.menuBar()->addMenu(u"&Işık"_s);
    int cancelled = 0;
    int lit = 0;
    QObject::connect(file->addAction(u"&Yazdır"_s), &QAction::triggered, [] {});
    QObject::connect(file->addAction(u"&iptal et"_s), &QAction::triggered, [&] { ++cancelled; });
    QObject::connect(light->addAction(u"&Işığı yak"_s), &QAction::triggered, [&] { ++lit; });
    auto* page = new QWidget;
    window.setCentralWidget(page);
    auto* caption = new QLabel(u"&isim"_s, page);
    auto* name = new QLineEdit(page);
    caption->setBuddy(name);
    name->move(100, 0);
    auto* other = new QLineEdit(page);
    other->move(100, 40);
    auto* dotless = new QPushButton(u"&Islat"_s, page);
    dotless->move(100, 80);
    dotless->setEnabled(false);
    int wetted = 0;
    QObject::connect(dotless, &QPushButton::clicked, [&] { ++wetted; });
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    // Alt+i: the caption "&isim" names the box, and the menu "&İşlem" has the same letter: of
    // the two, the focus goes to the box, and nothing is typed.
    other->setFocus();
    press(other, smallDottedI, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), name);
    EXPECT_EQ(other->text(), QString()) << "the key typed nothing";
    EXPECT_EQ(name->text(), QString());

    // The caption gone, Alt+İ opens the menu "&İşlem"; "i" there chooses "&iptal et".
    caption->setBuddy(nullptr);
    press(name, capitalDottedI, Qt::AltModifier | Qt::ShiftModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return file->isVisible(); }, 1000));
    press(file, smallDottedI, Qt::NoModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return cancelled == 1; }, 1000));
    EXPECT_FALSE(file->isVisible());

    // Alt+ı opens "&Işık"; "ı" there chooses "&Işığı yak".
    press(QApplication::focusWidget(), smallDotlessI, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return light->isVisible(); }, 1000));
    press(light, smallDotlessI, Qt::NoModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return lit == 1; }, 1000));

    // The menu bar's "&Işık" hidden and "&Islat" enabled: Alt+I presses "&Islat".
    light->menuAction()->setVisible(false);
    dotless->setEnabled(true);
    press(QApplication::focusWidget(), capitalDotlessI, Qt::AltModifier | Qt::ShiftModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return wetted == 1; }, 1000));
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(name->text(), QString());
}

// One Turkish letter shared: Alt with it steps the focus from button to button, pressing none,
// each press on to the next and round again; in an open menu the letter alone moves the highlight
// between the items that share it, running neither, and Enter runs the one highlighted.
TEST_F(AccessKeys, ALetterSharedByTwoControlsStepsBetweenThemAndRunsNeither)
{
    QMainWindow window;
    QMenu* file = window.menuBar()->addMenu(u"&Dosya"_s);
    int imported = 0;
    int forwarded = 0;
    QObject::connect(file->addAction(u"&İçe aktar"_s), &QAction::triggered, [&] { ++imported; });
    QObject::connect(file->addAction(u"&Yazdır"_s), &QAction::triggered, [] {});
    QObject::connect(file->addAction(u"&ileri gönder"_s), &QAction::triggered, [&] { ++forwarded; });
    auto* page = new QWidget;
    window.setCentralWidget(page);
    auto* box = new QLineEdit(page);
    auto* next = new QPushButton(u"&İleri"_s, page);
    next->move(0, 40);
    auto* cancel = new QPushButton(u"&iptal"_s, page);
    cancel->move(0, 80);
    int pressed = 0;
    for (QPushButton* button : {next, cancel})
        QObject::connect(button, &QPushButton::clicked, [&] { ++pressed; });
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    box->setFocus();
    QWidget* const steps[] = {next, cancel, next};
    for (QWidget* expected : steps) {
        press(QApplication::focusWidget(), smallDottedI, Qt::AltModifier);
        EXPECT_EQ(QApplication::focusWidget(), expected) << expected->objectName().toStdString();
    }
    QTest::qWait(300); // a button pressed by its key is released after a moment
    EXPECT_EQ(pressed, 0) << "a shared letter presses no button";
    EXPECT_EQ(box->text(), QString()) << "the key typed nothing";

    press(QApplication::focusWidget(), TurkishKey{"d", Qt::Key_D, u"d"_s}, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return file->isVisible(); }, 1000));
    // The highlight on "&Yazdır", of another letter.
    QTest::keyClick(file, Qt::Key_Down);
    ASSERT_EQ(file->activeAction() != nullptr ? file->activeAction()->text() : QString(), u"&Yazdır"_s);
    press(file, smallDottedI, Qt::NoModifier);
    EXPECT_EQ(file->activeAction() != nullptr ? file->activeAction()->text() : QString(), u"&İçe aktar"_s);
    press(file, capitalDottedI, Qt::ShiftModifier);
    EXPECT_EQ(file->activeAction() != nullptr ? file->activeAction()->text() : QString(), u"&ileri gönder"_s);
    QApplication::processEvents();
    EXPECT_EQ(imported + forwarded, 0) << "a letter two items share runs neither";
    EXPECT_TRUE(file->isVisible());
    QTest::keyClick(file, Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([&] { return forwarded == 1; }, 1000));
    EXPECT_EQ(imported, 0);
}

// Where no access key has a Turkish letter, Alt+i on a keyboard without Turkish letters reaches
// "&Insert" as Qt matches it.
TEST_F(AccessKeys, AnEnglishAccessKeyOfIStillAnswersAltI)
{
    QWidget window;
    auto* insert = new QPushButton(u"&Insert"_s, &window);
    auto* box = new QLineEdit(&window);
    box->move(0, 40);
    int inserted = 0;
    QObject::connect(insert, &QPushButton::clicked, [&] { ++inserted; });
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    box->setFocus();
    press(box, smallDottedI, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return inserted == 1; }, 1000));
}

} // namespace
