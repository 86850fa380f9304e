// The commands the vaccination and growth record windows share: the Edit menu follows the
// selection of the focused box and the clipboard as it opens, and the printouts name the
// person without the card's trailing stars.

#include "PaediatricsFixture.h"
#include "paediatrics/VaccinationSchedule.h"
#include "paediatrics/frmpersantil.h"
#include "paediatrics/frmvaccin.h"
#include "platform/clock/Clock.h"
#include "platform/controls/Label.h"
#include "platform/ui/Windows.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace paediatricstest;

namespace {

// The two stars stand for the card's trailing marks; the printed name must lose them and keep the
// blank inside it.
const QString enteredChild = u"Ela Su**"_s;

// Holds what differs between the two windows, so that each test is written once. The box and
// printedName functions cast without a check and must only be given the window that the same
// entry's open returned.
struct EntryWindow {
    const char* name;
    std::function<QDialog&()> open;
    std::function<QLineEdit*(QDialog&)> box;
    std::function<QString(QDialog&)> printedName;
};

// GoogleTest prints the parameter when a test fails; the name tells more than the raw bytes of the
// function objects.
void PrintTo(const EntryWindow& window, std::ostream* out)
{
    *out << window.name;
}

// The clock is set before the card is loaded, so the windows see a child of 17 months whatever the
// real date.
void openCard()
{
    basic::setClockForTest(QDateTime(QDate(2021, 6, 15), QTime(10, 0)));
    loadMain(enteredChild, u"01.01.2020"_s);
}

const EntryWindow entryWindows[] = {
    {"frmvaccin",
     []() -> QDialog& {
         // The card comes first because loading it copies fresh data files; a schedule stored
         // earlier could be lost under them.
         openCard();
         vaccination::storeSchedule(vaccination::defaultSchedule());
         return ui::Windows::get<frmvaccin>();
     },
     [](QDialog& window) { return static_cast<frmvaccin&>(window).txtaşı; },
     [](QDialog& window) { return static_cast<frmvaccin&>(window).sisim(); }},
    {"frmpersantil",
     []() -> QDialog& {
         openCard();
         return ui::Windows::get<frmpersantil>();
     },
     [](QDialog& window) { return static_cast<frmpersantil&>(window).txtkilo; },
     [](QDialog& window) { return static_cast<frmpersantil&>(window).sisim(); }},
};

class EntryCommands : public testing::TestWithParam<EntryWindow> {};

TEST_P(EntryCommands, TheEditMenuFollowsTheSelectionAndTheClipboardAsItOpens)
{
    QDialog& window = GetParam().open();
    ui::show(&window);
    QLineEdit* box = GetParam().box(window);
    box->setText(u"3500"_s);
    box->setFocus();
    QApplication::processEvents();
    QAction* edit = window.findChild<QAction*>(u"mnudüzen"_s);
    ASSERT_NE(edit, nullptr);
    // The items are brought up to date when the menu announces that it is about to show. Emitting
    // that signal runs the same code without a menu popping up and waiting for input, and it must
    // happen anew before each reading.
    const auto opened = [&](const char* item) {
        emit edit->menu()->aboutToShow();
        return window.findChild<QAction*>(QString::fromUtf8(item))->isEnabled();
    };
    struct Case {
        bool selected;
        const char* clipboard;
        bool cut, copy, paste;
    };
    // All four combinations of selection and clipboard: cut and copy depend on the selection
    // alone, paste on the clipboard alone.
    for (const Case c : {Case{true, "12", true, true, true}, Case{false, "", false, false, false},
                         Case{true, "", true, true, false}, Case{false, "7", false, false, true}}) {
        if (c.selected)
            box->selectAll();
        else
            box->deselect();
        QApplication::clipboard()->setText(QString::fromUtf8(c.clipboard));
        EXPECT_EQ(opened("mnukes"), c.cut) << c.selected << " '" << c.clipboard << "'";
        EXPECT_EQ(opened("mnukopyala"), c.copy) << c.selected << " '" << c.clipboard << "'";
        EXPECT_EQ(opened("mnuyapıştır"), c.paste) << c.selected << " '" << c.clipboard << "'";
    }
    // The text typed for the menu is taken out again, so closing has nothing to ask about.
    box->clear();
    ui::unload(&window);
}

TEST_P(EntryCommands, PrintoutsNameThePersonWithoutTheCardsStars)
{
    // The window is only opened, never shown, since the name is taken from the card and needs
    // nothing on the screen.
    QDialog& window = GetParam().open();
    EXPECT_EQ(GetParam().printedName(window), u"Ela Su"_s);
    ui::unload(&window);
}

INSTANTIATE_TEST_SUITE_P(PaediatricWindows, EntryCommands, testing::ValuesIn(entryWindows),
                         [](const testing::TestParamInfo<EntryWindow>& info) { return std::string(info.param.name); });

} // namespace
