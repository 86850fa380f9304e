#pragma once

#include <initializer_list>

class QAbstractButton;
class QLineEdit;

// The boxes that take an amount or a measurement (fees, prices, heights, weights, pulse) read
// what was typed through the one reader of typed numbers, and every one of them refuses a text
// that reader cannot read in the same words: the reader's own message.

// Whether the box holds a text that is no number; an empty box holds none and is no refusal.
bool holdsUnreadNumber(const QLineEdit& box);

// Whether a box of an amount of money holds a text that is no amount the program keeps: no number,
// or one of more digits than an amount has (holdsKeptAmount); an empty box holds none.
bool holdsUnreadAmount(const QLineEdit& box);

// The number boxes' message ("msgsayikutusu", in the user's language) under the main window's
// caption, then the box given the focus with its text selected, so the user sees what was refused.
void sayNotANumber(QLineEdit& box);

// The first of `boxes` (null ones passed over) that holds a text that is no number, said as
// above; true when one was found.
bool refusedAsNoNumber(std::initializer_list<QLineEdit*> boxes);

// Commands a window greys while its box of an amount holds a text that is no amount (the fee
// window's OK and Invoice): the user who reaches for one of them while greyed for that reason is
// told why as the box's refusal says it (sayNotANumber): a click on it, its access key, Enter for
// the window's default button among them. A greyed command for any other reason (an empty box,
// a check box not ticked) is passed over as before. Watches the commands and the box's window
// for as long as the box lives.
void sayWhyGreyedForAmount(QLineEdit& amountBox, std::initializer_list<QAbstractButton*> commands);
