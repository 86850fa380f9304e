// The dialogs of the window kit name every control they show a text on in the caption table,
// but the controls whose texts they set themselves.

#include "support/services/ServicesFixture.h"
#include "support/windows/CaptionCoverage.h"
#include "windowkit/FrmSave.h"
#include "windowkit/Frmaprec.h"
#include "windowkit/Frmbirthday.h"
#include "windowkit/Frmkey.h"
#include "windowkit/SystemInfoWindow.h"
#include "windowkit/frmpass.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using windowtest::CaptionedWindow;
using windowtest::opener;

class CaptionedControls : public ::testing::TestWithParam<CaptionedWindow> {
protected:
    void SetUp() override { servicestest::openDatabases(); }
};

TEST_P(CaptionedControls, EveryControlWithATextIsNamedInTheCaptionTable)
{
    windowtest::expectCaptioned(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Dialogs, CaptionedControls,
                         ::testing::Values(
                             // two pictures, the fixed ">>>>>", the prompt the dialog chooses and the
                             // hidden setting key
                             CaptionedWindow{
                                 "frmpass",
                                 opener<frmpass>(),
                                 {u"Picture2"_s, u"Picture1"_s, u"Label2"_s, u"LŞifbilgi"_s, u"lblpass"_s}},
                             CaptionedWindow{"Frmkey", opener<Frmkey>(), {}},
                             // the files saved and the folder chosen
                             CaptionedWindow{"FrmSave", opener<FrmSave>(), {u"LDosyalar"_s, u"LDizin"_s}},
                             CaptionedWindow{"Frmbirthday", opener<Frmbirthday>(), {}},
                             CaptionedWindow{"SystemInfoWindow", opener<SystemInfoWindow>(), {}},
                             CaptionedWindow{"Frmaprec", opener<Frmaprec>(), {}}),
                         windowtest::captionedWindowName);

} // namespace
