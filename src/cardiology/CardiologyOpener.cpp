#include "cardiology/CardiologyOpener.h"

#include "cardiology/frmangio.h"
#include "cardiology/frmecho.h"
#include "lang/dilmetni.h"
#include "platform/controls/Label.h"
#include "platform/ui/Windows.h"

namespace {

template <class Window> void openFor(QWidget* owner, const QString& name, bool caption, const char* captionKey)
{
    if (name.trimmed().isEmpty())
        return;
    Window& window = ui::Windows::get<Window>();
    if (caption)
        window.setWindowTitle(dilmetni(QString::fromUtf8(captionKey)));
    window.lblisim->setText(name);
    ui::showModal(&window, owner);
}

} // namespace

void openAngiography(QWidget* owner, const QString& name, bool caption)
{
    openFor<frmangio>(owner, name, caption, "Anjiyo");
}

void openEchocardiography(QWidget* owner, const QString& name, bool caption)
{
    openFor<frmecho>(owner, name, caption, "Eko");
}
