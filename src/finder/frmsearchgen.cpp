/*
 * Builds and runs a search window whose four criteria panels lie on the same spot, and the panel
 * left unhidden decides which kind of record is searched. Typing or ticking anything leads to
 * tuskontrol, which gathers the input through criteria and switches Find on or off. Find checks
 * the number boxes, runs the search in listele and fills lstbul, from which the double-click and
 * the printout then work. The opener has to call showPanel, because without a panel kind is empty
 * and neither searching nor opening a row does anything. The print settings and the text of the
 * hidden lblsablonno are shared by loading, the list commands, the printout and unloading.
 */
#include "finder/frmsearchgen.h"

#include "core/IgnoringFailure.h"
#include "core/ProgramVariables.h"
#include "finder/FinderHost.h"
#include "finder/FoundList.h"
#include "finder/SearchWindowParts.h"
#include "lang/dilmetni.h"
#include "platform/controls/ComboTypeAhead.h"
#include "platform/controls/ControlPlacement.h"
#include "platform/controls/Label.h"
#include "platform/controls/ListView.h"
#include "platform/controls/ReadingOrder.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"
#include "print/BusyPointer.h"
#include "print/ListPrintout.h"
#include "services/ListFillers.h"
#include "windowkit/MainWindowLink.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The list starts at 3120, below this height, so the window opens showing only the criteria and
// buttons.
constexpr int openingHeight = 3060;
// Room for the list as well: it ends at 3120 + 1575 = 4695. Moving or enlarging lstbul means
// adjusting both heights.
constexpr int searchedHeight = 4740;

// The labels: (name, key of the caption or a fixed caption, container, left, top, width).
const SearchLabel captions[] = {
    {"LDoktor1", "Doktor", "Fr1", 60, 180, 1500},
    {"LHastane", "Hastane", "Fr1", 60, 630, 1500},
    {"Löntanı", "ontani", "Fr1", 60, 1080, 1500},
    {"Lanastezişekli", "anestezisekli", "Fr1", 60, 1530, 1500},
    {"LAmeliyat", "Ameliyat", "Fr1", 60, 1980, 1500},
    {"Lameliyatnotu", "ameliyatnotu", "fr2", 60, 180, 1860},
    {"lteshis1", "teshis", "fr2", 60, 630, 1860},
    {"LHPTanı", "Histopatolojik Tanı", "fr2", 60, 1080, 1860},
    {"Lkomplikasyon", "Komplikasyon", "fr2", 60, 1530, 1860},
    {"LDoktor2", "Doktor", "Peko", 480, 240, 2220},
    {"LEjeksiyonfraksiyonu", "Ejeksiyon Fraksiyonu", "Peko", 480, 720, 2220},
    {"lteshis3", "teshis", "Peko", 480, 1200, 2220},
    {"LYorum", "Yorum", "Peko", 480, 1680, 2220},
    {"LDoktor3", "Doktor", "PEfor", 480, 240, 2220},
    {"LEgzersizSüresi", "Egzersiz Süresi", "PEfor", 480, 600, 2220},
    {"Label2", "<", "PEfor", 3480, 600, 240, true},
    {"LUlaşılanKH", "Ulaşılan", "PEfor", 480, 960, 2220},
    {"Label3", "<", "PEfor", 3480, 960, 240, true},
    {"LGöğüsAğrısı", "Göğüs Ağrısı", "PEfor", 480, 1320, 2220},
    {"LAritmi", "Aritmi", "PEfor", 480, 1680, 2220},
    {"LYorum1", "Yorum", "PEfor", 480, 2040, 2220},
    {"LDoktor4", "Doktor", "Panjiyo", 480, 240, 2220},
    {"LHastane1", "Hastane", "Panjiyo", 480, 600, 2220},
    {"Lsolvyorum", "Sol Ventrikül", "Panjiyo", 480, 960, 2220},
    {"Lkoronerarter", "Koroner Arter", "Panjiyo", 480, 1320, 2220},
    {"lteshis2", "teshis", "Panjiyo", 480, 1680, 2220},
    {"LKarar", "Karar", "Panjiyo", 480, 2040, 2220},
    {"Label1", "-", "body", 3900, 2640, 240, true},
};

