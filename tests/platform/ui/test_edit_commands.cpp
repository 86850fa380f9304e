/*
 * Checks the edit commands (select all, copy, cut, paste, delete, undo) and the queries that say
 * which of them to offer, against real Qt widgets and the application's clipboard. The
 * parameterized tests run once for each control in a table, whose functions hide how that control
 * is created, filled and read. Commands take a control or, without one, act on the control with
 * the focus, so the fixture shows an active window with a second box beside the one under test.
 * The tests after them cover read-only, password and non-text controls and what counts as text on
 * the clipboard.
 */
#include "platform/ui/EditCommands.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTextEdit>
#include <QVBoxLayout>
#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

using namespace ui;

namespace {

// One kind of text control: how to make it hold a text and how to read its text back.
struct ControlKind {
    const char* name;
    // The new widget is a child of the parent passed in, which deletes it; callers keep a plain
    // pointer.
    std::function<QWidget*(QWidget* parent)> make;
    // This function and the one below cast without a check, so they may only be given a widget
    // that came from make of the same entry.
    std::function<void(QWidget*, const QString&)> setText;
    std::function<QString(QWidget*)> text;
};

// GoogleTest finds this by argument type and uses it to print the parameter, so a failure names
// the control rather than dumping the bytes of the struct.
void PrintTo(const ControlKind& kind, std::ostream* os)
{
    *os << kind.name;
}

const ControlKind kinds[] = {
    {"line edit", [](QWidget* p) { return new QLineEdit(p); },
     [](QWidget* w, const QString& t) { static_cast<QLineEdit*>(w)->setText(t); },
     [](QWidget* w) { return static_cast<QLineEdit*>(w)->text(); }},
    {"text edit", [](QWidget* p) { return new QTextEdit(p); },
     [](QWidget* w, const QString& t) { static_cast<QTextEdit*>(w)->setPlainText(t); },
     [](QWidget* w) { return static_cast<QTextEdit*>(w)->toPlainText(); }},
    {"plain text edit", [](QWidget* p) { return new QPlainTextEdit(p); },
     [](QWidget* w, const QString& t) { static_cast<QPlainTextEdit*>(w)->setPlainText(t); },
     [](QWidget* w) { return static_cast<QPlainTextEdit*>(w)->toPlainText(); }},
    {"editable combo box",
     [](QWidget* p) {
         auto* combo = new QComboBox(p);
         // Only an editable combo box has text to edit; a fixed list is not a text control, as a
         // later test checks.
         combo->setEditable(true);
         return combo;
     },
     [](QWidget* w, const QString& t) { static_cast<QComboBox*>(w)->setEditText(t); },
     [](QWidget* w) { return static_cast<QComboBox*>(w)->currentText(); }},
    {"spin box",
     [](QWidget* p) {
         auto* spin = new QSpinBox(p);
         // A QSpinBox stops at 99 by default, so the 123456 that SetUp sets would be cut down to
         // 99 and the text checks would fail.
         spin->setRange(0, 999999);
         return spin;
     },
     [](QWidget* w, const QString& t) { static_cast<QSpinBox*>(w)->setValue(t.toInt()); },
     [](QWidget* w) { return static_cast<QSpinBox*>(w)->text(); }},
};

// Gives every test a fresh window with the control under test and a second line edit. Four tests
// over five kinds of control make twenty runs.
class EditCommands : public ::testing::TestWithParam<ControlKind> {
protected:
    void SetUp() override
    {
        window.resize(200, 200);
        auto* layout = new QVBoxLayout(&window);
        control = GetParam().make(&window);
        other = new QLineEdit(&window);
        layout->addWidget(control);
        layout->addWidget(other);
        window.show();
        // Qt gives the keyboard focus to widgets of the active window, so without this the tests
        // that rely on the focused control would stop at their focus check.
        QApplication::setActiveWindow(&window);
        // Digits only, because the spin box gets its value through toInt; the pasted "42" is a
        // number for the same reason.
        GetParam().setText(control, u"123456"_s);
        // The clipboard is shared by the whole process, so text left by an earlier test would
        // otherwise make paste available at the start.
        QGuiApplication::clipboard()->clear();
    }

    QString text() const { return GetParam().text(control); }

    // Held by value and parent of both controls, so they are deleted with the fixture and the
    // pointers below own nothing.
    QWidget window;
    QWidget* control = nullptr;
    QLineEdit* other = nullptr;
};

} // namespace

TEST_P(EditCommands, SelectAllCopyCutPasteAndUndoActOnTheControl)
{
    edit::selectAll(control);
    EXPECT_EQ(edit::selectedText(control), u"123456"_s);
    edit::copy(control);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"123456"_s);
    EXPECT_EQ(text(), u"123456"_s);

    edit::cut(control);
    EXPECT_EQ(text(), u""_s);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"123456"_s);

    QGuiApplication::clipboard()->setText(u"42"_s);
    edit::paste(control);
    EXPECT_EQ(text(), u"42"_s);

    edit::undo(control);
    // Asks only that the pasted text is gone, not which earlier text an undo brings back in each
    // kind of control.
    EXPECT_NE(text(), u"42"_s);
}

TEST_P(EditCommands, DeleteRemovesTheSelectionWithoutTouchingTheClipboard)
{
    // A marker text: if the deletion were done as a cut, "123456" would replace it.
    QGuiApplication::clipboard()->setText(u"clip"_s);
    edit::selectAll(control);
    edit::deleteSelection(control);
    EXPECT_EQ(text(), u""_s);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"clip"_s);
}

