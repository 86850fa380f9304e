// The smoking-clinic button of the main toolbar shows whether the current person has a
// smoker's card.

#include "MainWindowTestSupport.h"
#include "core/DatabaseHandles.h"
#include "core/ProgramVariables.h"
#include "data/DatabaseOpening.h"
#include "mainwindow/FrmMain.h"
#include "platform/ui/Windows.h"
#include "services/sigaradugmesiayarla.h"
#include "support/services/LanguageChoice.h"

#include <gtest/gtest.h>

namespace {

void addSmoker(const QString& name)
{
    // A failed open ends only this helper, not the calling test, which goes on without the card.
    ASSERT_TRUE(sigaraveritabaniniac());
    rsSmoke.AddNew();
    rsSmoke.SetField(QStringLiteral("name"), dao::Value(name));
    rsSmoke.Update();
    // Closed after each card, so the test's last check speaks for sigaradugmesiayarla() and not
    // for this helper.
    closeSmokeDatabase();
}

struct SmokerCase {
    // Becomes the end of the test's name, so only letters, digits and underscores fit.
    const char* label;
    const char* current;
    const char* picture;
};

class SmokingButton : public ::testing::TestWithParam<SmokerCase> {};

TEST_P(SmokingButton, ShowsWhetherTheCurrentPersonHasASmokersCard)
{
    servicestest::useLanguage(QStringLiteral("en"));
    FrmMain& main = ui::Windows::get<FrmMain>();
    addSmoker(QStringLiteral("Ayşe Tan"));
    // A second row of the same name: the "card" case must still show "smokv" with duplicates
    // present.
    addSmoker(QStringLiteral("Ayşe Tan"));
    // Stored with its suffix, so a lookup by prefix would wrongly give "Ali Er" the picture
    // "smokv".
    addSmoker(QStringLiteral("Ali Er(2)"));

    // sigaradugmesiayarla() takes no argument, so the person has to be set here first.
    hastaadi = QString::fromUtf8(GetParam().current);
    sigaradugmesiayarla();

    EXPECT_EQ(main.tbToolBar->ButtonImage(QStringLiteral("smok")), QString::fromLatin1(GetParam().picture));
    EXPECT_FALSE(dbSmoke.isOpen()) << "the smoking-clinic database is closed again";
}

INSTANTIATE_TEST_SUITE_P(
    Cards, SmokingButton,
    ::testing::Values(SmokerCase{"card", "Ayşe Tan", "smokv"}, SmokerCase{"no_card", "Veli Su", "smok"},
                      // Known only under an earlier attempt's name: no card of this name.
                      SmokerCase{"earlier_attempt_only", "Ali Er", "smok"}),
    [](const ::testing::TestParamInfo<SmokerCase>& info) { return std::string(info.param.label); });

} // namespace
