// The appointment book as a user meets it: the chosen day's list sorted by time with the came
// rows coloured, the proposal, loading by a click or a typed name, saving, marking, deleting,
// and a save refused when another workstation took the time meanwhile.

#include "appointments/frmappoint.h"
#include "core/ProgramVariables.h"
#include "platform/controls/Grid.h"
#include "platform/controls/Toolbar.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"
#include "services/WorkstationSlots.h"
#include "support/services/ServicesFixture.h"
#include "support/windows/CaptionCoverage.h"

#include <QAction>
#include <QCalendarWidget>
#include <QLabel>
#include <QLineEdit>
#include <QTimeEdit>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace servicestest;

namespace {

const QDate day(2026, 5, 20);

class AppointmentWindow : public testing::Test {
protected:
    void SetUp() override
    {
        openDatabases();
        istasyonsayisi = u"3"_s;
    }
    void TearDown() override { ui::unload(&ui::Windows::get<frmappoint>()); }

    static frmappoint& openOn(QDate shown)
    {
        frmappoint& book = ui::Windows::get<frmappoint>();
        book.chooseDay(shown);
        return book;
    }

    static QStringList rows(const frmappoint& book)
    {
        QStringList shown;
        for (int row = 1; row < book.msgrid1->Rows(); ++row)
            shown << book.msgrid1->TextMatrix(row, 0) + u' ' + book.msgrid1->TextMatrix(row, 1) + u' ' +
                         book.msgrid1->TextMatrix(row, 2);
        return shown;
    }

    static bool enabled(const frmappoint& book, const char* button)
    {
        return book.tbToolBar->ButtonEnabled(QString::fromLatin1(button));
    }
};

} // namespace

TEST_F(AppointmentWindow, TheDayIsListedByTimeAndTheNextTimeProposed)
{
    addAppointment(u"Veli"_s, day, u"09:30:00"_s, u"kontrol"_s, dao::Value(1));
    addAppointment(u"Ali"_s, day, u"09:00:00"_s, QString(), dao::Value(0));
    addAppointment(u"Ayşe"_s, day.addDays(1), u"08:00:00"_s, QString(), dao::Value(0));

    frmappoint& book = openOn(day);
    EXPECT_EQ(rows(book), QStringList({u"09:00:00 Ali "_s, u"09:30:00 Veli kontrol"_s}));
    EXPECT_EQ(book.txtsaat->time(), QTime(10, 0));
    book.msgrid1->setRow(2);
    book.msgrid1->setCol(3);
    EXPECT_EQ(book.msgrid1->CellForeColor(), std::int32_t(0x8000000C)) << "a came row";
    for (const char* button : {"Save", "Delete", "Open"})
        EXPECT_FALSE(enabled(book, button)) << button;
    EXPECT_TRUE(enabled(book, "New")) << "the new day's proposal differs from the cleared entry's";
    book.alanlaribosalt();
    EXPECT_FALSE(enabled(book, "New"));

    // A typed name that is listed loads it, came mark included; one more letter makes it new.
    book.txtisim->setText(u"Veli"_s);
    EXPECT_EQ(book.txtsaat->time(), QTime(9, 30));
    EXPECT_EQ(book.txtaçıklama->text(), u"kontrol"_s);
    EXPECT_TRUE(book.came);
    EXPECT_TRUE(enabled(book, "Delete"));
    EXPECT_FALSE(enabled(book, "Save"));
    book.txtisim->setText(u"Velix"_s);
    EXPECT_FALSE(book.loadedAppointment().has_value());
    EXPECT_FALSE(enabled(book, "Delete"));
    EXPECT_TRUE(enabled(book, "Save"));
    EXPECT_EQ(book.txtaçıklama->text(), u"kontrol"_s);
    book.txtisim->setText(u"veli"_s);
    EXPECT_FALSE(book.loadedAppointment().has_value()) << "other capitals do not match";

    // Another day without appointments proposes the first time.
    book.chooseDay(day.addDays(2));
    EXPECT_TRUE(rows(book).isEmpty());
    EXPECT_EQ(book.txtsaat->time(), QTime(12, 0));
}

