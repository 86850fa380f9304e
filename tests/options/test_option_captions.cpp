// The options window captions every control that shows a text through the caption table, but
// those whose texts it sets itself.

#include "OptionsFixture.h"
#include "support/windows/CaptionCoverage.h"

using namespace Qt::StringLiterals;
using windowtest::CaptionedWindow;

namespace {

class OptionCaptions : public ::testing::TestWithParam<CaptionedWindow> {
protected:
    void SetUp() override { servicestest::openDatabases(); }
};

TEST_P(OptionCaptions, EveryShownTextIsCaptioned)
{
    windowtest::expectCaptioned(GetParam());
}

// The accounts password box (captioned by the load), the icon frame's fixed "Icon", the icon's
// delete button (the lists page's delete caption) and "...", the picture boxes, the hidden
// language code, the settings page's frames, which have no caption, and the pages' hidden save
// commands.
INSTANTIATE_TEST_SUITE_P(Windows, OptionCaptions,
                         ::testing::Values(CaptionedWindow{"FrmOption", windowtest::opener<FrmOption>(),
                                                           {u"hesaplardasifre"_s, u"Fraikon"_s, u"butsil1"_s,
                                                            u"Butresaç"_s, u"PicRenk"_s, u"Picicon"_s,
                                                            u"LblDil"_s, u"FraAppointments"_s,
                                                            u"FraPasswords"_s, u"FraAppointmentLists"_s,
                                                            u"FraBirthdays"_s, u"frsigara"_s, u"FraLanguage"_s,
                                                            u"FraBackup"_s, u"AyarKaydet"_s, u"ListKaydet"_s,
                                                            u"BaşlıkKaydet"_s}}),
                         windowtest::captionedWindowName);

} // namespace