// The kinds in the order the window asks its panels.
constexpr SpecialKind kindOrder[] = {SpecialKind::Operation, SpecialKind::Echocardiography,
                                     SpecialKind::ExerciseTest, SpecialKind::Angiography};

} // namespace

// Order matters here: buildListWindow comes before the first use of a menu action, and
// placeControls creates the boxes that every later connect dereferences.
frmsearchgen::frmsearchgen()
{
    setObjectName(QStringLiteral("frmsearchgen"));
    body_ = buildListWindow(*this, menus, QSize(8505, openingHeight));
    menus.mnuyardım1->setShortcut(QKeySequence(Qt::Key_F1));
    placeControls(body_);

    connect(butbul, &QPushButton::clicked, this, &frmsearchgen::butbul_Click);
    connect(ButTamam, &QPushButton::clicked, this, [this] { ui::unload(this); });
    // The button triggers the menu action instead of having a handler of its own, so F1, the menu
    // and the button all end in the same place.
    connect(ButYardım, &QPushButton::clicked, menus.mnuyardım1, &QAction::trigger);
    // The help page is the one of the window's caption, which its opener sets by the kind.
    connectListCommands(*this, menus,
                        {&print_, lblsablonno, &dlgCommonDialog, TemplateNames::List, QString(),
                         [this] { return printout(); }});
    connect(lstbul, &controls::ListView::DblClick, this, &frmsearchgen::lstbul_DblClick);
    connectDateRange(*this, *ChkTariharalığı, *dpt1, *dpt2, [this] { tuskontrol(); });
    // The name test is needed because findChildren also returns line edits nested in other
    // widgets, such as the editor inside an editable combo box. A criteria box whose object name
    // does not start with a lower-case "txt" would not update Find.
    for (QLineEdit* box : body_->findChildren<QLineEdit*>())
        if (box->objectName().startsWith(QLatin1String("txt")))
            connect(box, &QLineEdit::textChanged, this, &frmsearchgen::tuskontrol);
    for (QComboBox* box : {comdoktor, comhastane, Comdoktor2, ComDoktor3, Comdoktor4, ComHastane1}) {
        new controls::ComboTypeAhead(box);
        connect(box, &QComboBox::editTextChanged, this, &frmsearchgen::tuskontrol);
    }
    // The column ticks are no criteria, but butbul_Click disables Find, so this lets the same
    // criteria be searched again with other columns.
    for (QCheckBox* box : {Ldoktor, LÜcret, lteshis})
        connect(box, &QCheckBox::clicked, this, &frmsearchgen::tuskontrol);
}

