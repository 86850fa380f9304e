/*
 * Runs the examination search window: three tabs of criteria, a Find button and a list of the
 * examinations found, which open by double-click. Any change of a criterion goes to tuskontrol(),
 * which decides whether Find is on. Find checks the number boxes, then listele() gathers the boxes
 * by object name through criteria(), runs the search and fills the list. onLoad() must come before
 * adaptToSpeciality(), which relies on the third tab and the hidden frames made there. The print
 * settings live in print_ and the hidden template label between onLoad() and onUnload().
 */
#include "finder/frmsearch.h"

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
#include "platform/controls/TabStrip.h"
#include "platform/runtime/DateText.h"
#include "platform/shell/Help.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"
#include "print/BusyPointer.h"
#include "print/ListPrintout.h"
#include "print/PrinterDialog.h"
#include "print/ReportCommands.h"
#include "services/ListFillers.h"
#include "windowkit/MainWindowLink.h"
#include "windowkit/frmabout.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>

namespace {

// Both heights are in twips and work with the place of the list: it starts at 3480, just below the
// opening height, so it is out of sight until a search. It ends at 3480 + 2200 = 5680, which fits
// into the 5700 the window has afterwards.
constexpr int openingHeight = 3465;
constexpr int searchedHeight = 5700;

// The labels: (name, key of the caption or a fixed caption, container, left, top, width).
const SearchLabel captions[] = {
    {"lsikayet", "sikayet", "FrGenel1", 60, 120, 1140},
    {"LHikaye", "Hikaye", "FrGenel1", 60, 520, 1140},
    {"lozgecmis", "ozgecmis", "FrGenel1", 60, 920, 1140},
    {"lsoygecmis", "soygecmis", "FrGenel1", 60, 1320, 1140},
    {"LFizikmuayene", "fizikmuayene", "FrGenel1", 60, 1720, 1140},
    {"LDoktor1", "Doktor", "FrGenel1", 60, 2120, 1140},
    {"LTetkik", "Tetkik", "Frgenel2", 60, 120, 1140},
    {"lteshis1", "teshis", "Frgenel2", 60, 520, 1140},
    {"LTedavi", "Tedavi", "Frgenel2", 60, 920, 1140},
    {"loneri", "oneri", "Frgenel2", 60, 1320, 1140},
    {"Lkontrol", "Kontrol", "Frgenel2", 60, 1720, 1140},
    {"Lucret", "ucret", "Frgenel2", 60, 2120, 1140},
    {"Lmin", "min", "fraralık1", 1260, 60, 800, true},
    {"Lmax", "max", "fraralık1", 2160, 60, 800, true},
    {"lnabiz", "nabiz", "fraralık1", 60, 420, 1140},
    {"Ltansiyon", "Tansiyon", "fraralık1", 60, 820, 1140},
    {"Lsistol", "Sistol", "fraralık1", 60, 1120, 1140},
    {"Ldiastol", "Diastol", "fraralık1", 60, 1520, 1140},
    {"lmin1", "min", "fraralık2", 1260, 60, 800, true},
    {"lmax1", "max", "fraralık2", 2160, 60, 800, true},
    {"Lates", "ates", "fraralık2", 60, 420, 1140},
    {"lboy", "boy", "fraralık2", 60, 820, 1140},
    {"LKilo", "Kilo", "fraralık2", 60, 1220, 1140},
    {"Lekg", "EKG", "Frkalb", 60, 120, 1140},
    {"Ltele", "Tele", "Frkalb", 60, 520, 1140},
    {"LRiskFaktörleri", "riskfaktorleri", "Frkalb", 60, 960, 1140},
    {"LOralkavite", "oralkavite", "frkbb", 60, 120, 1140},
    {"LNazalkavite", "nazalkavite", "frkbb", 60, 520, 1140},
    {"LOtoskopi", "Otoskopi", "frkbb", 60, 920, 1140},
    {"Lsağ(0)", "sag", "frkbb", 900, 920, 1140},
    {"Lsol(0)", "Sol", "frkbb", 900, 1320, 1140},
    {"LBoyun", "Boyun", "frkbb", 60, 1720, 1140},
    {"Lsağ(1)", "sag", "Frgöz", 1860, 60, 1140},
    {"Lsol(1)", "Sol", "Frgöz", 3960, 60, 1140},
    {"Lgörme", "gorme", "Frgöz", 60, 420, 1140},
    {"LTasgörme", "tahsisligorme", "Frgöz", 60, 820, 1140},
    {"Lgözlük", "gozluk", "Frgöz", 60, 1220, 1140},
    {"LKeratometri", "Keratometri", "Frgöz", 60, 1620, 1140},
    {"Lh", "Horizontal", "Frgöz", 900, 1920, 1140},
    {"LV", "Vertical", "Frgöz", 900, 2280, 1140},
    {"LMedenidurum", "medenidurum", "frKado", 60, 120, 1140},
    {"LAdedleri", "Adetleri", "frKado", 60, 520, 1140},
    {"LDismenore", "Dismenore", "frKado", 60, 920, 1140},
    {"LVaginalAkıntı", "vajinalakinti", "frKado", 60, 1320, 1140},
    {"LG", "G", "frKado", 60, 1800, 1140},
    {"LP", "P", "frKado", 1260, 1800, 1140},
    {"LY", "Y", "frKado", 2460, 1800, 1140},
    {"LA", "A", "frKado", 3660, 1800, 1140},
    {"LC", "C", "frKado", 4860, 1800, 1140},
    {"Label1", "-", "body", 3600, 3060, 800, true},
};

} // namespace

