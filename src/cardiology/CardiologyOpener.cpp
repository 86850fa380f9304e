/*
 * Both public functions run the same template, which takes the window class and the caption key,
 * prepares the window and shows it last.
 */
#include "cardiology/CardiologyOpener.h"

#include "cardiology/frmangio.h"
#include "cardiology/frmecho.h"
#include "lang/dilmetni.h"
#include "platform/controls/Label.h"
#include "platform/ui/Windows.h"

namespace {

template <class Window> void openFor(QWidget* owner, const QString& name, bool caption, const char* captionKey, qint64 count)
{
    if (name.trimmed().isEmpty())
        return;
    Window& window = ui::Windows::get<Window>();
    if (caption)
        window.setWindowTitle(dilmetni(QString::fromUtf8(captionKey)));
    // The name goes in before selectVisit, because writing it is what fills the visit list the
    // record is picked from.
    window.lblisim->setText(name);
    if (count != 0)
        window.selectVisit(count);
    ui::showModal(&window, owner);
}

} // namespace

void openAngiography(QWidget* owner, const QString& name, bool caption, qint64 count)
{
    openFor<frmangio>(owner, name, caption, "Anjiyo", count);
}

void openEchocardiography(QWidget* owner, const QString& name, bool caption, qint64 count)
{
    openFor<frmecho>(owner, name, caption, "Eko", count);
}
