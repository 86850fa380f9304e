/*
 * Lets the user edit one attempt of a smoker and hands the entries over for saving. The
 * constructor builds the controls, onLoad sets defaults, alanlaritasi replaces them with the
 * stored attempt, and kayit gathers the controls into one card. Start year, years smoked and quit
 * date are kept in step by the focus and change handlers. The tolerance test writes its score and
 * answer pattern straight into two labels here, from which kayit reads them.
 */
#include "smoking/frmsmok.h"

#include "core/TypedNumber.h"
#include "lang/dilmetni.h"
#include "platform/ui/KeyboardFocus.h"
#include "platform/clock/Clock.h"
#include "platform/controls/ControlPlacement.h"
#include "platform/controls/Label.h"
#include "platform/controls/ReadingOrder.h"
#include "platform/controls/Twips.h"
#include "platform/runtime/RegionalSettings.h"
#include "platform/ui/Windows.h"
#include "smoking/SmokeStep.h"
#include "smoking/SmokerCard.h"
#include "smoking/frmsmokFTT.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// clang-format off
const struct {
    // The position in this table is also the index into risks and into the stored flags, so
    // reordering the entries would put captions on other people's answers already saved.
    const char* name;
    const char* caption;
} riskBoxes[] = {
    {"chgrav", "Gebelik veya laktasyon"}, {"ChMI", "Son 4 haftada MI, AP, aritmi"}, {"ChHT", "Hipotiroidi"},
    {"ChPU", "Peptik Ülser"}, {"ChDM", "Tip I Diabetes Mellitus"}, {"ChFK", "Feokromasitoma"},
    {"ChEP", "Epilepsi"}, {"Chana", "Anaroxia Nevroza, Bulimia"}, {"ChMAO", "MAO inhibitörü kullanıyor"}};
// clang-format on

QLabel* fixedLabel(QWidget* parent, const QString& text, int left, int top, int width)
{
    auto* label = new QLabel(text, parent);
    label->setGeometry(controls::twipsToPixels(left, top, width, 240));
    return label;
}

// The number a text begins with, as a whole number; none when it begins with none, or with one
// too large to be a year or a count of years (which a year could not be reckoned from).
std::optional<int> leadingWhole(const QString& text)
{
    const std::optional<double> number = readLeadingTypedNumber(text.trimmed());
    // The bound also keeps the cast below within the range of int, and the negated comparison
    // turns away a NaN. The cast cuts towards zero: 12.7 becomes 12.
    if (!number || !(std::abs(*number) < 1e6))
        return std::nullopt;
    return static_cast<int>(*number);
}

} // namespace

