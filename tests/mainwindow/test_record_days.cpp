// Every record window built on the record-window kit, through its date box: a new record dated
// on a day that already has a record of the person. Where the window's rules say so, leaving
// the date box shows that day's record; the radiology report and the lens sale keep several a
// day side by side, so there the new record stays new and a save stores it beside the first,
// which keeps what it held. Every kind that keeps several records a day stores a second one of
// the day beside the first; the examination, one a day, refuses it.

#include "MainWindowTestSupport.h"
#include "cardiology/frmangio.h"
#include "cardiology/frmecho.h"
#include "core/DatabaseHandles.h"
#include "efor/frmefor.h"
#include "exam/FrmExam.h"
#include "lenses/frmlens.h"
#include "operations/frmoperation.h"
#include "pathology/frmpathology.h"
#include "platform/clock/Clock.h"
#include "platform/controls/Label.h"
#include "platform/dao/Recordset.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"
#include "pregnancy/FrmGravid.h"
#include "radiology/FrmRad.h"
#include "support/services/ServicesFixture.h"
#include "support/windows/ControlActions.h"
#include "support/TestToday.h"

#include <QDateEdit>
#include <QLineEdit>
#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using testclock::today;
const QDate recordDay = today.addDays(-10);
const QString person = u"Deniz Ak"_s;

// How one record kind takes part: its window opened for the card's person, a finding written
// into the record shown, the field the finding is stored in, and the kind's rules of the day.
struct DayCase {
    const char* name;
    std::function<RecordWindow&()> open;
    std::function<void(RecordWindow&, const QString&)> write;
    QString findingControl;    // the bound control the finding is written into
    QString findingField = {}; // the field it is stored in, where not that of the control's first binding
    bool severalADay = true;   // two records of one day may stand side by side
    bool leaveShowsDaysRecord = true; // leaving the date box on a day with a record shows it
};

void PrintTo(const DayCase& c, std::ostream* os)
{
    *os << c.name;
}

template <class Window> Window& openFor()
{
    Window& window = ui::Windows::get<Window>();
    window.lblisim->setText(person);
    return window;
}

// Every window built on the kit but the control visit window, which is opened for one visit
// from its pregnancy's grid and follows its own date rule on that pregnancy's visits (its own
// tests hold it).
const DayCase cases[] = {
    {"FrmExam",
     []() -> RecordWindow& { return openFor<FrmExam>(); },
     [](RecordWindow& w, const QString& t) { windowtest::typeInto(static_cast<FrmExam&>(w).txtşikayet, t); },
     u"txtşikayet"_s,
     {},
     false,
     true},
    {"frmangio", []() -> RecordWindow& { return openFor<frmangio>(); },
     [](RecordWindow& w, const QString& t) { windowtest::typeInto(static_cast<frmangio&>(w).txtkarar, t); },
     u"txtkarar"_s},
    {"frmecho", []() -> RecordWindow& { return openFor<frmecho>(); },
     [](RecordWindow& w, const QString& t) { windowtest::typeInto(static_cast<frmecho&>(w).txtyorum, t); },
     u"txtyorum"_s},
    {"frmefor", []() -> RecordWindow& { return openFor<frmefor>(); },
     [](RecordWindow& w, const QString& t) { windowtest::typeInto(static_cast<frmefor&>(w).txtkulilaç, t); },
     u"txtkulilaç"_s},
    {"frmoperation", []() -> RecordWindow& { return openFor<frmoperation>(); },
     [](RecordWindow& w, const QString& t) {
         windowtest::typeInto(static_cast<frmoperation&>(w).txtöntanı, t);
     },
     u"txtöntanı"_s},
    {"frmpathology", []() -> RecordWindow& { return openFor<frmpathology>(); },
     [](RecordWindow& w, const QString& t) {
         windowtest::typeInto(static_cast<frmpathology&>(w).txtmikroskopi, t);
     },
     u"txtmikroskopi"_s},
    {"FrmRad", []() -> RecordWindow& { return openFor<FrmRad>(); },
     [](RecordWindow& w, const QString& t) { static_cast<FrmRad&>(w).rtfText->SetText(t); }, u"rtfText"_s,
     u"Physical Exam4"_s, true, false},
    // A pregnancy begun 40 days before the record's day, with its outcome (New begins another
    // pregnancy only after one).
    {"FrmGravid", []() -> RecordWindow& { return openFor<FrmGravid>(); },
     [](RecordWindow& w, const QString& t) {
         auto& pregnancy = static_cast<FrmGravid&>(w);
         pregnancy.txtSAT->setDate(recordDay.addDays(-40));
         windowtest::typeInto(pregnancy.TxtAlkol, t);
         pregnancy.ComGebeliksonu->setCurrentIndex(1);
         pregnancy.txtOptarih->setDate(recordDay.addDays(5));
     },
     u"TxtAlkol"_s},
    {"frmlens",
     []() -> RecordWindow& { return openFor<frmlens>(); },
     [](RecordWindow& w, const QString& t) {
         auto& lens = static_cast<frmlens&>(w);
         windowtest::typeInto(lens.txtadet, u"1"_s);
         windowtest::typeInto(lens.txtfirma, t);
     },
     u"txtfirma"_s,
     {},
     true,
     false},
};