// Each container's row stands before the rows that name it, and a child's position counts from its
// container: Ldoktor at 120 inside Frliste at 6880 lies at 7000 in the body. The quoted names
// matter beyond layout, since criteria and the refusal in butbul_Click look boxes up by object
// name, so a renamed box would silently drop out of the search.
void frmsearchgen::placeControls(QWidget* body)
{
    QFrame* Fr1 = nullptr;
    QFrame* fr2 = nullptr;
    QFrame* Frliste = nullptr;
    // clang-format off
    controls::placeControls(body, {
        {Pop, "Pop", 40, 0, 6735, 2535},
        {Fr1, "Fr1", 0, 0, 3360, 2535, "Pop"},
        {comdoktor, "comdoktor", 1620, 150, 1680, 315, "Fr1"},
        {comhastane, "comhastane", 1620, 600, 1680, 315, "Fr1"},
        {txtöntanı, "txtöntanı", 1620, 1050, 1680, 285, "Fr1"},
        {txtanastezişekli, "txtanastezişekli", 1620, 1500, 1680, 285, "Fr1"},
        {txtAmeliyat, "txtAmeliyat", 1620, 1950, 1680, 285, "Fr1"},
        {fr2, "fr2", 3375, 0, 3360, 2535, "Pop"},
        {txtameliyatnotu, "txtameliyatnotu", 1980, 150, 1320, 285, "fr2"},
        {txttanı, "txttanı", 1980, 600, 1320, 285, "fr2"},
        {txtHPtanı, "txtHPtanı", 1980, 1050, 1320, 285, "fr2"},
        {txtkomplikasyon, "txtkomplikasyon", 1980, 1500, 1320, 285, "fr2"},
        {Peko, "Peko", 40, 0, 6735, 2535},
        {Comdoktor2, "Comdoktor2", 2760, 210, 2295, 315, "Peko"},
        {txtEjeksiyonfraksiyonu, "txtEjeksiyonfraksiyonu", 2760, 690, 900, 285, "Peko"},
        {txtteşhis3, "txtteşhis3", 2760, 1170, 3660, 285, "Peko"},
        {txtyorum, "txtyorum", 2760, 1650, 3660, 285, "Peko"},
        {PEfor, "PEfor", 40, 0, 6735, 2535},
        {ComDoktor3, "ComDoktor3", 2760, 210, 2295, 315, "PEfor"},
        {txtEgzersizSüresi, "txtEgzersizSüresi", 2760, 585, 660, 285, "PEfor"},
        {txtUlaşılanKH, "txtUlaşılanKH", 2760, 945, 660, 285, "PEfor"},
        {txtGöğüsAğrısı, "txtGöğüsAğrısı", 2760, 1305, 1500, 285, "PEfor"},
        {txtAritmi, "txtAritmi", 2760, 1665, 1500, 285, "PEfor"},
        {txtyorum1, "txtyorum1", 2760, 2025, 3660, 285, "PEfor"},
        {Panjiyo, "Panjiyo", 40, 0, 6735, 2535},
        {Comdoktor4, "Comdoktor4", 2760, 210, 2295, 315, "Panjiyo"},
        {ComHastane1, "ComHastane1", 2760, 570, 2295, 315, "Panjiyo"},
        {txtsolvyorum, "txtsolvyorum", 2760, 945, 3660, 285, "Panjiyo"},
        {txtkayor, "txtkayor", 2760, 1305, 3660, 285, "Panjiyo"},
        {txtteşhis2, "txtteşhis2", 2760, 1665, 3660, 285, "Panjiyo"},
        {txtkarar, "txtkarar", 2760, 2025, 3660, 285, "Panjiyo"},
        {ChkTariharalığı, "ChkTariharalığı", 120, 2640, 2175, 285},
        {dpt1, "dpt1", 2340, 2625, 1500, 315},
        {dpt2, "dpt2", 4200, 2625, 1500, 315},
        {Frliste, "Frliste", 6880, 120, 1575, 1000},
        {Ldoktor, "Ldoktor", 120, 120, 1335, 255, "Frliste"},
        {LÜcret, "LÜcret", 120, 390, 1335, 255, "Frliste"},
        {lteshis, "lteshis", 120, 660, 1335, 255, "Frliste"},
        {butbul, "butbul", 7080, 1200, 1215, 375},
        {ButYardım, "ButYardım", 7080, 1680, 1215, 375},
        {ButTamam, "ButTamam", 7080, 2160, 1215, 375},
        {lstbul, "lstbul", 120, 3120, 8295, 1575},
        {lblsablonno, "lblsablonno", 0, 0, 0, 0},
    });
    // clang-format on
    placeSearchLabels(*body, captions);
    // Never shown: the label only carries a value as text between startSearchWindow, the list
    // commands, printout and keepSearchSettings.
    lblsablonno->hide();
    lblsablonno->setText(QStringLiteral("0"));
    for (QFrame* frame : {Fr1, fr2, Frliste})
        frame->setFrameShape(QFrame::StyledPanel);
    // The opener shows the panel of its kind.
    for (QFrame* criteria : {Pop, Peko, PEfor, Panjiyo})
        criteria->hide();
    lstbul->setSelectionMode(QAbstractItemView::SingleSelection);
}

