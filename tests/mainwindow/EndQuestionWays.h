#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class FrmMain;
class QWidget;

// The ways to the program's questions that a clinic's user takes by hand: a name typed over the
// loaded card's, a new card under a name recorded already, a payer or reminder stored and then
// deleted, a second reminder of a day, an examination of an old fee, a picture saved over, a table
// damaged in its file, the e-mail wizard's sending to a person. Each makes ready what its question needs
// through the program's own writers and windows, and gives the command that asks.
namespace endquestions {

// A way to a question: run on the started program (the main window loaded with a person on the
// card), it makes ready what the question needs and gives the command that asks, or nothing
// when the way leads nowhere on this start.
struct Way {
    QString name;
    std::function<std::function<void()>(FrmMain&)> prepare;
    // The classes of the windows the command shows modally on the way to its question, which the
    // way itself works in as the user does (types, clicks): not the question the walk looks for.
    QStringList through;
    // The card holds entries whose save asks a further question (a new name, a name recorded
    // already, an entry that cannot be saved yet): the end's save step does not store the card.
    bool cardHeld = false;
    // The question's No goes on with the work the user asked for (the card saved under the name it
    // is stored under): what No gives is what the walk expects when the user answers No.
    bool noStillSaves = false;
    // Files of the data folder (named under it) that the way's question guards beyond the rows: a
    // picture it would write over, a database file it would repair. The walk compares their bytes.
    QStringList guardedFiles;
};

// When a window of the class is shown modally (the program's own show, waiting), `act` runs on it
// once, as the user working in it; the watch ends when the program's end is requested.
void whenShown(const QString& windowClass, std::function<void(QWidget&)> act);

// The ways of the clinic's user, each walked on a fresh start.
QList<Way> waysOfTheUser();

} // namespace endquestions
