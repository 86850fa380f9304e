#include "windowkit/UnsavableEntries.h"

#include "lang/dilmetni.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/SystemEnd.h"
#include "windowkit/MainWindowLink.h"

#include <QWidget>

using namespace Qt::StringLiterals;

namespace {

const char* nameOf(const QWidget* window)
{
    return window ? window->metaObject()->className() : "a window";
}

// At the program's end: the entries saved in the explicit save step where that asks nothing
// further, kept otherwise.
bool leftAtTheEnd(const EntriesToLeave& entries)
{
    if (!ui::savingTypedEntries()) {
        qInfo("At the program's end %s keeps its entries: nothing is asked", nameOf(entries.window));
        return false;
    }
    if (!entries.savable) {
        qWarning("At the program's end %s holds entries that cannot be saved yet: they are not saved",
                 nameOf(entries.window));
        return false;
    }
    if (!entries.save) {
        qInfo("At the program's end %s has no save question: its entries are left as they are",
              nameOf(entries.window));
        return true;
    }
    if (entries.asksFurther && entries.asksFurther()) {
        qWarning("At the program's end %s holds entries whose save would ask a further question: they are "
                 "not saved",
                 nameOf(entries.window));
        return false;
    }
    qInfo("At the program's end %s saves its entries, as Enter on its save question does",
          nameOf(entries.window));
    const bool saved = entries.save();
    if (!saved)
        qWarning("At the program's end %s could not save its entries", nameOf(entries.window));
    return saved;
}

} // namespace

bool mayLeaveEntries(const EntriesToLeave& entries)
{
    if (!entries.typed)
        return true;
    if (ui::endingUnattended())
        return leftAtTheEnd(entries);
    if (entries.savable && !entries.save)
        return true;
    if (!entries.savable) {
        const int answer = ui::MsgBox(dilmetni(u"msgyazilanlarsilinsinmi"_s), ui::vbYesNo | ui::vbQuestion,
                                      mainWindowCaption());
        // A request to end that came while the box was open gives nothing up.
        return !ui::lastBoxAnsweredByNobody() && answer == ui::vbYes;
    }
    const QString key = entries.newRecord ? u"msgkayityapilsinmi"_s : u"msgdegisiklikyapilsinmi"_s;
    const int buttons = entries.cancellable ? ui::vbYesNoCancel : ui::vbYesNo;
    const int escape = entries.cancellable ? ui::vbCancel : ui::vbYes;
    const int answer = ui::MsgBox(dilmetni(key), buttons | ui::vbQuestion, mainWindowCaption(), escape);
    // The box answered by the program's end keeps the entry for the end's save step; the person's
    // own answer holds even when the request to end comes as it is given (No gives the entry up).
    if (ui::lastBoxAnsweredByNobody())
        return false;
    if (answer == ui::vbNo)
        return true;
    if (answer == ui::vbCancel)
        return false;
    return entries.save();
}
