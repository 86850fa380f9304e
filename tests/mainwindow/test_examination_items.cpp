// The examination window opened from the main window: the examination button (through
// `muayenetus`) opens the item of the current speciality, each item in its own speciality's
// layout, with the caption of the main window at that moment; a changed card is saved first;
// a card without a name or birth date opens nothing.

#include "CardTestSupport.h"
#include "support/services/ServicesFixture.h"
#include "MainWindowTestSupport.h"
#include "core/ProgramVariables.h"
#include "exam/FrmExam.h"
#include "platform/controls/Label.h"
#include "platform/ui/DialogAnswers.h"

#include <QAction>
#include <QFrame>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTabBar>
#include <gtest/gtest.h>

using namespace mainwindowtest;

namespace {

// The tests start the main window, fill in the name and birth boxes, set the global `bransturu`
// and then ask for an examination through `muayenetus` or a menu item. The answer to the modal
// window has to be registered before that call, because the call does not come back until the
// window is closed. The checks on the window therefore run inside the callback, which closes it
// and hands control back to the test. Layout differences by speciality number are kept in a table
// of cases that one parameterized test runs through.
struct DispatchCase {
    const char* name;
    int type;
    bool opens;
    bool tabStrip;
    const char* frame;
    bool operations; // the operation item of the examination window left visible
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case by its name in a
// failure, instead of the raw bytes of the struct.
void PrintTo(const DispatchCase& c, std::ostream* os)
{
    *os << c.name;
}

class ExaminationDispatch : public ::testing::TestWithParam<DispatchCase> {
protected:
    // Runs before the test body starts the main window, so the English setting is already stored
    // when the caption is built.
    void SetUp() override { saveMain(QStringLiteral("Language"), QStringLiteral("en")); }
};

TEST_P(ExaminationDispatch, OpensTheLayoutOfTheSpecialitysItem)
{
    const DispatchCase& c = GetParam();
    FrmMain& main = startMainWindow();
    main.Txtİsim->setText(QStringLiteral("Filiz Oral"));
    main.TxtDTarihi->setText(QStringLiteral("1975"));
    bransturu = c.type;
    main.setCaption(QStringLiteral("Section"));
    bool shown = false;
    // A case that opens nothing registers no answer, so `shown` can only stay false for it.
    if (c.opens)
        ui::testing::answerModal<FrmExam>([&](FrmExam& exam) {
            shown = true;
            EXPECT_EQ(exam.windowTitle(), QStringLiteral("Phycical Exam (Section)"));
            EXPECT_EQ(exam.lblisim->text(), QStringLiteral("Filiz Oral"));
            // `isHidden()` reads the widget's own state, so the result does not depend on whether
            // its parents are on the screen.
            EXPECT_EQ(!exam.TabStrip1->isHidden(), c.tabStrip);
            // At most one of the four frames may show. For "Ent" the right side is true for `FKBB`
            // alone; with a null `frame` it is false for all four, and the null test also keeps
            // `QLatin1String` from being compared for such a case.
            for (QFrame* frame : {exam.FKBB, exam.FGoz, exam.FKado, exam.FKalp})
                EXPECT_EQ(!frame->isHidden(), c.frame && frame->objectName() == QLatin1String(c.frame))
                    << frame->objectName().toStdString();
            EXPECT_EQ(exam.menuItem(QStringLiteral("mnuameliyat"))->isVisible(), c.operations);
            exam.close();
        });
    main.muayenetus();
    // Checks both directions: a window that should have opened but did not leaves `shown` false
    // against `opens` true.
    EXPECT_EQ(shown, c.opens);
    EXPECT_FALSE(ui::Windows::isLoaded<FrmExam>());
}

// Type 11 expects the same layout as type 1, while 12 differs from them by the visible operation
// item. Types 8 and 99 cover a known number without a window and an unknown one. The case name
// becomes part of the test name, so it must be unique and consist of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Types, ExaminationDispatch,
    ::testing::Values(DispatchCase{"InternalMedicine", 1, true, false, nullptr, false},
                      DispatchCase{"NeurologyAsInternalMedicine", 11, true, false, nullptr, false},
                      DispatchCase{"UrologyAsSurgery", 12, true, false, nullptr, true},
                      DispatchCase{"Ent", 6, true, true, "FKBB", true},
                      DispatchCase{"Cardiology", 10, true, true, "FKalp", false},
                      DispatchCase{"GeneralMedicine", 20, true, false, nullptr, false},
                      DispatchCase{"PolyclinicHasNoWindow", 8, false, false, nullptr, false},
                      DispatchCase{"UnknownType", 99, false, false, nullptr, false}),
    [](const ::testing::TestParamInfo<DispatchCase>& info) { return std::string(info.param.name); });

// The pathology speciality's examination is its report window.
TEST(ExaminationItems, ThePathologySpecialityOpensThePathologyReport)
{
    saveMain(QStringLiteral("Language"), QStringLiteral("en"));
    FrmMain& main = startMainWindow();
    main.Txtİsim->setText(QStringLiteral("Filiz Oral"));
    main.TxtDTarihi->setText(QStringLiteral("1975"));
    bransturu = 9;
    QString shown;
    // The callback takes any `QWidget`, and the virtual `metaObject()` gives the class actually
    // opened, so the test needs no header of that window.
    ui::testing::answerModal([&shown](QWidget& window) {
        shown = QString::fromLatin1(window.metaObject()->className());
        window.close();
    });
    main.muayenetus();
    EXPECT_EQ(shown, QStringLiteral("frmpathology"));
    EXPECT_FALSE(ui::Windows::isLoaded<FrmExam>());
}

TEST(ExaminationItems, EachItemOpensItsOwnLayoutWhateverTheCurrentSpeciality)
{
    saveMain(QStringLiteral("Language"), QStringLiteral("en"));
    FrmMain& main = startMainWindow();
    main.Txtİsim->setText(QStringLiteral("Filiz Oral"));
    main.TxtDTarihi->setText(QStringLiteral("12.05.1975"));
    // Type 20 shows none of the four frames in the table above, so a visible `FGoz` can only come
    // from the menu item chosen.
    bransturu = 20;
    ui::testing::answerModal<FrmExam>([](FrmExam& exam) {
        EXPECT_FALSE(exam.FGoz->isHidden());
        EXPECT_TRUE(exam.menuItem(QStringLiteral("mnugözlükreçetesi"))->isVisible());
        exam.close();
    });
    main.menuItem(QStringLiteral("MnuMuayene5"))->trigger();
}

TEST(ExaminationItems, AChangedCardIsSavedFirstAndAnIncompleteCardOpensNothing)
{
    saveMain(QStringLiteral("Language"), QStringLiteral("en"));
    FrmMain& main = startMainWindow();
    bransturu = 20;
    servicestest::addPerson(QStringLiteral("Filiz Oral"), {{"Year of Birth", dao::Value(QStringLiteral("1975"))}});
    loadPerson(main, QStringLiteral("Filiz Oral"));

    // A changed card is saved before the window opens.
    main.TxtAdres1->setText(QStringLiteral("Kordon 1"));
    // Stops the test if the edit did not turn Save on; otherwise the later check that Save is off
    // would prove nothing about saving.
    ASSERT_TRUE(main.menuItem(QStringLiteral("mnukaydet"))->isEnabled());
    ui::testing::answerModal<FrmExam>([](FrmExam& exam) { exam.close(); });
    main.muayenetus();
    // Reads the stored row and not the box, which holds the typed address whether or not it was
    // saved.
    EXPECT_EQ(storedField(QStringLiteral("Filiz Oral"), "Address1"), QStringLiteral("Kordon 1"));
    EXPECT_FALSE(main.menuItem(QStringLiteral("mnukaydet"))->isEnabled());

    // No birth entry, or no name: nothing opens (an unanswered window would fail the test).
    main.TxtDTarihi->clear();
    main.muayenetus();
    main.Txtİsim->clear();
    main.muayenetus();
}

} // namespace
