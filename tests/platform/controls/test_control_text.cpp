/*
 * Checks the adapter functions that read, write, clear, select and caption a control known only as
 * a QObject. A table gives each kind of control a factory, direct Qt readers and the operations it
 * should accept, and every parameterised test runs against a fresh control from each row. Where a
 * kind does not offer an operation, the adapter has to say so in its return value and leave the
 * content as it was. Two separate tests cover a list or grid with nothing to read and the change
 * signal of a label.
 */
#include "platform/controls/ControlText.h"

#include "platform/controls/Grid.h"
#include "platform/controls/Label.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTextEdit>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Both texts hold letters outside Latin-1, such as ş and İ, so a narrowing conversion on the way
// would show up as a difference.
const QString firstText = QStringLiteral("Ayşe Yılmaz");
const QString secondText = QStringLiteral("İĞDIR ŞUBESİ");

// One kind of control: how it is made (holding `firstText` where it has a text), what the
// user sees of it read straight from Qt (its text or its caption), its selected text, and
// which operations the adapter offers for it.
struct KindCase {
    // Becomes part of the test's name, so it has to be unique in the table and made of letters,
    // digits or underscores.
    const char* name;
    std::function<std::unique_ptr<QObject>()> make;
    // Rows with takesText or clears need this set: those tests call it without checking, and
    // calling an empty std::function throws.
    std::function<QString(const QObject&)> shown; // null: the kind shows nothing to compare
    std::function<QString(const QObject&)> selected; // null: the kind has no text cursor
    bool readsText = false;
    bool takesText = false;
    bool clears = false;
    bool takesCaption = false;
};

// The cast gives null for a wrong type and is dereferenced at once, so a row may name only the
// class its factory makes or a base of it.
template <class T> const T& as(const QObject& object)
{
    return *qobject_cast<const T*>(&object);
}

// QAbstractSpinBox keeps its line edit accessor protected, so the inner editor is looked up as a
// child object.
QString spinSelection(const QObject& object)
{
    return object.findChild<QLineEdit*>()->selectedText();
}

std::unique_ptr<QComboBox> combo(bool editable)
{
    auto box = std::make_unique<QComboBox>();
    box->setEditable(editable);
    box->addItems({firstText, secondText});
    box->setCurrentIndex(0);
    return box;
}

// Row -1 leaves the list with two lines but none current.
std::unique_ptr<QListWidget> list(bool withCurrentLine)
{
    auto box = std::make_unique<QListWidget>();
    box->addItems({firstText, secondText});
    box->setCurrentRow(withCurrentLine ? 0 : -1);
    return box;
}

// The four flags ending each row are readsText, takesText, clears and takesCaption, in that order.
// Rows hold only factories, so no widget is built while the table itself is initialised.
const KindCase kindCases[] = {
    {"LineEdit", [] { return std::make_unique<QLineEdit>(firstText); },
     [](const QObject& o) { return as<QLineEdit>(o).text(); },
     [](const QObject& o) { return as<QLineEdit>(o).selectedText(); }, true, true, true, false},
    {"EditableCombo", [] { return combo(true); }, [](const QObject& o) { return as<QComboBox>(o).currentText(); },
     [](const QObject& o) { return as<QComboBox>(o).lineEdit()->selectedText(); }, true, true, true, false},
    // A drop-down list takes no free text; emptied, it has no line chosen.
    {"FixedCombo", [] { return combo(false); }, [](const QObject& o) { return as<QComboBox>(o).currentText(); },
     nullptr, true, false, true, false},
    {"ListWithCurrentLine", [] { return list(true); },
     [](const QObject& o) {
         // With no current line, as after clearing, currentItem() is null and the list counts as
         // showing empty text.
         const auto* line = as<QListWidget>(o).currentItem();
         return line ? line->text() : QString();
     },
     nullptr, true, false, true, false},
    {"TextEdit", [] { return std::make_unique<QTextEdit>(firstText); },
     [](const QObject& o) { return as<QTextEdit>(o).toPlainText(); },
     [](const QObject& o) { return as<QTextEdit>(o).textCursor().selectedText(); }, true, true, true, false},
    {"PlainTextEdit", [] { return std::make_unique<QPlainTextEdit>(firstText); },
     [](const QObject& o) { return as<QPlainTextEdit>(o).toPlainText(); },
     [](const QObject& o) { return as<QPlainTextEdit>(o).textCursor().selectedText(); }, true, true, true, false},
    {"SpinBox",
     [] {
         auto box = std::make_unique<QSpinBox>();
         box->setValue(42);
         return box;
     },
     nullptr, spinSelection, false, false, false, false},
    {"DateBox",
     [] {
         auto box = std::make_unique<QDateEdit>(QDate(2026, 12, 17));
         box->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
         return box;
     },
     nullptr, spinSelection, false, false, false, false},
    {"GridCurrentCell",
     [] {
         auto grid = std::make_unique<controls::Grid>();
         grid->setText(firstText);
         return grid;
     },
     [](const QObject& o) { return as<controls::Grid>(o).Text(); }, nullptr, true, false, false, false},
    {"Label", [] { return std::make_unique<controls::Label>(); },
     [](const QObject& o) { return as<QLabel>(o).text(); }, nullptr, false, false, false, true},
    {"QtLabel", [] { return std::make_unique<QLabel>(); }, [](const QObject& o) { return as<QLabel>(o).text(); },
     nullptr, false, false, false, true},
    {"PushButton", [] { return std::make_unique<QPushButton>(); },
     [](const QObject& o) { return as<QAbstractButton>(o).text(); }, nullptr, false, false, false, true},
    {"CheckBox", [] { return std::make_unique<QCheckBox>(); },
     [](const QObject& o) { return as<QAbstractButton>(o).text(); }, nullptr, false, false, false, true},
    {"Frame", [] { return std::make_unique<QGroupBox>(); },
     [](const QObject& o) { return as<QGroupBox>(o).title(); }, nullptr, false, false, false, true},
    {"Menu", [] { return std::make_unique<QMenu>(); }, [](const QObject& o) { return as<QMenu>(o).title(); },
     nullptr, false, false, false, true},
    {"MenuItem", [] { return std::make_unique<QAction>(); }, [](const QObject& o) { return as<QAction>(o).text(); },
     nullptr, false, false, false, true},
    {"Slider", [] { return std::make_unique<QSlider>(); }, nullptr, nullptr, false, false, false, false},
    {"PlainWidget", [] { return std::make_unique<QWidget>(); }, nullptr, nullptr, false, false, false, false},
    {"PlainObject", [] { return std::make_unique<QObject>(); }, nullptr, nullptr, false, false, false, false},
};