frmsearch::frmsearch()
{
    // The object name is also the key of this window's print settings in the settings record.
    // Under another name the settings kept so far would no longer be found.
    setObjectName(QStringLiteral("frmsearch"));
    body_ = buildListWindow(*this, menus, QSize(8625, openingHeight));
    menus.mnuyardım1->setShortcut(QKeySequence(Qt::Key_F1));
    // Has to come before the connections: it creates the controls behind the pointers used below,
    // and findChildren() finds only the boxes that exist by then.
    placeControls(body_);

    connect(TabStrip1, &QTabBar::currentChanged, this, &frmsearch::TabStrip1_Click);
    connect(butbul, &QPushButton::clicked, this, &frmsearch::butbul_Click);
    connect(ButTamam, &QPushButton::clicked, this, [this] { ui::unload(this); });
    connect(ButYardım, &QPushButton::clicked, menus.mnuyardım1, &QAction::trigger);
    connectListCommands(*this, menus,
                        {&print_, lblsablonno, &dlgCommonDialog, TemplateNames::List,
                         QStringLiteral("muayeneara"), [this] { return printout(); }});
    connect(lstbul, &controls::ListView::DblClick, this, &frmsearch::lstbul_DblClick);
    connectDateRange(*this, *ChkTariharalığı, *dpt1, *dpt2, [this] { tuskontrol(); });
    for (QLineEdit* box : body_->findChildren<QLineEdit*>())
        connect(box, &QLineEdit::textChanged, this, &frmsearch::tuskontrol);
    // The last three boxes choose columns and are no criteria. They are connected because Find
    // goes off with each search: a click on one lets tuskontrol() switch it on again, so the same
    // criteria can be listed with other columns.
    for (QCheckBox* box : {ChkHT, ChkDM, ChkHiperlipemi, Chksigara, Chkstres, LDoktor, LÜcret, lteshis})
        connect(box, &QCheckBox::clicked, this, &frmsearch::tuskontrol);
    connect(ComMedeniDurum, &QComboBox::currentIndexChanged, this, &frmsearch::tuskontrol);
}

