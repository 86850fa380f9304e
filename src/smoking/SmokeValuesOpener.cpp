// PLACEHOLDER until the values window is merged: this file alone is replaced by the values
// window's own opener. Until then the command says that the window is not there yet.

#include "smoking/SmokeValuesOpener.h"

#include "platform/ui/MsgBox.h"
#include "windowkit/MainWindowLink.h"

void openSmokeValues(QWidget* /*parent*/, const QString& /*caption*/, const QString& /*height*/,
                     const QString& /*person*/, const QString& /*attempt*/)
{
    ui::MsgBox(QStringLiteral("not yet"), ui::vbInformation, mainWindowCaption());
}
