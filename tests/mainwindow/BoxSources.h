#pragma once

#include <QString>
#include <QStringList>

// What the program's sources show as boxes, read from the sources themselves (src/, the platform's
// own ui layer left out): the places that would show a box past the program's message box, and
// every question the program's message box is asked with.
namespace boxsources {

// A call of the message box that asks (Yes/No, Yes/No/Cancel, OK/Cancel, Retry/Cancel,
// Abort/Retry/Ignore).
struct QuestionSite {
    QString file;      // the path under src/
    int line = 0;      // where the call begins
    QString prompt;    // the prompt as written (the call's first argument, spaces joined)
    QStringList keys;  // the language table's keys the prompt is made of, or may be one of
    QStringList texts; // the texts the prompt writes out itself (its string literals)
};

// Every question site of the sources, in file and line order.
QList<QuestionSite> questionSites();

// Every place outside the platform's ui layer that shows a box or a window modally other than
// through the program's message box, input box, file and font dialogs and ui::showModal (a Qt
// message box, input dialog, file, colour, font or print dialog, a dialog's or its own exec(),
// a modality set): "file:line: the text", empty when there is none.
QStringList boxesPastTheDoor();

} // namespace boxsources
