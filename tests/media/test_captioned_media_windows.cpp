// The picture slots, the drawing editor and the film player name every control they show a text
// on in the caption table, but the controls whose texts they set themselves.

#include "media/Frmmov.h"
#include "media/frmpaint.h"
#include "media/frmpicture.h"
#include "support/windows/CaptionCoverage.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using windowtest::CaptionedWindow;
using windowtest::opener;

class CaptionedMediaWindows : public ::testing::TestWithParam<CaptionedWindow> {};

TEST_P(CaptionedMediaWindows, EveryControlWithATextIsNamedInTheCaptionTable)
{
    windowtest::expectCaptioned(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Windows, CaptionedMediaWindows,
    ::testing::Values(
        // the zoom pop-up with its percentages and the selected slot's number
        CaptionedWindow{"frmpicture",
                        opener<frmpicture>(),
                        {u"mnuresis"_s, u"mnu100"_s, u"mnu150"_s, u"mnu200"_s, u"mnu400"_s, u"lblImg"_s}},
        // the tools and their options show pictures only; the lettering bar's "B", "I", "U" and
        // the colour button's "..."
        CaptionedWindow{"frmpaint",
                        opener<frmpaint>(),
                        {u"kilavuz"_s, u"pencil"_s, u"Line"_s, u"dörtgen"_s, u"daire"_s, u"text"_s, u"damla"_s,
                         u"silgi"_s, u"Chkb"_s, u"Chki"_s, u"Chku"_s, u"butrenkp"_s}},
        // the buttons of the film's control show pictures only
        CaptionedWindow{"Frmmov",
                        opener<Frmmov>(),
                        {u"butPrev"_s, u"butPlay"_s, u"butPause"_s, u"butStop"_s, u"butStep"_s}}),
    windowtest::captionedWindowName);

} // namespace
