// The captions of the prescription writers, the glasses windows, the test request and the
// layout wizards: every control they show a text on is named in the caption table, unless the
// window sets its text itself.

#include "PrescriptionFixture.h"
#include "prescriptions/Frmglas.h"
#include "prescriptions/frmdemand.h"
#include "prescriptions/frmdrug.h"
#include "prescriptions/frmglaspw.h"
#include "prescriptions/frmwizarddrug.h"
#include "prescriptions/frmwizardglass.h"
#include "support/windows/CaptionCoverage.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using windowtest::CaptionedWindow;
using windowtest::opener;

QStringList glassesTexts()
{
    return {u"lbltarih"_s, u"Sph1"_s, u"Cyl1"_s, u"Ax1"_s, u"Sph2"_s, u"Cyl2"_s, u"Ax2"_s, u"lbldoctor"_s};
}

class CaptionedControls : public rxtest::WriterTest, public ::testing::WithParamInterface<CaptionedWindow> {};

TEST_P(CaptionedControls, EveryControlWithATextIsNamedInTheCaptionTable)
{
    windowtest::expectCaptioned(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Windows, CaptionedControls,
    ::testing::Values(
        // the "Rp" sign, the date, the list's own number and the arrow button
        CaptionedWindow{"frmdrug", opener<frmdrug>(), {u"lblRp"_s, u"lbltarih"_s, u"sırano"_s, u"buttasi"_s}},
        // the date, the columns "Sph.", "Cyl.", "Ax." and the doctor's name
        CaptionedWindow{"Frmglas", opener<Frmglas>(), glassesTexts()},
        // the same and the page's picture
        CaptionedWindow{"frmglaspw", opener<frmglaspw>(), glassesTexts() << u"Picture1"_s},
        // the fixed "Min." and "Max.", the arrow button and the date
        CaptionedWindow{
            "frmdemand", opener<frmdemand>(), {u"LMin"_s, u"LMax"_s, u"buttasi"_s, u"lbltarih"_s}},
        // the font button's "..." and the layout's number
        CaptionedWindow{"frmwizarddrug", opener<frmwizarddrug>(), {u"butfont"_s, u"WizardNo"_s}},
        CaptionedWindow{"frmwizardglass", opener<frmwizardglass>(), {u"butfont"_s}}),
    windowtest::captionedWindowName);

} // namespace
