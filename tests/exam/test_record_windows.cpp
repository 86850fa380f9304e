// Every record window the kit serves, through its binding table: what is typed into each bound
// control comes back after a save, a new record and the saved record loaded again; each bound
// field stands in the schema with room for what its control takes; each captioned control
// has its language key. The windows that keep their own entry boxes (growth records,
// vaccinations) go through the same checks by the table of boxes and fields they load and save
// with, and the milestones window by its one grid and the person's row of `Motor`; each of
// their entry boxes must be in that table.

#include "ExamFixture.h"
#include "cardiology/frmangio.h"
#include "cardiology/frmecho.h"
#include "data/schema/MainSchema.h"
#include "efor/frmefor.h"
#include "exam/FrmExam.h"
#include "operations/frmoperation.h"
#include "paediatrics/VaccinationSchedule.h"
#include "paediatrics/frmmotor.h"
#include "paediatrics/frmpersantil.h"
#include "paediatrics/frmvaccin.h"
#include "pathology/frmpathology.h"
#include "platform/controls/Grid.h"
#include "platform/controls/Label.h"
#include "platform/controls/Toolbar.h"
#include "platform/ui/Windows.h"
#include "lenses/frmlens.h"
#include "pregnancy/FrmControl.h"
#include "pregnancy/FrmGravid.h"
#include "radiology/FrmRad.h"
#include "platform/richtext/RichTextBox.h"
#include "recordkit/EntryFields.h"
#include "recordkit/RecordWindow.h"
#include "support/services/ServicesFixture.h"
#include "support/services/Typing.h"
#include "support/windows/CaptionCoverage.h"
#include "support/TestToday.h"

#include <QCheckBox>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <functional>
#include <gtest/gtest.h>

using namespace examtest;

