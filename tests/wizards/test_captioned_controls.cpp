// The captions of the mail-merge wizards: every control they show a text on is named in
// the caption table, unless the window sets its text itself.

#include "WizardFixture.h"
#include "support/windows/CaptionCoverage.h"
#include "wizards/frmwizardEnvelop.h"
#include "wizards/frmwizardLabel.h"
#include "wizards/frmwizardLetter.h"
#include "wizards/frmwizardmail.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using windowtest::CaptionedWindow;
using windowtest::opener;

class CaptionedControls : public wizardtest::WizardTest, public ::testing::WithParamInterface<CaptionedWindow> {};

TEST_P(CaptionedControls, EveryControlWithATextIsNamedInTheCaptionTable)
{
    windowtest::expectCaptioned(GetParam());
}

// Each sets itself: the count of chosen persons, the record's number, the font button's "...",
// the font's name, the pictures of the arrow buttons, of the drawing's items and of the
// attachment's button, the letter's grid cell being edited.
INSTANTIATE_TEST_SUITE_P(
    Windows, CaptionedControls,
    ::testing::Values(CaptionedWindow{"frmwizardEnvelop", opener<frmwizardEnvelop>(),
                                      {u"SeçiliSayısı"_s, u"WizardNo"_s, u"ButFont"_s, u"TxtFont"_s, u"buttasi"_s,
                                       u"ButGeriTaşı"_s, u"ImgIcon"_s, u"ImgBaşlık"_s, u"ImgAdres"_s, u"ImgPul"_s}},
                      CaptionedWindow{"frmwizardLabel", opener<frmwizardLabel>(),
                                      {u"SeçiliSayısı"_s, u"WizardNo"_s, u"ButFont"_s, u"TxtFont"_s, u"buttasi"_s,
                                       u"ButGeriTaşı"_s, u"ImgAdres"_s}},
                      CaptionedWindow{"frmwizardLetter", opener<frmwizardLetter>(),
                                      {u"SeçiliSayısı"_s, u"WizardNo"_s, u"ButFont"_s, u"TxtGrid"_s, u"buttasi"_s,
                                       u"ButGeriTaşı"_s}},
                      CaptionedWindow{"frmwizardmail", opener<frmwizardmail>(),
                                      {u"SeçiliSayısı"_s, u"WizardNo"_s, u"buttasi"_s, u"ButGeriTaşı"_s,
                                       u"butdosyaekle"_s}}),
    windowtest::captionedWindowName);

} // namespace
