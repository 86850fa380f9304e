#pragma once

#include <QString>

#include <optional>

class QObject;

// The plain text operations every kind of control offers in its own way, written once:
// callers hand over any control and learn from the result whether its kind has the
// operation at all.
//
// Text (read, set, clear) belongs to the controls that hold a value typed or chosen by the
// user: a line edit, a combo box (its current text; only an editable one takes any text,
// a fixed one is cleared by choosing no line), a list (its current line, empty with none),
// a text or plain-text edit, and a grid (its current cell, read only, empty when the grid
// has no cells). Select-all belongs to the controls with a text cursor: a line edit, an
// editable combo box, a spin or date box, a text or plain-text edit. The caption belongs to
// labels, buttons, frames (their title), menus (their title) and menu items.
namespace controls {

// The control's text; nothing for a kind without one.
std::optional<QString> controlText(const QObject& control);
// Writes the control's text; false (and nothing changed) for a kind that takes no text.
bool setControlText(QObject& control, const QString& text);
// Empties the control's text; false for a kind that cannot be emptied.
bool clearControl(QObject& control);
// Selects the whole text; false for a kind without a text cursor.
bool selectAllText(QObject& control);
// Writes the control's caption; false for a kind without one. A controls::Label takes it
// through its own setText, so its change event is raised.
bool setControlCaption(QObject& control, const QString& caption);

} // namespace controls
