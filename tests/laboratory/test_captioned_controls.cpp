// The laboratory's results, search and filter windows name every control they show a text on in
// the caption table, but the controls whose texts they set themselves.

#include "LaboratoryFixture.h"
#include "laboratory/frmsearchtest.h"
#include "laboratory/frmtest.h"
#include "laboratory/frmtestfilter.h"
#include "support/windows/CaptionCoverage.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using windowtest::CaptionedWindow;
using windowtest::opener;

class CaptionedControls : public labtest::LaboratoryTest,
                          public ::testing::WithParamInterface<CaptionedWindow> {};

TEST_P(CaptionedControls, EveryControlWithATextIsNamedInTheCaptionTable)
{
    putOnCard(u"Ece Tan"_s);
    windowtest::expectCaptioned(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Windows, CaptionedControls,
                         ::testing::Values(
                             // the page template's number
                             CaptionedWindow{"frmtest", opener<frmtest>(), {u"lblsablonno"_s}},
                             // the fixed "+", "-" and dash, the period switch the window captions on load,
                             // the chosen row's number and the page template's number
                             CaptionedWindow{"frmsearchtest",
                                             opener<frmsearchtest>(),
                                             {u"butartı"_s, u"Buteksi"_s, u"Label1"_s, u"ChkTariharalığı"_s,
                                              u"rsıra"_s, u"lblsablonno"_s}},
                             CaptionedWindow{"frmtestfilter", opener<frmtestfilter>(), {}}),
                         windowtest::captionedWindowName);

} // namespace
