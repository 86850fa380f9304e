// Every window of the program as a user finds it, in both languages and at its design size:
// each caption, button, check box, date box and column header shows its whole text in the
// fonts the program shows, each grid cell, fixed or filled, its whole text at its column's width,
// each tab of a tab strip its whole caption without scrolling, each
// toolbar all its buttons with their pictures, no two controls cover each other, and Tab visits every enabled
// input of each page once, in reading order (or in the order the window's own rules give).

#include "MainWindowTestSupport.h"
#include "RecordListFills.h"
#include "SmokingListFills.h"
#include "accounts/AccountBook.h"
#include "accounts/AccountsOpening.h"
#include "accounts/frminvoice.h"
#include "appointments/ReminderBook.h"
#include "appointments/frmCalList.h"
#include "appointments/frmRemFind.h"
#include "appointments/frmallap.h"
#include "core/DatabaseHandles.h"
#include "core/ProgramVariables.h"
#include "data/MessageFiles.h"
#include "finder/FrmFind.h"
#include "finder/frmsearch.h"
#include "finder/frmsearchgen.h"
#include "finder/frmsearchpat.h"
#include "finder/frmsearchrad.h"
#include "laboratory/frmsearchtest.h"
#include "lenses/frmsearchlens.h"
#include "messages/frmmesajlar.h"
#include "paediatrics/frmpersantil.h"
#include "paediatrics/frmvaccin.h"
#include "platform/clock/Clock.h"
#include "platform/controls/Grid.h"
#include "platform/controls/RowListView.h"
#include "platform/runtime/DateText.h"
#include "platform/runtime/RegionalSettings.h"
#include "platform/ui/DialogAnswers.h"
#include "smoking/SmokeCatalogues.h"
#include "smoking/SmokeDatabaseScope.h"
#include "support/services/LanguageChoice.h"
#include "support/services/ServicesFixture.h"
#include "support/services/Typing.h"
#include "support/windows/BoxTexts.h"
#include "support/windows/ButtonStops.h"
#include "support/windows/CaptionCoverage.h"
#include "support/windows/CaptionGaps.h"
#include "support/windows/DarkDesktop.h"
#include "support/windows/GivenTabOrders.h"
#include "support/windows/GridCells.h"
#include "support/windows/GroundContrast.h"
#include "support/windows/LabelCover.h"
#include "support/windows/ModalGridCells.h"
#include "support/windows/ListCells.h"
#include "support/windows/Overprint.h"
#include "support/windows/ProgramWindows.h"
#include "support/windows/ShownLanguage.h"
#include "support/windows/TabOrder.h"
#include "support/ChildProcess.h"
#include "support/windows/WindowLooks.h"
#include "support/TestToday.h"
#include "windowkit/Frmaprec.h"
#include "windowkit/Frmbirthday.h"
#include "windowkit/ReminderWindows.h"
#include "wizards/WizardFrame.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFont>
#include <QHash>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <gtest/gtest.h>
#include <optional>

using namespace Qt::StringLiterals;
using windowtest::ProgramWindow;