// Each entry gives the pointer to fill, the object name, left, top, width and height in twips, and
// the container's name where it is not the body. A container stands before the controls that name
// it. The object names are more than labels: criteria() uses them as keys, tuskontrol() looks at
// their "txt" beginning, and the captions find their frames by them, so a renamed control must be
// changed in all these places.
void frmsearch::placeControls(QWidget* body)
{
    // These six frames are needed only while the window is built. The frames of the third page are
    // members instead, because onLoad(), adaptToSpeciality() and TabStrip1_Click() hide, show or
    // test them later.
    QFrame* FrGenel1 = nullptr;
    QFrame* Frgenel2 = nullptr;
    QFrame* fraralık1 = nullptr;
    QFrame* fraralık2 = nullptr;
    QFrame* Frliste = nullptr;
    QFrame* riskFrame = nullptr;
    // clang-format off
    controls::placeControls(body, {
        {TabStrip1, "TabStrip1", 60, 60, 6495, 360},
        {PGenel, "PGenel", 60, 420, 6495, 2580},
        {FrGenel1, "FrGenel1", 0, 0, 3210, 2580, "PGenel"},
        {txtşikayet, "txtşikayet", 1260, 120, 1860, 285, "FrGenel1"},
        {txthikaye, "txthikaye", 1260, 520, 1860, 285, "FrGenel1"},
        {txtözgeçmiş, "txtözgeçmiş", 1260, 920, 1860, 285, "FrGenel1"},
        {txtsoygeçmiş, "txtsoygeçmiş", 1260, 1320, 1860, 285, "FrGenel1"},
        {txtmuayene, "txtmuayene", 1260, 1720, 1860, 285, "FrGenel1"},
        {comdoktor, "comdoktor", 1260, 2120, 1860, 315, "FrGenel1"},
        {Frgenel2, "Frgenel2", 3270, 0, 3210, 2580, "PGenel"},
        {txttetkik, "txttetkik", 1260, 120, 1860, 285, "Frgenel2"},
        {txtteşhis, "txtteşhis", 1260, 520, 1860, 285, "Frgenel2"},
        {txttedavi, "txttedavi", 1260, 920, 1860, 285, "Frgenel2"},
        {txtöneri, "txtöneri", 1260, 1320, 1860, 285, "Frgenel2"},
        {txtkontrol, "txtkontrol", 1260, 1720, 1860, 285, "Frgenel2"},
        {txtucret, "txtucret", 1260, 2120, 1860, 285, "Frgenel2"},
        {Pölçüm, "Pölçüm", 60, 420, 6495, 2580},
        {fraralık1, "fraralık1", 0, 0, 3210, 2580, "Pölçüm"},
        {txtnabız0, "txtnabız0", 1260, 420, 800, 285, "fraralık1"},
        {txtnabız1, "txtnabız1", 2160, 420, 800, 285, "fraralık1"},
        {txtsistol0, "txtsistol0", 1260, 1120, 800, 285, "fraralık1"},
        {txtsistol1, "txtsistol1", 2160, 1120, 800, 285, "fraralık1"},
        {txtdiastol0, "txtdiastol0", 1260, 1520, 800, 285, "fraralık1"},
        {txtdiastol1, "txtdiastol1", 2160, 1520, 800, 285, "fraralık1"},
        {fraralık2, "fraralık2", 3270, 0, 3210, 2580, "Pölçüm"},
        {txtateş0, "txtateş0", 1260, 420, 800, 285, "fraralık2"},
        {txtateş1, "txtateş1", 2160, 420, 800, 285, "fraralık2"},
        {txtboy0, "txtboy0", 1260, 820, 800, 285, "fraralık2"},
        {txtboy1, "txtboy1", 2160, 820, 800, 285, "fraralık2"},
        {txtkilo0, "txtkilo0", 1260, 1220, 800, 285, "fraralık2"},
        {txtkilo1, "txtkilo1", 2160, 1220, 800, 285, "fraralık2"},
        {pözel, "pözel", 60, 420, 6495, 2580},
        {Frkalb, "Frkalb", 0, 0, 6495, 2580, "pözel"},
        {txtekg, "txtekg", 1260, 120, 4800, 285, "Frkalb"},
        {txttele, "txttele", 1260, 520, 4800, 285, "Frkalb"},
        {riskFrame, "riskFrame", 1260, 960, 4800, 1200, "Frkalb"},
        {ChkHT, "ChkHT", 120, 120, 2000, 285, "riskFrame"},
        {ChkDM, "ChkDM", 120, 480, 2000, 285, "riskFrame"},
        {ChkHiperlipemi, "ChkHiperlipemi", 120, 840, 2000, 285, "riskFrame"},
        {Chksigara, "Chksigara", 2400, 120, 2000, 285, "riskFrame"},
        {Chkstres, "Chkstres", 2400, 480, 2000, 285, "riskFrame"},
        {frkbb, "frkbb", 0, 0, 6495, 2580, "pözel"},
        {txtoralkavite, "txtoralkavite", 1860, 120, 4200, 285, "frkbb"},
        {Txtnazalkavite, "Txtnazalkavite", 1860, 520, 4200, 285, "frkbb"},
        {txtSağotoskopi, "txtSağotoskopi", 1860, 920, 4200, 285, "frkbb"},
        {txtSolotoskopi, "txtSolotoskopi", 1860, 1320, 4200, 285, "frkbb"},
        {TxtBoyun, "TxtBoyun", 1860, 1720, 4200, 285, "frkbb"},
        {Frgöz, "Frgöz", 0, 0, 6495, 2580, "pözel"},
        {txtgörmesağ, "txtgörmesağ", 1860, 420, 1800, 285, "Frgöz"},
        {txtgörmesol, "txtgörmesol", 3960, 420, 1800, 285, "Frgöz"},
        {txttasgörsağ, "txttasgörsağ", 1860, 820, 1800, 285, "Frgöz"},
        {txttasgörsol, "txttasgörsol", 3960, 820, 1800, 285, "Frgöz"},
        {txtgözlüksağ, "txtgözlüksağ", 1860, 1220, 1800, 285, "Frgöz"},
        {txtgözlüksol, "txtgözlüksol", 3960, 1220, 1800, 285, "Frgöz"},
        {txthorizontalsağ, "txthorizontalsağ", 1860, 1920, 1800, 285, "Frgöz"},
        {txthorizontalsol, "txthorizontalsol", 3960, 1920, 1800, 285, "Frgöz"},
        {txtverticalsağ, "txtverticalsağ", 1860, 2280, 1800, 285, "Frgöz"},
        {txtverticalsol, "txtverticalsol", 3960, 2280, 1800, 285, "Frgöz"},
        {frKado, "frKado", 0, 0, 6495, 2580, "pözel"},
        {ComMedeniDurum, "ComMedeniDurum", 1860, 120, 1800, 315, "frKado"},
        {TxtAdedleri, "TxtAdedleri", 1860, 520, 1800, 285, "frKado"},
        {txtDismenore, "txtDismenore", 1860, 920, 1800, 285, "frKado"},
        {txtvaginalakıntı, "txtvaginalakıntı", 1860, 1320, 1800, 285, "frKado"},
        {txtg, "txtg", 420, 1800, 600, 285, "frKado"},
        {txtp, "txtp", 1620, 1800, 600, 285, "frKado"},
        {txty, "txty", 2820, 1800, 600, 285, "frKado"},
        {txta, "txta", 4020, 1800, 600, 285, "frKado"},
        {txtc, "txtc", 5220, 1800, 600, 285, "frKado"},
        {frrom, "frrom", 0, 0, 6495, 2580, "pözel"},
        {Frliste, "Frliste", 6720, 60, 1785, 1095},
        {LDoktor, "LDoktor", 120, 120, 1560, 285, "Frliste"},
        {LÜcret, "LÜcret", 120, 420, 1560, 285, "Frliste"},
        {lteshis, "lteshis", 120, 720, 1560, 285, "Frliste"},
        {butbul, "butbul", 6840, 1320, 1215, 375},
        {ButYardım, "ButYardım", 6840, 1800, 1215, 375},
        {ButTamam, "ButTamam", 6840, 2280, 1215, 375},
        {ChkTariharalığı, "ChkTariharalığı", 120, 3060, 1800, 285},
        {dpt1, "dpt1", 2040, 3060, 1500, 315},
        {dpt2, "dpt2", 3780, 3060, 1500, 315},
        {lstbul, "lstbul", 0, 3480, 8625, 2200},
        {lblsablonno, "lblsablonno", 0, 0, 0, 0},
    });
    // clang-format on
    placeSearchLabels(*body, captions);
    // The label is never seen: it carries the number of the print template as text, "0" until the
    // stored settings or a choice of template put another there.
    lblsablonno->hide();
    lblsablonno->setText(QStringLiteral("0"));
    for (QFrame* frame : {FrGenel1, Frgenel2, fraralık1, fraralık2, Frliste, riskFrame})
        frame->setFrameShape(QFrame::StyledPanel);
    new controls::ComboTypeAhead(comdoktor);
    // Follows the text and not the chosen entry, so a doctor's name typed by hand counts as a
    // criterion as well as one taken from the list.
    connect(comdoktor, &QComboBox::editTextChanged, this, &frmsearch::tuskontrol);
    lstbul->setSelectionMode(QAbstractItemView::SingleSelection);
}