namespace {

const QString recordWindowPerson = QStringLiteral("Ece Tan");
using testclock::today;

FrmGravid& openGravid(const QString& name)
{
    FrmGravid& window = ui::Windows::get<FrmGravid>();
    servicestest::ensureCard(name);
    window.lblisim->setText(name);
    return window;
}

// The control-visit window for a new control of a pregnancy begun 200 days ago.
FrmControl& openControl(const QString& name)
{
    FrmGravid& pregnancy = openGravid(name);
    pregnancy.txtSAT->setDate(today.addDays(-200));
    pregnancy.txttarih->setDate(today.addDays(-190));
    FrmControl& control = ui::Windows::get<FrmControl>();
    pregnancy.prepareControl(control, -1);
    return control;
}

struct RecordWindowCase {
    const char* name;
    // Loads the window for `person` in a layout in which every bound control is in use.
    std::function<RecordWindow&()> open;
    // Values typed where the window writes a converted form (the form it writes).
    QHash<QString, QString> samples;
    // Labels whose text the window sets itself, not the language captioning.
    QStringList ownTexts;
    std::function<QStringList(RecordWindow&)> moreOwnTexts = {};
};

std::ostream& operator<<(std::ostream& out, const RecordWindowCase& c)
{
    return out << c.name;
}

// A value for a control that it takes whole: text of at most its limit (a number for a number
// box), the last list entry, a ticked box, a date before today.
void fill(QWidget* control, int index, const QString& sample)
{
    if (auto* check = qobject_cast<QCheckBox*>(control)) {
        check->setChecked(true);
    } else if (auto* date = qobject_cast<QDateEdit*>(control)) {
        // A window's own date rules are met by a sample given as days before today.
        date->setDate(today.addDays(sample.isEmpty() ? -3 : -sample.toInt()));
    } else if (auto* combo = qobject_cast<QComboBox*>(control); combo && !combo->isEditable()) {
        combo->setCurrentIndex(combo->count() - 1);
    } else {
        // A number box is given a number: a text that is no number is refused on saving.
        const auto* box = qobject_cast<QLineEdit*>(control);
        const bool number = box && box->validator();
        QString text = !sample.isEmpty() ? sample
                       : number          ? QString::number(index)
                                         : QStringLiteral("v%1 value").arg(index);
        const int limit = recordkit::lengthLimit(control);
        if (limit > 0 && limit < text.size())
            text = QString::number(index).right(limit).rightJustified(limit, u'9');
        typeInto(control, text);
    }
}

// The echocardiography window's labels captioned by the window itself: the measurements and
// their normal ranges.
QStringList echoMeasurementLabels(RecordWindow& window)
{
    QStringList own;
    for (const frmecho::Measurement& m : static_cast<frmecho&>(window).measurements()) {
        own << QString::fromUtf8(m.labelName);
        if (m.rangeName)
            own << QString::fromUtf8(m.rangeName);
    }
    return own;
}

// The field of a bound control stands in the table with room for what the control takes: a
// text field at least as long as the box's limit (a box without a limit takes more than any
// field holds), a drop-down list's position or a check box's digit; a long text for a box, a
// label or a grid; a date for a date box; a number for a drop-down list.
void expectRoomFor(const schema::TableLayout& table, const QString& fieldName, const QWidget* control,
                   const QString& controlName)
{
    const std::string name = controlName.toStdString();
    const schema::FieldLayout* field = table.field(fieldName);
    ASSERT_NE(field, nullptr) << name << " is bound to " << fieldName.toStdString() << ", which the table lacks";
    switch (field->type) {
    case schema::FieldType::Text:
        if (const auto* list = qobject_cast<const QComboBox*>(control); list && !list->isEditable()) {
            // A drop-down list stores its position as digits.
            EXPECT_GE(field->size, QString::number(list->count() - 1).size()) << name;
        } else if (qobject_cast<const QCheckBox*>(control)) {
            EXPECT_GE(field->size, 1) << name;
        } else {
            EXPECT_GT(recordkit::lengthLimit(control), 0) << name;
            EXPECT_LE(recordkit::lengthLimit(control), field->size) << name;
        }
        break;
    case schema::FieldType::LongBinary:
        EXPECT_TRUE(qobject_cast<const QPlainTextEdit*>(control) || qobject_cast<const QLineEdit*>(control) ||
                    qobject_cast<const richtext::RichTextBox*>(control) || qobject_cast<const QLabel*>(control) ||
                    qobject_cast<const controls::Grid*>(control))
            << name;
        break;
    case schema::FieldType::Date:
        EXPECT_TRUE(qobject_cast<const QDateEdit*>(control)) << name;
        break;
    case schema::FieldType::Integer:
    case schema::FieldType::Long: {
        const auto* list = qobject_cast<const QComboBox*>(control);
        EXPECT_TRUE(list && !list->isEditable()) << name;
        break;
    }
    default:
        ADD_FAILURE() << name << " is bound to a field of an unexpected type";
    }
}

// A box bound to a field that holds a number refuses letters and signs, typed or pasted, and
// takes digits with either decimal separator.
void expectNumbersOnlyWhereHeld(const schema::TableLayout& table, const QString& fieldName, QWidget* control,
                                const QString& controlName)
{
    const schema::FieldLayout* field = table.field(fieldName);
    if (!field || !field->holdsNumber)
        return;
    const std::string name = controlName.toStdString();
    auto* box = qobject_cast<QLineEdit*>(control);
    ASSERT_NE(box, nullptr) << name << " holds a number but is no text box";
    for (const auto& [typed, kept] : {std::pair{"a1b", "1"}, {"2,5", "2,5"}, {"3.5", "3.5"}, {"x-4 ", "4"}}) {
        box->clear();
        servicestest::typeText(box, QString::fromLatin1(typed));
        // A window may turn a typed point into the decimal comma.
        EXPECT_EQ(box->text().replace(u',', u'.').toStdString(), QString::fromLatin1(kept).replace(u',', u'.').toStdString())
            << name << " typed " << typed;
    }
    box->clear();
    box->insert(QStringLiteral("12 kg"));
    EXPECT_EQ(box->text().toStdString(), "") << name << " pasted a text that is not a number";
}

// The cases of a kind of window, each run for the person on the main window's card.
template <class Case> class WindowsOnTheCard : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override
    {
        setToday(today);
        loadMain(recordWindowPerson, QStringLiteral("1960"));
    }
};

