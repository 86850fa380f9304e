// The appointment book as a user meets it: the chosen day's list sorted by time with the came
// rows coloured, the proposal, loading by a click or a typed name, saving, marking, deleting,
// a save refused when another workstation took the time meanwhile, and the list's rows, OK and
// Esc through the mouse and the keys.

#include "appointments/frmappoint.h"
#include "core/DatabaseHandles.h"
#include "core/ProgramVariables.h"
#include "lang/dilmetni.h"
#include "platform/controls/Grid.h"
#include "platform/controls/Toolbar.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"
#include "services/WorkstationSlots.h"
#include "support/services/ServicesFixture.h"
#include "support/windows/CaptionCoverage.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimeEdit>
#include <gtest/gtest.h>
#include <tuple>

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

namespace {

// The book shown, as the user meets it, and the persons it opened.
class AppointmentWindowInput : public AppointmentWindow {
protected:
    void SetUp() override
    {
        AppointmentWindow::SetUp();
        frmappoint::setPersonOpener([this](const QString& name) { opened << name; });
    }
    void TearDown() override
    {
        frmappoint::setPersonOpener(nullptr);
        if (frmappoint* book = ui::Windows::find<frmappoint>())
            ui::unload(book);
    }

    static frmappoint& shownOn(QDate shown)
    {
        frmappoint& book = openOn(shown);
        book.show();
        QApplication::processEvents();
        return book;
    }

    static QPoint rowCentre(const frmappoint& book, int row)
    {
        return book.msgrid1->visualRect(book.msgrid1->gridModel()->index(row, 1)).center();
    }

    // A double click as the mouse makes it: press and release, then the second press (the
    // double click) and its release.
    static void doubleClick(frmappoint& book, int row)
    {
        QTest::mouseClick(book.msgrid1->viewport(), Qt::LeftButton, Qt::NoModifier, rowCentre(book, row));
        QTest::mouseDClick(book.msgrid1->viewport(), Qt::LeftButton, Qt::NoModifier, rowCentre(book, row));
        QTest::mouseRelease(book.msgrid1->viewport(), Qt::LeftButton, Qt::NoModifier, rowCentre(book, row));
    }

    static std::optional<BookedAppointment> stored(const QString& name)
    {
        for (const BookedAppointment& appointment : dayAppointments(day))
            if (appointment.name == name)
                return appointment;
        return std::nullopt;
    }

    QStringList opened;
};

} // namespace