void frmsearchgen::captionControls()
{
    captionSearchLabels(*this, captions);
    captionSearchCommands({Ldoktor, LÜcret, lteshis, butbul, ButTamam, ChkTariharalığı, ButYardım}, menus);
}

// The sequence is fixed by the data: the doctor and hospital lists are filled first, dokHaslistele
// then copies them to the other panels, and only after that are the edit texts blanked.
void frmsearchgen::onLoad()
{
    captionControls();
    controls::orderTabByReading(this);
    ignoringFailure([this] { doktorlaridoldur(*this); });
    ignoringFailure([this] { hastaneleridoldur(*this); });
    dokHaslistele();
    // Adding items to an empty combo box makes the first one current. Without this, an editable
    // box would start with the first doctor or hospital as a criterion nobody typed.
    for (QComboBox* box : {comdoktor, comhastane, Comdoktor2, ComDoktor3, Comdoktor4, ComHastane1})
        box->setEditText(QString());
    startSearchWindow(*this, *dpt1, *dpt2, *butbul, print_, *lblsablonno, menus);
}

void frmsearchgen::onUnload()
{
    keepSearchSettings(*this, *lblsablonno, print_);
}

// Does not hide a panel shown earlier, so a window serves one kind. After calls for Operation and
// then Angiography, kind would still answer Operation. The Tab order is rebuilt because the set of
// shown boxes has changed.
void frmsearchgen::showPanel(SpecialKind kind)
{
    panel(kind)->show();
    controls::orderTabByReading(this);
}

// Angiography leaves the switch for the final return, so the function yields a panel on every path
// and never null once placeControls has run.
QFrame* frmsearchgen::panel(SpecialKind kind) const
{
    switch (kind) {
    case SpecialKind::Operation:
        return Pop;
    case SpecialKind::Echocardiography:
        return Peko;
    case SpecialKind::ExerciseTest:
        return PEfor;
    case SpecialKind::Angiography:
        break;
    }
    return Panjiyo;
}

std::optional<SpecialKind> frmsearchgen::kind() const
{
    // isHidden tells whether the panel itself was hidden, whereas isVisible would also be false
    // while the dialog is not yet on screen. That makes kind usable between showPanel and the
    // opening of the window.
    for (SpecialKind kind : kindOrder)
        if (!panel(kind)->isHidden())
            return kind;
    return std::nullopt;
}

// Appends without clearing, so it expects the target boxes to be empty; a second call would list
// every name twice.
void frmsearchgen::dokHaslistele()
{
    QStringList doctors;
    for (int i = 0; i < comdoktor->count(); ++i)
        doctors << comdoktor->itemText(i);
    for (QComboBox* box : {Comdoktor2, ComDoktor3, Comdoktor4})
        box->addItems(doctors);
    for (int i = 0; i < comhastane->count(); ++i)
        ComHastane1->addItem(comhastane->itemText(i));
}

void frmsearchgen::tuskontrol()
{
    // A box that only narrows the search (a floor) lists nothing by itself, so it alone does
    // not enable Find.
    bool given = ChkTariharalığı->isChecked();
    // The date tick alone is enough, even with no panel shown. Otherwise one non-empty box that
    // listsByItself accepts for this kind suffices; a single space counts as text, because nothing
    // is trimmed.
    if (const std::optional<SpecialKind> shown = kind()) {
        const ExamCriteria typed = criteria();
        for (auto it = typed.texts.cbegin(); it != typed.texts.cend(); ++it)
            given = given || (!it.value().isEmpty() && listsByItself(*shown, it.key()));
    }
    butbul->setEnabled(given);
}