void frmsearch::captionControls()
{
    captionSearchLabels(*this, captions);
    const struct {
        QAbstractButton* control;
        const char* key;
    } risks[] = {{ChkHT, "HT"},
                 {ChkDM, "DM"},
                 {ChkHiperlipemi, "Hiperlipemi"},
                 {Chksigara, "Sigara"},
                 {Chkstres, "ailehikayesi"}};
    for (const auto& risk : risks)
        risk.control->setText(dilmetni(QString::fromLatin1(risk.key)));
    captionSearchCommands({LDoktor, LÜcret, lteshis, butbul, ButTamam, ChkTariharalığı, ButYardım}, menus);
}

// Brings the window to its starting state. The order matters: the tabs get their keys before a
// page is shown, the doctor list is filled and emptied of text before startSearchWindow() switches
// Find off, and the marital status is filled with its signals held back, so that nothing switches
// Find on again.
void frmsearch::onLoad()
{
    captionControls();
    setWindowTitle(dilmetni(QStringLiteral("muayeneara")));
    TabStrip1->addTab(dilmetni(QStringLiteral("Genel")));
    // The key is what TabStrip1_Click() goes by. It stays the same in every language and also when
    // adaptToSpeciality() gives the third tab another caption.
    TabStrip1->setTabData(0, QStringLiteral("TSGenel"));
    TabStrip1->addTab(dilmetni(QStringLiteral("olcumler")));
    TabStrip1->setTabData(1, QStringLiteral("TSÖlçümler"));
    TabStrip1->addTab(dilmetni(QStringLiteral("ozel")));
    TabStrip1->setTabData(2, QStringLiteral("TSözel"));
    // These frames lie on the same rectangle of the third page, so at most one may be shown.
    // Hiding them explicitly here also gives TabStrip1_Click() its isHidden() test;
    // adaptToSpeciality() then shows the one that fits.
    for (QFrame* frame : {Frkalb, frkbb, Frgöz, frKado, frrom})
        frame->hide();
    TabStrip1->setCurrentIndex(0);
    // Called directly because no signal does it: the first addTab() already made tab 0 current,
    // before its key was set, so the handler found no page to show. setCurrentIndex(0) then
    // changes nothing and sends nothing.
    TabStrip1_Click(0);
    controls::orderTabByReading(this);

    ignoringFailure([this] { doktorlaridoldur(*this); });
    // Empties whatever text the filling left in the box; any text there would count as a given
    // criterion.
    comdoktor->setEditText(QString());
    startSearchWindow(*this, *dpt1, *dpt2, *butbul, print_, *lblsablonno, menus);
    {
        // Adding entries to an empty box selects the first one and would send currentIndexChanged
        // to tuskontrol(). The block ends with this scope, so later choices are noticed.
        const QSignalBlocker quiet(ComMedeniDurum);
        // The order is part of the search, since criteria() hands on the position of the chosen
        // entry: blank is 0, "Bekar" 1, "Evli" 2, "bosanmis" 3 and "Dul" 4. A new entry in between
        // would shift the numbers after it.
        ComMedeniDurum->addItems({QString(), dilmetni(QStringLiteral("Bekar")),
                                  dilmetni(QStringLiteral("Evli")), dilmetni(QStringLiteral("bosanmis")),
                                  dilmetni(QStringLiteral("Dul"))});
        // No entry is chosen at the start. Position -1 and the blank entry at 0 both give an empty
        // text, which tuskontrol() takes as no criterion.
        ComMedeniDurum->setCurrentIndex(-1);
    }
    txtşikayet->setFocus();
}

