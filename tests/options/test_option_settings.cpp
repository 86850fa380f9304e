// The settings page: what it shows with nothing stored, that OK stores only a changed page and
// Cancel nothing, the interval rule, the password boxes that only the dialog toggles, and the
// deletion of past appointments only when the user agrees.

#include "OptionsFixture.h"
#include "core/DatabaseHandles.h"
#include "core/MainSettings.h"
#include "core/ProgramVariables.h"
#include "lang/dilmetni.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"
#include "services/Appointments.h"
#include "windowkit/FrmSave.h"
#include "windowkit/frmpass.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimeEdit>

using namespace Qt::StringLiterals;
using namespace optionstest;

namespace {

// Every one of these must still be without a stored value after OK on an untouched page. The
// language is left out because the test run already has one stored; it is compared on its own.
const MainSettingKey pageKeys[] = {
    mainsettings::appointmentStart, mainsettings::appointmentInterval, mainsettings::openingPasswordAsked,
    mainsettings::accountsPasswordAsked, mainsettings::closeOnRefusedPassword, mainsettings::reminderDays,
    mainsettings::birthdayReminder, mainsettings::openingReminder, mainsettings::closingReminder,
    mainsettings::exitBackupWanted, mainsettings::smokingClinic,
};

// Counts in the table itself, so a deletion is proved by the rows and not by what the page shows.
// A count without grouping gives exactly one row, even for an empty table, so the field is read
// without a check for the end.
qint64 appointmentCount()
{
    dao::Recordset rows = dbPersonal.OpenRecordset(u"SELECT count(*) FROM Appointment"_s);
    return rows.Fields(0).toLongLong();
}

using Settings = OptionsTest;

TEST_F(Settings, WithNothingStoredThePageShowsTheDefaultsAndOkStoresNothing)
{
    FrmOption& options = load();
    EXPECT_EQ(options.txtbtime->time(), QTime(12, 0));
    EXPECT_EQ(options.txtintapp->text(), u"30"_s);
    for (QCheckBox* box : {options.acilistasifresor, options.hesaplardasifre, options.dghatirlat,
                           options.chkrandevuaçılış, options.chkrandevukapanış, options.chkçıkyedek,
                           options.chsigarabrakma})
        EXPECT_FALSE(box->isChecked()) << box->objectName().toStdString();
    EXPECT_EQ(options.Comgönce->currentText(), u"0"_s);
    EXPECT_EQ(options.Comgönce->count(), 8);
    // Both of these boxes depend on a tick that is off by default: AçŞif on the opening password
    // box and Comgönce on dghatirlat. Other tests here tick those boxes and expect them to be
    // enabled.
    EXPECT_FALSE(options.AçŞif->isEnabled());
    EXPECT_FALSE(options.Comgönce->isEnabled());
    EXPECT_TRUE(options.optaçma->isChecked());
    EXPECT_FALSE(options.optkısıtlıaç->isChecked());
    // The language the test runs in is stored; the page holds it.
    const QString language = mainSetting(mainsettings::language);
    EXPECT_EQ(options.LblDil->text(), language);
    // AyarKaydet is the page's sign of a change: it has to stay disabled after loading, so filling
    // the boxes must not count as an edit.
    EXPECT_FALSE(options.AyarKaydet->isEnabled());
    EXPECT_FALSE(options.ListKaydet->isEnabled());
    EXPECT_FALSE(options.BaşlıkKaydet->isEnabled());
    options.ButTamam->click();
    // storedMainSetting returns an optional, which tells a setting that was never written from one
    // that merely reads as its default.
    for (const MainSettingKey& key : pageKeys)
        EXPECT_FALSE(storedMainSetting(key).has_value()) << key.key.toString().toStdString();
    EXPECT_EQ(mainSetting(mainsettings::language), language);
}

TEST_F(Settings, OkStoresTheChangedPageAndCancelNothing)
{
    // The language is fixed first because both halves rely on it: the option shown on the
    // cancelled page, and the "tr" that must remain after OK.
    servicestest::setMainSetting(u"Language"_s, u"tr"_s);
    {
        FrmOption& options = load();
        EXPECT_TRUE(options.OptTR->isChecked());
        EXPECT_EQ(options.LblDil->text(), u"tr"_s);
        options.txtintapp->setText(u"20"_s);
        options.Butİptal->click();
    }
    EXPECT_FALSE(storedMainSetting(mainsettings::appointmentInterval).has_value());
    // Clears away the cancelled window, so the 20 typed there cannot carry over into the page that
    // is loaded next.
    ui::testing::discardAllWindows();

    FrmOption& options = load();
    options.txtbtime->setTime(QTime(8, 30));
    options.txtintapp->setText(u"15"_s);
    // click() emits clicked as a user's press does, while setChecked() would only emit toggled.
    options.dghatirlat->click();
    EXPECT_TRUE(options.Comgönce->isEnabled());
    options.Comgönce->setEditText(u"5"_s);
    options.chkrandevuaçılış->click();
    options.chsigarabrakma->click();
    EXPECT_TRUE(options.AyarKaydet->isEnabled());
    options.ButTamam->click();
    // Besides the edited values the list holds some the test never touches: closingReminder and
    // openingPasswordAsked must read "0" and the language still "tr". Tick boxes read as "1" or
    // "0", but closeOnRefusedPassword reads as "True".
    const std::pair<MainSettingKey, const char*> stored[] = {
        {mainsettings::appointmentStart, "08:30"}, {mainsettings::appointmentInterval, "15"},
        {mainsettings::birthdayReminder, "1"},     {mainsettings::reminderDays, "5"},
        {mainsettings::openingReminder, "1"},      {mainsettings::closingReminder, "0"},
        {mainsettings::smokingClinic, "1"},        {mainsettings::closeOnRefusedPassword, "True"},
        {mainsettings::openingPasswordAsked, "0"}, {mainsettings::language, "tr"},
    };
    for (const auto& [key, value] : stored)
        EXPECT_EQ(mainSetting(key), QString::fromUtf8(value)) << key.key.toString().toStdString();
}

// The appointment start typed as a clerk types it, by key events: the hours alone, Tab, then the
// interval: the hours are the full hour and the interval what was typed into it; typed whole
// ("08:30", with Shift for the colon), the start is that time. OK stores both.
TEST_F(Settings, TheStartTypedAndLeftByTabKeepsEachValueInItsBox)
{
    // The focused widget is asked for again at each character. If a box passes the focus on in the
    // middle of typing, the remaining keys land in the next box, just as they would for the clerk,
    // and the comparisons below show it.
    const auto typeKeys = [](const QString& text) {
        for (const QChar character : text) {
            const bool colon = character == u':';
            // Shift goes down and up as key events of its own, without text. For "08:30" the box
            // receives 0, 8, Shift down, the colon, Shift up, 3, 0, and must not lose the hours at
            // the bare Shift.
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
    // The second round loads over the 08:00 and 15 stored by the first. Its start and interval
    // both differ from those, so left-over values cannot pass for typed ones.
    for (const auto& [typed, start, interval] :
         {std::tuple{u"08"_s, u"08:00"_s, u"15"_s}, std::tuple{u"08:30"_s, u"08:30"_s, u"20"_s}}) {
        SCOPED_TRACE(typed.toStdString());
        FrmOption& options = load();
        ui::show(&options);
        // Without an active window there is no focus widget, and the key events would have no
        // receiver. The settings tab must also be in front, because a box on a hidden page does
        // not take the focus.
        QApplication::setActiveWindow(&options);
        options.TabStrip1->setCurrentIndex(2); // the settings page
        QApplication::processEvents();
        // The Tab reason makes a QTimeEdit begin at its first section, so the digits typed go into
        // the hours.
        options.txtbtime->setFocus(Qt::TabFocusReason);
        typeKeys(typed);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // A QTimeEdit can use Tab to step from its hours to its minutes; here one Tab must leave
        // the box. The test stops otherwise, since the interval would be typed into whatever holds
        // the focus.
        ASSERT_EQ(QApplication::focusWidget(), options.txtintapp) << "the interval follows the start";
        // Selecting the old text lets the typed digits replace it; without this, 15 would be added
        // to the interval already there.
        options.txtintapp->selectAll();
        typeKeys(interval);
        EXPECT_EQ(options.txtbtime->time().toString(u"HH:mm"_s), start);
        EXPECT_EQ(options.txtintapp->text(), interval);
        options.ButTamam->click();
        EXPECT_EQ(mainSetting(mainsettings::appointmentStart), start);
        EXPECT_EQ(mainSetting(mainsettings::appointmentInterval), interval);
    }
}

// Whatever language is stored stays stored when the settings are: the program's own "en" as much
// as the page's "tr" and "eng" or another code, each shown by the option of the language the
// texts read it as.
TEST_F(Settings, StoringTheSettingsKeepsTheStoredLanguage)
{
    struct Case {
        const char* stored;
        bool turkish;
    };
    // Only "tr" counts as Turkish. "de" has no option of its own, so the page shows it under OptGB
    // and the texts come in English, yet "de" itself must remain stored.
    for (const Case& c : {Case{"en", false}, Case{"eng", false}, Case{"tr", true}, Case{"de", false}}) {
        const QString stored = QString::fromUtf8(c.stored);
        servicestest::setMainSetting(u"Language"_s, stored);
        FrmOption& options = load();
        EXPECT_EQ(options.OptTR->isChecked(), c.turkish) << c.stored;
        EXPECT_EQ(options.OptGB->isChecked(), !c.turkish) << c.stored;
        options.txtintapp->setText(u"20"_s);
        options.ButTamam->click();
        EXPECT_EQ(mainSetting(mainsettings::appointmentInterval), u"20"_s);
        EXPECT_EQ(storedMainSetting(mainsettings::language).value_or(u"<none>"_s), stored) << c.stored;
        EXPECT_EQ(dilmetni(u"Tamam"_s), c.turkish ? u"Tamam"_s : u"OK"_s) << c.stored;
        // The next round stores another language and needs a page that is loaded after that, not
        // this one.
        ui::testing::discardAllWindows();
    }
}

TEST_F(Settings, AnIntervalWithoutANumberOrOfZeroBecomesTen)
{
    // Only text whose number is zero is replaced: "word" and the empty text have no number and
    // count as zero. "7 min" begins with 7 and stays as typed, and "-5" stays because the rule
    // sets no lower bound.
    const std::pair<const char*, const char*> cases[] = {
        {"0", "10"}, {"00", "10"}, {"word", "10"}, {"", "10"}, {"5", "5"}, {"-5", "-5"}, {"7 min", "7 min"},
    };
    FrmOption& options = load();
    for (const auto& [typed, kept] : cases) {
        options.txtintapp->setText(QString::fromUtf8(typed));
        // Setting the text in code moves no focus, so the handler is called directly.
        options.txtintapp_LostFocus();
        EXPECT_EQ(options.txtintapp->text(), QString::fromUtf8(kept)) << typed;
    }
}

// A press on a password box asks the password dialog; only a confirmation toggles the box.
TEST_F(Settings, APasswordBoxTogglesOnlyWhenTheDialogConfirms)
{
    FrmOption& options = load();
    // The answer has to be set up before the click: the dialog is modal, and the click does not
    // return until it has closed. Closing without setting sifreonayi counts as a refusal.
    ui::testing::answerModal<frmpass>([](frmpass& dialog) { dialog.close(); });
    QTest::mouseClick(options.acilistasifresor, Qt::LeftButton);
    EXPECT_FALSE(options.acilistasifresor->isChecked());
    EXPECT_FALSE(options.AyarKaydet->isEnabled());

    ui::testing::answerModal<frmpass>([](frmpass& dialog) {
        sifreonayi = 1;
        dialog.close();
    });
    QTest::mouseClick(options.acilistasifresor, Qt::LeftButton);
    EXPECT_TRUE(options.acilistasifresor->isChecked());
    EXPECT_TRUE(options.AçŞif->isEnabled());
    EXPECT_TRUE(options.optkısıtlıaç->isEnabled());
    EXPECT_TRUE(options.AyarKaydet->isEnabled());
    // The confirmation travels through the global sifreonayi, and the page must put it back to 0.
    // Left at 1, it would let the next press through without a confirmation.
    EXPECT_EQ(sifreonayi, 0);
}

// Ticking the exit backup opens the backup window with its OK shown beside Backup, both whole
// and clear of every other control.
TEST_F(Settings, TheBackupFolderWindowShowsOkBesideBackup)
{
    FrmOption& options = load();
    options.show();
    // The checks on the window run inside the answer. If the window never opened, none of them
    // would run and the test would pass unnoticed, so the flag is checked at the end.
    bool opened = false;
    ui::testing::answerModal<FrmSave>([&opened](FrmSave& save) {
        opened = true;
        EXPECT_TRUE(save.ButTamam->isVisible());
        EXPECT_TRUE(save.ButYedekle->isVisible());
        for (QPushButton* button : {save.ButTamam, save.ButYedekle}) {
            EXPECT_TRUE(save.rect().contains(button->geometry())) << button->objectName().toStdString();
            // Only direct children are compared, because a widget's geometry is relative to its
            // parent; deeper widgets would be measured from another origin.
            for (QWidget* other : save.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (other != button && other->isVisible()) {
                    EXPECT_FALSE(button->geometry().intersects(other->geometry()))
                        << button->objectName().toStdString() << " over " << other->objectName().toStdString();
                }
            }
        }
        save.close();
    });
    options.chkçıkyedek->click();
    EXPECT_TRUE(opened);
}

TEST_F(Settings, PastAppointmentsAreDeletedOnlyWhenTheUserAgrees)
{
    // Two of the four days lie before today. Today itself is not past, so a Yes takes the count
    // from 4 to 2 and keeps today's appointment and the later one.
    for (const QDate day : {today.addDays(-30), today.addDays(-1), today, today.addDays(2)})
        servicestest::addAppointment(u"Ece Tan"_s, day, u"10:00"_s, QString(), dao::Value());
    FrmOption& options = load();
    QString asked;
    ui::testing::answerMessageBox([&](const ui::MessageBoxRequest& request) {
        asked = request.text;
        return int(ui::vbNo);
    });
    options.butesransil->click();
    // The question must name the number of past appointments, here 2, before anything is deleted.
    EXPECT_TRUE(asked.contains(u"2"_s));
    EXPECT_EQ(appointmentCount(), 4);
    ui::testing::answerMessageBox(ui::vbYes);
    options.butesransil->click();
    EXPECT_EQ(appointmentCount(), 2);
    EXPECT_FALSE(hasPastAppointments(today));
    // Nothing past: nothing is asked.
    options.butesransil->click();
    // Deleting appointments is no change of a setting, so there is still nothing for AyarKaydet to
    // save.
    EXPECT_FALSE(options.AyarKaydet->isEnabled());
}

} // namespace
