/*
 * Lays out and runs the search for radiology reports of the current speciality, on the same
 * pattern as the pathology search window. The constructor places and connects the controls, and
 * onLoad captions them, fills the doctor box and prepares the search. Each change of a criterion
 * text runs tuskontrol, which switches Find. listele turns the controls into criteria and the hits
 * into rows of lstbul; lstbul_DblClick goes the other way, from a row's Tag and person cell to the
 * opened report.
 */
#include "finder/frmsearchrad.h"

#include "core/IgnoringFailure.h"
#include "core/ProgramVariables.h"
#include "finder/ExamSearch.h"
#include "finder/FinderHost.h"
#include "finder/FoundList.h"
#include "finder/SearchWindowParts.h"
#include "lang/dilmetni.h"
#include "platform/clock/Clock.h"
#include "platform/controls/ComboTypeAhead.h"
#include "platform/controls/ControlPlacement.h"
#include "platform/controls/Label.h"
#include "platform/controls/ListView.h"
#include "platform/controls/ReadingOrder.h"
#include "platform/ui/Windows.h"
#include "services/ListFillers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The list begins at 3480, just under this height, and ends at 3480 + 2200 = 5680, just inside
// searchedHeight. Changing the list's place or size means adjusting both constants.
constexpr int openingHeight = 3435;
constexpr int searchedHeight = 5700;

// The labels: (name, key of the caption, container, left, top, width).
const SearchLabel captions[] = {
    {"lornek", "ornek", "FrGenel1", 120, 240, 1380},
    {"lrapor", "rapor", "FrGenel1", 120, 720, 1380},
    {"LDoktor1", "Doktor", "FrGenel1", 120, 1200, 1380},
    {"lucret", "ucret", "FrGenel1", 120, 1680, 1380},
};

} // namespace

frmsearchrad::frmsearchrad()
    : ReportSearchWindow(QStringLiteral("frmsearchrad"), QSize(8625, openingHeight), searchedHeight)
{
    placeControls();
    // The same word is the caption key in onLoad, but there it goes through dilmetni, while here
    // it is passed as it stands.
    connectSharedControls(QStringLiteral("muayeneara"));
    // These pointers are null until placeControls has run, so the connections cannot be moved
    // above it. The doctor is a combo box and needs its own signal, which also reports typed text
    // that matches no entry.
    for (QLineEdit* box : {txtornek, txtrapor, txtucret})
        connect(box, &QLineEdit::textChanged, this, &frmsearchrad::tuskontrol);
    connect(comdoktor, &QComboBox::editTextChanged, this, &frmsearchrad::tuskontrol);
}

void frmsearchrad::placeControls()
{
    QFrame* FrGenel1 = nullptr;
    QFrame* Frliste = nullptr;
    // clang-format off
    controls::placeControls(body_, {
        {FrGenel1, "FrGenel1", 120, 240, 6615, 2295},
        {txtornek, "txtornek", 1560, 240, 4800, 285, "FrGenel1"},
        {txtrapor, "txtrapor", 1560, 720, 4800, 285, "FrGenel1"},
        {comdoktor, "comdoktor", 1560, 1200, 4800, 315, "FrGenel1"},
        {txtucret, "txtucret", 1560, 1680, 1800, 285, "FrGenel1"},
        {Frliste, "Frliste", 7080, 480, 1455, 1000},
        {Ldoktor, "Ldoktor", 120, 240, 1260, 255, "Frliste"},
        {LÜcret, "LÜcret", 120, 480, 1260, 255, "Frliste"},
        {lteshis, "lteshis", 120, 720, 1260, 255, "Frliste"},
        {butbul, "butbul", 7200, 1800, 1215, 375},
        {ButYardım, "ButYardım", 7200, 2280, 1215, 375},
        {buttamam, "buttamam", 7200, 2760, 1215, 375},
        {ChkTariharalığı, "ChkTariharalığı", 120, 3080, 1800, 285},
        {dpt1, "dpt1", 2040, 3060, 1500, 315},
        {dpt2, "dpt2", 3780, 3060, 1500, 315},
        {lstbul, "lstbul", 0, 3480, 8625, 2200},
        {lblsablonno, "lblsablonno", 0, 0, 0, 0},
    });
    // clang-format on
    placeSearchLabels(*body_, captions);
    // The rectangle sits between the date boxes: dpt1 ends at 2040 + 1500 = 3540 and dpt2 starts
    // at 3780.
    finishPlacement(QRect(3600, 3080, 120, 255));
    // The diagnosis column is not offered in this window.
    lteshis->hide();
    for (QFrame* frame : {FrGenel1, Frliste})
        frame->setFrameShape(QFrame::StyledPanel);
    new controls::ComboTypeAhead(comdoktor);
}

void frmsearchrad::captionControls()
{
    // The table that placed the labels also captions them, so a new label needs a single row
    // there.
    captionSearchLabels(*this, captions);
    captionSharedControls();
}

void frmsearchrad::onLoad()
{
    captionControls();
    setWindowTitle(dilmetni(QStringLiteral("muayeneara")));
    controls::orderTabByReading(this);
    ignoringFailure([this] { doktorlaridoldur(*this); });
    // Filling an empty combo box makes its first entry current, which would turn that doctor into
    // a criterion nobody chose. The call stands outside the guard, so the text is emptied even
    // when the filling fails.
    comdoktor->setEditText(QString());
    startSearchWindow(*this, *dpt1, *dpt2, *butbul, print_, *lblsablonno, menus);
    txtornek->setFocus();
}

void frmsearchrad::tuskontrol()
{
    // The date range has no part in this test, unlike in frmsearchpat: ticking it alone leaves
    // Find disabled, and at least one text is required.
    const QString joined = txtornek->text() + txtrapor->text() + comdoktor->currentText() + txtucret->text();
    butbul->setEnabled(!joined.isEmpty());
}

ExamCriteria frmsearchrad::criteria() const
{
    ExamCriteria typed;
    for (const QLineEdit* box : {txtornek, txtrapor, txtucret})
        typed.texts.insert(box->objectName(), box->text());
    // The key is spelled out here, while the line edits use their object names. It matches the
    // name in the placement table, so a renamed box needs both changed.
    typed.texts.insert(QStringLiteral("comdoktor"), comdoktor->currentText());
    if (ChkTariharalığı->isChecked())
        typed.dateRange = std::make_pair(dpt1->date(), dpt2->date());
    return typed;
}

void frmsearchrad::listele()
{
    // Besides the criteria, bransturu is passed on to narrow the search to one speciality; both
    // are read when the callable runs.
    const QList<FoundExamination> found = findOfferingFeeConversion(
        [this] { return findRadiologyReports(criteria(), foldingOfLanguage(), bransturu); },
        LÜcret->isChecked());
    // The last heading is always empty because the diagnosis column is not offered here.
    fillFoundList(*lstbul, found,
                  {true, Ldoktor->isChecked() ? Ldoktor->text() : QString(),
                   LÜcret->isChecked() ? LÜcret->text() : QString(), QString()});
}

void frmsearchrad::lstbul_DblClick()
{
    const controls::ListItem* row = chosenFoundRow(*lstbul);
    FinderHost* host = finderHost();
    if (row == nullptr || host == nullptr)
        return;
    const qint64 count = row->Tag().toLongLong();
    // The person stands in SubItems(2) in this list, one cell further than in the pathology list.
    // The report opens only after the person has been taken up.
    if (host->takeUpListedPerson(row->SubItems(2)))
        host->openFoundRadiologyReport(count);
}
