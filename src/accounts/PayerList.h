#pragma once

class QComboBox;

// The payer boxes of the fee entry and the accounts window: every payer that has a name, in
// alphabetical order, each entry carrying the payer's number as its item data; nothing chosen
// and no text.
void fillPayerList(QComboBox& box);
