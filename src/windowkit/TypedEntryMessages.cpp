/*
 * Registers one handler that chooses the message by the kind of entry refused and looks up words
 * and title at each refusal.
 */
#include "windowkit/TypedEntryMessages.h"

#include "lang/dilmetni.h"
#include "platform/controls/DateTimeTyping.h"
#include "platform/ui/MsgBox.h"
#include "windowkit/MainWindowLink.h"

void useTypedEntryMessages()
{
    controls::setTypedEntryRefusal([](QWidget&, bool isTime) {
        ui::MsgBox(dilmetni(isTime ? QStringLiteral("msghatalisaat") : QStringLiteral("msghatalitarih")),
                   ui::vbInformation, mainWindowCaption());
    });
}
