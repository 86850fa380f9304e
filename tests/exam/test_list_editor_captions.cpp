// The value-list editors caption every control that shows a text through the caption table,
// but the heading, the add and remove buttons and the hidden state labels, which they set
// themselves.

#include "recordkit/frmlist.h"
#include "recordkit/frmlistef.h"
#include "support/services/ServicesFixture.h"
#include "support/windows/CaptionCoverage.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using windowtest::CaptionedWindow;

namespace {

class ListEditorCaptions : public ::testing::TestWithParam<CaptionedWindow> {
protected:
    void SetUp() override { servicestest::openDatabases(); }
};

TEST_P(ListEditorCaptions, EveryShownTextIsCaptioned)
{
    windowtest::expectCaptioned(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Windows, ListEditorCaptions,
    ::testing::Values(CaptionedWindow{"frmlist", windowtest::opener<frmlist>(),
                                      {u"Label1"_s, u"butartı"_s, u"Buteksi"_s, u"Listno"_s, u"Kaynak"_s}},
                      CaptionedWindow{"frmlistef", windowtest::opener<frmlistef>(),
                                      {u"Label1"_s, u"butartı"_s, u"Buteksi"_s, u"Listno"_s}}),
    windowtest::captionedWindowName);

} // namespace
