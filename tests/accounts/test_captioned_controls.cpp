// Every control of the accounts windows that shows a text is captioned by the caption table,
// unless the window sets its text itself.

#include "accounts/frmaccount.h"
#include "accounts/frmcalc.h"
#include "accounts/frmekstre.h"
#include "accounts/frmfinansor.h"
#include "accounts/frmhesap.h"
#include "accounts/frminbox.h"
#include "accounts/frminpat.h"
#include "accounts/frminvoice.h"
#include "support/services/ServicesFixture.h"
#include "support/windows/CaptionCoverage.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using windowtest::CaptionedWindow;

namespace {

class AccountsCaptions : public ::testing::TestWithParam<CaptionedWindow> {
protected:
    void SetUp() override { servicestest::openDatabases(); }
};

TEST_P(AccountsCaptions, EveryShownTextIsCaptioned)
{
    windowtest::expectCaptioned(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Windows, AccountsCaptions,
    ::testing::Values(
        CaptionedWindow{"frmaccount", windowtest::opener<frmaccount>(),
                        {u"lblisim"_s, u"lblbakiye"_s, u"lblfinansor"_s, u"butcalc"_s, u"lodemeyiyapan"_s}},
        CaptionedWindow{"frmhesap", windowtest::opener<frmhesap>(), {u"lfinno"_s, u"LKDV"_s, u"FrameG"_s}},
        CaptionedWindow{"frmekstre", windowtest::opener<frmekstre>(), {}},
        CaptionedWindow{"frmfinansor", windowtest::opener<frmfinansor>(), {u"lfinno"_s, u"lfir"_s, u"frfatura"_s}},
        CaptionedWindow{"frminvoice", windowtest::opener<frminvoice>(),
                        {u"lfinno"_s, u"lfatno"_s, u"lblkdv"_s, u"lbltoplam"_s, u"butcalc"_s, u"butfinkay"_s,
                         u"LKDV"_s, u"frfinansor"_s}},
        // The designer's two pop-up menus have no caption of their own.
        CaptionedWindow{"frminpat", windowtest::opener<frminpat>(),
                        {u"ladres"_s, u"mnuformat"_s, u"mnuformat1"_s}},
        // The input box's prompt and unit come from its caller; its buttons are captioned on load.
        CaptionedWindow{"frminbox", windowtest::opener<frminbox>(),
                        {u"Label1"_s, u"Label2"_s, u"buttamam"_s, u"butiptal"_s}},
        // The calculator's keys are its digits and signs; its two texts are set on load.
        CaptionedWindow{"frmcalc", windowtest::opener<frmcalc>(),
                        {u"Readout"_s, u"Number"_s, u"Operator"_s, u"Decimal"_s, u"Percent"_s, u"Cancel"_s,
                         u"CancelEntry"_s, u"butcik"_s}}),
    windowtest::captionedWindowName);

} // namespace
