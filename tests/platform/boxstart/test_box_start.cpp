// A one-line box shows the start of its text wherever the user is not working in it: once the
// user leaves it (a six-figure fee typed into a narrow box reads from its first digit), and
// whenever the program sets its text, the keyboard in the box or not (a long name picked from a
// list). What the user types, and a completion that selects what it added, keep the caret where
// the typing puts it.

#include "platform/controls/BoxStart.h"
#include "platform/ui/KeyboardFocus.h"
#include "support/services/Typing.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Whether the box shows its text from its first character: the text fits, or it is laid out from
// the caret standing at its start.
bool showsItsStart(const QLineEdit& box)
{
    const QMargins margins = box.textMargins();
    const int room = box.contentsRect().width() - margins.left() - margins.right() - 5;
    return box.fontMetrics().horizontalAdvance(box.displayText()) <= room || box.cursorPosition() == 0;
}

bool isWiderThanItsBox(const QLineEdit& box)
{
    return box.fontMetrics().horizontalAdvance(box.text()) > box.contentsRect().width();
}

// A narrow fee box (its amount right-aligned, as the windows show amounts), a note box, an
// editable list of payers and a button, in a row of Tab.
class BoxStart : public ::testing::Test {
public:
    QWidget window;
    QLineEdit* fee = new QLineEdit(&window);
    QLineEdit* note = new QLineEdit(&window);
    QComboBox* payer = new QComboBox(&window);
    QLineEdit* last = new QLineEdit(&window);

    void SetUp() override
    {
        controls::showBoxesFromTheirStart();
        ui::KeyboardFocus::install();
        fee->setGeometry(0, 0, 50, 22);
        fee->setAlignment(Qt::AlignRight);
        note->setGeometry(0, 30, 50, 22);
        payer->setGeometry(0, 60, 60, 24);
        payer->setEditable(true);
        last->setGeometry(0, 90, 120, 22);
        // The fee box writes its amount in its own form as the user leaves it, here the text
        // it holds: setting it moves the caret to the end and tells no change.
        QObject::connect(fee, &QLineEdit::editingFinished, fee, [this] { fee->setText(fee->text()); });
        window.resize(140, 120);
        window.show();
        QApplication::setActiveWindow(&window);
        QApplication::processEvents();
    }

protected:
    static void typeInto(QWidget* box, const QString& text)
    {
        box->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        servicestest::typeIntoFocus(text);
    }
};

// "125000,75" typed into the fee box and "Kahramanmaraş" into the note and the payer's field,
// each left every way a user leaves a box: each box shows its text from its first character.
TEST_F(BoxStart, ABoxTheUserLeavesShowsTheStartOfWhatWasTyped)
{
    const struct {
        const char* way;
        std::function<void(BoxStart&)> leave;
    } ways[] = {
        {"Tab", [](BoxStart&) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); }},
        {"Shift+Tab", [](BoxStart&) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab); }},
        {"a click on another box", [](BoxStart& test) { QTest::mouseClick(test.last, Qt::LeftButton); }},
    };
    for (const auto& way : ways) {
        const struct {
            QWidget* typedInto;
            QLineEdit* field;
            QString text;
        } boxes[] = {
            {fee, fee, u"125000,75"_s},
            {note, note, u"Kahramanmaraş"_s},
            {payer, payer->lineEdit(), u"Kahramanmaraş"_s},
        };
        for (const auto& box : boxes) {
            box.field->clear();
            typeInto(box.typedInto, box.text);
            ASSERT_EQ(box.field->text(), box.text);
            ASSERT_TRUE(isWiderThanItsBox(*box.field)) << box.text.toStdString();
            ASSERT_FALSE(showsItsStart(*box.field)) << "while typed, the box shows where the typing is";
            way.leave(*this);
            QApplication::processEvents();
            EXPECT_FALSE(box.field->hasFocus()) << way.way;
            EXPECT_TRUE(showsItsStart(*box.field)) << box.text.toStdString() << " left by " << way.way;
            EXPECT_EQ(box.field->text(), box.text);
        }
    }
}

// A message box over the window, or the window left for another, takes the keyboard for a while:
// the box keeps its caret and the user comes back to the typing where it was.
TEST_F(BoxStart, ABoxKeepsItsCaretWhileAnotherWindowHasTheKeyboard)
{
    typeInto(fee, u"125000,75"_s);
    QTimer::singleShot(0, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        box->accept();
    });
    QMessageBox question(QMessageBox::Question, u"Klinik"_s, u"Devam?"_s, QMessageBox::Ok, &window);
    question.exec();
    QApplication::setActiveWindow(&window);
    QApplication::processEvents();
    EXPECT_EQ(fee->cursorPosition(), 9);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_0);
    EXPECT_EQ(fee->text(), u"125000,750"_s) << "the typing goes on at its end";
}

// A text the program sets shows from its start, also in the box the keyboard is in (a name
// picked from a list while the name box keeps the focus); a completion that selects what it
// added keeps its selection, and the user's typing and undoing keep the caret where they put it.
TEST_F(BoxStart, AProgramsFillShowsItsStartWhereTheUserTypesTheCaretStaysTheirs)
{
    const QString picked = u"Gülşen Çağlayan Öztürkoğlu Karaosmanoğlu"_s;
    typeInto(note, u"Gül"_s);
    ASSERT_TRUE(note->hasFocus());
    note->setText(picked); // the pick
    EXPECT_TRUE(note->hasFocus());
    EXPECT_EQ(note->cursorPosition(), 0) << "the picked name shows its end";
    EXPECT_TRUE(showsItsStart(*note));

    // A completion: the typed part kept, what it added selected for the next key to replace.
    note->setText(u"Gül"_s);
    note->setText(picked);
    note->setSelection(3, int(picked.size()) - 3);
    EXPECT_EQ(note->selectionStart(), 3);
    EXPECT_EQ(note->selectedText(), picked.mid(3));

    // Typed on and taken back by the user: the caret stays where the editing puts it.
    note->setText(u"Kahramanmaraş"_s);
    note->end(false);
    servicestest::typeIntoFocus(u" Merkez"_s);
    EXPECT_EQ(note->cursorPosition(), int(note->text().size()));
    QTest::keyClick(note, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(note->text(), u"Kahramanmaraş"_s);
    EXPECT_EQ(note->cursorPosition(), int(note->text().size())) << "an undo is the user's";

    // The same fill in a box the keyboard is not in.
    note->setFocus(Qt::OtherFocusReason);
    last->setText(picked);
    EXPECT_EQ(last->cursorPosition(), 0);
}

} // namespace
