#pragma once

#include "prescriptions/LayoutWizard.h"

// The layout wizard of the glasses prescription (settings record 11): the letterhead, the
// patient's name and the date around the prescription block of the printable page
// `frmglaspw`, which prints at the block's laid-out position. Closing it unloads the page.
class frmwizardglass : public LayoutWizard {
    Q_OBJECT

public:
    frmwizardglass();

    void onLoad() override;
    void onUnload() override;

protected:
    LayoutContent layoutContent() override;
};