void frmsearch::onUnload()
{
    keepSearchSettings(*this, *lblsablonno, print_);
}

// Fits the third tab to a speciality in one of three ways. A number in the table shows its frame
// and, where a key is given, renames the tab: 5 captions it with the text of "goz" and shows
// Frgöz. A number in the list at the end loses the tab. Any other number leaves the tab as
// onLoad() made it. Frames shown by an earlier call are not hidden again, so it is meant for one
// call after each loading.
void frmsearch::adaptToSpeciality(int speciality)
{
    struct Special {
        int type;
        const char* key;
        QFrame* frame;
    };
    const Special specials[] = {{4, "Kadın Doğum", frKado},
                                {5, "goz", Frgöz},
                                {6, "KBB", frkbb},
                                {10, "Kardiyoloji", Frkalb},
                                {13, nullptr, frrom}};
    for (const Special& special : specials)
        if (special.type == speciality) {
            // Read as UTF-8 because "Kadın Doğum" has letters outside Latin-1. The entry without a
            // key keeps the caption from onLoad().
            if (special.key != nullptr)
                TabStrip1->setTabText(2, dilmetni(QString::fromUtf8(special.key)));
            special.frame->show();
            return;
        }
    // The third tab is the last one, so the positions of the other two do not move.
    if (QList<int>{1, 2, 3, 7, 11, 12, 20}.contains(speciality))
        TabStrip1->removeTab(2);
}