namespace {

using testclock::today;
const QDate shownBirth(2022, 6, 20);
// A laboratory test of a long name, in the catalogue and among the shown person's results.
const QString longTest = u"Glikozillenmiş Hemoglobin (HbA1c)"_s;
// A payer of a long name, to whom the shown person's fee is charged.
const QString longPayer = u"SGK Kahramanmaraş Sosyal Güvenlik İl Md."_s;

// What a window's own rules give beyond the reading order and the free places (its Tab order
// is support/windows/GivenTabOrders.h's).
struct WindowRules {
    // Controls the window's own rules stack on one place, one shown in front of the others.
    QStringList givenStacks = {};
    // Faults the window still has, each given by the start of the line the checks name it
    // with; a fault mended is taken out of its list.
    QStringList openFaults = {};
    // Cells that show the start of a text the window shows whole in a box of its own, given as
    // the faults are.
    QStringList shownWholeElsewhere = {};
};

// The windows with rules of their own.
const QHash<QString, WindowRules>& windowRules()
{
    static const QHash<QString, WindowRules> rules{
        // the page's shadow behind the page
        {u"frmpreview1"_s, {{u"Shape1 and Picture1"_s}}},
        // the three small pictures of the work under way, one brought to the front at a time
        {u"frmpbar"_s, {{u"Picture1 and Picture2"_s, u"Picture1 and Picture3"_s, u"Picture2 and Picture3"_s}}},
        // the payer's name under the payer list, shown when the list is hidden
        {u"frmaccount"_s, {{u"lblfinansor and comfinansor"_s}}},
        // the page's shadow behind the page
        {u"frminpat"_s, {{u"Shape1 and pfatura"_s}}},
        // the box that takes the keyboard lies under the C key
        {u"frmcalc"_s, {{u"Text1 and Cancel"_s}}},
        // the panel of the chosen tab stands on the tab strip's page
        {u"frmvaccin"_s, {{u"TabStrip1 and paşı"_s}}},
        // the colour swatch stands on its button, as the document editor's does
        {u"FrmRad"_s, {{u"cbrenk and PicRenk"_s}}},
        // the chart surface and the range buttons stand on the range's tab strip
        {u"frmgraph"_s, {{u"TabStrip1 and Opt24"_s, u"TabStrip1 and Opt18"_s, u"TabStrip1 and Picture1"_s}}},
        // the list's text column begins the text the box under the list shows whole
        {u"frmmesajlar"_s, {{}, {}, {u"msgrid1 row 1 column 3 "_s}}},
    };
    return rules;
}

WindowRules rulesOf(const ProgramWindow& window)
{
    return windowRules().value(QString::fromLatin1(window.name));
}

// The faults of a check less those the window is known to have still and the cells it shows
// whole elsewhere.
std::string remaining(QStringList faults, const WindowRules& rules)
{
    const auto startsAFault = [](const QStringList& starts, const QString& fault) {
        return std::any_of(starts.begin(), starts.end(), [&fault](const QString& start) { return fault.startsWith(start); });
    };
    faults.removeIf([&rules, &startsAFault](const QString& fault) {
        return startsAFault(rules.openFaults, fault) || startsAFault(rules.shownWholeElsewhere, fault);
    });
    return faults.join(u'\n').toStdString();
}

struct LanguageAndRegion {
    const char* name;
    const char* setting;
    basic::RegionalSettings (*regional)();
};

const LanguageAndRegion turkish{"Turkish", "tr", &basic::RegionalSettings::turkish};
const LanguageAndRegion english{"English", "en", &basic::RegionalSettings::englishUS};

// A case's name: the window's, then its language's.
std::string windowAndLanguage(const ::testing::TestParamInfo<std::tuple<ProgramWindow, LanguageAndRegion>>& info)
{
    return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
}

// The shown person's card as the lists show it beside the name: a birth date, a place of
// birth, a telephone, an address and an e-mail address, so that the finder, the address book
// and the mail-merge wizards (which list the persons they can write to) list the person; and a
// person of a short name before it, as the lists that size their rows by the first one meet.
// Long entries of the card's value lists, of the drug and test catalogues and of the smoking
// clinic's drugs and side effects stand beside it, a lens in stock and a payer of long names; the
// person has a fee charged to the payer and the payer's payment of it, a pathology report, a
// laboratory result of a test of a long name, a lens sold today, appointments and a pregnancy; a
// person of another long name has a birthday, an appointment today and a pregnancy; a person
// of a short name comes last in name order.
void completeShownPersonsCard()
{
    servicestest::addPerson(u"Ali Er"_s, {{"Address1", dao::Value(u"Gül sok. 3"_s)},
                                          {"email", dao::Value(u"ali@er.com"_s)}});
    // A person of a short name after every other in name order, as the lists that size their
    // rows by one of them meet.
    servicestest::addPerson(u"Zeki Su"_s);
    const std::pair<const char*, dao::Value> fields[] = {
        {"Date of Birth", dao::Value(shownBirth)},
        {"Place of Birth", dao::Value(u"Kahramanmaraş"_s)},
        {"Profession", dao::Value(u"Öğretmen"_s)},
        {"Telephone1", dao::Value(u"0212 555 44 33"_s)},
        {"Address1", dao::Value(u"Bağdat Caddesi 112/4"_s)},
        {"email", dao::Value(u"gulsen@ornek.com.tr"_s)},
    };
    // The card's lists as the options window edits them, and the catalogues the writers list.
    const std::pair<QString, QString> listValues[] = {
        {u"Adressing"_s, u"Sayın"_s},
        {u"Place Of Birth"_s, u"Kahramanmaraş"_s},
        {u"Profession"_s, u"Öğretmen"_s},
        {u"Company"_s, u"Sütçü İmam Üniversitesi Tıp F."_s},
        {u"Job"_s, u"Başhemşire ve Eğitim Sorumlusu"_s},
        {u"Relationship"_s, u"Kayınvalidesi"_s},
        {u"Referance"_s, u"Dr. Abdurrahman Karaosmanoğlu"_s},
    };
    for (const auto& [list, value] : listValues)
        servicestest::addListValue(list, value);
    servicestest::addCatalogueEntry(rsDrug, u"Drog"_s, u"Amoksisilin Klavulanik Asit 1000 mg Film Tablet"_s);
    servicestest::addCatalogueEntry(rsTests, u"Test"_s, longTest);
    {
        const smoking::SmokeDatabaseScope smoke;
        EXPECT_TRUE(smoke.isOpen());
        smokecatalogue::addEntry(smokecatalogue::Kind::Drug,
                                 {0, u"Vareniklin Tartarat 1 mg Film Kaplı Tablet"_s, u"Günde 2 kez 1"_s, u"56"_s, {}});
        smokecatalogue::addEntry(smokecatalogue::Kind::SideEffect,
                                 {0, u"Uykusuzluk ve canlı, rahatsız edici rüyalar"_s, u"Akşam dozu erkene"_s, {}, {}});
    }
    // A payer of a long name, and a fee of the person (the account keeps the name's first 25
    // characters) charged to it with a long explanation.
    dbPersonal.Execute(u"INSERT INTO \"Financier\" (\"financier\", \"address\", \"telephone\") VALUES (?, ?, ?)"_s,
                       {dao::Value(longPayer), dao::Value(u"Bağdat Caddesi 112/4 Kadıköy İstanbul"_s),
                        dao::Value(u"0212 555 44 33"_s)});
    const std::optional<qint64> payer = accounts::personalBook().payerNamed(longPayer);
    EXPECT_TRUE(payer.has_value());
    const QDateTime booked(today, QTime(10, 0));
    accounts::personalBook().addEntry({.person = windowtest::shownPerson(),
                                       .date = today,
                                       .recorded = booked,
                                       .charge = u"1.250,00"_s,
                                       .payment = std::nullopt,
                                       .explanation = u"Kontrol muayenesi ve ekokardiyografi ücreti"_s,
                                       .receiver = std::nullopt,
                                       .payer = payer});
    // The payer's payment of the fee, not yet invoiced, as the invoice gathers it.
    accounts::personalBook().addEntry({.person = windowtest::shownPerson(),
                                       .date = today,
                                       .recorded = booked,
                                       .charge = std::nullopt,
                                       .payment = u"1.250,00"_s,
                                       .explanation = u"Kontrol muayenesi ve ekokardiyografi ücreti Ödeme"_s,
                                       .receiver = std::nullopt,
                                       .payer = payer});
    dbCorvane.Execute(u"INSERT INTO \"Lens Stock\" (\"Firm\", \"Lens\", \"Dioptr\", \"Diameter\", \"Color\", "
                      "\"Cost price\", \"Price\", \"Stock\", \"Count\") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
                      {dao::Value(u"Öztürkoğlu Optik ve Kontakt Lens Sanayi A.Ş."_s),
                       dao::Value(u"Silikon Hidrojel Aylık Torik Yumuşak Lens"_s), dao::Value(u"-2,75"_s),
                       dao::Value(u"14,5"_s), dao::Value(u"Açık mavi"_s), dao::Value(u"450,00"_s),
                       dao::Value(u"720,00"_s), dao::Value(u"12"_s), dao::Value(qint64(1))});
    servicestest::addIndexedExamination(windowtest::shownPerson(), today, bransturu, u"Muayene"_s);
    // A lens sold to the shown person today, of a long firm's and lens's name.
    const qint64 sale = servicestest::addIndexedRecord(rsLens, u"Lens"_s, windowtest::shownPerson(), today, bransturu,
                                                       aktifbrans + u"Lens"_s);
    dbCorvane.Execute(u"UPDATE \"Lens\" SET \"Firm\" = ?, \"Lens\" = ?, \"Cost price\" = ?, \"Price\" = ? "
                      "WHERE \"Count\" = ?"_s,
                      {dao::Value(u"Öztürkoğlu Optik ve Kontakt Lens Sanayi A.Ş."_s),
                       dao::Value(u"Silikon Hidrojel Aylık Torik Yumuşak Lens"_s), dao::Value(u"450,00"_s),
                       dao::Value(u"720,00"_s), dao::Value(sale)});
    servicestest::addIndexedRecord(rsPathology, u"Pathology"_s, windowtest::shownPerson(), today, bransturu,
                                   aktifbrans);
    const qint64 result = servicestest::addIndexedRecord(rsAnalyze, u"Analyze"_s, windowtest::shownPerson(), today,
                                                         bransturu, aktifbrans + u"Test"_s);
    dbCorvane.Execute(u"UPDATE \"Analyze\" SET \"Test\" = ?, \"result\" = ? WHERE \"Count\" = ?"_s,
                      {dao::Value(longTest), dao::Value(u"6,8"_s), dao::Value(result)});
    servicestest::addAppointment(windowtest::shownPerson(), today, u"11:00"_s, u"Kontrol"_s, dao::Value());
    // The appointment book opens on the computer's own day.
    servicestest::addAppointment(windowtest::shownPerson(), QDate::currentDate(), u"11:30"_s,
                                 u"Ekokardiyografi ve efor testi sonuçları"_s, dao::Value());
    // A person of a 40-character name in capitals whose birthday is today and who has not come
    // to the appointment of today, as the reminders list.
    servicestest::addPerson(windowtest::fortyCharacterName(),
                            {{"Date of Birth", dao::Value(QDate(today.year() - 40, today.month(), today.day()))}});
    servicestest::addAppointment(windowtest::fortyCharacterName(), today, u"09:30"_s, u"Kontrol muayenesi"_s,
                                 dao::Value::integer(0));
    // Both persons expect a birth: a pregnancy of each still followed, its last period 200 days ago.
    for (const QString& name : {windowtest::shownPerson(), windowtest::fortyCharacterName()}) {
        const qint64 pregnancy =
            servicestest::addIndexedRecord(rsGravid, u"Gravid"_s, name, today, bransturu, aktifbrans + u"Grv"_s);
        dbCorvane.Execute(u"UPDATE \"Gravid\" SET \"LM Date\" = ?, \"operation\" = '0' WHERE \"Count\" = ?"_s,
                          {dao::Value(today.addDays(-200)), dao::Value(pregnancy)});
    }
    for (const auto& [field, value] : fields)
        dbPersonal.Execute(u"UPDATE \"IDCard\" SET \"%1\" = ? WHERE \"Name\" = ?"_s.arg(QString::fromUtf8(field)),
                           {value, dao::Value(windowtest::shownPerson())});
}

// A search window's records of today found as the user finds them: the date range ticked, today
// typed as its first day, and Find.
template <typename Search>
void findTodaysRecords(Search& search)
{
    QTest::mouseClick(search.ChkTariharalığı, Qt::LeftButton, {}, QPoint(4, search.ChkTariharalığı->height() / 2));
    search.dpt1->setFocus();
    search.dpt1->selectAll();
    servicestest::typeText(search.dpt1, basic::shortDateText(today));
    QTest::mouseClick(search.butbul, Qt::LeftButton);
    EXPECT_GT(search.lstbul->ItemCount(), 1) << "the shown person's record and the totals";
}

// The rows a reminder window does not show whole as the program shows it when it opens, its
// switch `setting` on: the reminder fills the window and shows it, the rows are read while it is
// shown, and OK closes it.
template <typename Reminder>
QStringList cutRowsOfReminder(const QString& setting, void (*remind)())
{
    servicestest::setMainSetting(setting, u"1"_s);
    servicestest::setMainSetting(u"remday"_s, u"0"_s);
    std::optional<QStringList> cut;
    ui::testing::answerModal<Reminder>([&cut](Reminder& shown) {
        cut = windowtest::cutListCells(shown);
        QTest::mouseClick(shown.ButTamam, Qt::LeftButton);
    });
    remind();
    EXPECT_TRUE(cut.has_value()) << "the reminder shows its window";
    return cut.value_or(QStringList());
}

// The lists a user fills by an action, filled as the user does: the main window's list of the
// day's examinations by its refresh button, the card's find list by typing the start of the name
// (it opens on the main window's next timer tick), the finder's result list by Find after the
// first name, the examination, pathology, lens and operation searches' lists by Find over today
// (a lens sold today listed with its firm and lens, an operation with its diagnosis), the
// radiology search's by Find for a word of the report's sample, the laboratory search's by Find
// for the long test, the wizards' chosen persons by choosing every person.
void fillListsAsAUserDoes(QWidget& shownWindow)
{
    mainwindowtest::fillRecordLists(shownWindow);
    if (auto* main = qobject_cast<FrmMain*>(&shownWindow)) {
        QTest::mouseClick(main->btnguncel, Qt::LeftButton);
        EXPECT_EQ(main->Liste->ItemCount(), 1) << "the shown person's examination of today";
        main->Txtİsim->clear();
        main->Txtİsim->setFocus();
        servicestest::typeText(main->Txtİsim, windowtest::shownPerson().left(6));
        EXPECT_TRUE(QTest::qWaitFor([main] { return !main->Lstdat->isHidden(); }, 5000));
    } else if (auto* finder = qobject_cast<FrmFind*>(&shownWindow)) {
        finder->Txtİsim->setFocus();
        servicestest::typeText(finder->Txtİsim, windowtest::shownPerson().section(u' ', 0, 0));
        QTest::mouseClick(finder->ButBul, Qt::LeftButton);
        EXPECT_EQ(finder->BulList->ItemCount(), 1);
    } else if (auto* search = qobject_cast<frmsearch*>(&shownWindow)) {
        findTodaysRecords(*search);
    } else if (auto* search = qobject_cast<frmsearchpat*>(&shownWindow)) {
        findTodaysRecords(*search);
    } else if (auto* search = qobject_cast<frmsearchgen*>(&shownWindow)) {
        // An operation of today of a long operation's and diagnosis's name, listed with its diagnosis.
        const qint64 operation = servicestest::addIndexedRecord(rsOperation, u"Operation"_s, windowtest::shownPerson(),
                                                                today, bransturu, aktifbrans + u"Op"_s);
        dbCorvane.Execute(u"UPDATE \"Operation\" SET \"Operation\" = ?, \"Diagnosis\" = ? WHERE \"Count\" = ?"_s,
                          {dao::Value(u"Laparoskopik Kolesistektomi"_s),
                           dao::Value(u"Kronik taşlı kolesistit ve safra kesesi polibi"_s), dao::Value(operation)});
        QTest::mouseClick(search->lteshis, Qt::LeftButton, {}, QPoint(4, search->lteshis->height() / 2));
        EXPECT_TRUE(search->lteshis->isChecked());
        findTodaysRecords(*search);
    } else if (auto* search = qobject_cast<frmsearchrad*>(&shownWindow)) {
        dbCorvane.Execute(u"UPDATE \"Physical Exam\" SET \"Physical Exam2\" = ? WHERE \"Name\" = ?"_s,
                          {dao::Value(u"Akciğer grafisi"_s), dao::Value(windowtest::shownPerson())});
        search->txtornek->setFocus();
        servicestest::typeText(search->txtornek, u"Akciğer"_s);
        QTest::mouseClick(search->butbul, Qt::LeftButton);
        EXPECT_EQ(search->lstbul->ItemCount(), 2) << "the shown person's report and the totals";
    } else if (auto* search = qobject_cast<frmsearchlens*>(&shownWindow)) {
        // The firm's and the lens's columns shown too.
        for (QCheckBox* column : {search->LFirma1, search->LLens1})
            QTest::mouseClick(column, Qt::LeftButton, {}, QPoint(4, column->height() / 2));
        EXPECT_TRUE(search->LFirma1->isChecked() && search->LLens1->isChecked());
        findTodaysRecords(*search);
    } else if (auto* search = qobject_cast<frmsearchtest*>(&shownWindow)) {
        search->comtest->setFocus();
        servicestest::typeText(search->comtest, longTest);
        QTest::mouseClick(search->butartı, Qt::LeftButton);
        QTest::mouseClick(search->butbul, Qt::LeftButton);
        EXPECT_EQ(search->lstbul->ItemCount(), 2) << "the shown person's result and the totals";
    } else if (auto* wizard = dynamic_cast<WizardFrame*>(&shownWindow)) {
        QTest::mouseClick(wizard->ButTümünüseç, Qt::LeftButton);
        QTest::mouseClick(wizard->buttasi, Qt::LeftButton);
        EXPECT_TRUE(wizard->chosenNames().contains(windowtest::shownPerson()));
    }
    smokingtest::fillSmokingLists(shownWindow);
}

class WindowLooks : public ::testing::TestWithParam<std::tuple<ProgramWindow, LanguageAndRegion>> {
protected:
    void SetUp() override
    {
        const LanguageAndRegion& language = std::get<1>(GetParam());
        servicestest::useLanguage(QString::fromLatin1(language.setting));
        basic::setRegionalSettings(language.regional());
        basic::setClockForTest(QDateTime(today, QTime(10, 30)));
        FrmMain& main = mainwindowtest::startMainWindow();
        servicestest::addPerson(windowtest::shownPerson());
        main.Txtİsim->setText(windowtest::shownPerson());
        // A child's whole birth date, so the age captions show their longest texts ("23 Ay 26 Gün").
        main.TxtDTarihi->setText(basic::shortDateText(shownBirth));
    }

