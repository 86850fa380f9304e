#pragma once

#include <QByteArray>
#include <QString>

// What the dialer hands to the modem. A dial string may hold only what a modem dials: the
// digits, "*", "#", "," (a pause), "+", "P" and "T" (pulse and tone), "W" (wait for the dial
// tone), "!" (flash), "@" (wait for silence), and the marks people write numbers with: blanks,
// "-", "(", ")", "." and "/" ("0212-555 12 34", "(0212) 5551234"), which are left out of what
// is sent. Anything else, a ";" or a line end above all, would let a stored number give the
// modem commands of its own.

bool isDialable(const QString& number);

// The dial command for a dialable number: "ATDT", the number without its writing marks, ";"
// and a carriage return. The ";" brings the modem back to command mode after dialling, so it
// answers "OK" instead of waiting for a carrier.
QByteArray dialCommand(const QString& number);

// The hang-up command.
QByteArray hangUpCommand();
