#pragma once

#include <QStringList>

// Who the mail-merge wizards can write to, read from the person registry `IDCard`.
enum class PersonReach {
    PostalAddress, // an address line that is not empty (envelopes, labels, letters)
    Email,         // an e-mail address
};

// The names, as stored and in the order of the name index, of every person the wizard can
// reach, leaving hidden persons out while the hidden-patients lock is closed. An empty
// registry gives an empty list; the shared card recordset is left after its last person.
QStringList reachablePersons(PersonReach reach);
