// Opening the options window, with what its OK changes on the main window: the smoking clinic's
// item and button, the captions in a new language, the letterhead card.

#include "mainwindow/FrmMain.h"
#include "mainwindow/arkaplanciz.h"
#include "options/FrmOption.h"
#include "print/Letterhead.h"
#include "services/EditionSetup.h"
#include "windowkit/formdili.h"

#include <QAction>

void FrmMain::openOptionsWindow(QWidget* owner)
{
    OptionsEffects effects;
    effects.showSmokingClinic = [this](bool shown) {
        setItemVisible(QStringLiteral("mnusigarabp"), shown);
        setToolbarButtonVisible(QStringLiteral("smok"), shown);
    };
    effects.languageChanged = [this] {
        formdili(*this);
        surumvebransayarla(*this);
        arkaplanciz(*this);
    };
    effects.letterheadWritten = [this] {
        forgetReadLetterhead();
        baslikresmiyukle(*PBaslik, *PBaslik1);
    };
    openOptions(owner != nullptr ? owner : this, std::move(effects));
}