// Shows the page of the tab at `index` and puts the focus on its first box. The three pages share
// one rectangle, so all are hidden before one is shown. The page is chosen by the tab's key; a tab
// without a key, or an index of -1, leaves all three hidden.
void frmsearch::TabStrip1_Click(int index)
{
    for (QFrame* page : {PGenel, Pölçüm, pözel})
        page->hide();
    const QString key = TabStrip1->tabData(index).toString();
    if (key == QLatin1String("TSGenel")) {
        PGenel->show();
        controls::focusShownPage(*TabStrip1, *txtşikayet);
    } else if (key == QStringLiteral("TSÖlçümler")) {
        Pölçüm->show();
        controls::focusShownPage(*TabStrip1, *txtnabız0);
    } else if (key == QStringLiteral("TSözel")) {
        pözel->show();
        // The special frames with the control that takes the focus in each. frrom is left out, as
        // no input is placed on it.
        const std::pair<QFrame*, QWidget*> firsts[] = {
            {frkbb, txtoralkavite}, {Frgöz, txtgörmesağ}, {frKado, ComMedeniDurum}, {Frkalb, txtekg}};
        // isHidden() tells whether the frame itself was hidden. isVisible() would also be false
        // while the window has not been shown yet, and the focus would then be missed during
        // loading.
        for (const auto& [frame, first] : firsts)
            if (!frame->isHidden())
                controls::focusShownPage(*TabStrip1, *first);
    }
}

// Find is on as soon as one criterion is given: a text in a box, a chosen marital status, a ticked
// risk box or the ticked date range. Blanks count, since the text is tested as it stands. The
// column boxes do not count, although a click on them comes here too.
void frmsearch::tuskontrol()
{
    bool given = !comdoktor->currentText().isEmpty() || !ComMedeniDurum->currentText().isEmpty();
    // findChildren() also returns the editors inside the doctor box and the date boxes. The date
    // editors hold text even while the range is not ticked, and the doctor's text is tested above,
    // so these are passed over. The prefix is compared without regard to case because some boxes
    // begin with "Txt", such as TxtBoyun.
    for (const QLineEdit* box : body_->findChildren<QLineEdit*>())
        if (box->parentWidget() != comdoktor && box->parentWidget() != dpt1 && box->parentWidget() != dpt2 &&
            box->objectName().startsWith(QLatin1String("txt"), Qt::CaseInsensitive))
            given = given || !box->text().isEmpty();
    for (const QCheckBox* box : {ChkTariharalığı, ChkHT, ChkDM, ChkHiperlipemi, Chksigara, Chkstres})
        given = given || box->isChecked();
    butbul->setEnabled(given);
}