frmsmok::frmsmok()
{
    setObjectName(u"frmsmok"_s);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    // The member pointers are null until the placement table below has been worked through, so
    // code that uses a control has to come after it.
    setFixedSize(controls::twipsToPixels(QSize(4725, 5370)));
    // clang-format off
    controls::placeControls(this, {
        {Frame2, "Frame2", 60, 0, 4600, 1800},
        {txtdate0, "txtdate0", 2400, 240, 600, 285, "Frame2"},
        {txtsure, "txtsure", 3480, 240, 400, 285, "Frame2"},
        {lyil, "lyil", 3960, 270, 500, 240, "Frame2"},
        {txtdate1, "txtdate1", 2400, 600, 1500, 285, "Frame2"},
        {txtsigara, "txtsigara", 2400, 960, 600, 285, "Frame2"},
        {Command1, "Command1", 120, 1320, 2600, 375, "Frame2"},
        {lblFTT, "lblFTT", 2880, 1380, 500, 255, "Frame2"},
        {lblFTTnum, "lblFTTnum", 3480, 1380, 0, 0, "Frame2"},
        {Frame3, "Frame3", 60, 1860, 4600, 2880},
        {txtpastillness, "txtpastillness", 120, 2460, 4360, 285, "Frame3"},
        {Frame1, "Frame1", 60, 1860, 3135, 2055},
        {lsonuc, "lsonuc", 120, 240, 1000, 240, "Frame1"},
        {comsonuc, "comsonuc", 1200, 240, 1800, 315, "Frame1"},
        {txtsontar, "txtsontar", 1200, 660, 1800, 285, "Frame1"},
        {buttamam, "buttamam", 2040, 4860, 1215, 375},
        {butiptal, "butiptal", 3360, 4860, 1215, 375},
    });
    // clang-format on
    fixedLabel(Frame2, u"Sigaraya başladığı tarih"_s, 120, 270, 2200);
    fixedLabel(Frame2, u"süre"_s, 3060, 270, 400);
    fixedLabel(Frame2, u"Sigarayı braktığı tarih"_s, 120, 630, 2200);
    fixedLabel(Frame2, u"Günlük sigara sayısı"_s, 120, 990, 2200);
    fixedLabel(Frame1, u"Sonuç Tarihi"_s, 120, 690, 1000);
    Command1->setText(u"Fagerström Tolerans Testi..."_s);
    lblFTT->setFrameShape(QFrame::Box);
    // Never shown: this label only carries the answer pattern between the stored attempt, the test
    // window and kayit.
    lblFTTnum->hide();
    for (std::size_t risk = 0; risk < risks.size(); ++risk) {
        auto* box = new QCheckBox(QString::fromUtf8(riskBoxes[risk].caption), Frame3);
        box->setObjectName(QString::fromUtf8(riskBoxes[risk].name));
        box->setGeometry(controls::twipsToPixels(120, 240 + static_cast<int>(risk) * 240 - (risk > 0 ? 0 : 0), 4360, 240));
        risks[risk] = box;
    }
    // Directly under the nine boxes: the last one stands at 240 + 8 * 240 = 2160, this field at
    // 2460.
    txtpastillness->move(controls::twipsToPixels(QPoint(120, 240 + 9 * 240 + 60)));
    txtpastillness->setMaxLength(200);
    txtsigara->setMaxLength(4);
    txtdate0->setMaxLength(4);
    for (QDateEdit* picker : {txtdate1, txtsontar}) {
        picker->setDisplayFormat(basic::regionalSettings().shortDatePattern);
        picker->setCalendarPopup(true);
    }
    Frame1->hide();
    // The window closes only after a successful save; otherwise it stays open with the entries
    // still in it.
    connect(buttamam, &QPushButton::clicked, this, [this] {
        if (kayit())
            ui::unload(this);
    });
    connect(butiptal, &QPushButton::clicked, this, [this] { ui::unload(this); });
    connect(Command1, &QPushButton::clicked, this, &frmsmok::Command1_Click);
    // textChanged also fires when code sets the text, so the years written by the two focus
    // handlers pass through txtsure_Change as well. That ends there, since nothing is connected to
    // changes of txtdate0.
    connect(txtsure, &QLineEdit::textChanged, this, &frmsmok::txtsure_Change);
    txtdate0->installEventFilter(this);
    txtdate1->installEventFilter(this);
    controls::orderTabByReading(this);
}

void frmsmok::onLoad()
{
    // These defaults overwrite both dates and the result, so an attempt has to be filled in after
    // this has run.
    txtdate1->setDate(basic::Date());
    txtsontar->setDate(basic::Date());
    comsonuc->clear();
    // The order matters: alanlaritasi and kayit take index 1 as "+", index 2 as "-" and index 0 as
    // no result.
    comsonuc->addItems({QString(), dilmetni(u"basarili"_s), dilmetni(u"basarisiz"_s)});
    comsonuc->setEditable(true);
    comsonuc->setCurrentIndex(0);
    buttamam->setText(dilmetni(u"Tamam"_s));
    butiptal->setText(dilmetni(u"iptal"_s));
    lyil->setText(dilmetni(u"yil"_s));
    lsonuc->setText(dilmetni(u"sonuc"_s));
}

void frmsmok::alanlaritasi(const QString& person, int relapse)
{
    // Kept before the lookup, so that kayit has the person and attempt number even when no attempt
    // is found.
    person_ = person;
    relapse_ = relapse;
    std::optional<smokevisit::Attempt> attempt;
    runSmokeStep([&] { attempt = smokevisit::currentAttempt(person); });
    if (!attempt)
        return;
    // Setting the start year does not fill in the years smoked; that happens when the focus leaves
    // one of the two date fields.
    txtdate0->setText(attempt->date0);
    // Without a stored quit date the picker keeps the date it already shows.
    if (attempt->date1.isValid())
        txtdate1->setDate(attempt->date1);
    txtsigara->setText(attempt->cigaret);
    lblFTT->setText(attempt->ftt);
    lblFTTnum->setText(attempt->fttnum);
    txtpastillness->setText(attempt->pastIllness);
    for (std::size_t risk = 0; risk < risks.size(); ++risk)
        risks[risk]->setChecked(attempt->risks[risk]);
    // Any text other than "+" or "-" leaves the chosen entry as it is.
    const QString final = attempt->final.trimmed();
    if (final == u"+"_s)
        comsonuc->setCurrentIndex(1);
    else if (final == u"-"_s)
        comsonuc->setCurrentIndex(2);
    // The result date: the stored one, so a confirmation keeps it.
    if (attempt->finalDate.isValid())
        txtsontar->setDate(attempt->finalDate);
}