// The Edit menu acts on the control that has the focus, not on another one.
TEST_P(EditCommands, WithoutAControlTheyActOnTheFocusedOne)
{
    other->setText(u"other"_s);
    control->setFocus();
    // An editable combo box and a spin box contain a line edit that may be the widget holding the
    // focus, so a focused descendant counts too. The test stops here otherwise, as the commands
    // below would reach another control.
    ASSERT_TRUE(control->hasFocus() || control->isAncestorOf(QApplication::focusWidget()));
    edit::selectAll();
    edit::cut();
    EXPECT_EQ(text(), u""_s);
    EXPECT_EQ(other->text(), u"other"_s);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"123456"_s);
}

// What the Edit menu offers follows the focused control's selection and the clipboard.
TEST_P(EditCommands, CutCopyAndPasteAreOfferedWhenTheFocusedControlAllows)
{
    // A plain setFocus does not select the text as arriving by Tab would, so there is nothing to
    // cut or copy yet.
    control->setFocus();
    ASSERT_TRUE(control->hasFocus() || control->isAncestorOf(QApplication::focusWidget()));
    EXPECT_FALSE(edit::canCut());
    EXPECT_FALSE(edit::canCopy());
    EXPECT_FALSE(edit::canPaste()) << "an empty clipboard";

    edit::selectAll();
    EXPECT_TRUE(edit::canCut());
    EXPECT_TRUE(edit::canCopy());
    QGuiApplication::clipboard()->setText(u"42"_s);
    EXPECT_TRUE(edit::canPaste());

    // With the focus on a box without a selection there is nothing to cut or copy.
    other->setText(u"other"_s);
    other->setFocus();
    EXPECT_FALSE(edit::canCut());
    EXPECT_FALSE(edit::canCopy());
    EXPECT_TRUE(edit::canPaste());
}

// Supplies the table to the TEST_P bodies, which have no control to run on without it.
INSTANTIATE_TEST_SUITE_P(Controls, EditCommands, ::testing::ValuesIn(kinds));

// A picture on the clipboard, a read-only box, a password box and a button offer less.
TEST(EditCommandsOffered, ReadOnlyPasswordAndNonTextControlsOfferLess)
{
    QGuiApplication::clipboard()->setImage(QImage(4, 4, QImage::Format_RGB32));
    QLineEdit box(u"text"_s);
    EXPECT_FALSE(edit::canPaste(&box)) << "a picture is not text";
    QGuiApplication::clipboard()->setText(u"new"_s);
    EXPECT_TRUE(edit::canPaste(&box));

    box.setReadOnly(true);
    edit::selectAll(&box);
    EXPECT_TRUE(edit::canCopy(&box));
    EXPECT_FALSE(edit::canCut(&box));
    EXPECT_FALSE(edit::canPaste(&box));

    QLineEdit password(u"secret"_s);
    // The whole text is selected next, so copy and cut are refused because of the echo mode and
    // not for want of a selection.
    password.setEchoMode(QLineEdit::Password);
    edit::selectAll(&password);
    EXPECT_FALSE(edit::canCopy(&password));
    EXPECT_FALSE(edit::canCut(&password));

    QPushButton button(u"OK"_s);
    EXPECT_FALSE(edit::canCopy(&button));
    // The clipboard still holds "new" here, so paste is refused because of the button and not
    // because there is nothing to paste.
    EXPECT_FALSE(edit::canPaste(&button));
}

TEST(EditCommandsReadOnly, CutOfAReadOnlyBoxCopiesAndKeepsTheText)
{
    QLineEdit box(u"fixed"_s);
    box.setReadOnly(true);
    edit::selectAll(&box);
    edit::cut(&box);
    edit::deleteSelection(&box);
    // Puts text on the clipboard so that the paste has something to insert. One check at the end
    // covers cut, delete and paste, since a change by one of them would leave something other than
    // "fixed".
    QGuiApplication::clipboard()->setText(u"new"_s);
    edit::paste(&box);
    EXPECT_EQ(box.text(), u"fixed"_s);
}

TEST(EditCommandsSelection, ControlsWithoutTextHaveNoSelection)
{
    QWidget plain;
    QComboBox fixedList;
    // The list shows "a" as its current entry, yet it is still no text control, because the user
    // cannot edit it.
    fixedList.addItem(u"a"_s);
    EXPECT_EQ(edit::selectedText(&plain), u""_s);
    EXPECT_EQ(edit::selectedText(nullptr), u""_s);
    EXPECT_FALSE(edit::isTextControl(&plain));
    EXPECT_FALSE(edit::isTextControl(&fixedList));
    QLineEdit box(u"abc"_s);
    EXPECT_TRUE(edit::isTextControl(&box));
    EXPECT_EQ(edit::selectedText(&box), u""_s);
}

// Paste is offered only for text: an empty clipboard or one with a picture alone holds none.
TEST(Clipboard, HoldsTextOrAPicture)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    EXPECT_FALSE(edit::clipboardHoldsText());
    EXPECT_FALSE(edit::clipboardHoldsPicture());

    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    clipboard->setImage(picture);
    EXPECT_FALSE(edit::clipboardHoldsText());
    EXPECT_TRUE(edit::clipboardHoldsPicture());

    clipboard->setText(u""_s);
    EXPECT_FALSE(edit::clipboardHoldsText());
    // Setting text replaces the whole clipboard content, so the picture set earlier is gone as
    // well.
    clipboard->setText(u"x"_s);
    EXPECT_TRUE(edit::clipboardHoldsText());
    EXPECT_FALSE(edit::clipboardHoldsPicture());
}