    const ProgramWindow& shown() const { return std::get<0>(GetParam()); }
    WindowRules rules() const { return rulesOf(shown()); }
    // The window as the program loads it, at its design size.
    QWidget& window() const { return shown().open(); }
    // The rows of the window's lists that do not show whole, the lists showing the shown
    // person's records and filled as the user fills them.
    QStringList cutListRows() const
    {
        completeShownPersonsCard();
        QWidget& shownWindow = window();
        // The reminders of birthdays and appointments, as the program shows them when it starts.
        if (qobject_cast<Frmbirthday*>(&shownWindow) != nullptr)
            return cutRowsOfReminder<Frmbirthday>(u"BDrem"_s, dogumgunuhatirlat);
        if (qobject_cast<Frmaprec*>(&shownWindow) != nullptr)
            return cutRowsOfReminder<Frmaprec>(u"openapp"_s, acilisrandevulari);
        fillListsAsAUserDoes(shownWindow);
        return windowtest::cutListCells(shownWindow) + mainwindowtest::cutListsShownWhileTyping(shownWindow);
    }
    // The cells of the window's grids that do not show whole, the window opened for a child with
    // the shown person's records and its grids filled as the user fills them.
    QStringList cutGridCellsOnceFilled() const;
};

TEST_P(WindowLooks, EveryTextShowsWhole)
{
    EXPECT_EQ(remaining(windowtest::cutTexts(window()), rules()), "");
}

// The grid check opens the windows for a child of a full birth date, so their cells show ages
// and due dates, with the shown person's records, and enters what the grids that list records
// need to show a row.
const QDate childBirth(2023, 1, 5);

// Call reminders of today of long subjects and explanations, for the shown person and the
// person of the 40-character name.
void addLongReminders()
{
    for (const QString& name : {windowtest::shownPerson(), windowtest::fortyCharacterName()})
        addReminder(name, today, u"Tahlil sonuçlarının değerlendirilmesi"_s,
                    u"Hemoglobin ve böbrek değerleri için kontrole çağrılacak"_s);
}

// The cut cells of the windows' grids that show records or schedules once the user has entered
// a record, chosen a tab or listed them: the vaccination window after a dose, on each of its
// tabs, the growth record window after a visit, the period appointment list after "Listele",
// the call list after the user chooses all of today's reminders, and a person's reminders as
// the examination's menu opens them.
QStringList cutCellsOnceFilled(QWidget& shownWindow)
{
    QStringList cut;
    if (auto* period = qobject_cast<frmallap*>(&shownWindow)) {
        QTest::mouseClick(period->ButListele, Qt::LeftButton);
        EXPECT_GE(period->msgrid1->Rows(), 3) << "the header and today's appointments";
        cut << windowtest::cutGridCells(shownWindow);
    } else if (auto* calls = qobject_cast<frmCalList*>(&shownWindow)) {
        addLongReminders();
        calls->Combo1->setFocus();
        QTest::keyClick(calls->Combo1, Qt::Key_Down);
        EXPECT_EQ(calls->Combo1->currentIndex(), 1);
        EXPECT_EQ(calls->msgrid1->Rows(), 3) << "the header and today's two reminders";
        cut << windowtest::cutGridCells(shownWindow);
    } else if (qobject_cast<frmRemFind*>(&shownWindow) != nullptr) {
        addLongReminders();
        cut << windowtest::cutGridCellsWhileShown<frmRemFind>(
            &frmRemFind::btnOK,
            [](frmRemFind& reminders) {
                EXPECT_EQ(reminders.msgrid1->Rows(), 2) << "the header and the person's reminder";
            },
            [] { openPersonReminders(windowtest::shownPerson(), &ui::Windows::get<FrmMain>()); });
    } else if (auto* messages = qobject_cast<frmmesajlar*>(&shownWindow)) {
        // A message from a workstation of a long address, received by the toolbar's button.
        appendMessage(newMessage(u"Kardiyoloji Polikliniği Sekreteri"_s, messageAddress(),
                                 u"Ekokardiyografi ve efor testi sonuçları hakkında"_s,
                                 u"Sonuçlar hazır; hastayı kontrole çağırabilirsiniz."_s));
        QTest::mouseClick(messages->Toolbar1->ButtonWidget(u"mesajal"_s), Qt::LeftButton);
        EXPECT_EQ(messages->msgrid1->Rows(), 2) << "the header and the message";
        cut << windowtest::cutGridCells(shownWindow);
    } else if (qobject_cast<frminvoice*>(&shownWindow) != nullptr) {
        // The invoice of the payer chosen in the accounts, as their Invoice button opens it.
        const std::optional<qint64> payer = accounts::personalBook().payerNamed(longPayer);
        cut << windowtest::cutGridCellsWhileShown<frminvoice>(
            &frminvoice::butiptal,
            [](frminvoice& invoice) {
                EXPECT_EQ(invoice.msgrid1->Rows(), 2) << "the header and the payer's payment";
            },
            [payer] { accounts::openInvoice(ui::Windows::get<FrmMain>(), payer, 0); });
    } else if (auto* vaccination = qobject_cast<frmvaccin*>(&shownWindow)) {
        vaccination->txttarih->setDate(QDate(2023, 12, 3)); // at 10 months and 28 days
        vaccination->txtaşı->setText(u"DBT"_s);
        EXPECT_TRUE(vaccination->Kaydet());
        cut << windowtest::cutGridCells(shownWindow);
        for (const QString& tab : {u"TSaşıtakvimi"_s, u"TSaşıtarihleri"_s}) {
            vaccination->selectTab(tab);
            cut << windowtest::cutGridCells(shownWindow);
        }
    } else if (auto* growth = qobject_cast<frmpersantil*>(&shownWindow)) {
        growth->txttarih->setDate(QDate(2023, 12, 3));
        growth->txtkilo->setText(u"9800"_s);
        growth->txtboy->setText(u"74"_s);
        growth->txtbaşçevresi->setText(u"45"_s);
        EXPECT_TRUE(growth->Kaydet());
        cut << windowtest::cutGridCells(shownWindow);
    }
    cut << smokingtest::cutCellsOfFilledSmokingWindow(shownWindow);
    cut << mainwindowtest::cutRecordGridCells(shownWindow);
    return cut;
}

QStringList WindowLooks::cutGridCellsOnceFilled() const
{
    ui::Windows::get<FrmMain>().TxtDTarihi->setText(basic::shortDateText(childBirth));
    completeShownPersonsCard();
    QWidget& shownWindow = window();
    QStringList cut = windowtest::cutGridCells(shownWindow);
    cut << cutCellsOnceFilled(shownWindow);
    cut.removeDuplicates();
    return cut;
}

TEST_P(WindowLooks, EveryGridCellShowsItsWholeText)
{
    EXPECT_EQ(remaining(cutGridCellsOnceFilled(), rules()), "");
}

// Every list of names, telephones and other texts shows each row whole for a person of a
// 40-character name, as the window lists it at once or once the user has filled the list.
TEST_P(WindowLooks, EveryListShowsItsRowsWhole)
{
    EXPECT_EQ(remaining(cutListRows(), rules()), "");
}

// A window lays its tab strips out as it is shown (a window of proportional places, at its design
// size too): each strip is checked in the window shown.
TEST_P(WindowLooks, EveryTabShowsItsWholeCaption)
{
    QWidget& shownWindow = window();
    shownWindow.show();
    QApplication::processEvents();
    EXPECT_EQ(remaining(windowtest::cutTabCaptions(shownWindow), rules()), "");
}

TEST_P(WindowLooks, EveryToolbarShowsAllItsButtons)
{
    EXPECT_EQ(remaining(windowtest::hiddenToolbarButtons(window()), rules()), "");
}

// At twice the scale (a high-density screen) every toolbar still shows all its buttons whole:
// each window is opened in a child process whose screen has a device pixel ratio of 2.
class WindowToolbarsAtTwiceTheScale : public WindowLooks {};

TEST_P(WindowToolbarsAtTwiceTheScale, DISABLED_ShowAllTheirButtons)
{
    if (testsupport::childWork().isEmpty())
        GTEST_SKIP() << "run by the toolbars' check at twice the scale";
    testsupport::tellParent("ratio " + QByteArray::number(window().devicePixelRatioF()));
    for (const QString& fault : windowtest::hiddenToolbarButtons(window()))
        if (remaining({fault}, rules()) != "")
            testsupport::tellParent("fault " + QByteArray(shown().name) + ": " + fault.toUtf8());
}

INSTANTIATE_TEST_SUITE_P(
    EveryWindow, WindowToolbarsAtTwiceTheScale,
    ::testing::Combine(::testing::ValuesIn(windowtest::programWindows()), ::testing::Values(turkish)),
    windowAndLanguage);

TEST(WindowToolbarsAtTwiceTheScaleCheck, EveryToolbarShowsAllItsButtons)
{
    const QByteArray scale = qgetenv("QT_SCALE_FACTOR");
    const bool hadScale = qEnvironmentVariableIsSet("QT_SCALE_FACTOR");
    qputenv("QT_SCALE_FACTOR", "2");
    testsupport::ChildProcess child(u"*WindowToolbarsAtTwiceTheScale.DISABLED_ShowAllTheirButtons/*"_s, u"check"_s);
    if (hadScale)
        qputenv("QT_SCALE_FACTOR", scale);
    else
        qunsetenv("QT_SCALE_FACTOR");
    ASSERT_TRUE(child.waitForEnd(600000));
    QList<QByteArray> faults;
    QList<QByteArray> ratios;
    for (const QByteArray& line : child.lines()) {
        if (line.startsWith("fault "))
            faults << line.mid(6);
        else if (line.startsWith("ratio "))
            ratios << line.mid(6);
    }
    ASSERT_EQ(ratios.size(), qsizetype(windowtest::programWindows().size()));
    EXPECT_EQ(ratios.count("2"), ratios.size()) << "every window shown at twice the scale";
    EXPECT_EQ(faults.join('\n').toStdString(), "");
}

// A text on stripes or another ground of several colours stands out from each of them by 4.5:1;
// on plain ground a text keeps the colour the window gives it.
TEST_P(WindowLooks, EveryTextStandsOutFromAGroundOfSeveralColours)
{
    EXPECT_EQ(remaining(windowtest::lowContrastTexts(window()), rules()), "");
}

// Two captions side by side keep at least a blank between their texts, so that each reads as a
// text of its own.
TEST_P(WindowLooks, CaptionsOfOneRowStandApart)
{
    EXPECT_EQ(remaining(windowtest::captionsRunTogether(window()), rules()), "");
}

TEST_P(WindowLooks, EveryCaptionIsATextOfTheLanguage)
{
    EXPECT_EQ(remaining(windowtest::blankOrRawCaptions(window()), rules()), "");
}

TEST_P(WindowLooks, NoTwoControlsCoverEachOther)
{
    QStringList covering = windowtest::overlappingControls(window());
    for (const QString& stack : rules().givenStacks)
        covering.removeAll(stack);
    EXPECT_EQ(remaining(covering, rules()), "");
}

// What a window's hidden panels and boxes hold beyond the checks: the frames that only keep values
// the window never shows (every other hidden panel is one it shows later), and what its panels and
// boxes are given to show so.
struct PanelAndBoxRules {
    QStringList neverShown = {};
    // Faults of its later panels and boxes that its rules give or it still has, as
    // `WindowRules::openFaults`.
    QStringList given = {};
};

PanelAndBoxRules panelAndBoxRules(const ProgramWindow& window)
{
    static const QHash<QString, PanelAndBoxRules> panels{
        {u"FrmMain"_s, {{u"Fragizli"_s}}},
        {u"FrmRad"_s, {{u"Frame1"_s}}},
        {u"frmoperation"_s, {{u"Frame1"_s}}},
        {u"frmpathology"_s, {{u"Frame1"_s}}},
        {u"frmvaccin"_s, {{u"Frame1"_s}}},
        {u"frmpersantil"_s, {{u"Frame1"_s}}},
        {u"frmwizarddrug"_s, {{u"Frame1"_s}}},
        {u"FrmWrite"_s, {{u"fraGizli"_s}}},
        {u"frmsmokcontrol"_s, {{u"Frame1"_s}}},
        // the layout page's OK stands on the page, among the items the user drags where the layout puts them
        {u"frmwizardglass"_s, {{}, {u"piccevre: piconiz and buttamam"_s}}},
        // the letter body's picture reaches under the page's OK, as the page is laid out
        {u"frmwizardLetter"_s, {{}, {u"piconiz: ImgMektup and ButTamam"_s}}},
    };
    return panels.value(QString::fromLatin1(window.name));
}

WindowRules withPanelAndBoxRules(WindowRules rules, const PanelAndBoxRules& panels)
{
    rules.openFaults += panels.given;
    return rules;
}

TEST_P(WindowLooks, EveryCaptionShowsUncoveredAndEveryPanelShownLaterWhole)
{
    QWidget& shownWindow = window();
    const PanelAndBoxRules panels = panelAndBoxRules(shown());
    QStringList faults = windowtest::coveredCaptions(shownWindow);
    faults += windowtest::faultsOfLaterPanels(shownWindow, panels.neverShown);
    EXPECT_EQ(remaining(faults, withPanelAndBoxRules(rules(), panels)), "");
}

TEST_P(WindowLooks, EveryBoxShowsItsWholeText)
{
    EXPECT_EQ(remaining(windowtest::narrowBoxes(window()), withPanelAndBoxRules(rules(), panelAndBoxRules(shown()))),
              "");
}

// A one-line box the program fills (a name looked up, a record loaded) shows the start of its text:
// the window shown with the shown person's records, each box as it filled it and each one it left
// empty filled by the program with a name of 40 characters.
TEST_P(WindowLooks, EveryFilledOneLineBoxShowsTheStartOfItsText)
{
    completeShownPersonsCard();
    QWidget& shownWindow = window();
    shownWindow.show();
    QApplication::processEvents();
    EXPECT_EQ(
        remaining(windowtest::boxesShowingTheirEnd(shownWindow, windowtest::fortyCharacterName()), rules()),
        "");
}

TEST_P(WindowLooks, TabVisitsEveryInputOnceInReadingOrder)
{
    QWidget& shownWindow = window();
    const windowtest::GivenTabOrder given = windowtest::givenTabOrder(shownWindow);
    EXPECT_EQ(remaining(windowtest::tabOrderFaultsOfEveryPage(shownWindow, given.order, given.firstFocus), rules()),
              "");
}

// A button beside an entry box is no stop between boxes: typing box after box with Tab never
// presses one.
TEST_P(WindowLooks, TabPassesNoButtonBesideABoxBetweenBoxes)
{
    EXPECT_EQ(remaining(windowtest::buttonStopsBetweenBoxes(window()), rules()), "");
}

INSTANTIATE_TEST_SUITE_P(
    EveryWindow, WindowLooks,
    ::testing::Combine(::testing::ValuesIn(windowtest::programWindows()), ::testing::Values(turkish, english)),
    windowAndLanguage);

// The Turkish program shows no text in English that the text tables have in Turkish.
using WindowLanguage = WindowLooks;

TEST_P(WindowLanguage, NoTextIsEnglishThatTheTablesHaveInTurkish)
{
    EXPECT_EQ(remaining(windowtest::englishTextsShown(window()), rules()), "");
}

INSTANTIATE_TEST_SUITE_P(
    EveryWindow, WindowLanguage,
    ::testing::Combine(::testing::ValuesIn(windowtest::programWindows()), ::testing::Values(turkish)),
    windowAndLanguage);

// A desktop theme (as KDE and LXQt set one) makes its own font the application's once the program
// runs, here a large one set after the program's start and before the windows are built: the
// windows keep their design font, and their texts show whole as on any other desktop.
class WindowLooksUnderADesktopFont : public WindowLooks {
protected:
    void SetUp() override
    {
        QFont desktop(u"Sans Serif"_s);
        desktop.setPointSizeF(14);
        QApplication::setFont(desktop);
        WindowLooks::SetUp();
    }
};

TEST_P(WindowLooksUnderADesktopFont, EveryTextShowsWhole)
{
    QWidget& shownWindow = window();
    EXPECT_EQ(remaining(windowtest::cutTexts(shownWindow), rules()), "");
    shownWindow.show();
    QApplication::processEvents();
    EXPECT_EQ(remaining(windowtest::cutTabCaptions(shownWindow), rules()), "");
}

TEST_P(WindowLooksUnderADesktopFont, EveryListShowsItsRowsWhole)
{
    EXPECT_EQ(remaining(cutListRows(), rules()), "");
}

TEST_P(WindowLooksUnderADesktopFont, EveryGridCellShowsItsWholeText)
{
    EXPECT_EQ(remaining(cutGridCellsOnceFilled(), rules()), "");
}

INSTANTIATE_TEST_SUITE_P(
    EveryWindow, WindowLooksUnderADesktopFont,
    ::testing::Combine(::testing::ValuesIn(windowtest::programWindows()), ::testing::Values(turkish, english)),
    windowAndLanguage);

// Every text a user reads stands out from the ground under it by 4.5:1: a colour the window
// sets for a ground comes with texts that read on it, and a text colour with a ground it reads on.
TEST_P(WindowLooks, EveryTextReadsOnItsGround)
{
    QWidget& shownWindow = window();
    shownWindow.show();
    QApplication::processEvents();
    EXPECT_EQ(remaining(windowtest::unreadableTexts(shownWindow), rules()), "");
}

// On a desktop of a dark palette (light texts on dark grounds), set before the program builds its
// windows, every text still reads on the ground under it: the bands, panels and captions the
// program colours bring their partners with them. The shown person is a woman, so the card and
// every record window show her in the pink band.
class WindowLooksOnADarkDesktop : public WindowLooks {
protected:
    void SetUp() override
    {
        dark_.emplace();
        WindowLooks::SetUp();
        auto& main = ui::Windows::get<FrmMain>();
        main.ComCinsiyet->setCurrentIndex(0);
        EXPECT_EQ(main.Picture1->palette().color(QPalette::Window), QColor(255, 192, 192)) << "the pink card";
    }
    std::optional<windowtest::DarkDesktopScope> dark_;
};

TEST_P(WindowLooksOnADarkDesktop, EveryTextReadsOnItsGround)
{
    QWidget& shownWindow = window();
    shownWindow.show();
    QApplication::processEvents();
    EXPECT_EQ(remaining(windowtest::unreadableTexts(shownWindow), rules()), "");
}

INSTANTIATE_TEST_SUITE_P(
    EveryWindow, WindowLooksOnADarkDesktop,
    ::testing::Combine(::testing::ValuesIn(windowtest::programWindows()), ::testing::Values(turkish)),
    windowAndLanguage);

// Under a platform theme (a style and a font of its own, as qt6ct sets them), with its light or its
// dark palette, every tab strip shows each caption whole and every text reads on its ground.
class WindowLooksUnderAPlatformTheme : public WindowLooks {
protected:
    void SetUp() override
    {
        theme_.emplace();
        WindowLooks::SetUp();
    }
    void checkTabsAndTexts()
    {
        QWidget& shownWindow = window();
        shownWindow.show();
        QApplication::processEvents();
        EXPECT_EQ(remaining(windowtest::cutTabCaptions(shownWindow), rules()), "");
        EXPECT_EQ(remaining(windowtest::unreadableTexts(shownWindow), rules()), "");
    }
    std::optional<windowtest::ThemeScope> theme_;
};

TEST_P(WindowLooksUnderAPlatformTheme, ShowsEveryTabWholeAndEveryTextReadable)
{
    checkTabsAndTexts();
}

class WindowLooksUnderADarkPlatformTheme : public WindowLooksUnderAPlatformTheme {
protected:
    void SetUp() override
    {
        dark_.emplace();
        WindowLooksUnderAPlatformTheme::SetUp();
    }
    std::optional<windowtest::DarkDesktopScope> dark_;
};

TEST_P(WindowLooksUnderADarkPlatformTheme, ShowsEveryTabWholeAndEveryTextReadable)
{
    checkTabsAndTexts();
}

INSTANTIATE_TEST_SUITE_P(
    EveryWindow, WindowLooksUnderAPlatformTheme,
    ::testing::Combine(::testing::ValuesIn(windowtest::programWindows()), ::testing::Values(turkish, english)),
    windowAndLanguage);

INSTANTIATE_TEST_SUITE_P(
    EveryWindow, WindowLooksUnderADarkPlatformTheme,
    ::testing::Combine(::testing::ValuesIn(windowtest::programWindows()), ::testing::Values(turkish)),
    windowAndLanguage);

// Rules given for a window the program does not have are rules of a window renamed or gone.
TEST(WindowLooksRules, NameWindowsOfTheProgram)
{
    QStringList unknown;
    for (auto it = windowRules().cbegin(); it != windowRules().cend(); ++it)
        if (std::none_of(windowtest::programWindows().begin(), windowtest::programWindows().end(),
                         [&it](const ProgramWindow& window) { return it.key() == QLatin1String(window.name); }))
            unknown << it.key();
    EXPECT_EQ(unknown.join(u' ').toStdString(), "");
}

} // namespace
