/*
 * Lays out and runs the search for pathology reports: typed criteria become a list of found
 * reports, and a double-click on a row opens that report. The constructor places the controls and
 * then connects them; onLoad adds the captions, the lookup lists and the focus. A change of any
 * criterion text runs tuskontrol, which switches Find on or off. listele reads the criteria back
 * from the controls, searches and fills lstbul, whose rows carry in their Tag the record number
 * that lstbul_DblClick needs. Controls the class does not declare itself, such as dpt1 and lstbul,
 * come from ReportSearchWindow.
 */
#include "finder/frmsearchpat.h"

#include "core/DatabaseHandles.h"
#include "core/IgnoringFailure.h"
#include "finder/FinderHost.h"
#include "finder/FoundList.h"
#include "finder/PathologySearch.h"
#include "finder/SearchWindowParts.h"
#include "lang/dilmetni.h"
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

// The result list starts at 3120, below this height, so it is out of sight until the window grows
// to searchedHeight. That height of 5400 leaves room for the list's bottom edge at 3120 + 1575 =
// 4695. Move the list and these two heights together.
constexpr int openingHeight = 3090;
constexpr int searchedHeight = 5400;

// The labels: (name, key of the caption, container, left, top, width).
const SearchLabel captions[] = {
    {"LAlınmayeri", "Alınma Yeri", "Frbiyopsi", 120, 240, 1740},
    {"LAlınmaşekli", "Alınma Şekli", "Frbiyopsi", 120, 600, 1740},
    {"LKliniktanı", "Klinik Tanı", "Frbiyopsi", 120, 960, 1740},
    {"LKlinikbulgu", "Klinik Bulgu", "Frbiyopsi", 120, 1320, 1740},
    {"LGönderendoktor", "Gönderen Doktor", "Frbiyopsi", 120, 1680, 1740},
    {"LGönderenbölüm", "Gönderen Bölüm", "Frbiyopsi", 120, 2040, 1740},
    {"Lmakroskopikbulgu", "Makroskopik Bulgu", "frrapor", 120, 360, 1740},
    {"Lmikroskopikbulgu", "Mikroskopik Bulgu", "frrapor", 120, 720, 1740},
    {"LPatolojiktanı", "Patolojik Tanı", "frrapor", 120, 1080, 1740},
    {"LYorum", "Yorum", "frrapor", 120, 1440, 1740},
};

} // namespace

frmsearchpat::frmsearchpat()
    : ReportSearchWindow(QStringLiteral("frmsearchpat"), QSize(8505, openingHeight), searchedHeight)
{
    // The criterion boxes are null pointers until this call creates them, so it has to come before
    // the connections and before textBoxes() is used.
    placeControls();
    // The help keyword is the window's caption.
    connectSharedControls(QString());
    for (QLineEdit* box : textBoxes())
        connect(box, &QLineEdit::textChanged, this, &frmsearchpat::tuskontrol);
    for (QComboBox* box : {Comgönderendoktor, comGönderenbölüm}) {
        new controls::ComboTypeAhead(box);
        connect(box, &QComboBox::editTextChanged, this, &frmsearchpat::tuskontrol);
    }
}

// A control with a container is positioned from that frame's corner: txtmakroskopi at 1920 inside
// frrapor, itself at 3480, stands at 5400 in the window. The search labels name the same frames as
// containers, so they are placed after them.
void frmsearchpat::placeControls()
{
    // The frames are needed in this method only. The placement rows fill these pointers, and the
    // loop at the end relies on that when it sets the frame shapes.
    QFrame* Frbiyopsi = nullptr;
    QFrame* frrapor = nullptr;
    QFrame* Frliste = nullptr;
    // clang-format off
    controls::placeControls(body_, {
        {Frbiyopsi, "Frbiyopsi", 120, 120, 3300, 2415},
        {txtAlınmayeri, "txtAlınmayeri", 1920, 240, 1260, 315, "Frbiyopsi"},
        {txtAlınmaşekli, "txtAlınmaşekli", 1920, 600, 1275, 315, "Frbiyopsi"},
        {txtKliniktanı, "txtKliniktanı", 1920, 960, 1260, 315, "Frbiyopsi"},
        {txtKlinikbulgu, "txtKlinikbulgu", 1920, 1320, 1260, 315, "Frbiyopsi"},
        {Comgönderendoktor, "Comgönderendoktor", 1920, 1680, 1335, 315, "Frbiyopsi"},
        {comGönderenbölüm, "comGönderenbölüm", 1920, 2040, 1335, 315, "Frbiyopsi"},
        {frrapor, "frrapor", 3480, 120, 3300, 2415},
        {txtmakroskopi, "txtmakroskopi", 1920, 360, 1260, 315, "frrapor"},
        {txtmikroskopi, "txtmikroskopi", 1920, 720, 1260, 315, "frrapor"},
        {txttanı, "txttanı", 1920, 1080, 1260, 315, "frrapor"},
        {txtyorum, "txtyorum", 1920, 1440, 1260, 315, "frrapor"},
        {Frliste, "Frliste", 6840, 120, 1575, 1000},
        {Ldoktor, "Ldoktor", 120, 240, 1335, 255, "Frliste"},
        {LÜcret, "LÜcret", 120, 480, 1335, 255, "Frliste"},
        {lteshis, "lteshis", 120, 720, 1335, 255, "Frliste"},
        {butbul, "butbul", 7080, 1200, 1215, 375},
        {ButYardım, "ButYardım", 7080, 1680, 1215, 375},
        {buttamam, "buttamam", 7080, 2160, 1215, 375},
        {ChkTariharalığı, "ChkTariharalığı", 120, 2640, 2175, 255},
        {dpt1, "dpt1", 2520, 2640, 1440, 255},
        {dpt2, "dpt2", 4200, 2655, 1440, 255},
        {lstbul, "lstbul", 120, 3120, 8295, 1575},
        {lblsablonno, "lblsablonno", 0, 0, 0, 0},
    });
    // clang-format on
    placeSearchLabels(*body_, captions);
    // The rectangle fits the gap between the two date boxes: dpt1 ends at 2520 + 1440 = 3960 and
    // dpt2 starts at 4200.
    finishPlacement(QRect(3975, 2520, 120, 255));
    for (QFrame* frame : {Frbiyopsi, frrapor, Frliste})
        frame->setFrameShape(QFrame::StyledPanel);
}