using RecordWindows = WindowsOnTheCard<RecordWindowCase>;

TEST_P(RecordWindows, EveryBoundValueComesBackAfterSavingAndLoadingAgain)
{
    RecordWindow& window = GetParam().open();
    int index = 0;
    for (const recordkit::FieldBinding& binding : window.bindings())
        fill(binding.widget(), ++index, GetParam().samples.value(binding.control));

    // What each field holds: the value of its last binding that takes part; every control
    // of the field shows it when the record is loaded again.
    QHash<QString, QString> expected;
    for (const recordkit::FieldBinding& binding : window.bindings())
        if ((!binding.applies || binding.applies()) && binding.rules.stored)
            expected.insert(binding.field, recordkit::shownText(binding.widget()));

    ASSERT_TRUE(window.saveCommand());
    const qint64 saved = window.recordNumber();
    ASSERT_NE(saved, 0);
    window.newCommand();
    ASSERT_EQ(window.recordNumber(), 0);
    ASSERT_TRUE(window.selectVisit(saved));

    for (const recordkit::FieldBinding& binding : window.bindings()) {
        if ((binding.applies && !binding.applies()) || !binding.rules.stored)
            continue;
        EXPECT_EQ(recordkit::shownText(binding.widget()), expected.value(binding.field))
            << binding.control.toStdString();
    }
}

TEST_P(RecordWindows, EveryBoundFieldHasRoomForWhatItsControlTakes)
{
    RecordWindow& window = GetParam().open();
    const schema::TableLayout* table = schema::mainSchema().table(window.recordKind().table);
    ASSERT_NE(table, nullptr);
    for (const recordkit::FieldBinding& binding : window.bindings())
        if (binding.rules.stored) // else shown and printed only: no field
            expectRoomFor(*table, binding.field, binding.widget(), binding.control);
}

// A box bound to a field that holds a number refuses letters and signs, typed or pasted, and
// takes digits with either decimal separator.
TEST_P(RecordWindows, EveryBoxOfANumberFieldTakesNumbersOnly)
{
    RecordWindow& window = GetParam().open();
    const schema::TableLayout* table = schema::mainSchema().table(window.recordKind().table);
    ASSERT_NE(table, nullptr);
    for (const recordkit::FieldBinding& binding : window.bindings())
        if (binding.rules.stored)
            expectNumbersOnlyWhereHeld(*table, binding.field, binding.widget(), binding.control);
}

// The measurements of the examination are number fields: the check above is not empty for it.
TEST(RecordWindowNumbers, TheExaminationsMeasurementsAreNumberFields)
{
    const schema::TableLayout* table = schema::mainSchema().table(u"Physical Exam");
    ASSERT_NE(table, nullptr);
    for (const char* measurement : {"Pulse", "Systol", "Diastol", "Fever", "Height", "Weight"}) {
        const schema::FieldLayout* field = table->field(QString::fromLatin1(measurement));
        ASSERT_NE(field, nullptr) << measurement;
        EXPECT_TRUE(field->holdsNumber) << measurement;
    }
}

