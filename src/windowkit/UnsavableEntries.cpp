#include "windowkit/UnsavableEntries.h"

#include "lang/dilmetni.h"
#include "platform/ui/MsgBox.h"
#include "windowkit/MainWindowLink.h"

bool unsavableEntriesMayGo(bool typed, bool savable)
{
    if (!typed || savable)
        return true;
    return ui::MsgBox(dilmetni(QStringLiteral("msgyazilanlarsilinsinmi")), ui::vbYesNo | ui::vbQuestion,
                      mainWindowCaption()) == ui::vbYes;
}
