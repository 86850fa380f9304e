/*
 * Connects the layout wizard to the shared frmglaspw page, which draws and measures the
 * prescription block. Loading reads the settings record, layoutContent hands out callbacks into
 * the page, and unloading the wizard unloads the page too.
 */
#include "prescriptions/frmwizardglass.h"

#include "platform/ui/Windows.h"
#include "prescriptions/PrescriptionTexts.h"
#include "prescriptions/WriterParts.h"
#include "prescriptions/frmglaspw.h"

#include <QLabel>

namespace {

constexpr int glassesLayoutRecord = 11;

} // namespace

frmwizardglass::frmwizardglass()
    : LayoutWizard(QStringLiteral("frmwizardglass"), 150, 5655, QStringLiteral("gozlukrecetesi"))
{
}

void frmwizardglass::onLoad()
{
    LayoutWizard::onLoad();
    Setkayitlarioku(glassesLayoutRecord);
}

void frmwizardglass::onUnload()
{
    // Null when no page is open, and then there is nothing to unload.
    if (frmglaspw* page = ui::Windows::find<frmglaspw>())
        ui::unload(page);
}

LayoutContent frmwizardglass::layoutContent()
{
    LayoutContent content;
    loadLetterheadPictures(content);
    content.name = sisim(lblisim->text());
    content.date = todayText();
    frmglaspw& page = ui::Windows::get<frmglaspw>();
    // Both callbacks hold the page by reference, so they must not run once the page is unloaded.
    content.drawBody = [&page](printing::Surface& surface, QPointF topLeft, double scale) {
        page.drawBlock(surface, topLeft, scale);
    };
    content.bodySize = [&page] { return page.blockSizeTwips(); };
    return content;
}
