/*
 * Shows the follow-up window modally, then unloads it if it is still loaded.
 */
#include "smoking/SmokingListOpening.h"

#include "platform/ui/Windows.h"
#include "smoking/frmsmoklist.h"

void openSmokingFollowUp(QWidget* owner)
{
    ui::showModal(&ui::Windows::get<frmsmoklist>(), owner);
    if (ui::Windows::isLoaded<frmsmoklist>())
        ui::unload(&ui::Windows::get<frmsmoklist>());
}
