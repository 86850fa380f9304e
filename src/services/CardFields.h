#pragma once

#include "services/PatientCard.h"

#include <QString>
#include <span>
#include <variant>

namespace dao {
class Recordset;
}

// The boxes of the patient card that each show one field of the person's row, in the card's
// order. Loading a person fills them from the row, Save writes them back, clearing the card
// empties them and the change snapshot joins their texts. The name, the birth entry and the
// sex are not among them: each has its own rule.
struct CardField {
    using Control = std::variant<QLineEdit* PatientCardControls::*, QComboBox* PatientCardControls::*,
                                 QPlainTextEdit* PatientCardControls::*>;
    const char* field; // a field of the table "IDCard"
    Control control;
    bool trimmedWhenShown = false;
};

std::span<const CardField> cardFields();

// The most characters the field `name` of the table "IDCard" holds.
int cardFieldSize(QStringView name);

// The text a field's box holds as the user sees it (a list's text in full).
QString cardFieldText(const PatientCardControls& card, const CardField& field);

// Shows `text` in the field's box: a list that can be typed into takes the text as it is, any
// other list the line of that text, or no line when it lacks it.
void showCardField(const PatientCardControls& card, const CardField& field, const QString& text);

void clearCardField(const PatientCardControls& card, const CardField& field);

// Writes every field's box into the current row of `row`. A list's text is cut to its field's
// size, as a list may hold a longer line than the field takes; a typed box is kept to its
// field's size as it is typed.
void storeCardFields(const PatientCardControls& card, dao::Recordset& row);
