/*
 * Each opener gets its window from ui::Windows, shows it modally and unloads it afterwards.
 */
#include "lenses/LensOpening.h"

#include "lenses/frmlens.h"
#include "lenses/frmlensstock.h"
#include "lenses/frmsearchlens.h"
#include "platform/controls/Label.h"
#include "platform/ui/Windows.h"

namespace {

template <class Window> void showAndUnload(Window& window, QWidget* owner)
{
    ui::showModal(&window, owner);
    // Asked first because the window may already be unloaded when the modal show returns.
    if (ui::Windows::isLoaded<Window>())
        ui::unload(&ui::Windows::get<Window>());
}

} // namespace

void openLensRecords(QWidget* owner, const QString& person)
{
    frmlens& window = ui::Windows::get<frmlens>();
    // Written after the window is fetched, since onLoad fills lblisim from the main window's card.
    if (!person.isEmpty())
        window.lblisim->setText(person);
    showAndUnload(window, owner);
}

void openLensStock(QWidget* owner)
{
    showAndUnload(ui::Windows::get<frmlensstock>(), owner);
}

void openLensSearch(QWidget* owner)
{
    showAndUnload(ui::Windows::get<frmsearchlens>(), owner);
}