// Takes a snapshot of the boxes, keyed by object name. Empty boxes are put in as empty texts,
// which the search takes as not given. The two lookup boxes are added by hand because their text
// belongs to the combo box, and the marital status goes in twice: as text, which tells whether it
// was given, and as position.
ExamCriteria frmsearch::criteria() const
{
    ExamCriteria typed;
    for (const QLineEdit* box : body_->findChildren<QLineEdit*>())
        if (!box->objectName().isEmpty())
            typed.texts.insert(box->objectName(), box->text());
    typed.texts.insert(QStringLiteral("comdoktor"), comdoktor->currentText());
    typed.texts.insert(QStringLiteral("ComMedeniDurum"), ComMedeniDurum->currentText());
    typed.maritalIndex = ComMedeniDurum->currentIndex();
    for (const QCheckBox* box : {ChkHT, ChkDM, ChkHiperlipemi, Chksigara, Chkstres})
        if (box->isChecked())
            typed.ticked.insert(box->objectName());
    // Without the tick no range is set at all, so the dates shown in the two boxes have no effect
    // on the search.
    if (ChkTariharalığı->isChecked())
        typed.dateRange = std::make_pair(dpt1->date(), dpt2->date());
    return typed;
}

void frmsearch::butbul_Click()
{
    // A number box whose text is no number refuses the search, and says so.
    if (const QString box = unreadNumberBox(criteria()); !box.isEmpty()) {
        // A refused search leaves through the return below before Find is switched off, so the
        // user can correct the number and press Find again at once. The old list is cleared first,
        // so that its rows are not taken for the answer to the new criteria.
        clearRefusedSearch(*lstbul, menus);
        ui::MsgBox(dilmetni(QStringLiteral("msgsayiformati")), ui::vbInformation, mainWindowCaption());
        // The refused box comes back by the name criteria() stored it under, which is its object
        // name, so it can be looked up directly. Its text is selected so that typing replaces it.
        if (auto* typed = body_->findChild<QLineEdit*>(box)) {
            typed->setFocus();
            typed->selectAll();
        }
        return;
    }
    // Created only after the number check, so the message box above does not appear under a busy
    // pointer.
    BusyPointer busy(*this);
    // Find stays off after the search until a criterion or column box changes and tuskontrol()
    // runs.
    butbul->setEnabled(false);
    listele();
    showFoundList(*this, *body_, searchedHeight, menus);
}

// The search is handed over as a function, so criteria() reads the boxes whenever it is run. The
// caption of a ticked column box becomes the header of its column; an unticked one gives an empty
// text in its place.
void frmsearch::listele()
{
    const QList<FoundExamination> found = findOfferingFeeConversion(
        [this] { return findExaminations(criteria(), foldingOfLanguage(), bransturu); }, LÜcret->isChecked());
    fillFoundList(*lstbul, found,
                  {false, LDoktor->isChecked() ? LDoktor->text() : QString(),
                   LÜcret->isChecked() ? LÜcret->text() : QString(),
                   lteshis->isChecked() ? lteshis->text() : QString()});
}

// Opens the examination of the chosen row. The row's tag holds the record number, its text the
// date and its first sub-item the person's name. Nothing happens without a chosen record, on the
// totals row or without a host.
void frmsearch::lstbul_DblClick()
{
    const controls::ListItem* row = chosenFoundRow(*lstbul);
    FinderHost* host = finderHost();
    if (row == nullptr || host == nullptr)
        return;
    const qint64 count = row->Tag().toLongLong();
    // A text that is no date gives an invalid QDate; the record number is passed on all the same.
    const QDate day = basic::parseDate(row->Text()).value_or(QDateTime()).date();
    // The person is taken up first, and the examination is opened only if that succeeds.
    if (host->takeUpListedPerson(row->SubItems(1)))
        host->openFoundExamination(count, day);
}

// Built anew at each call from the list as it then stands. The list commands hold a function that
// calls this, not a finished printout, so a later search or another font is taken into account.
ListPrintout frmsearch::printout()
{
    return foundListPrintout(*lstbul, print_, *lblsablonno);
}
