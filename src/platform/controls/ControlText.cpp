/*
 * Offers text, clear, select-all and caption operations on a control known only as a QObject. A
 * table pairs a type test with one function per operation; each public function finds the first
 * row whose test accepts the control and calls that row's function. A missing row or a null entry
 * is reported to the caller as nullopt or false, not as an error.
 */
#include "platform/controls/ControlText.h"

#include "platform/controls/Grid.h"
#include "platform/controls/Label.h"
#include "platform/runtime/RuntimeError.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <utility>

namespace controls {

namespace {

// One kind of control and how it does each operation; a null operation is one the kind
// does not have.
struct Kind {
    // Never null, unlike the other entries. Those may be called only on a control this test has
    // accepted, since they cast without checking.
    bool (*is)(const QObject&);
    std::optional<QString> (*text)(const QObject&);
    void (*setText)(QObject&, const QString&);
    void (*clear)(QObject&);
    void (*selectAll)(QObject&);
    void (*setCaption)(QObject&, const QString&);
};

template <class T> bool isA(const QObject& control)
{
    return qobject_cast<const T*>(&control) != nullptr;
}

// The control must be a T: the cast gives null for anything else and is dereferenced at once. The
// table keeps to this by pairing each operation with the test for the same class or a narrower
// one.
template <class T> const T& as(const QObject& control)
{
    return *qobject_cast<const T*>(&control);
}

template <class T> T& as(QObject& control)
{
    return *qobject_cast<T*>(&control);
}

bool isEditableCombo(const QObject& control)
{
    const auto* combo = qobject_cast<const QComboBox*>(&control);
    // A combo box has a line edit only while it is editable, so the same box can match a different
    // row after setEditable().
    return combo && combo->lineEdit();
}

std::optional<QString> comboText(const QObject& control)
{
    return as<QComboBox>(control).currentText();
}

template <class T> std::optional<QString> plainText(const QObject& control)
{
    return as<T>(control).toPlainText();
}

template <class T> void setPlainText(QObject& control, const QString& text)
{
    as<T>(control).setPlainText(text);
}

template <class T> void clearText(QObject& control)
{
    as<T>(control).clear();
}

template <class T> void selectAllOf(QObject& control)
{
    as<T>(control).selectAll();
}

template <class T> void setTextOf(QObject& control, const QString& text)
{
    as<T>(control).setText(text);
}

template <class T> void setTitleOf(QObject& control, const QString& text)
{
    as<T>(control).setTitle(text);
}

// Looked up in order, the first match wins: a controls::Label comes before QLabel (its
// setText hides QLabel's), an editable combo box before a fixed one.
const Kind kinds[] = {
    {isA<QLineEdit>, [](const QObject& c) -> std::optional<QString> { return as<QLineEdit>(c).text(); },
     setTextOf<QLineEdit>, clearText<QLineEdit>, selectAllOf<QLineEdit>, nullptr},
    {isEditableCombo, comboText, [](QObject& c, const QString& text) { as<QComboBox>(c).setEditText(text); },
     [](QObject& c) { as<QComboBox>(c).setEditText(QString()); },
     [](QObject& c) { as<QComboBox>(c).lineEdit()->selectAll(); }, nullptr},
    {isA<QComboBox>, comboText, nullptr, [](QObject& c) { as<QComboBox>(c).setCurrentIndex(-1); }, nullptr,
     nullptr},
    {isA<QListWidget>,
     [](const QObject& c) -> std::optional<QString> {
         const auto& list = as<QListWidget>(c);
         const QListWidgetItem* line = list.currentItem();
         // No current line reads as an empty text, not as nullopt, which is kept for controls that
         // have no text operation.
         return line && list.currentRow() >= 0 ? line->text() : QString();
     },
     nullptr, [](QObject& c) { as<QListWidget>(c).setCurrentRow(-1); }, nullptr, nullptr},
    {isA<QTextEdit>, plainText<QTextEdit>, setPlainText<QTextEdit>, clearText<QTextEdit>, selectAllOf<QTextEdit>,
     nullptr},
    {isA<QPlainTextEdit>, plainText<QPlainTextEdit>, setPlainText<QPlainTextEdit>, clearText<QPlainTextEdit>,
     selectAllOf<QPlainTextEdit>, nullptr},
    {isA<QAbstractSpinBox>, nullptr, nullptr, nullptr, selectAllOf<QAbstractSpinBox>, nullptr},
    {isA<Grid>,
     [](const QObject& c) -> std::optional<QString> {
         // Text() throws when there is no current cell; caught here, it reads as empty like a list
         // without a current line.
         try {
             return as<Grid>(c).Text();
         } catch (const basic::RuntimeError&) {
             return QString(); // a grid without cells has no current cell
         }
     },
     nullptr, nullptr, nullptr, nullptr},
    {isA<Label>, nullptr, nullptr, nullptr, nullptr, setTextOf<Label>},
    {isA<QLabel>, nullptr, nullptr, nullptr, nullptr, setTextOf<QLabel>},
    {isA<QAbstractButton>, nullptr, nullptr, nullptr, nullptr, setTextOf<QAbstractButton>},
    {isA<QGroupBox>, nullptr, nullptr, nullptr, nullptr, setTitleOf<QGroupBox>},
    {isA<QMenu>, nullptr, nullptr, nullptr, nullptr, setTitleOf<QMenu>},
    {isA<QAction>, nullptr, nullptr, nullptr, nullptr, setTextOf<QAction>},
};

// The search stops at the first match even if that row lacks the wanted operation. A fixed combo
// box therefore refuses a new text; no later row is tried.
const Kind* kindOf(const QObject& control)
{
    for (const Kind& kind : kinds)
        if (kind.is(control))
            return &kind;
    return nullptr;
}

// Runs the kind's operation `member` on the control; false when the kind has none.
template <class Operation, class... Args> bool run(Operation Kind::*member, QObject& control, Args&&... args)
{
    // The member pointer picks the table column, so one body serves every operation that changes a
    // control.
    const Kind* kind = kindOf(control);
    if (!kind || !(kind->*member))
        return false;
    (kind->*member)(control, std::forward<Args>(args)...);
    return true;
}

} // namespace

// A line edit that is empty gives an empty string, whereas a label or a button gives nullopt: what
// those show is a caption, which has no reading function here.
std::optional<QString> controlText(const QObject& control)
{
    const Kind* kind = kindOf(control);
    if (!kind || !kind->text)
        return std::nullopt;
    return kind->text(control);
}

// Works on line edits, editable combo boxes and the two many-line boxes. For a list box or a fixed
// combo box it returns false and changes nothing.
bool setControlText(QObject& control, const QString& text)
{
    return run(&Kind::setText, control, text);
}

// What clearing means depends on the kind: text boxes and editable combo boxes are emptied, while
// a fixed combo box or a list box loses its current line and keeps its items.
bool clearControl(QObject& control)
{
    return run(&Kind::clear, control);
}

// Spin boxes take part in this operation alone; their text can be neither read nor set through
// these functions.
bool selectAllText(QObject& control)
{
    return run(&Kind::selectAll, control);
}

// Captions and texts exclude each other in the table: a button accepts a caption but no text, and
// a line edit the reverse, so a caller can try one and then the other.
bool setControlCaption(QObject& control, const QString& caption)
{
    return run(&Kind::setCaption, control, caption);
}

} // namespace controls