TEST_F(AppointmentWindowInput, ARowIsLoadedByAClickAndByTheArrowKeys)
{
    addAppointment(u"Ali"_s, day, u"09:00:00"_s, u"first"_s, dao::Value(0));
    addAppointment(u"Veli"_s, day, u"09:30:00"_s, u"second"_s, dao::Value(1));
    frmappoint& book = shownOn(day);

    QTest::mouseClick(book.msgrid1->viewport(), Qt::LeftButton, Qt::NoModifier, rowCentre(book, 2));
    EXPECT_EQ(book.txtisim->text(), u"Veli"_s);
    EXPECT_EQ(book.txtaçıklama->text(), u"second"_s);
    EXPECT_TRUE(book.came) << "the came colour read back";
    EXPECT_TRUE(enabled(book, "Delete"));

    QTest::keyClick(book.msgrid1, Qt::Key_Up);
    EXPECT_EQ(book.txtisim->text(), u"Ali"_s);
    EXPECT_EQ(book.txtsaat->time(), QTime(9, 0));
    EXPECT_FALSE(book.came);
    QTest::keyClick(book.msgrid1, Qt::Key_Down);
    EXPECT_EQ(book.txtisim->text(), u"Veli"_s);
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(AppointmentWindowInput, ADoubleClickOrEnterOnARowOpensItsPersonAsCame)
{
    for (const bool byKey : {false, true}) {
        addAppointment(u"Ali"_s, day, u"09:00:00"_s, QString(), dao::Value(0));
        frmappoint& book = shownOn(day);
        if (byKey) {
            QTest::mouseClick(book.msgrid1->viewport(), Qt::LeftButton, Qt::NoModifier, rowCentre(book, 1));
            QTest::keyClick(book.msgrid1, Qt::Key_Return);
        } else {
            doubleClick(book, 1);
        }
        EXPECT_EQ(opened, QStringList({u"Ali"_s})) << (byKey ? "Enter" : "double click");
        EXPECT_FALSE(ui::Windows::isLoaded<frmappoint>()) << "the book is closed";
        ASSERT_TRUE(stored(u"Ali"_s));
        EXPECT_TRUE(stored(u"Ali"_s)->came);
        opened.clear();
        deleteAppointment(stored(u"Ali"_s)->row);
    }
}

TEST_F(AppointmentWindowInput, TheMouseOnADayWithoutAppointmentsChangesNothing)
{
    frmappoint& book = shownOn(day);
    const QPoint header = book.msgrid1->visualRect(book.msgrid1->gridModel()->index(0, 1)).center();
    QTest::mouseClick(book.msgrid1->viewport(), Qt::LeftButton, Qt::NoModifier, header);
    QTest::mouseDClick(book.msgrid1->viewport(), Qt::LeftButton, Qt::NoModifier, header);
    QTest::keyClick(book.msgrid1, Qt::Key_Return);
    EXPECT_TRUE(book.txtisim->text().isEmpty());
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(ui::Windows::isLoaded<frmappoint>());
}

TEST_F(AppointmentWindowInput, OpenAfterARefusedSaveKeepsTheBookAndOpensNobody)
{
    addAppointment(u"Ali"_s, day, u"09:00:00"_s, u"first"_s, dao::Value(0));
    frmappoint& book = shownOn(day);
    QTest::mouseClick(book.msgrid1->viewport(), Qt::LeftButton, Qt::NoModifier, rowCentre(book, 1));
    ASSERT_EQ(book.txtisim->text(), u"Ali"_s);
    // Another workstation changes the appointment meanwhile.
    dbPersonal.Execute(u"UPDATE \"Appointment\" SET \"Explanation\" = ? WHERE \"Name\" = ?"_s,
                       {dao::Value(u"changed elsewhere"_s), dao::Value(u"Ali"_s)});
    int told = 0;
    ui::testing::answerMessageBox([&told](const ui::MessageBoxRequest&) {
        ++told;
        return int(ui::vbOK);
    });
    doubleClick(book, 1);
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(opened.isEmpty()) << "nobody is opened while the came mark is not stored";
    ASSERT_TRUE(ui::Windows::isLoaded<frmappoint>()) << "the book stays open";
    EXPECT_FALSE(book.came) << "the entry keeps the mark as stored";
    EXPECT_FALSE(stored(u"Ali"_s)->came);

    // Loaded again, the appointment opens and is stored as came.
    doubleClick(book, 1);
    EXPECT_EQ(opened, QStringList({u"Ali"_s}));
    EXPECT_TRUE(stored(u"Ali"_s)->came);
}

TEST_F(AppointmentWindowInput, OkStoresTheTypedAppointmentAndClosesTheBook)
{
    frmappoint& book = shownOn(day);
    book.txtisim->setFocus();
    QTest::keyClicks(book.txtisim, u"Ayse Kaya"_s);
    QTest::keyClicks(book.txtaçıklama, u"kontrol"_s);
    ASSERT_TRUE(enabled(book, "Save"));
    QTest::mouseClick(book.buttamam, Qt::LeftButton);
    EXPECT_FALSE(ui::Windows::isLoaded<frmappoint>());
    ASSERT_TRUE(stored(u"Ayse Kaya"_s));
    EXPECT_EQ(stored(u"Ayse Kaya"_s)->explanation, u"kontrol"_s);
    EXPECT_EQ(stored(u"Ayse Kaya"_s)->time, u"12:00:00"_s);
    EXPECT_FALSE(stored(u"Ayse Kaya"_s)->came);
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(AppointmentWindowInput, OkWithARefusedSaveKeepsTheTypedAppointment)
{
    frmappoint& book = shownOn(day);
    // Another workstation books the proposed time meanwhile.
    addAppointment(u"Veli"_s, day, u"12:00:00"_s, QString(), dao::Value(0));
    QTest::keyClicks(book.txtisim, u"Ayse Kaya"_s);
    ui::testing::answerMessageBox(int(ui::vbOK));
    QTest::mouseClick(book.buttamam, Qt::LeftButton);
    ASSERT_TRUE(ui::Windows::isLoaded<frmappoint>()) << "nothing stored, nothing closed";
    EXPECT_EQ(book.txtisim->text(), u"Ayse Kaya"_s);
    EXPECT_FALSE(stored(u"Ayse Kaya"_s));
}

// The rule for a time another workstation books: what the list showed when the clerk began the
// entry may be booked again on purpose; what was booked after that is refused, even once the
// list's refresh has shown it before the clerk pressed OK.
TEST_F(AppointmentWindowInput, ATimeBookedElsewhereAfterTheEntryBeganIsRefusedThoughTheListShowsIt)
{
    ASSERT_EQ(takeSlot(), 1);
    frmappoint& book = shownOn(day);
    ASSERT_EQ(book.txtsaat->time(), QTime(12, 0));
    book.txtisim->setFocus();
    QTest::keyClicks(book.txtisim, u"Ayse Kaya"_s);
    // Another workstation books noon and tells this one, whose list shows it at the next tick.
    addAppointment(u"Veli"_s, day, u"12:00:00"_s, QString(), dao::Value(0));
    readSlot(1);
    agkaydi.yenile = 1;
    writeSlot(1);
    QTRY_COMPARE_WITH_TIMEOUT(book.msgrid1->Rows(), 2, 3000);
    QString told;
    ui::testing::answerMessageBox([&told](const ui::MessageBoxRequest& request) {
        told = request.text;
        return int(ui::vbOK);
    });
    QTest::mouseClick(book.buttamam, Qt::LeftButton);
    EXPECT_EQ(told, dilmetni(u"randevusaatidolu"_s));
    ASSERT_TRUE(ui::Windows::isLoaded<frmappoint>());
    EXPECT_FALSE(stored(u"Ayse Kaya"_s));

    // Told and shown, the clerk keeps noon on purpose: the second appointment of the time.
    QTest::mouseClick(book.buttamam, Qt::LeftButton);
    EXPECT_FALSE(ui::Windows::isLoaded<frmappoint>());
    ASSERT_TRUE(stored(u"Ayse Kaya"_s));
    EXPECT_EQ(stored(u"Ayse Kaya"_s)->time, u"12:00:00"_s);

    // An appointment loaded before another workstation booked its time is marked as came all
    // the same: it books no time.
    frmappoint& marking = shownOn(day);
    marking.loadRow(1);
    addAppointment(u"Deniz"_s, day, marking.loadedAppointment()->time, QString(), dao::Value(0));
    marking.mnuacildioi->trigger();
    EXPECT_TRUE(ui::Windows::isLoaded<frmappoint>());
    EXPECT_TRUE(dayAppointments(day).first().came);
    ui::unload(&marking);

    // A booking the list showed before the entry began is no refusal either.
    frmappoint& again = shownOn(day);
    again.txtsaat->setTime(QTime(12, 0));
    QTest::keyClicks(again.txtisim, u"Can Er"_s);
    QTest::mouseClick(again.buttamam, Qt::LeftButton);
    EXPECT_FALSE(ui::Windows::isLoaded<frmappoint>());
    EXPECT_TRUE(stored(u"Can Er"_s));
    freeSlot();
}

TEST_F(AppointmentWindowInput, EscClosesTheBookWhereverTheFocusIs)
{
    addAppointment(u"Ali"_s, day, u"09:00:00"_s, QString(), dao::Value(0));
    using Control = QWidget* (*)(frmappoint&);
    const std::pair<const char*, Control> places[] = {
        {"list", [](frmappoint& book) -> QWidget* { return book.msgrid1; }},
        {"name", [](frmappoint& book) -> QWidget* { return book.txtisim; }},
        {"time", [](frmappoint& book) -> QWidget* { return book.txtsaat; }},
        {"calendar", [](frmappoint& book) -> QWidget* { return book.mwtarih; }},
    };
    for (const auto& [place, control] : places) {
        frmappoint& book = shownOn(day);
        // The key goes where the control hands its focus on (the calendar's day table).
        QWidget* focused = control(book);
        while (focused->focusProxy())
            focused = focused->focusProxy();
        focused->setFocus();
        QTest::keyClick(focused, Qt::Key_Escape);
        EXPECT_FALSE(ui::Windows::isLoaded<frmappoint>()) << place;
        if (frmappoint* left = ui::Windows::find<frmappoint>())
            ui::unload(left);
    }
    EXPECT_TRUE(stored(u"Ali"_s)) << "Esc saves and deletes nothing";
}

// A note typed without the person's name is no appointment to save: Esc and OK ask before it is
// cleared (No keeps the book with the note), Cancel drops it as it says, and nothing is stored.
TEST_F(AppointmentWindowInput, ANoteWithoutANameIsClearedOnlyAfterAskingButCancelDropsIt)
{
    const QString question = dilmetni(u"msgyazilanlarsilinsinmi"_s);
    const auto typeNote = [](frmappoint& book) {
        book.txtaçıklama->setFocus();
        QTest::keyClicks(book.txtaçıklama, u"kontrol"_s);
        EXPECT_FALSE(enabled(book, "Save"));
    };
    {
        frmappoint& book = shownOn(day);
        typeNote(book);
        QString asked;
        ui::testing::answerMessageBox([&asked](const ui::MessageBoxRequest& box) {
            asked = box.text;
            return int(ui::vbNo);
        });
        QTest::keyClick(book.txtaçıklama, Qt::Key_Escape);
        EXPECT_EQ(asked, question);
        ASSERT_TRUE(ui::Windows::isLoaded<frmappoint>()) << "No keeps the book";
        EXPECT_EQ(book.txtaçıklama->text(), u"kontrol"_s);
        asked.clear();
        ui::testing::answerMessageBox([&asked](const ui::MessageBoxRequest& box) {
            asked = box.text;
            return int(ui::vbYes);
        });
        QTest::mouseClick(book.buttamam, Qt::LeftButton);
        EXPECT_EQ(asked, question) << "OK has nothing to save and asks before the note goes";
        EXPECT_FALSE(ui::Windows::isLoaded<frmappoint>());
    }
    {
        frmappoint& book = shownOn(day);
        typeNote(book);
        QTest::mouseClick(book.butiptal, Qt::LeftButton);
        EXPECT_FALSE(ui::Windows::isLoaded<frmappoint>()) << "Cancel asks nothing";
    }
    EXPECT_TRUE(dayAppointments(day).isEmpty());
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

// The day, the clock and the template number are set by the window itself; the dial button
// shows a picture.
INSTANTIATE_TEST_SUITE_P(Windows, AppointmentCaptions,
                         ::testing::Values(windowtest::CaptionedWindow{
                             "frmappoint",
                             windowtest::opener<frmappoint>(),
                             {u"lbltarih"_s, u"LSaat"_s, u"ButPhone"_s, u"lblsablonno"_s}}),
                         windowtest::captionedWindowName);

} // namespace

// The book typed as a clerk types it, all by key events from the time box: the time, Tab, the
// name, Tab, the note, Ctrl+S. Each value is stored in its own field: the hours alone ("9") are
// the full hour, a time typed whole with Shift for its colon ("14:30") that time, and the name
// typed after Tab is the name's, never the time box's.
TEST_F(AppointmentWindowInput, TheTimeTabNameTabNoteStoresEachValueInItsField)
{
    const auto typeInto = [](const QString& text) {
        for (const QChar character : text) {
            const bool colon = character == u':';
            if (colon)
                QTest::sendKeyEvent(QTest::Press, QApplication::focusWidget(), Qt::Key_Shift, QString(),
                                    Qt::ShiftModifier);
            QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(),
                                colon ? Qt::Key_Colon : Qt::Key_unknown, QString(character),
                                colon ? Qt::ShiftModifier : Qt::NoModifier);
            if (colon)
                QTest::sendKeyEvent(QTest::Release, QApplication::focusWidget(), Qt::Key_Shift, QString(),
                                    Qt::NoModifier);
        }
    };
    const auto tab = [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); };
    for (const auto& [typed, name, time] : {std::tuple{u"9"_s, u"Ayşe Kaya"_s, u"09:00:00"_s},
                                            std::tuple{u"14:30"_s, u"Mehmet Öz"_s, u"14:30:00"_s}}) {
        SCOPED_TRACE(typed.toStdString());
        frmappoint& book = shownOn(day);
        QApplication::setActiveWindow(&book);
        // The clerk comes back to the time box after the save, as by a click on it.
        book.txtsaat->setFocus(Qt::OtherFocusReason);
        typeInto(typed);
        tab();
        typeInto(name);
        tab();
        typeInto(u"kontrol"_s);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
        ASSERT_TRUE(stored(name)) << "stored under the name typed";
        EXPECT_EQ(stored(name)->time, time);
        EXPECT_EQ(stored(name)->explanation, u"kontrol"_s);
    }
}
