#include "app/GizliHastaKilidi.h"

#include "mainwindow/FrmMain.h"
#include "platform/ui/Windows.h"

QString gizlilikisareti()
{
    return QStringLiteral("\u00AC");
}

bool gizlikilitkapali()
{
    const FrmMain* main = ui::Windows::find<FrmMain>();
    if (main == nullptr || main->tbToolBar == nullptr)
        return true;
    return main->tbToolBar->ButtonVisible(QStringLiteral("keyclose"));
}

bool kisigorunur(const dao::Value& key)
{
    if (key.isText() && key.toString() == gizlilikisareti())
        return !gizlikilitkapali();
    return true;
}