// GoogleTest builds a new fixture for each test and row, so a control written or cleared in one
// test never reaches another.
class ControlTextKinds : public testing::TestWithParam<KindCase> {
protected:
    void SetUp() override { control_ = GetParam().make(); }
    QObject& control() { return *control_; }

private:
    std::unique_ptr<QObject> control_;
};

TEST_P(ControlTextKinds, ReadsTheTextTheControlShows)
{
    const std::optional<QString> text = controls::controlText(control());
    ASSERT_EQ(text.has_value(), GetParam().readsText);
    if (text) {
        EXPECT_EQ(*text, firstText);
    }
}

TEST_P(ControlTextKinds, WrittenTextReadsBack)
{
    // A kind without text gives no value, which becomes an empty string here, so the later
    // comparison works for every row.
    const QString before = controls::controlText(control()).value_or(QString());
    ASSERT_EQ(controls::setControlText(control(), secondText), GetParam().takesText);
    // The fixed combo has secondText among its items, yet the write must return false and leave
    // firstText chosen.
    const QString expected = GetParam().takesText ? secondText : before;
    EXPECT_EQ(controls::controlText(control()).value_or(QString()), expected);
    if (GetParam().takesText) {
        // Asks Qt directly, so matching mistakes in the adapter's reading and writing cannot
        // cancel out.
        EXPECT_EQ(GetParam().shown(control()), secondText);
    }
}

TEST_P(ControlTextKinds, ClearingLeavesNoText)
{
    ASSERT_EQ(controls::clearControl(control()), GetParam().clears);
    if (GetParam().clears) {
        // An optional without a value does not equal QString(), so a cleared control must still
        // report a text, and an empty one.
        EXPECT_EQ(controls::controlText(control()), QString());
        EXPECT_EQ(GetParam().shown(control()), QString());
    } else if (GetParam().readsText) {
        // Only the grid row gets here: its cell can be read but not cleared.
        EXPECT_EQ(controls::controlText(control()), firstText);
    }
}

TEST_P(ControlTextKinds, SelectAllSelectsTheWholeText)
{
    // Whether the row has a selection reader is itself the expected answer.
    const bool selects = static_cast<bool>(GetParam().selected);
    ASSERT_EQ(controls::selectAllText(control()), selects);
    if (!selects)
        return;
    const QString selection = GetParam().selected(control());
    // Without this, two empty strings would pass the comparison for the spin and date boxes below.
    EXPECT_FALSE(selection.isEmpty());
    if (GetParam().readsText) {
        EXPECT_EQ(selection, firstText);
    } else {
        // These boxes offer no text through the adapter, so the inner editor gives the whole text:
        // for the date box "17.12.2026", not just its day.
        EXPECT_EQ(selection, control().findChild<QLineEdit*>()->text());
    }
}

TEST_P(ControlTextKinds, CaptionReadsBack)
{
    const QString before = GetParam().shown ? GetParam().shown(control()) : QString();
    ASSERT_EQ(controls::setControlCaption(control(), secondText), GetParam().takesCaption);
    if (GetParam().shown) {
        // A line edit, for example, refuses the caption and must still show firstText.
        EXPECT_EQ(GetParam().shown(control()), GetParam().takesCaption ? secondText : before);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, ControlTextKinds, testing::ValuesIn(kindCases),
                         [](const testing::TestParamInfo<KindCase>& row) { return std::string(row.param.name); });

TEST(ControlText, EmptyListOrGridReadsAsEmptyText)
{
    const auto withoutLine = list(false);
    EXPECT_EQ(controls::controlText(*withoutLine), QString());

    controls::Grid withoutCells;
    // With no rows and no columns there is no cell to read, but the answer must still be an empty
    // text, not a missing value.
    withoutCells.setRows(0);
    withoutCells.setCols(0);
    EXPECT_EQ(controls::controlText(withoutCells), QString());
}

TEST(ControlText, LabelCaptionRaisesItsChangeEvent)
{
    // Windows load a person when a caller writes the name into their hidden label.
    controls::Label lblisim;
    // The spy has to be attached before the first write, or that signal would go uncounted.
    QSignalSpy changes(&lblisim, &controls::Label::changed);
    ASSERT_TRUE(controls::setControlCaption(lblisim, firstText));
    ASSERT_TRUE(controls::setControlCaption(lblisim, firstText));
    // The second write succeeds but repeats the same text, so the count stays at 1.
    EXPECT_EQ(changes.count(), 1);
}

} // namespace
