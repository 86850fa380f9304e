#include "windowkit/UnsavableEntries.h"

#include "lang/dilmetni.h"
#include "platform/ui/MsgBox.h"
#include "windowkit/MainWindowLink.h"

using namespace Qt::StringLiterals;

bool unsavableEntriesMayGo(bool typed, bool savable)
{
    if (!typed || savable)
        return true;
    return ui::MsgBox(dilmetni(QStringLiteral("msgyazilanlarsilinsinmi")), ui::vbYesNo | ui::vbQuestion,
                      mainWindowCaption()) == ui::vbYes;
}

int askToSaveEntries(bool newRecord, bool cancellable)
{
    const QString key = newRecord ? u"msgkayityapilsinmi"_s : u"msgdegisiklikyapilsinmi"_s;
    const int buttons = cancellable ? ui::vbYesNoCancel : ui::vbYesNo;
    return ui::MsgBox(dilmetni(key), buttons | ui::vbQuestion, mainWindowCaption());
}

bool settleUnsavedEntries(int answer, const std::function<bool()>& save)
{
    if (answer == ui::vbNo)
        return true;
    if (answer == ui::vbCancel)
        return false;
    return save();
}