// The constructor, tuskontrol and criteria all walk this list, so a text box added here is
// watched, counted for Find and searched for at once. The two referrer boxes are combo boxes, and
// each of those methods handles them separately.
QList<QLineEdit*> frmsearchpat::textBoxes() const
{
    return {txtAlınmayeri, txtAlınmaşekli, txtKliniktanı, txtKlinikbulgu,
            txtmakroskopi, txtmikroskopi, txttanı,       txtyorum};
}

void frmsearchpat::captionControls()
{
    captionSearchLabels(*this, captions);
    captionSharedControls();
}

void frmsearchpat::onLoad()
{
    captionControls();
    setWindowTitle(dilmetni(QStringLiteral("Ara")));
    controls::orderTabByReading(this);
    ListGönönderen();
    startSearchWindow(*this, *dpt1, *dpt2, *butbul, print_, *lblsablonno, menus);
    txtAlınmayeri->setFocus();
}

void frmsearchpat::ListGönönderen()
{
    // Each box is filled under its own guard, so trouble with the doctors' table does not keep the
    // departments from being listed.
    ignoringFailure([this] { fillLookupBox(*Comgönderendoktor, rsReferance2, QStringLiteral("Referance")); });
    ignoringFailure(
        [this] { fillLookupBox(*comGönderenbölüm, rsCorvaneCenter, QStringLiteral("Corvane Center")); });
}

void frmsearchpat::tuskontrol()
{
    // The texts are joined merely to learn whether one of them is filled. Nothing is trimmed, so a
    // single blank already enables Find.
    QString joined = Comgönderendoktor->currentText() + comGönderenbölüm->currentText();
    for (const QLineEdit* box : textBoxes())
        joined += box->text();
    butbul->setEnabled(ChkTariharalığı->isChecked() || !joined.isEmpty());
}

ExamCriteria frmsearchpat::criteria() const
{
    // Each text is stored under its control's object name, empty ones included. The date range
    // stays unset unless its box is ticked.
    ExamCriteria typed;
    for (const QLineEdit* box : textBoxes())
        typed.texts.insert(box->objectName(), box->text());
    for (const QComboBox* box : {Comgönderendoktor, comGönderenbölüm})
        typed.texts.insert(box->objectName(), box->currentText());
    if (ChkTariharalığı->isChecked())
        typed.dateRange = std::make_pair(dpt1->date(), dpt2->date());
    return typed;
}

void frmsearchpat::listele()
{
    // The search is handed over as a callable, so criteria() reads the controls when the search
    // runs and not before.
    const QList<FoundExamination> found = findOfferingFeeConversion(
        [this] { return findPathologyReports(criteria(), foldingOfLanguage()); }, LÜcret->isChecked());
    // An unticked column is passed as an empty heading. The leading flag is false here and true in
    // frmsearchrad, and the cell holding the person differs too: SubItems(1) here, SubItems(2)
    // there.
    fillFoundList(*lstbul, found,
                  {false, Ldoktor->isChecked() ? Ldoktor->text() : QString(),
                   LÜcret->isChecked() ? LÜcret->text() : QString(),
                   lteshis->isChecked() ? lteshis->text() : QString()});
}

void frmsearchpat::lstbul_DblClick()
{
    const controls::ListItem* row = chosenFoundRow(*lstbul);
    FinderHost* host = finderHost();
    if (row == nullptr || host == nullptr)
        return;
    // The report is opened by its record number, never by its date: two of a day stay apart.
    const qint64 count = row->Tag().toLongLong();
    // The person is taken up first; if that returns false, the double-click ends without opening
    // the report.
    if (host->takeUpListedPerson(row->SubItems(1)))
        host->openFoundPathologyReport(count);
}
