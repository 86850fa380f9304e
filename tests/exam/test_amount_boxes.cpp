// Every box that takes an amount or a measurement, under Turkish and under English regional
// settings, typed key by key, left with Tab and saved through the window's Save item: a text in
// the regional form with its grouping ("1.250,75" under Turkish settings) is stored as the
// number it is, the other separator alone is a decimal point, a first group "0" is no group of
// thousands, and a text that fits no form ("12,5.3", "1,2,3,4", "1.2345.678") is refused with
// the number reader's message and nothing is stored. The box shows what is stored.
//
// The boxes are found from the windows themselves: the fee box, the boxes bound to the
// amounts of a record (fees, prices) and every box bound to a field the schema marks as holding
// a number, in every record window on the record-window kit; the growth record window's
// measurements by its table of entry boxes; the lens stock window by its prices, the fee
// window by its fee box, the accounts window by its VAT rate, the invoice layout designer by
// the lengths its input box asks for and the smoking clinic's visit window by its measurements.

#include "ExamFixture.h"
#include "accounts/AccountBook.h"
#include "accounts/InvoiceLayout.h"
#include "accounts/frmaccount.h"
#include "accounts/frmhesap.h"
#include "accounts/frminbox.h"
#include "accounts/frminpat.h"
#include "accounts/frminvoice.h"
#include "cardiology/frmangio.h"
#include "cardiology/frmecho.h"
#include "core/DatabaseHandles.h"
#include "core/ProgramVariables.h"
#include "data/SettingFile.h"
#include "core/TypedNumber.h"
#include "data/schema/MainSchema.h"
#include "efor/frmefor.h"
#include "exam/FrmExam.h"
#include "lang/dilmetni.h"
#include "lenses/frmlens.h"
#include "lenses/frmlensstock.h"
#include "operations/frmoperation.h"
#include "paediatrics/frmpersantil.h"
#include "pathology/frmpathology.h"
#include "platform/controls/Label.h"
#include "platform/dao/Recordset.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/runtime/RegionalSettings.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"
#include "pregnancy/FrmControl.h"
#include "pregnancy/FrmGravid.h"
#include "radiology/FrmRad.h"
#include "recordkit/EntryFields.h"
#include "recordkit/RecordWindow.h"
#include "smoking/FrmSmokControl.h"
#include "smoking/SmokingFixture.h"
#include "support/TestToday.h"
#include "support/services/ServicesFixture.h"
#include "support/windows/ControlActions.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPointer>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <cmath>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

using namespace Qt::StringLiterals;

