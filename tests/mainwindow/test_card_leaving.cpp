// The card typed and not saved, given up by File > Exit or by New: its save question decides as
// the user answers it. Any answer but No saves, Esc (and the close box) among them; No gives the
// typed card up.

#include "CardTestSupport.h"
#include "MainWindowTestSupport.h"
#include "core/DatabaseHandles.h"
#include "lang/dilmetni.h"
#include "platform/clock/Clock.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/Windows.h"
#include "support/services/LanguageChoice.h"

#include <QAction>
#include <QLineEdit>
#include <QPointer>
#include <gtest/gtest.h>
#include <string>

using namespace mainwindowtest;

namespace cardleaving {

// One test body runs once for each pairing of a way out with an answer to the save question. It
// fills a new card, installs a handler that notes the question and returns the case's answer,
// triggers the menu item, and then looks in the store for the person's row. The handler has to be
// installed before the menu item is triggered, because the question comes up during that call.
enum class CardLeaving { Exit, New };

struct CardLeavingCase {
    const char* name;
    CardLeaving leaving;
    int answer;
    // Whether a row is expected under the typed name afterwards: NewNo expects "<no row>", NewEsc
    // expects the name itself.
    bool saved;
};

class CardLeavingTheEntry : public ::testing::TestWithParam<CardLeavingCase> {};

} // namespace cardleaving

using namespace cardleaving;

TEST_P(CardLeavingTheEntry, SavesOnEveryAnswerButNo)
{
    const CardLeavingCase& given = GetParam();
    basic::setClockForTest(QDateTime(QDate(2026, 12, 17), QTime(10, 0)));
    servicestest::useLanguage(QStringLiteral("en"));
    // Leaving may destroy the window. QPointer then turns null, so the check at the end does not
    // unload a dead object.
    QPointer<FrmMain> main = &startMainWindow();
    main->menuItem(QStringLiteral("MnuYeni"))->trigger();
    main->Txtİsim->setText(QStringLiteral("Leyla Yazdı"));
    main->TxtDTarihi->setText(QStringLiteral("12.05.1980"));
    ASSERT_TRUE(main->menuItem(QStringLiteral("mnukaydet"))->isEnabled());

    // Collects each question's text. Comparing the whole list later fails both when no question
    // came and when a second one did.
    QStringList asked;
    ui::testing::answerMessageBox([&asked, &given](const ui::MessageBoxRequest& box) {
        asked << box.text;
        EXPECT_EQ(box.buttons(), ui::vbYesNo);
        EXPECT_EQ(box.escape, ui::vbYes) << "Esc counts as any answer but No";
        return given.answer;
    });
    main->menuItem(QString::fromLatin1(given.leaving == CardLeaving::Exit ? "Mnucik" : "MnuYeni"))->trigger();
    EXPECT_EQ(asked, QStringList{dilmetni(QStringLiteral("msgkayityapilsinmi"))});
    EXPECT_EQ(storedField(QStringLiteral("Leyla Yazdı"), "Name"),
              given.saved ? QStringLiteral("Leyla Yazdı") : QStringLiteral("<no row>"));
    if (main)
        ui::unload(main.data());
}

INSTANTIATE_TEST_SUITE_P(
    EveryAnswer, CardLeavingTheEntry,
    ::testing::Values(CardLeavingCase{"ExitYes", CardLeaving::Exit, ui::vbYes, true},
                      CardLeavingCase{"ExitNo", CardLeaving::Exit, ui::vbNo, false},
                      CardLeavingCase{"ExitEsc", CardLeaving::Exit, ui::testing::escapeKey, true},
                      CardLeavingCase{"NewYes", CardLeaving::New, ui::vbYes, true},
                      CardLeavingCase{"NewNo", CardLeaving::New, ui::vbNo, false},
                      CardLeavingCase{"NewEsc", CardLeaving::New, ui::testing::escapeKey, true}),
    [](const ::testing::TestParamInfo<CardLeavingCase>& info) { return std::string(info.param.name); });
