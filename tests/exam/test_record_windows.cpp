// Every record window the kit serves, through its binding table: what is typed into each bound
// control comes back after a save, a new record and the saved record loaded again; each bound
// field stands in the schema with room for what its control takes; each captioned control
// has its language key.

#include "ExamFixture.h"
#include "cardiology/frmangio.h"
#include "cardiology/frmecho.h"
#include "data/schema/MainSchema.h"
#include "efor/frmefor.h"
#include "exam/FrmExam.h"
#include "operations/frmoperation.h"
#include "pathology/frmpathology.h"
#include "platform/controls/Label.h"
#include "platform/controls/Toolbar.h"
#include "platform/ui/Windows.h"
#include "lenses/frmlens.h"
#include "pregnancy/FrmControl.h"
#include "pregnancy/FrmGravid.h"
#include "radiology/FrmRad.h"
#include "platform/richtext/RichTextBox.h"
#include "recordkit/RecordWindow.h"
#include "support/services/ServicesFixture.h"
#include "support/services/Typing.h"
#include "support/windows/CaptionCoverage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <functional>
#include <gtest/gtest.h>

using namespace examtest;

namespace {

const QString person = QStringLiteral("Ece Tan");
const QDate today(2024, 6, 15);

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

// A value for a control that it takes whole: text of at most its limit, the last list
// entry, a ticked box, a date before today.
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
        QString text = sample.isEmpty() ? QStringLiteral("v%1 value").arg(index) : sample;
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

class RecordWindows : public ::testing::TestWithParam<RecordWindowCase> {
protected:
    void SetUp() override
    {
        setToday(today);
        loadMain(person, QStringLiteral("1960"));
    }
};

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
    for (const recordkit::FieldBinding& binding : window.bindings()) {
        if (!binding.rules.stored)
            continue; // shown and printed only: no field
        const schema::FieldLayout* field = table->field(binding.field);
        ASSERT_NE(field, nullptr) << binding.field.toStdString();
        const QWidget* control = binding.widget();
        const std::string name = binding.control.toStdString();
        switch (field->type) {
        case schema::FieldType::Text:
            if (const auto* list = qobject_cast<const QComboBox*>(control); list && !list->isEditable()) {
                // A drop-down list stores its position as digits.
                EXPECT_GE(field->size, QString::number(list->count() - 1).size()) << name;
            } else if (qobject_cast<const QCheckBox*>(control)) {
                EXPECT_GE(field->size, 1) << name;
            } else if (const auto* list = qobject_cast<const QComboBox*>(control); list && !list->isEditable()) {
                // A drop-down list stored as the text of its position ("-1" for none).
                EXPECT_GE(field->size, QString::number(std::min(-1, -list->count())).size()) << name;
            } else {
                EXPECT_GT(recordkit::lengthLimit(control), 0) << name;
                EXPECT_LE(recordkit::lengthLimit(control), field->size) << name;
            }
            break;
        case schema::FieldType::LongBinary:
            EXPECT_TRUE(qobject_cast<const QPlainTextEdit*>(control) ||
                        qobject_cast<const QLineEdit*>(control) ||
                        qobject_cast<const richtext::RichTextBox*>(control) || qobject_cast<const QLabel*>(control))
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
}

// A box bound to a field that holds a number refuses letters and signs, typed or pasted, and
// takes digits with either decimal separator.
TEST_P(RecordWindows, EveryBoxOfANumberFieldTakesNumbersOnly)
{
    RecordWindow& window = GetParam().open();
    const schema::TableLayout* table = schema::mainSchema().table(window.recordKind().table);
    ASSERT_NE(table, nullptr);
    for (const recordkit::FieldBinding& binding : window.bindings()) {
        const schema::FieldLayout* field = binding.rules.stored ? table->field(binding.field) : nullptr;
        if (!field || !field->holdsNumber)
            continue;
        const std::string name = binding.control.toStdString();
        auto* box = qobject_cast<QLineEdit*>(binding.widget());
        ASSERT_NE(box, nullptr) << name << " holds a number but is no text box";
        for (const auto& [typed, kept] : {std::pair{"a1b", "1"}, {"2,5", "2,5"}, {"3.5", "3.5"}, {"x-4 ", "4"}}) {
            box->clear();
            servicestest::typeText(box, QString::fromLatin1(typed));
            EXPECT_EQ(box->text().toStdString(), kept) << name << " typed " << typed;
        }
        box->clear();
        box->insert(QStringLiteral("12 kg"));
        EXPECT_EQ(box->text().toStdString(), "") << name << " pasted a text that is not a number";
    }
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
                         []() -> RecordWindow& { return openExam(person, 4); },
                         {{QStringLiteral("txtücret"), QStringLiteral("125,50")}},
                         {QStringLiteral("lblisim"), QStringLiteral("lbltarih"), QStringLiteral("Lblyaş"),
                          QStringLiteral("lblnumara"), QStringLiteral("lblsablonno")}},
        RecordWindowCase{"frmangio",
                         []() -> RecordWindow& {
                             frmangio& window = ui::Windows::get<frmangio>();
                             servicestest::ensureCard(person);
                             window.lblisim->setText(person);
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
                             servicestest::ensureCard(person);
                             window.lblisim->setText(person);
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
                             servicestest::ensureCard(person);
                             window.lblisim->setText(person);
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
                             servicestest::ensureCard(person);
                             window.lblisim->setText(person);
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
                             servicestest::ensureCard(person);
                             window.lblisim->setText(person);
                             return window;
                         },
                         {{QStringLiteral("txtücret"), QStringLiteral("125,50")}},
                         // The labels the window sets itself.
                         {QStringLiteral("lblisim"), QStringLiteral("lblsablonno"), QStringLiteral("Lblyaş"),
                          QStringLiteral("lbltarih")}},
        RecordWindowCase{"frmpathology",
                         []() -> RecordWindow& {
                             frmpathology& window = ui::Windows::get<frmpathology>();
                             servicestest::ensureCard(person);
                             window.lblisim->setText(person);
                             return window;
                         },
                         {{QStringLiteral("txtücret"), QStringLiteral("125,50")}},
                         // The labels the window sets itself: the biopsy number among them.
                         {QStringLiteral("lblisim"), QStringLiteral("lblsablonno"), QStringLiteral("Lblyaş"),
                          QStringLiteral("lbltarih"), QStringLiteral("Lblbiyopsino")}},
        RecordWindowCase{
            "FrmGravid",
            // The record date after the last period, the outcome (the last of the list) after both.
            []() -> RecordWindow& { return openGravid(person); },
            {{QStringLiteral("txtSAT"), QStringLiteral("100")},
             {QStringLiteral("txttarih"), QStringLiteral("60")},
             {QStringLiteral("txtOptarih"), QStringLiteral("2")}},
            {QStringLiteral("lblisim"), QStringLiteral("lbltarih"), QStringLiteral("lblsablonno"),
             QStringLiteral("Lkangr"), QStringLiteral("LblBDT"), QStringLiteral("lblişlem"),
             QStringLiteral("LTarih1"), QStringLiteral("GebeKay"),
             QStringLiteral("Gebeno")}},
        RecordWindowCase{"FrmControl",
                         // Over a pregnancy whose period lies before the control's date.
                         []() -> RecordWindow& { return openControl(person); },
                         {{QStringLiteral("txtücret"), QStringLiteral("80,00")},
                          {QStringLiteral("txttarih"), QStringLiteral("5")}},
                         {QStringLiteral("lblisim"), QStringLiteral("lblsablonno"), QStringLiteral("LblSAT"),
                          QStringLiteral("LblBDT"), QStringLiteral("lblgebelikhaftasi"),
                          QStringLiteral("KaydetT")}},
        RecordWindowCase{"frmlens",
                         []() -> RecordWindow& {
                             frmlens& window = ui::Windows::get<frmlens>();
                             servicestest::ensureCard(person);
                             window.lblisim->setText(person);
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

} // namespace