namespace amountboxtest {

const QString amountsPerson = u"Derya Sezer"_s;
using testclock::today;

// A typed text and what the one reader makes of it: its number, or none (refused).
struct TypedAmount {
    const char* text;
    std::optional<double> value;
};

// clang-format off
const TypedAmount turkishTexts[] = {
    {"1.250,75", 1250.75}, {"1.250", 1250}, {"38.5", 38.5}, {"38,6", 38.6}, {"0.500", 0.5}, {"1,5", 1.5},
    {"12,5.3", std::nullopt}, {"1,2,3,4", std::nullopt}, {"1.2345.678", std::nullopt}, {"5,", std::nullopt},
    {"1.,", std::nullopt}, {"1,250.75", std::nullopt},
};
const TypedAmount englishTexts[] = {
    {"1,250.75", 1250.75}, {"1,250", 1250}, {"38,5", 38.5}, {"38.6", 38.6}, {"0,005", 0.005}, {"1.5", 1.5},
    {"12,5.3", std::nullopt}, {"1,2,3,4", std::nullopt}, {"1,2345,678", std::nullopt}, {"5.", std::nullopt},
    {"1,.", std::nullopt}, {"1.250,75", std::nullopt},
};
// clang-format on

std::span<const TypedAmount> typedAmounts(bool turkish)
{
    return turkish ? std::span<const TypedAmount>(turkishTexts) : std::span<const TypedAmount>(englishTexts);
}

void useRegionalSettings(bool turkish)
{
    basic::setRegionalSettings(turkish ? basic::RegionalSettings::turkish() : basic::RegionalSettings::englishUS());
}

// The window shown and active, so Tab moves the focus as it does for the user.
void showActive(QWidget& window)
{
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

// Types `text` over the box's text key by key and leaves the box with Tab.
void typeAndTab(QLineEdit* box, const QString& text)
{
    box->setFocus(Qt::TabFocusReason);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Tab);
    QCoreApplication::processEvents();
}

// Message boxes shown from now on are answered OK and their texts gathered.
std::shared_ptr<QStringList> gatherMessages(int count = 1)
{
    auto texts = std::make_shared<QStringList>();
    for (int i = 0; i < count; ++i)
        ui::testing::answerMessageBox([texts](const ui::MessageBoxRequest& box) {
            *texts << box.text;
            return ui::vbOK;
        });
    return texts;
}

// Amounts of money are stored with two decimals; measurements as typed.
double storedForm(double value, bool money)
{
    return money ? std::round(value * 100) / 100 : value;
}

QString storedText(const QString& table, const QString& field, qint64 count)
{
    dao::Recordset row = dbCorvane.OpenRecordset(u"SELECT \"%1\" FROM \"%2\" WHERE \"Count\" = ?"_s.arg(field, table),
                                                 {dao::Value(count)});
    return row.AtEOF() ? u"<none>"_s : row.Fields(0).toString();
}

// --- The record windows on the kit --------------------------------------------------------------

struct AmountWindow {
    const char* name;
    // The window loaded for the card's person, ready for a save but for its amounts.
    std::function<RecordWindow&()> open;
    // Saved by its OK button, which closes it, rather than by a Save item.
    bool savedByOk = false;
};

void PrintTo(const AmountWindow& window, std::ostream* os)
{
    *os << window.name;
}

template <class Window> RecordWindow& openForAmounts()
{
    servicestest::ensureCard(amountsPerson);
    Window& window = ui::Windows::get<Window>();
    window.lblisim->setText(amountsPerson);
    return window;
}

// clang-format off
const AmountWindow amountWindows[] = {
    {"FrmExam", []() -> RecordWindow& {
         FrmExam& exam = examtest::openExam(amountsPerson, 4);
         exam.lucret_Click(); // the fee box is shown on request
         return exam;
     }},
    {"frmangio", [] () -> RecordWindow& { return openForAmounts<frmangio>(); }},
    {"frmecho", [] () -> RecordWindow& { return openForAmounts<frmecho>(); }},
    {"frmefor", [] () -> RecordWindow& { return openForAmounts<frmefor>(); }},
    {"FrmRad", [] () -> RecordWindow& { return openForAmounts<FrmRad>(); }},
    {"frmoperation", [] () -> RecordWindow& { return openForAmounts<frmoperation>(); }},
    {"frmpathology", [] () -> RecordWindow& { return openForAmounts<frmpathology>(); }},
    // A control visit of a pregnancy begun 200 days ago.
    {"FrmControl", [] () -> RecordWindow& {
         servicestest::ensureCard(amountsPerson);
         FrmGravid& pregnancy = ui::Windows::get<FrmGravid>();
         pregnancy.lblisim->setText(amountsPerson);
         pregnancy.txtSAT->setDate(today.addDays(-200));
         pregnancy.txttarih->setDate(today.addDays(-190));
         FrmControl& control = ui::Windows::get<FrmControl>();
         pregnancy.prepareControl(control, -1);
         return control;
     }, true},
    // A sale of one lens: the price box shows, the cost price when its label is clicked.
    {"frmlens", [] () -> RecordWindow& {
         frmlens& lens = static_cast<frmlens&>(openForAmounts<frmlens>());
         lens.txtadet->setText(u"1"_s);
         return lens;
     }},
};
// clang-format on

// The fields of a record that hold amounts of money.
bool holdsMoney(const QString& field)
{
    return field == u"Fee"_s || field == u"Price"_s || field == u"Cost price"_s;
}

struct AmountBox {
    QLineEdit* box;
    QString field;
    bool money;
};

// The window's bound boxes of amounts and measurements that the user sees.
std::vector<AmountBox> amountBoxesOf(RecordWindow& window)
{
    const schema::TableLayout* table = schema::mainSchema().table(window.recordKind().table);
    std::vector<AmountBox> boxes;
    for (const recordkit::FieldBinding& binding : window.bindings()) {
        auto* box = qobject_cast<QLineEdit*>(binding.widget());
        if (!box || !binding.rules.stored || !box->isVisibleTo(&window))
            continue;
        const schema::FieldLayout* field = table ? table->field(binding.field) : nullptr;
        if (holdsMoney(binding.field) || (field && field->holdsNumber))
            boxes.push_back({box, binding.field, holdsMoney(binding.field)});
    }
    return boxes;
}

struct AmountWindowCase {
    AmountWindow window;
    bool turkish;
};

void PrintTo(const AmountWindowCase& c, std::ostream* os)
{
    *os << c.window.name << (c.turkish ? " Turkish" : " English");
}

class AmountBoxes : public ::testing::TestWithParam<AmountWindowCase> {
protected:
    void SetUp() override
    {
        examtest::setToday(today);
        examtest::loadMain(amountsPerson, u"1970"_s);
        useRegionalSettings(GetParam().turkish);
    }
    void TearDown() override { basic::resetRegionalSettings(); }
};

// The newest stored value of a field of the person's records.
QString newestStored(const QString& table, const QString& field)
{
    dao::Recordset row = dbCorvane.OpenRecordset(
        u"SELECT \"%1\" FROM \"%2\" WHERE \"Name\" = ? ORDER BY \"Count\" DESC"_s.arg(field, table),
        {dao::Value(amountsPerson)});
    return row.AtEOF() ? u"<none>"_s : row.Fields(0).toString();
}

TEST_P(AmountBoxes, EveryBoxReadsTheRegionalFormAndRefusesWhatFitsNoForm)
{
    const AmountWindow& kind = GetParam().window;
    RecordWindow* window = &kind.open();
    showActive(*window);
    const std::vector<AmountBox> shown = amountBoxesOf(*window);
    ASSERT_FALSE(shown.empty()) << "the window shows no box of an amount";
    const QString table = window->recordKind().table;
    const QString refusal = dilmetni(u"msgsayikutusu"_s);
    for (const AmountBox& first : shown) {
        // The window may be opened afresh below: the box is known by its name and its limit.
        const QString name = first.box->objectName();
        const int limit = first.box->maxLength();
        for (const TypedAmount& typed : typedAmounts(GetParam().turkish)) {
            const QString text = QString::fromLatin1(typed.text);
            if (text.size() > limit)
                continue;
            SCOPED_TRACE(name.toStdString() + " typed " + typed.text);
            // The box of this window: one that saves with OK closes, and is opened again.
            QLineEdit* box = window->findChild<QLineEdit*>(name);
            ASSERT_NE(box, nullptr);
            const qint64 before = window->recordNumber();
            const QString storedBefore = newestStored(table, first.field);
            typeAndTab(box, text);
            const QString boxText = box->text();
            const auto messages = typed.value ? std::make_shared<QStringList>() : gatherMessages();
            if (kind.savedByOk) {
                window->findChild<QPushButton*>(u"ButTamam"_s)->click();
            } else {
                ASSERT_TRUE(window->menuItem(u"mnukaydet"_s)->isEnabled()) << "Save is offered for the typed amount";
                window->menuItem(u"mnukaydet"_s)->trigger();
            }
            if (!typed.value) {
                EXPECT_EQ(messages->join(u'|'), refusal) << "refused in the number reader's words";
                EXPECT_TRUE(window->isVisible()) << "the window stays with what was typed";
                if (!kind.savedByOk) {
                    EXPECT_EQ(window->recordNumber(), before) << "nothing saved";
                }
                EXPECT_EQ(newestStored(table, first.field), storedBefore) << "nothing stored";
                EXPECT_EQ(QApplication::focusWidget(), box) << "the refused box is shown to the user";
                continue;
            }
            const QString stored = newestStored(table, first.field);
            EXPECT_EQ(readTypedNumber(stored), storedForm(*typed.value, first.money)) << "stored " << stored.toStdString();
            EXPECT_EQ(boxText, stored) << "the box shows what is stored";
            if (kind.savedByOk) {
                window = &kind.open();
                showActive(*window);
            }
        }
        // The box left holding a number, so the next box's cases save.
        if (QLineEdit* box = window->findChild<QLineEdit*>(name))
            typeAndTab(box, u"7"_s);
    }
    // The last number saved too, so closing asks nothing.
    const QPointer<RecordWindow> last(window);
    if (kind.savedByOk)
        window->findChild<QPushButton*>(u"ButTamam"_s)->click();
    else if (window->commandEnabled(u"mnukaydet"_s))
        window->menuItem(u"mnukaydet"_s)->trigger();
    if (last)
        ui::unload(last.data());
}

// The number boxes' refusal in each language, as the user reads it.
QString refusalIn(bool turkish)
{
    return turkish ? u"Lütfen sayı formatında bilgi giriniz"_s
                   : u"Please enter the information as a number"_s;
}

// An amount of money of more digits than the accounts keep (a fee of 20 digits) is no amount:
// every box of money refuses it with the number boxes' message in the user's language, as the fee
// window does, and nothing is stored.
TEST_P(AmountBoxes, AnAmountOfMoreDigitsThanTheAccountsKeepIsRefusedInTheUsersLanguage)
{
    const bool turkish = GetParam().turkish;
    examtest::useLanguage(turkish ? u"tr"_s : u"en"_s);
    examtest::loadMain(amountsPerson, u"1970"_s);
    const AmountWindow& kind = GetParam().window;
    RecordWindow& window = kind.open();
    showActive(window);
    const QString table = window.recordKind().table;
    int checked = 0;
    for (const AmountBox& money : amountBoxesOf(window)) {
        if (!money.money)
            continue;
        SCOPED_TRACE(money.box->objectName().toStdString());
        const QString digits = u"12345678901234567890"_s;
        const QString storedBefore = newestStored(table, money.field);
        typeAndTab(money.box, digits);
        if (money.box->text() != digits)
            continue; // the box holds fewer characters: the amount cannot be typed
        ++checked;
        const auto messages = gatherMessages();
        if (kind.savedByOk)
            window.findChild<QPushButton*>(u"ButTamam"_s)->click();
        else
            window.menuItem(u"mnukaydet"_s)->trigger();
        EXPECT_EQ(messages->join(u'|'), refusalIn(turkish));
        EXPECT_EQ(newestStored(table, money.field), storedBefore) << "nothing stored";
        EXPECT_EQ(QApplication::focusWidget(), money.box) << "the refused box is shown to the user";
    }
    // The examination's fee box holds the 20 digits, which it stored as typed before.
    if (QLatin1String(kind.name) == u"FrmExam") {
        EXPECT_GT(checked, 0) << "the fee box takes the 20 digits";
    }
    // Gone whatever it holds: a box of fewer characters holds the start of the digits typed.
    ui::unloadRegardless(&window);
    examtest::useLanguage(u"tr"_s);
}

// Saved with the focus still in the fee box (the Save item's key), the fee is written as leaving
// the box writes it: the box shows what is stored.
TEST_P(AmountBoxes, AFeeSavedWithoutLeavingItsBoxShowsWhatIsStored)
{
    const AmountWindow& kind = GetParam().window;
    RecordWindow& window = kind.open();
    showActive(window);
    std::vector<AmountBox> boxes = amountBoxesOf(window);
    const auto fee = std::find_if(boxes.begin(), boxes.end(), [](const AmountBox& box) { return box.money; });
    ASSERT_NE(fee, boxes.end());
    fee->box->setFocus();
    QTest::keyClick(fee->box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(fee->box, GetParam().turkish ? u"12,5"_s : u"12.5"_s);
    const QPointer<RecordWindow> open(&window);
    if (kind.savedByOk)
        window.findChild<QPushButton*>(u"ButTamam"_s)->click();
    else
        window.menuItem(u"mnukaydet"_s)->trigger();
    const QString stored = newestStored(window.recordKind().table, fee->field);
    EXPECT_EQ(stored, GetParam().turkish ? u"12,50"_s : u"12.50"_s);
    if (open) {
        EXPECT_EQ(fee->box->text(), stored);
        ui::unload(open.data());
    }
}

std::vector<AmountWindowCase> amountWindowCases()
{
    std::vector<AmountWindowCase> cases;
    for (const AmountWindow& window : amountWindows)
        for (const bool turkish : {true, false})
            cases.push_back({window, turkish});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(RecordWindows, AmountBoxes, ::testing::ValuesIn(amountWindowCases()),
                         [](const ::testing::TestParamInfo<AmountWindowCase>& info) {
                             return std::string(info.param.window.name) + (info.param.turkish ? "Turkish" : "English");
                         });

// --- The windows with their own boxes of amounts ---------------------------------------------

class OwnAmountBoxes : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        examtest::setToday(today);
        examtest::loadMain(amountsPerson, u"1970"_s);
        useRegionalSettings(GetParam());
    }
    void TearDown() override { basic::resetRegionalSettings(); }
};

// The growth record window's measurements, saved through its Save item.
TEST_P(OwnAmountBoxes, TheGrowthMeasurementsReadTheRegionalFormAndRefuseWhatFitsNoForm)
{
    servicestest::ensureCard(amountsPerson);
    frmpersantil& window = ui::Windows::get<frmpersantil>();
    showActive(window);
    const QString refusal = dilmetni(u"msgsayikutusu"_s);
    for (const recordkit::EntryField& entry : window.entryFields()) {
        auto* box = qobject_cast<QLineEdit*>(entry.control);
        if (!box || !box->validator())
            continue; // not a measurement
        // The lengths are typed with the decimal comma: the window enters a typed "." as ",".
        const bool length = entry.control != window.txtkilo;
        for (const TypedAmount& typed : typedAmounts(GetParam())) {
            const QString text = QString::fromLatin1(typed.text);
            if (text.size() > box->maxLength() || (length && text.contains(u'.')))
                continue;
            SCOPED_TRACE(box->objectName().toStdString() + " typed " + typed.text);
            typeAndTab(box, text);
            const auto messages = typed.value ? std::make_shared<QStringList>() : gatherMessages();
            window.menuItem(u"mnukaydet"_s)->trigger();
            if (!typed.value) {
                EXPECT_EQ(messages->join(u'|'), refusal);
                continue;
            }
            const QString stored = storedText(u"Persantil"_s, entry.field, window.txtnumara->text().toLongLong());
            EXPECT_EQ(readTypedNumber(stored), *typed.value) << "stored " << stored.toStdString();
            EXPECT_EQ(box->text(), stored);
        }
        typeAndTab(box, u"7"_s);
    }
    window.menuItem(u"mnukaydet"_s)->trigger();
    // New on a measurement of no form: the save it asks for is refused, and what was typed stays.
    typeAndTab(window.txtkilo, u"5,"_s);
    ui::testing::answerMessageBox(ui::vbYes); // save the entries?
    const auto messages = gatherMessages();
    window.menuItem(u"mnuyeni"_s)->trigger();
    EXPECT_EQ(messages->join(u'|'), refusal);
    EXPECT_EQ(window.txtkilo->text(), u"5,"_s);
    typeAndTab(window.txtkilo, u"7"_s);
    window.menuItem(u"mnukaydet"_s)->trigger();
    ui::unload(&window);
}

// The lens stock window's prices, each typed into the item opened afresh and saved through its
// Save item.
TEST_P(OwnAmountBoxes, TheLensStockPricesReadTheRegionalFormAndRefuseWhatFitsNoForm)
{
    const QString refusal = dilmetni(u"msgsayikutusu"_s);
    const auto storedPrice = [](const QString& field) {
        dao::Recordset row = dbCorvane.OpenRecordset(u"SELECT \"%1\" FROM \"Lens Stock\""_s.arg(field), {});
        return row.AtEOF() ? u"<none>"_s : row.Fields(0).toString();
    };
    for (const bool price : {false, true}) {
        const QString field = price ? u"Price"_s : u"Cost price"_s;
        for (const TypedAmount& typed : typedAmounts(GetParam())) {
            SCOPED_TRACE(field.toStdString() + " typed " + typed.text);
            frmlensstock& window = ui::Windows::get<frmlensstock>();
            showActive(window);
            window.comFirma->setEditText(u"Acme"_s);
            QLineEdit* box = price ? window.txtfiyat : window.txtmaliyet;
            // The firm box, where the window opens with the focus, left as Tab leaves it: its
            // leave lists the firm's lenses, and the lens is chosen after it.
            box->setFocus(Qt::TabFocusReason);
            window.ComLens->setEditText(u"Soft"_s);
            const QString before = storedPrice(field);
            typeAndTab(box, QString::fromLatin1(typed.text));
            const QString shown = box->text();
            const auto messages = typed.value ? std::make_shared<QStringList>() : gatherMessages();
            ASSERT_TRUE(window.menuItem(u"mnukaydet"_s)->isEnabled());
            window.menuItem(u"mnukaydet"_s)->trigger();
            const QString stored = storedPrice(field);
            if (!typed.value) {
                EXPECT_EQ(messages->join(u'|'), refusal);
                EXPECT_EQ(stored, before) << "nothing stored";
            } else {
                EXPECT_EQ(readTypedNumber(stored), storedForm(*typed.value, true)) << "stored " << stored.toStdString();
                EXPECT_EQ(shown, stored);
            }
            // Gone for the next opening whatever it holds: a refused price takes the focus from
            // the firm box, whose leave lists the firm's lenses anew and so empties the lens,
            // which leaves an item closing would ask about.
            ui::unloadRegardless(&window);
        }
    }
}

// The fee window: a fee in the regional form is booked as the box shows it; one that fits no form
// keeps OK greyed and is said, in the number reader's words, when the user tabs out of the box.
TEST_P(OwnAmountBoxes, TheFeeWindowBooksTheRegionalFormAndSaysWhatFitsNoForm)
{
    const QString refusal = dilmetni(u"msgsayikutusu"_s);
    for (const TypedAmount& typed : typedAmounts(GetParam())) {
        SCOPED_TRACE(typed.text);
        frmaccount& fee = ui::Windows::get<frmaccount>();
        fee.lblisim->setText(amountsPerson);
        fee.txtaciklama->setText(u"Muayene"_s);
        showActive(fee);
        const auto messages = typed.value ? std::make_shared<QStringList>() : gatherMessages();
        typeAndTab(fee.txtucret, QString::fromLatin1(typed.text));
        EXPECT_EQ(fee.buttamam->isEnabled(), typed.value.has_value());
        if (!typed.value) {
            EXPECT_EQ(messages->join(u'|'), refusal);
            EXPECT_EQ(QApplication::focusWidget(), fee.txtucret);
            fee.butiptal->click();
            continue;
        }
        const QString shown = fee.txtucret->text();
        QTest::mouseClick(fee.buttamam, Qt::LeftButton);
        EXPECT_FALSE(ui::Windows::isLoaded<frmaccount>());
        const std::vector<accounts::StatementRow> rows =
            accounts::personalBook().statement(std::nullopt, QDate(), today);
        ASSERT_FALSE(rows.empty());
        EXPECT_EQ(rows.back().charge, shown) << "booked as the box shows it";
        EXPECT_EQ(readTypedNumber(rows.back().charge), storedForm(*typed.value, true));
    }
}

// A fee of more digits than the accounts keep keeps OK greyed, and is said with the number boxes'
// message, in the user's language, when the user tabs out of the box, as in the record windows.
TEST_P(OwnAmountBoxes, TheFeeWindowSaysAFeeOfMoreDigitsThanTheAccountsKeep)
{
    const bool turkish = GetParam();
    examtest::useLanguage(turkish ? u"tr"_s : u"en"_s);
    examtest::loadMain(amountsPerson, u"1970"_s);
    frmaccount& fee = ui::Windows::get<frmaccount>();
    fee.lblisim->setText(amountsPerson);
    fee.txtaciklama->setText(u"Muayene"_s);
    showActive(fee);
    const auto messages = gatherMessages();
    typeAndTab(fee.txtucret, u"12345678901234567890"_s);
    EXPECT_FALSE(fee.buttamam->isEnabled());
    EXPECT_EQ(messages->join(u'|'), refusalIn(turkish));
    EXPECT_EQ(QApplication::focusWidget(), fee.txtucret);
    fee.butiptal->click();
    examtest::useLanguage(u"tr"_s);
}

// The accounts window's VAT rate, stored when an invoice is opened: a rate in the regional form is
// stored as the nearest whole number (a half to the even neighbour), one out of 0 to 99 is
// refused as no rate, and a text that fits no form in the number reader's words.
TEST_P(OwnAmountBoxes, TheVatRateReadsTheRegionalFormAndRefusesWhatFitsNoForm)
{
    const QString refusal = dilmetni(u"msgsayikutusu"_s);
    const QString noRate = dilmetni(u"msgkdvorani"_s);
    accounts::personalBook().addPayer({0, u"Acme Sigorta"_s, {}, {}, {}, {}});
    const auto storedRate = [] {
        readSettingRecord(26);
        return int(ayartamponu.i0);
    };
    for (const TypedAmount& typed : typedAmounts(GetParam())) {
        SCOPED_TRACE(typed.text);
        frmhesap& window = ui::Windows::get<frmhesap>();
        showActive(window);
        window.comfinansor->setEditText(u"Acme Sigorta"_s);
        ASSERT_TRUE(window.txtkdv->isEnabled());
        const int before = storedRate();
        typeAndTab(window.txtkdv, QString::fromLatin1(typed.text));
        const std::optional<double> rate = typed.value ? std::optional(std::nearbyint(*typed.value)) : std::nullopt;
        const bool stored = rate && *rate >= 0 && *rate < 100;
        const auto messages = stored ? std::make_shared<QStringList>() : gatherMessages();
        QString shownInInvoice;
        if (stored)
            ui::testing::answerModal<frminvoice>([&shownInInvoice](frminvoice& invoice) {
                shownInInvoice = invoice.txtkdv->text();
                invoice.butiptal->click();
            });
        QTest::mouseClick(window.butfatura, Qt::LeftButton);
        if (stored) {
            EXPECT_EQ(storedRate(), int(*rate));
            EXPECT_EQ(shownInInvoice, QString::number(int(*rate))) << "the invoice takes the stored rate";
        } else {
            EXPECT_EQ(messages->join(u'|'), typed.value ? noRate : refusal);
            EXPECT_EQ(storedRate(), before) << "nothing stored";
            EXPECT_EQ(QApplication::focusWidget(), window.txtkdv) << "the refused box is shown to the user";
            EXPECT_EQ(window.txtkdv->selectedText(), window.txtkdv->text());
        }
        ui::unload(&window);
    }
}

// The invoice layout designer's input box, asked for the row height: a length in the regional
// form is taken (held within 3 and 60 mm) and written when the designer's OK writes the layout;
// a text that fits no form is refused at the box's OK in the number reader's words, the box
// stays with what was typed, and the layout keeps its row height.
TEST_P(OwnAmountBoxes, TheLayoutDesignersLengthsReadTheRegionalFormAndRefuseWhatFitsNoForm)
{
    const QString refusal = dilmetni(u"msgsayikutusu"_s);
    for (const TypedAmount& typed : typedAmounts(GetParam())) {
        const QString text = QString::fromLatin1(typed.text);
        SCOPED_TRACE(typed.text);
        const double before = accounts::readInvoiceLayout().rowHeight;
        frminpat& designer = ui::Windows::get<frminpat>();
        bool leftOpen = false;
        QString kept;
        ui::testing::answerModal<frminbox>([&](frminbox& box) {
            QTest::keyClick(box.Text1, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(box.Text1, Qt::Key_Delete);
            QTest::keyClicks(box.Text1, text);
            box.buttamam->click();
            leftOpen = ui::Windows::isLoaded<frminbox>();
            kept = box.Text1->text();
            if (leftOpen)
                box.butiptal->click();
        });
        // The box is answered first; its OK then meets the message, if any.
        const auto messages = typed.value ? std::make_shared<QStringList>() : gatherMessages();
        designer.popups.item(u"mnurowheight"_s)->trigger();
        designer.buttamam->click();
        const double stored = accounts::readInvoiceLayout().rowHeight;
        if (typed.value) {
            EXPECT_FALSE(leftOpen);
            EXPECT_NEAR(stored, std::clamp(*typed.value, 3.0, 60.0), 0.005);
        } else {
            EXPECT_EQ(messages->join(u'|'), refusal);
            EXPECT_TRUE(leftOpen) << "the box stays with what was typed";
            EXPECT_EQ(kept, text);
            EXPECT_DOUBLE_EQ(stored, before) << "the row height is kept";
        }
    }
}

// The smoking clinic visit window's measurements, saved through its Save item and stored as
// typed: the spirometry values, the carbon monoxide, the weight, the blood pressure and the
// pulse in the visit's row, the height in the attempt's.
TEST_P(OwnAmountBoxes, TheSmokingVisitsMeasurementsReadTheRegionalFormAndRefuseWhatFitsNoForm)
{
    const QString refusal = dilmetni(u"msgsayikutusu"_s);
    frmsmokcontrol& window = smokingtest::openVisitWindow(amountsPerson);
    showActive(window);
    window.txtcomplain->setPlainText(u"öksürük"_s);
    struct Measurement {
        QLineEdit* box;
        const char* table;
        const char* field;
    };
    const Measurement measurements[] = {
        {window.TxtFVC, "Smoke_Control", "FVC"},       {window.txtFEV1, "Smoke_Control", "FEV1"},
        {window.txtPEF, "Smoke_Control", "PEF"},       {window.txtCO, "Smoke_Control", "CO"},
        {window.txtkilo, "Smoke_Control", "weight"},   {window.txtsystol, "Smoke_Control", "systol"},
        {window.txtdiastol, "Smoke_Control", "diastol"}, {window.txtnabiz, "Smoke_Control", "pulse"},
        {window.txtboy, "Smoke", "height"},
    };
    const auto stored = [&window](const Measurement& m) {
        const bool visit = QString::fromLatin1(m.table) == u"Smoke_Control"_s;
        const qint64 key = (visit ? window.txtsmc_num : window.txtsm_num)->text().toLongLong();
        return smokingtest::fieldOf(QString::fromLatin1(m.table), visit ? u"smc_num"_s : u"sm_num"_s, key,
                                    QString::fromLatin1(m.field))
            .toString();
    };
    for (const Measurement& m : measurements) {
        // The spirometry boxes turn a typed point into a comma: they are typed with the comma.
        const bool spirometry = m.box == window.TxtFVC || m.box == window.txtFEV1 || m.box == window.txtPEF;
        for (const TypedAmount& typed : typedAmounts(GetParam())) {
            const QString text = QString::fromLatin1(typed.text);
            if (text.size() > m.box->maxLength() || (spirometry && text.contains(u'.')))
                continue;
            SCOPED_TRACE(m.box->objectName().toStdString() + " typed " + typed.text);
            const QString before = stored(m);
            typeAndTab(m.box, text);
            window.Timer1_Timer();
            ASSERT_TRUE(window.menuItem(u"mnukaydet"_s)->isEnabled()) << "Save is offered for the typed value";
            const auto messages = typed.value ? std::make_shared<QStringList>() : gatherMessages();
            window.menuItem(u"mnukaydet"_s)->trigger();
            if (!typed.value) {
                EXPECT_EQ(messages->join(u'|'), refusal);
                EXPECT_EQ(stored(m), before) << "nothing stored";
                EXPECT_EQ(QApplication::focusWidget(), m.box) << "the refused box is shown to the user";
                EXPECT_TRUE(window.menuItem(u"mnukaydet"_s)->isEnabled()) << "the entries stay unsaved";
                continue;
            }
            EXPECT_EQ(stored(m), text) << "stored as typed";
            EXPECT_EQ(readTypedNumber(stored(m)), *typed.value);
        }
        typeAndTab(m.box, u"7"_s);
    }
    window.Timer1_Timer();
    window.menuItem(u"mnukaydet"_s)->trigger();
    ui::unload(&window);
}

INSTANTIATE_TEST_SUITE_P(Settings, OwnAmountBoxes, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "Turkish" : "English");
                         });

} // namespace amountboxtest