void frmsmok::showResultMode()
{
    // kayit reads this flag to decide whether the result date goes into the card.
    resultMode_ = true;
    Frame2->hide();
    Frame3->hide();
    Frame1->move(0, 0);
    Frame1->show();
    setFixedSize(controls::twipsToPixels(QSize(3135, 2055)));
    buttamam->move(controls::twipsToPixels(QPoint(240, 1100)));
    butiptal->move(controls::twipsToPixels(QPoint(1560, 1100)));
}

bool frmsmok::kayit()
{
    // All history fields are collected in the result layout too, although their frames are hidden
    // then. They carry what alanlaritasi loaded, so it has to run before a save.
    smokercard::CardSave card;
    card.person = person_;
    card.relapse = relapse_;
    card.date0 = txtdate0->text();
    card.date1 = txtdate1->date();
    card.cigaret = txtsigara->text();
    card.ftt = lblFTT->text();
    card.fttnum = lblFTTnum->text();
    for (std::size_t risk = 0; risk < risks.size(); ++risk)
        card.risks[risk] = risks[risk]->isChecked();
    card.pastIllness = txtpastillness->text();
    // An entry of the list is chosen exactly when the box shows its text.
    const int entry = comsonuc->findText(comsonuc->currentText(), Qt::MatchExactly);
    // The box is editable: a typed text that matches no entry gives -1, and card.final then keeps
    // its initial value.
    if (entry >= 0)
        card.final = entry == 1 ? u"+"_s : entry == 2 ? u"-"_s : QString();
    // Only the empty entry holds the date back in the result layout; a typed text (-1) passes it
    // on like a chosen result.
    if (resultMode_ && entry != 0)
        card.finalDate = txtsontar->date();
    return runSmokeStep([&card] { smokercard::saveCard(card); }, SmokeStepKind::Writes);
}

void frmsmok::Command1_Click()
{
    // The stored answers and the target labels must be set before the modal call, as the test
    // writes to the labels on OK. If it is cancelled, both labels keep their texts.
    frmsmokFTT& test = ui::Windows::get<frmsmokFTT>();
    test.preset(lblFTTnum->text());
    test.setTargets(lblFTT, lblFTTnum);
    ui::showModal(&test, this);
}

void frmsmok::txtdate0_LostFocus()
{
    const std::optional<int> start = leadingWhole(txtdate0->text());
    if (!start || *start <= 1850)
        return;
    // Start 1990 and a quit date in 2020 give 30. Writing it triggers txtsure_Change, which
    // reckons 2020 - 30 and puts the same 1990 back.
    txtsure->setText(QString::number(txtdate1->date().year() - *start));
    txtdate1->setFocus();
}

void frmsmok::txtdate1_LostFocus()
{
    const std::optional<int> start = leadingWhole(txtdate0->text());
    if (!start || *start <= 1850)
        return;
    txtsure->setText(QString::number(txtdate1->date().year() - *start));
}

void frmsmok::txtsure_Change()
{
    // Runs at each keystroke: with a quit date in 2020, typing "30" sets the start year to 2017
    // after the "3" and to 1990 after the "0".
    if (!readTypedNumber(txtsure->text()))
        return;
    const std::optional<int> years = leadingWhole(txtsure->text());
    if (!years)
        return;
    txtdate0->setText(QString::number(txtdate1->date().year() - *years));
}

bool frmsmok::eventFilter(QObject* watched, QEvent* event)
{
    if (ui::leavesForAnotherControl(*event)) {
        if (watched == txtdate0)
            txtdate0_LostFocus();
        else if (watched == txtdate1)
            txtdate1_LostFocus();
    }
    // The event is still passed on after the handlers, so the field can do its own focus work.
    return QDialog::eventFilter(watched, event);
}