// Reads the boxes afresh on each call and keeps no copy. Without a panel the result is empty, even
// if the date range is ticked.
ExamCriteria frmsearchgen::criteria() const
{
    ExamCriteria typed;
    const std::optional<SpecialKind> shown = kind();
    if (!shown)
        return typed;
    // Empty boxes are entered too, with empty text, so callers must test the value and not just
    // the key. A name that matches neither a line edit nor a combo box is skipped.
    for (const QString& name : specialCriteriaBoxes(*shown)) {
        if (const auto* box = body_->findChild<QLineEdit*>(name))
            typed.texts.insert(name, box->text());
        else if (const auto* combo = body_->findChild<QComboBox*>(name))
            typed.texts.insert(name, combo->currentText());
    }
    if (ChkTariharalığı->isChecked())
        typed.dateRange = std::make_pair(dpt1->date(), dpt2->date());
    return typed;
}

// The number check comes before the busy pointer and before Find is disabled, so a refused search
// leaves the button usable for another try.
void frmsearchgen::butbul_Click()
{
    const std::optional<SpecialKind> shown = kind();
    // A number box whose text is no number refuses the search, and says so.
    if (shown) {
        if (const QString box = unreadNumberBox(*shown, criteria()); !box.isEmpty()) {
            clearRefusedSearch(*lstbul, menus);
            ui::MsgBox(dilmetni(QStringLiteral("msgsayiformati")), ui::vbInformation, mainWindowCaption());
            // Focus is set after the message has been closed, and the whole text is selected so
            // that typing replaces the unreadable number.
            if (auto* typed = body_->findChild<QLineEdit*>(box)) {
                typed->setFocus();
                typed->selectAll();
            }
            return;
        }
    }
    // Lives until the end of the function, so it spans both the search and the showing of the
    // list.
    BusyPointer busy(*this);
    // Stays off after the search until tuskontrol runs again, which happens when a criterion, the
    // date range or a column tick changes.
    butbul->setEnabled(false);
    if (shown)
        listele(*shown);
    showFoundList(*this, *body_, searchedHeight, menus);
}

void frmsearchgen::listele(SpecialKind shown)
{
    // The search is handed over as a callable, so criteria are read when it runs, not when it is
    // passed.
    const QList<FoundExamination> found = findOfferingFeeConversion(
        [this, shown] { return findSpecialRecords(shown, criteria(), foldingOfLanguage(), bransturu); },
        LÜcret->isChecked());
    // Ticked columns take the check box's own caption as heading, so the headings follow the
    // window's language; an unticked one passes an empty string.
    fillFoundList(*lstbul, found,
                  {false, Ldoktor->isChecked() ? Ldoktor->text() : QString(),
                   LÜcret->isChecked() ? LÜcret->text() : QString(),
                   lteshis->isChecked() ? lteshis->text() : QString()});
}

// The row's Tag holds the record number and its sub-item 1 identifies the person. The person has
// to be taken up first: if the host declines, the record is not opened.
void frmsearchgen::lstbul_DblClick()
{
    const std::optional<SpecialKind> shown = kind();
    const controls::ListItem* row = chosenFoundRow(*lstbul);
    FinderHost* host = finderHost();
    if (!shown || row == nullptr || host == nullptr)
        return;
    // Read before the host is called, so the row pointer is not needed once the person has been
    // taken up.
    const qint64 count = row->Tag().toLongLong();
    if (host->takeUpListedPerson(row->SubItems(1)))
        host->openFoundSpecialRecord(*this, *shown, count);
}

// Built from the current rows and settings at each call; the list commands reach it through the
// lambda given in the constructor, so a printout reflects the latest search.
ListPrintout frmsearchgen::printout()
{
    return foundListPrintout(*lstbul, print_, *lblsablonno);
}