TEST_P(RecordWindows, EveryCaptionedControlHasItsLanguageKey)
{
    RecordWindow& window = GetParam().open();
    QStringList ownTexts = GetParam().ownTexts;
    if (GetParam().moreOwnTexts)
        ownTexts += GetParam().moreOwnTexts(window);
    EXPECT_EQ(windowtest::uncaptionedControls(window, ownTexts).join(u' ').toStdString(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Kit, RecordWindows,
    ::testing::Values(
        RecordWindowCase{"FrmExam",
                         // The gynaecology layout: the contraception takes part as well as the neck finding.
                         []() -> RecordWindow& { return openExam(recordWindowPerson, 4); },
                         {{QStringLiteral("txtücret"), QStringLiteral("125,50")}},
                         {QStringLiteral("lblisim"), QStringLiteral("lbltarih"), QStringLiteral("Lblyaş"),
                          QStringLiteral("lblnumara"), QStringLiteral("lblsablonno")}},
        RecordWindowCase{"frmangio",
                         []() -> RecordWindow& {
                             frmangio& window = ui::Windows::get<frmangio>();
                             servicestest::ensureCard(recordWindowPerson);
                             window.lblisim->setText(recordWindowPerson);
                             return window;
                         },
                         {{QStringLiteral("txtücret"), QStringLiteral("125,50")}},
                         // The labels whose captions the window's load sets itself.
                         {QStringLiteral("lblisim"), QStringLiteral("lblyaş"), QStringLiteral("lblsablonno"),
                          QStringLiteral("Lasistan1"), QStringLiteral("Lasistan2"), QStringLiteral("Lsolvyorum"),
                          QStringLiteral("LSolventrikül"), QStringLiteral("LSolventriküls")}},
        RecordWindowCase{"frmecho",
                         []() -> RecordWindow& {
                             frmecho& window = ui::Windows::get<frmecho>();
                             servicestest::ensureCard(recordWindowPerson);
                             window.lblisim->setText(recordWindowPerson);
                             return window;
                         },
                         // The height in centimetres and a weight, as the body-mass index leaves them.
                         {{QStringLiteral("txtücret"), QStringLiteral("125,50")},
                          {QStringLiteral("txtboy"), QStringLiteral("175")},
                          {QStringLiteral("txtkilo"), QStringLiteral("70")}},
                         {QStringLiteral("lblisim"), QStringLiteral("lblyaş"), QStringLiteral("lblsablonno"),
                          QStringLiteral("LVKİ"), QStringLiteral("LblVKİ"), QStringLiteral("LYöntem"),
                          QStringLiteral("LPencere"), QStringLiteral("Lblcinsiyet"), QStringLiteral("mnudüzen1"),
                          // the tabs captioned with the measurements, and the hidden pop-up menu
                          QStringLiteral("TSÖlçüm"), QStringLiteral("TSDopler"), QStringLiteral("mnudüzeng")},
                         echoMeasurementLabels},
        RecordWindowCase{"frmefor",
                         []() -> RecordWindow& {
                             frmefor& window = ui::Windows::get<frmefor>();
                             servicestest::ensureCard(recordWindowPerson);
                             window.lblisim->setText(recordWindowPerson);
                             return window;
                         },
                         {{QStringLiteral("txtücret"), QStringLiteral("125,50")}},
                         // The heart-rate figures and the captions the window's load copies.
                         {QStringLiteral("lblisim"), QStringLiteral("lblsablonno"), QStringLiteral("txtHedefKH"),
                          QStringLiteral("txtHedUlKH"), QStringLiteral("LHedUlKH"), QStringLiteral("LTipi1"),
                          QStringLiteral("LZamanı1"), QStringLiteral("LZamanı2"), QStringLiteral("mnudüzen1"),
                          QStringLiteral("mnudüzeng")}},
        RecordWindowCase{"FrmRad",
                         []() -> RecordWindow& {
                             FrmRad& window = ui::Windows::get<FrmRad>();
                             servicestest::ensureCard(recordWindowPerson);
                             window.lblisim->setText(recordWindowPerson);
                             return window;
                         },
                         {{QStringLiteral("txtücret"), QStringLiteral("125,50")}},
                         // The labels the window sets itself, the items captioned from others at load,
                         // and the colour button, which shows a picture.
                         {QStringLiteral("lblisim"), QStringLiteral("lblsablonno"), QStringLiteral("Lblyaş"),
                          QStringLiteral("lbltarih"), QStringLiteral("lblornek"), QStringLiteral("mnukaydet1"),
                          QStringLiteral("mnusil1"), QStringLiteral("mnuyazitipi1"), QStringLiteral("cbrenk")}},
        RecordWindowCase{"frmoperation",
                         []() -> RecordWindow& {
                             frmoperation& window = ui::Windows::get<frmoperation>();
                             servicestest::ensureCard(recordWindowPerson);
                             window.lblisim->setText(recordWindowPerson);
                             return window;
                         },
                         {{QStringLiteral("txtücret"), QStringLiteral("125,50")}},
                         // The labels the window sets itself.
                         {QStringLiteral("lblisim"), QStringLiteral("lblsablonno"), QStringLiteral("Lblyaş"),
                          QStringLiteral("lbltarih")}},
        RecordWindowCase{"frmpathology",
                         []() -> RecordWindow& {
                             frmpathology& window = ui::Windows::get<frmpathology>();
                             servicestest::ensureCard(recordWindowPerson);
                             window.lblisim->setText(recordWindowPerson);
                             return window;
                         },
                         {{QStringLiteral("txtücret"), QStringLiteral("125,50")}},
                         // The labels the window sets itself: the biopsy number among them.
                         {QStringLiteral("lblisim"), QStringLiteral("lblsablonno"), QStringLiteral("Lblyaş"),
                          QStringLiteral("lbltarih"), QStringLiteral("Lblbiyopsino")}},
        RecordWindowCase{
            "FrmGravid",
            // The record date after the last period, the outcome (the last of the list) after both.
            []() -> RecordWindow& { return openGravid(recordWindowPerson); },
            {{QStringLiteral("txtSAT"), QStringLiteral("100")},
             {QStringLiteral("txttarih"), QStringLiteral("60")},
             {QStringLiteral("txtOptarih"), QStringLiteral("2")}},
            {QStringLiteral("lblisim"), QStringLiteral("lbltarih"), QStringLiteral("lblsablonno"),
             QStringLiteral("Lkangr"), QStringLiteral("LblBDT"), QStringLiteral("lblişlem"),
             QStringLiteral("LTarih1"), QStringLiteral("GebeKay"),
             QStringLiteral("Gebeno")}},
        RecordWindowCase{"FrmControl",
                         // Over a pregnancy whose period lies before the control's date.
                         []() -> RecordWindow& { return openControl(recordWindowPerson); },
                         {{QStringLiteral("txtücret"), QStringLiteral("80,00")},
                          {QStringLiteral("txttarih"), QStringLiteral("5")}},
                         {QStringLiteral("lblisim"), QStringLiteral("lblsablonno"), QStringLiteral("LblSAT"),
                          QStringLiteral("LblBDT"), QStringLiteral("lblgebelikhaftasi"),
                          QStringLiteral("KaydetT")}},
        RecordWindowCase{"frmlens",
                         []() -> RecordWindow& {
                             frmlens& window = ui::Windows::get<frmlens>();
                             servicestest::ensureCard(recordWindowPerson);
                             window.lblisim->setText(recordWindowPerson);
                             return window;
                         },
                         // A count of lenses, and prices as the window stores them.
                         {{QStringLiteral("txtadet"), QStringLiteral("2")},
                          {QStringLiteral("txtfiyat"), QStringLiteral("125,50")},
                          {QStringLiteral("txtmaliyet"), QStringLiteral("80,00")},
                          {QStringLiteral("txteye"), QStringLiteral("R&L")}},
                         // The eye boxes, which the labels R and L beside them name.
                         {QStringLiteral("lblisim"), QStringLiteral("lblsablonno"), QStringLiteral("LR"),
                          QStringLiteral("LL"), QStringLiteral("ChkSağ"), QStringLiteral("ChkSol")}}),
    [](const ::testing::TestParamInfo<RecordWindowCase>& info) { return std::string(info.param.name); });

// --- The windows with their own entry boxes ----------------------------------------------------

// A control of such a window, the field it is stored in, and how the test fills and reads it.
struct BoundControl {
    QWidget* control = nullptr;
    QString field;
    // Puts a value into the control as the user would (when unset: as `fill` above does).
    std::function<void()> fillIn = {};
    // The control's value (when unset: its shown text).
    std::function<QString()> value = {};
};

struct EntryWindowCase {
    const char* name;
    QString table;
    // Loads the window for `person`.
    std::function<QWidget&()> open;
    // The window's bound controls: the table it loads and saves with, as the test drives it.
    std::function<std::vector<BoundControl>(QWidget&)> bound;
    // Values typed where the window writes a converted form, by control name.
    QHash<QString, QString> samples;
    // Saves through the window's own command; false when nothing was stored.
    std::function<bool(QWidget&)> save;
    // Leaves the saved record for an empty one and shows it again through the window's own
    // commands; returns the window that shows it.
    std::function<QWidget&(QWidget&)> showAgain;
    // Labels whose text the window sets itself, not the language captioning.
    QStringList ownTexts;
};

std::ostream& operator<<(std::ostream& out, const EntryWindowCase& c)
{
    return out << c.name;
}

QString valueOf(const BoundControl& bound)
{
    return bound.value ? bound.value() : recordkit::shownText(bound.control);
}

// The bound controls of a window's table of entry boxes.
std::vector<BoundControl> entryControls(const recordkit::EntryFields& fields)
{
    std::vector<BoundControl> bound;
    for (const recordkit::EntryField& entry : fields)
        bound.push_back({entry.control, entry.field});
    return bound;
}

// The entry controls of a window the user can reach (a box, a list, a check box, a date box;
// not the inner parts of one) that no row binds to a field.
QStringList unboundEntryControls(const QWidget& window, const std::vector<BoundControl>& bound)
{
    QStringList unbound;
    for (QWidget* control : window.findChildren<QWidget*>()) {
        const bool entry = qobject_cast<QLineEdit*>(control) || qobject_cast<QPlainTextEdit*>(control) ||
                           qobject_cast<QAbstractSpinBox*>(control) || qobject_cast<QComboBox*>(control) ||
                           qobject_cast<QCheckBox*>(control);
        if (!entry || !control->isVisibleTo(&window))
            continue;
        bool inner = false;
        for (QWidget* up = control->parentWidget(); up && up != &window; up = up->parentWidget())
            inner = inner || qobject_cast<QAbstractSpinBox*>(up) || qobject_cast<QComboBox*>(up);
        const bool isBound = std::any_of(bound.begin(), bound.end(),
                                         [control](const BoundControl& b) { return b.control == control; });
        if (!inner && !isBound)
            unbound << control->objectName();
    }
    return unbound;
}

using EntryWindows = WindowsOnTheCard<EntryWindowCase>;

TEST_P(EntryWindows, EveryBoundValueComesBackAfterSavingAndLoadingAgain)
{
    QWidget& window = GetParam().open();
    const std::vector<BoundControl> bound = GetParam().bound(window);
    ASSERT_FALSE(bound.empty());
    EXPECT_EQ(unboundEntryControls(window, bound).join(u' ').toStdString(), "");
    int index = 0;
    QHash<QString, QString> expected;
    for (const BoundControl& b : bound) {
        if (b.fillIn)
            b.fillIn();
        else
            fill(b.control, ++index, GetParam().samples.value(b.control->objectName()));
        expected.insert(b.control->objectName(), valueOf(b));
    }

    ASSERT_TRUE(GetParam().save(window));
    QWidget& shown = GetParam().showAgain(window);
    for (const BoundControl& b : GetParam().bound(shown)) {
        const QString name = b.control->objectName();
        EXPECT_FALSE(expected.value(name).isEmpty()) << name.toStdString() << " was given no value";
        EXPECT_EQ(valueOf(b), expected.value(name)) << name.toStdString();
    }
}

TEST_P(EntryWindows, EveryBoundFieldHasRoomForWhatItsControlTakes)
{
    QWidget& window = GetParam().open();
    const schema::TableLayout* table = schema::mainSchema().table(GetParam().table);
    ASSERT_NE(table, nullptr);
    for (const BoundControl& b : GetParam().bound(window)) {
        expectRoomFor(*table, b.field, b.control, b.control->objectName());
        expectNumbersOnlyWhereHeld(*table, b.field, b.control, b.control->objectName());
    }
}

TEST_P(EntryWindows, EveryCaptionedControlHasItsLanguageKey)
{
    QWidget& window = GetParam().open();
    EXPECT_EQ(windowtest::uncaptionedControls(window, GetParam().ownTexts).join(u' ').toStdString(), "");
}

// The months the test marks in the milestones grid: one in each milestone's row.
void markEveryMilestone(frmmotor& window)
{
    for (int row = 1; row <= milestones::milestoneCount; ++row) {
        window.msgrid1->setRow(row);
        window.msgrid1->setCol(1 + (row * 3) % milestones::monthCount);
        window.msgrid1_Click();
    }
}

const QStringList personLabels{QStringLiteral("lblisim"), QStringLiteral("lbldtcins"), QStringLiteral("Lblyaş"),
                               QStringLiteral("lblsablonno")};

INSTANTIATE_TEST_SUITE_P(
    Kit, EntryWindows,
    ::testing::Values(
        EntryWindowCase{"frmpersantil", QStringLiteral("Persantil"),
                        []() -> QWidget& {
                            servicestest::ensureCard(recordWindowPerson);
                            return ui::Windows::get<frmpersantil>();
                        },
                        [](QWidget& window) { return entryControls(static_cast<frmpersantil&>(window).entryFields()); },
                        // Measurements as numbers, a length with the decimal comma.
                        {{QStringLiteral("txtkilo"), QStringLiteral("9500")},
                         {QStringLiteral("txtboy"), QStringLiteral("75,5")},
                         {QStringLiteral("txtbaşçevresi"), QStringLiteral("45")},
                         {QStringLiteral("txtgöğüsçevresi"), QStringLiteral("47,2")},
                         {QStringLiteral("txtkarınçevresi"), QStringLiteral("46")}},
                        [](QWidget& window) { return static_cast<frmpersantil&>(window).Kaydet(); },
                        [](QWidget& window) -> QWidget& {
                            auto& growth = static_cast<frmpersantil&>(window);
                            const qint64 saved = growth.txtnumara->text().toLongLong();
                            growth.Yeni();
                            EXPECT_TRUE(growth.txtkilo->text().isEmpty());
                            EXPECT_TRUE(growth.chooseVisit(saved));
                            return growth;
                        },
                        personLabels},
        EntryWindowCase{"frmvaccin", QStringLiteral("Vaccine"),
                        []() -> QWidget& {
                            servicestest::ensureCard(recordWindowPerson);
                            vaccination::storeSchedule(vaccination::defaultSchedule());
                            return ui::Windows::get<frmvaccin>();
                        },
                        [](QWidget& window) { return entryControls(static_cast<frmvaccin&>(window).entryFields()); },
                        {{QStringLiteral("txtaşı"), QStringLiteral("MMR")}},
                        [](QWidget& window) { return static_cast<frmvaccin&>(window).Kaydet(); },
                        [](QWidget& window) -> QWidget& {
                            auto& vaccination = static_cast<frmvaccin&>(window);
                            const qint64 saved = vaccination.txtnumara->text().toLongLong();
                            vaccination.Yeni();
                            EXPECT_TRUE(vaccination.txtaşı->text().isEmpty());
                            EXPECT_TRUE(vaccination.chooseDose(saved));
                            return vaccination;
                        },
                        personLabels},
        EntryWindowCase{"frmmotor", QStringLiteral("Motor"),
                        []() -> QWidget& {
                            servicestest::ensureCard(recordWindowPerson);
                            return ui::Windows::get<frmmotor>();
                        },
                        // The grid's marks, stored as the grid text of the person's row.
                        [](QWidget& window) {
                            auto& motor = static_cast<frmmotor&>(window);
                            return std::vector<BoundControl>{
                                {motor.msgrid1, QStringLiteral("motortxt"), [&motor] { markEveryMilestone(motor); },
                                 [&motor] { return milestones::storedText(motor.marks()); }}};
                        },
                        {},
                        [](QWidget& window) { return static_cast<frmmotor&>(window).Kayıt(); },
                        // Closed and opened again: the marks are read from the person's row.
                        [](QWidget& window) -> QWidget& {
                            ui::unload(&window);
                            return ui::Windows::get<frmmotor>();
                        },
                        {QStringLiteral("lblisim")}}),
    [](const ::testing::TestParamInfo<EntryWindowCase>& info) { return std::string(info.param.name); });

} // namespace
