#pragma once

#include "platform/controls/ControlPlacement.h"
#include "platform/dao/Value.h"

#include <QString>
#include <functional>

class QLineEdit;
class QWidget;

// One row of a record window's binding table: a control of the window, the field of the
// record table it shows, where it stands, how its value is converted, and what part it
// plays in the report. The record-window kit derives from the table the placement, the
// loading and saving, the size limits, the change snapshot and the report.
//
// The kind of value follows from the control's class:
//   QLineEdit, QPlainTextEdit   text (a many-line box keeps its line breaks as CR LF)
//   QComboBox, editable          its text
//   QComboBox, a drop-down list  its list position (-1 for nothing chosen)
//   QCheckBox                    its state as one digit, "0", "1" or "2"
//   QDateEdit                    its date, without a time of day
//   richtext::RichTextBox        its document as rich text (RTF); a row of the rule
//                                `plainText` stores the box's plain text instead, for searches,
//                                and is never loaded (the box's own row tracks its changes)
namespace recordkit {

// Every row's value takes part in the change snapshot and its change runs the change check at
// once (a row of the rule `plainText` through the row of its box): whatever a record stores,
// changed alone, offers Save and is asked about before it is given up.
struct FieldRules {
    bool trimOnLoad = false;  // a stored text is shown without blanks at both ends
    bool trimOnSave = true;   // the text is written without blanks at both ends
    int boxLimit = 0;         // the most characters the control takes; 0: what its field holds
    bool carriedOver = false; // a new record takes it from the person's newest record
    bool stored = true;       // has a field of the record; else shown, printed and tracked only
    bool plainText = false;   // a rich-text box's plain text: stored only, never loaded
};

// How a value is written into the report (patterns of the report composer):
//   Titled        heading caption, " : ", the value trimmed, a line end; always written
//   TitledAsIs    the same with the value unchanged, written only when filled
//   InLine        as TitledAsIs, closed by a TAB instead of a line end (items sharing a line)
//   Bare          the value trimmed and a line end, without heading; always written
//   Custom        written by the window's own writer for the binding
//   InBlock       written by its block's own writer; counts for whether the block is written
enum class Pattern { None, Titled, TitledAsIs, InLine, Bare, Custom, InBlock };

struct PrintRole {
    Pattern pattern = Pattern::None;
    const char* heading = nullptr;       // the control whose caption heads the value
    int block = 0;                       // the report block that carries it
    int rank = 0;                        // order inside its block, before the table's order
    const char* headingSuffix = nullptr; // language key of a word after the heading's caption
};

class ReportWriter;

// A block of the report: the values of the bindings of one block number, written in the
// order of their ranks and of the table.
struct ReportBlock {
    int id = 0;
    bool always = false;                // written whatever its values hold; else when one is filled
    bool lineFeedBefore = false;        // opened by a line feed
    int titleTabs = -1;                 // a title after these TABs (none when negative) ...
    const char* titleHeading = nullptr; // ... the caption of this control, or the window's caption
    std::function<void(ReportWriter&)> content = {}; // writes the block instead of its values
    std::function<void(ReportWriter&)> after = {};   // written after its values
};

struct Placement {
    int left;
    int top;
    int width;
    int height;
    const char* container = nullptr;
};

struct FieldBinding {
    template <class Control>
    FieldBinding(Control*& member, const char* controlName, const char* fieldName, Placement at,
                 FieldRules fieldRules = {}, PrintRole printRole = {})
        : control(QString::fromUtf8(controlName)), field(QString::fromUtf8(fieldName)),
          placement(member, controlName, at.left, at.top, at.width, at.height, at.container),
          rules(fieldRules), print(printRole), widget([&member]() -> QWidget* { return member; })
    {
    }

    QString control;
    QString field;
    controls::ControlPlacement placement;
    FieldRules rules;
    PrintRole print;
    std::function<QWidget*()> widget;

    // Window rules beside the table's conversions:
    // whether the binding takes part in loading and saving now (always when unset);
    std::function<bool()> applies;
    // the window's own way of showing a stored value, and of making the value to store.
    std::function<void(const dao::Value&)> load;
    std::function<dao::Value()> save;
    // whether the control shows what a new record starts with (when unset: it is empty), for
    // the window's test of an untouched new record.
    std::function<bool()> blank;
};

// --- The values of the bound controls ------------------------------------------------------

// The control's value as the change snapshot and the report see it: a box's text, a combo
// box's displayed text, a check box's digit, a date box's short date.
QString shownText(const QWidget* control);
// Whether the report counts the value as filled: a text that is not empty (blanks count), a
// chosen list entry, a check box that is not clear.
bool isFilled(const QWidget* control);
// Whether the control shows any text: a rich-text box by its plain text, any other control by
// its shown text.
bool hasText(const QWidget* control);
// Empties the control: no text, nothing chosen, not ticked. A date box is left alone.
void clearControl(QWidget* control);
// Puts a stored value into the control by the binding's rules; a Null leaves it as it is.
void loadValue(const FieldBinding& binding, const dao::Value& value);
// The value to store from the control by the binding's rules.
dao::Value savedValue(const FieldBinding& binding);
// Limits the control to `characters` (a text box or an editable combo box's text).
void limitLength(QWidget* control, int characters);
// The most characters the control takes; 0 when it takes any number.
int lengthLimit(const QWidget* control);
// Makes the box a number box: typing and pasting put in digits and the separators "." and ","
// and nothing else. What they make is read by the one reader of typed numbers ("1.250,75"
// under Turkish settings), and a text it cannot read ("5,", "12,5.3") is refused on saving
// with its message, not cut short while typed.
void takeNumbersOnly(QLineEdit* box);

} // namespace recordkit