class RecordDays : public ::testing::TestWithParam<DayCase> {
protected:
    void SetUp() override
    {
        basic::setClockForTest(QDateTime(today, QTime(10, 30)));
        FrmMain& main = mainwindowtest::startMainWindow();
        servicestest::addPerson(person);
        main.Txtİsim->setText(person);
        main.TxtDTarihi->setText(u"1960"_s);
    }

    // The stored finding of a record; "<none>" when the record is not stored.
    QString stored(RecordWindow& window, qint64 count) const
    {
        dao::Recordset row = dbCorvane.OpenRecordset(
            u"SELECT \"%1\" FROM \"%2\" WHERE \"Count\" = ?"_s.arg(field(window), window.recordKind().table),
            {dao::Value(count)});
        return row.AtEOF() ? u"<none>"_s : row.Fields(0).toString().trimmed();
    }

    QString field(RecordWindow& window) const
    {
        const DayCase& c = GetParam();
        if (!c.findingField.isEmpty())
            return c.findingField;
        const recordkit::FieldBinding* bound = window.binding(c.findingControl);
        return bound ? bound->field : QString();
    }
};

TEST_P(RecordDays, ANewRecordDatedOnADayWithARecordThroughTheDateBox)
{
    const DayCase& c = GetParam();
    RecordWindow& window = c.open();
    auto* date = window.findChild<QDateEdit*>(u"txttarih"_s);
    ASSERT_NE(date, nullptr);
    const QDate day = recordDay;

    c.write(window, u"Birinci"_s);
    date->setDate(day);
    ASSERT_TRUE(window.saveCommand());
    const qint64 first = window.recordNumber();
    ASSERT_EQ(stored(window, first), u"Birinci"_s);

    // A new record, dated on that day in the date box, which the user then leaves.
    window.newCommand();
    ASSERT_EQ(window.recordNumber(), 0);
    windowtest::enter(date);
    date->setDate(day);
    windowtest::leave(date);

    if (c.leaveShowsDaysRecord) {
        EXPECT_EQ(window.recordNumber(), first) << "the day's record is shown";
        // A second record of the day, dated without leaving the box.
        window.newCommand();
        c.write(window, u"İkinci"_s);
        date->setDate(day);
    } else {
        EXPECT_EQ(window.recordNumber(), 0) << "the new record stays new";
        c.write(window, u"İkinci"_s);
    }

    if (c.severalADay) {
        ASSERT_TRUE(window.saveCommand());
        const qint64 second = window.recordNumber();
        EXPECT_NE(second, first);
        EXPECT_EQ(stored(window, first), u"Birinci"_s) << "the first record keeps what it held";
        EXPECT_EQ(stored(window, second), u"İkinci"_s);
        EXPECT_EQ(window.visits().entriesOn(day).size(), 2u);
    } else {
        ui::testing::answerMessageBox(ui::vbOK);
        EXPECT_FALSE(window.saveCommand()) << "one record a day";
        ui::testing::answerMessageBox(ui::vbNo); // closing gives the refused record up
        EXPECT_EQ(stored(window, first), u"Birinci"_s);
        EXPECT_EQ(window.visits().entriesOn(day).size(), 1u);
    }
    ui::unload(&window);
    if (ui::Windows::isLoaded<FrmGravid>())
        ui::unload(&ui::Windows::get<FrmGravid>());
}

INSTANTIATE_TEST_SUITE_P(EveryRecordKind, RecordDays, ::testing::ValuesIn(cases),
                         [](const ::testing::TestParamInfo<DayCase>& info) { return info.param.name; });

} // namespace
