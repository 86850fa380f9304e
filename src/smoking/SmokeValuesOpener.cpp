#include "smoking/SmokeValuesOpener.h"

#include "lang/dilmetni.h"
#include "platform/controls/Label.h"
#include "platform/ui/Windows.h"
#include "smoking/frmsmoksearch.h"

#include <QLineEdit>

void openSmokeValues(QWidget* parent, const QString& height, const QString& name, const QString& attempt)
{
    frmsmoksearch& window = ui::Windows::get<frmsmoksearch>();
    window.setWindowTitle(dilmetni(QStringLiteral("dokum")));
    window.txtboy->setText(height);
    window.lblisim->setText(name);
    window.txtsm_num->setText(attempt);
    ui::showModal(&window, parent);
    if (ui::Windows::isLoaded<frmsmoksearch>())
        ui::unload(&ui::Windows::get<frmsmoksearch>());
}
