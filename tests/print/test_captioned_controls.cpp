// The page-template chooser and the print preview name every control they show a text on in the
// caption table, but the controls whose texts they set themselves.

#include "PrintTestSupport.h"
#include "print/frmpattern.h"
#include "print/frmprewive.h"
#include "support/windows/CaptionCoverage.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using windowtest::CaptionedWindow;
using windowtest::opener;

class CaptionedControls : public printtest::PrintTest,
                          public ::testing::WithParamInterface<CaptionedWindow> {};

TEST_P(CaptionedControls, EveryControlWithATextIsNamedInTheCaptionTable)
{
    windowtest::expectCaptioned(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Windows, CaptionedControls,
    ::testing::Values(
        // the sample page, its picture, the chosen template's text and number, and the font
        // button the window captions on load
        CaptionedWindow{"frmpattern",
                        opener<frmpattern>(),
                        {u"ImgBaşlık"_s, u"imgisim"_s, u"imgtarih"_s, u"imgmetin"_s, u"imgimza"_s,
                         u"Imgicon"_s, u"lblicerik"_s, u"lblsablonno"_s, u"butfont"_s}},
        // the zoom factor and the page's position
        CaptionedWindow{"frmprewive", opener<frmprewive>(), {u"KS"_s, u"YatayX"_s, u"DüşeyY"_s}}),
    windowtest::captionedWindowName);

} // namespace