TEST_F(AppointmentWindow, TwoAppointmentsOfOnePersonOnADayAreEachChangedAndDeleted)
{
    addAppointment(u"Ali"_s, day, u"09:00:00"_s, u"first"_s, dao::Value(0));
    addAppointment(u"Ali"_s, day, u"14:00:00"_s, u"second"_s, dao::Value(0));
    frmappoint& book = openOn(day);

    book.loadRow(2);
    EXPECT_EQ(book.txtaçıklama->text(), u"second"_s);
    book.txtaçıklama->setText(u"second, moved"_s);
    book.txtsaat->setTime(QTime(15, 0));
    ASSERT_TRUE(enabled(book, "Save"));
    book.Kaydet();
    EXPECT_EQ(rows(book), QStringList({u"09:00:00 Ali first"_s, u"15:00:00 Ali second, moved"_s}));
    EXPECT_TRUE(book.txtisim->text().isEmpty()) << "the entry is cleared";
    EXPECT_EQ(book.txtsaat->time(), QTime(15, 30));

    // Marked as came from the list's pop-up menu: saved at once, the row coloured.
    book.loadRow(1);
    book.mnuacildioi->trigger();
    book.msgrid1->setRow(1);
    book.msgrid1->setCol(0);
    EXPECT_EQ(book.msgrid1->CellForeColor(), std::int32_t(0x8000000C));

    book.loadRow(2);
    book.Sil();
    EXPECT_EQ(rows(book), QStringList({u"09:00:00 Ali first"_s}));
}

TEST_F(AppointmentWindow, ASaveIsRefusedWhenAnotherWorkstationTookTheTime)
{
    ASSERT_EQ(takeSlot(), 1);
    frmappoint& book = openOn(day);
    ASSERT_EQ(book.txtsaat->time(), QTime(12, 0));
    // Another workstation books noon while this book shows the empty day.
    addAppointment(u"Veli"_s, day, u"12:00:00"_s, QString(), dao::Value(0));

    book.txtisim->setText(u"Ali"_s);
    QString told;
    ui::testing::answerMessageBox([&told](const ui::MessageBoxRequest& request) {
        told = request.text;
        return int(ui::vbOK);
    });
    book.Kaydet();
    EXPECT_FALSE(told.isEmpty());
    EXPECT_EQ(rows(book), QStringList({u"12:00:00 Veli "_s})) << "the list shows what is stored";
    EXPECT_EQ(book.txtisim->text(), u"Ali"_s) << "the entry is kept for another time";
    EXPECT_EQ(readSlot(2).yenile, 0) << "nothing saved, no other workstation told";

    book.txtsaat->setTime(QTime(12, 30));
    book.Kaydet();
    EXPECT_EQ(rows(book), QStringList({u"12:00:00 Veli "_s, u"12:30:00 Ali "_s}));
    EXPECT_EQ(readSlot(2).yenile, 1);
    EXPECT_EQ(readSlot(1).yenile, 0);
    freeSlot();
}

TEST_F(AppointmentWindow, TheDayListIsWhatThePrintoutPrints)
{
    addAppointment(u"Ali"_s, day, u"09:00:00"_s, u"kontrol"_s, dao::Value(0));
    frmappoint& book = openOn(day);
    const ListPrintout printout = book.listPrintout();
    EXPECT_EQ(printout.headers.size(), 4);
    ASSERT_EQ(printout.rows.size(), 1);
    EXPECT_EQ(printout.rows[0], QStringList({u"09:00:00"_s, u"Ali"_s, u"kontrol"_s, QString()}));
}

namespace {

class AppointmentCaptions : public ::testing::TestWithParam<windowtest::CaptionedWindow> {
protected:
    void SetUp() override { openDatabases(); }
};

TEST_P(AppointmentCaptions, EveryShownTextIsCaptioned)
{
    windowtest::expectCaptioned(GetParam());
}

// The day and the clock are set by the window itself; the dial button shows a picture.
INSTANTIATE_TEST_SUITE_P(Windows, AppointmentCaptions,
                         ::testing::Values(windowtest::CaptionedWindow{
                             "frmappoint", windowtest::opener<frmappoint>(), {u"lbltarih"_s, u"LSaat"_s, u"ButPhone"_s}}),
                         windowtest::captionedWindowName);

} // namespace
