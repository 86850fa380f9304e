/*
 * Searches the person records by typed criteria and offers the found people for the card, for the
 * list of found names, or for print. The constructor builds the controls once; onLoad then
 * captions, empties and refills them and reads the print settings, which onUnload writes back. A
 * change of text runs tuskontrol, which decides whether Find is enabled; Find and the full list
 * both end in showResults, which moves the result frame over the criteria. Go To and the OK button
 * reach the main window through the finder host. The event filter checks the birth date while it
 * is typed and when a box is left, with checkingDate_ and keyPressedIn_ keeping one refusal from
 * setting off another.
 */
#include "finder/FrmFind.h"

#include "core/DatabaseHandles.h"
#include "core/IgnoringFailure.h"
#include "core/TypedNumber.h"
#include "finder/FinderHost.h"
#include "finder/PersonSearch.h"
#include "lang/dilmetni.h"
#include "platform/controls/ColorValue.h"
#include "platform/print/WinColor.h"
#include "platform/controls/ComboTypeAhead.h"
#include "platform/controls/ControlPlacement.h"
#include "platform/controls/ElidedLabel.h"
#include "platform/controls/KeyCodes.h"
#include "platform/controls/Label.h"
#include "platform/controls/ReadingOrder.h"
#include "platform/controls/RowListView.h"
#include "platform/controls/Twips.h"
#include "platform/dao/Recordset.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/Text.h"
#include "platform/shell/Help.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"
#include "print/BusyPointer.h"
#include "print/ListPrintout.h"
#include "print/PrinterDialog.h"
#include "print/ReportCommands.h"
#include "print/ReportPage.h"
#include "services/ListFillers.h"
#include "windowkit/MainPictures.h"
#include "windowkit/MainWindowLink.h"
#include "windowkit/formuortala.h"
#include "windowkit/frmabout.h"
#include "platform/controls/ForeColor.h"

#include <QAction>
#include <QComboBox>
#include <QDate>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// onLoad reads and onUnload writes the print settings under this same number, together with the
// window's object name; the two must agree or saved settings are not found again.
constexpr int settingsRecord = 23;
const QColor background(255, 128, 128);
const QColor labelColor(0, 0, 192);
// The top of the result frame while it is out of sight, in twips: 4500 lies below the 4050 the
// window is built with. showResults moves the frame to 0 and buttamam1_Click brings it back here.
constexpr int resultsHidden = 4500;

// The caption of each criterion's label: (label, key of its text, place, container). A caption
// of the two columns fills the room left of its input, the right column's from a little left of
// the panel's middle, so that "Personal Number" shows whole; a caption of the birth date stands
// centred over its box, so that "Mounth" keeps apart from "Day" and "Year".
struct CriterionLabel {
    const char* label;
    // Null for a caption that is not translated; captionControls then writes its fixed text.
    const char* key;
    int left;
    int top;
    int width;
    // The object name of the frame that holds the label. It must match a name given in
    // placeCriteria, where the frame is looked up by it.
    const char* container;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
};

// The widths follow from the left edges of the inputs: 1200 - 120 leaves 1080 for the left column,
// and 4680 - 3360 leaves 1320 for the right one. Moving an input column means changing these too.
constexpr int leftCaptions = 120;
constexpr int leftCaptionWidth = 1200 - leftCaptions;
constexpr int rightCaptions = 3360;
constexpr int rightCaptionWidth = 4680 - rightCaptions;
// Centring works because label and box share a middle: the day label spans 990 to 1710, middle
// 1350, and its box starts at 1200 and is 300 wide, middle 1350 as well.
constexpr Qt::Alignment overItsBox = Qt::AlignHCenter | Qt::AlignVCenter;

const CriterionLabel criterionLabels[] = {
    {"Lisim", "isim", leftCaptions, 120, leftCaptionWidth, "Pano1"},
    {"LSoyisim", "Soyisim", leftCaptions, 405, leftCaptionWidth, "Pano1"},
    {"LCinsiyet", "Cinsiyet", leftCaptions, 690, leftCaptionWidth, "Pano1"},
    {"LKanGrubu", "kangrubu", leftCaptions, 1005, leftCaptionWidth, "Pano1"},
    {"LDoğumYeri", "dogumyeri", leftCaptions, 1320, leftCaptionWidth, "Pano1"},
    {"LMeslek", "Meslek", leftCaptions, 1635, leftCaptionWidth, "Pano1"},
    {"LAnneAdı", "anneadi", leftCaptions, 1950, leftCaptionWidth, "Pano1"},
    {"LBabaAdı", "babaadi", leftCaptions, 2235, leftCaptionWidth, "Pano1"},
    {"lidno", nullptr, leftCaptions, 2525, leftCaptionWidth, "Pano1"},
    {"LHitap", "Hitap", leftCaptions, 2810, leftCaptionWidth, "Pano1"},
    {"LAdres", "adres", leftCaptions, 3090, leftCaptionWidth, "Pano1"},
    {"Lmail", "email", leftCaptions, 3375, leftCaptionWidth, "Pano1"},
    {"LTelefon", "telefon", rightCaptions, 120, rightCaptionWidth, "Pano1"},
    {"Lmobil", "Mobil", rightCaptions, 405, rightCaptionWidth, "Pano1"},
    {"LFax", "Fax", rightCaptions, 675, rightCaptionWidth, "Pano1"},
    {"LKurum", "Kurum", rightCaptions, 960, rightCaptionWidth, "Pano1"},
    {"LÇalışan", "calisan", rightCaptions, 1230, rightCaptionWidth, "Pano1"},
    {"LSicil", "Sicil", rightCaptions, 1515, rightCaptionWidth, "Pano1"},
    {"LGörev", "gorev", rightCaptions, 1800, rightCaptionWidth, "Pano1"},
    {"LYakınlık", "yakinlik", rightCaptions, 2115, rightCaptionWidth, "Pano1"},
    {"LNot", "Notlar", rightCaptions, 2430, rightCaptionWidth, "Pano1"},
    {"LRefere", "refereeden", rightCaptions, 2715, rightCaptionWidth, "Pano1"},
    {"ldogumtarihi", "dogumtarihi", 0, 195, 1080, "Picture1"},
    // Over the day box (1200, 300 wide), the month box (1740, 300) and the year box (2280, 495).
    {"LGün", "gun", 990, 0, 720, "Picture1", overItsBox},
    {"LAy", "Ay", 1530, 0, 720, "Picture1", overItsBox},
    {"LYıl", "yil", 2167, 0, 720, "Picture1", overItsBox},
};

// Whether a date box's text begins with a number other than 0.
bool beginsWithNonZeroNumber(const QString& text)
{
    return readLeadingTypedNumber(text).value_or(0) != 0;
}

} // namespace

FrmFind::FrmFind()
{
    setObjectName(QStringLiteral("FrmFind"));
    QWidget* body = buildListWindow(*this, menus, QSize(7980, 4050));
    controls::setGround(*body, background);
    body->setAutoFillBackground(true);

    placeCriteria(body);
    // Enter in a criterion box finds, as the Find button does (while it is enabled).
    ButBul->setDefault(true);

    connect(ButBul, &QPushButton::clicked, this, &FrmFind::ButBul_Click);
    connect(ButTümListe, &QPushButton::clicked, this, &FrmFind::ButTümListe_Click);
    connect(ButGit, &QPushButton::clicked, this, &FrmFind::ButGit_Click);
    connect(ButTamam, &QPushButton::clicked, this, &FrmFind::ButTamam_Click);
    connect(buttamam1, &QPushButton::clicked, this, &FrmFind::buttamam1_Click);
    connect(BulList, &controls::RowListView::DblClick, this, &FrmFind::ButGit_Click);
    connect(BulList, &controls::RowListView::ColumnClick, BulList, &controls::RowListView::sortByHeaderClick);
    // In an item view the mouse events go to the viewport, not to the list itself, so the filter
    // that enables Go To has to sit there.
    BulList->viewport()->installEventFilter(this);

    // The commands get the address of print_, so they work on the same settings that onUnload
    // saves. The printout is built through the lambda when it is asked for, and so shows the rows
    // listed at that moment.
    connectListCommands(*this, menus,
                        {&print_, lblsablonno, &dlgCommonDialog, TemplateNames::Record, QStringLiteral("Bul"),
                         [this] { return printout(); }});
}

void FrmFind::placeCriteria(QWidget* body)
{
    QFrame* Pano1 = nullptr;
    QFrame* Picture1 = nullptr;
    // clang-format off
    controls::placeControls(body, {
        {Pano1, "Pano1", 0, 120, 6495, 3855},
        {Txtİsim, "Txtİsim", 1200, 120, 1695, 285, "Pano1"},
        {TxtSoyisim, "TxtSoyisim", 1200, 405, 1695, 285, "Pano1"},
        {ComCinsiyet, "ComCinsiyet", 1200, 690, 1695, 315, "Pano1"},
        {ComKanGrubu, "ComKanGrubu", 1200, 1005, 1695, 315, "Pano1"},
        {comdogumyeri, "comdogumyeri", 1200, 1320, 1695, 315, "Pano1"},
        {ComMeslek, "ComMeslek", 1200, 1635, 1695, 315, "Pano1"},
        {TxtAnneAdı, "TxtAnneAdı", 1200, 1950, 1695, 285, "Pano1"},
        {TxtBabaAdı, "TxtBabaAdı", 1200, 2235, 1695, 285, "Pano1"},
        {txtidno, "txtidno", 1200, 2525, 1695, 285, "Pano1"},
        {ComHitap, "ComHitap", 1200, 2810, 1695, 285, "Pano1"},
        {TxtAdres, "TxtAdres", 1200, 3090, 1695, 285, "Pano1"},
        {TxtMail, "TxtMail", 1200, 3375, 1695, 285, "Pano1"},
        {TxtTelefon, "TxtTelefon", 4680, 120, 1695, 285, "Pano1"},
        {TxtMobil, "TxtMobil", 4680, 405, 1695, 285, "Pano1"},
        {TxtFax, "TxtFax", 4680, 675, 1695, 285, "Pano1"},
        {ComKurum, "ComKurum", 4680, 960, 1695, 270, "Pano1"},
        {TxtÇalışan, "TxtÇalışan", 4680, 1230, 1695, 285, "Pano1"},
        {TxtSicil, "TxtSicil", 4680, 1515, 1695, 285, "Pano1"},
        {comgorev, "comgorev", 4680, 1800, 1695, 315, "Pano1"},
        {comyakinlik, "comyakinlik", 4680, 2115, 1695, 315, "Pano1"},
        {TxtNot, "TxtNot", 4680, 2430, 1695, 285, "Pano1"},
        {ComRefere, "ComRefere", 4680, 2715, 1695, 315, "Pano1"},
        {Picture1, "Picture1", 3480, 3120, 2895, 480, "Pano1"},
        {TxtGün, "TxtGün", 1200, 200, 300, 285, "Picture1"},
        {TxtAy, "TxtAy", 1740, 200, 300, 285, "Picture1"},
        {TxtYıl, "TxtYıl", 2280, 200, 495, 285, "Picture1"},
        {ButTümListe, "ButTümListe", 6600, 120, 1215, 375},
        {ButBul, "ButBul", 6600, 600, 1215, 375},
        {ButGit, "ButGit", 6600, 1080, 1215, 375},
        {ButTamam, "ButTamam", 6600, 1560, 1215, 375},
        {Frame1, "Frame1", 0, resultsHidden, 7935, 4095},
        {BulList, "BulList", 0, 120, 7995, 3315, "Frame1"},
        {LSayı, "LSayı", 120, 3600, 1095, 255, "Frame1"},
        {buttamam1, "buttamam1", 6120, 3600, 1215, 375, "Frame1"},
        {lblsablonno, "lblsablonno", 0, 0, 0, 0},
    });
    // clang-format on
    lblsablonno->hide();
    lblsablonno->setText(QStringLiteral("0"));
    // The labels come after the frames, since each is created inside a frame found by name.
    for (const CriterionLabel& caption : criterionLabels) {
        // The places are fixed; a caption longer than its label shows shortened, whole as its tip.
        auto* label = new controls::ElidedLabel(body->findChild<QWidget*>(QString::fromUtf8(caption.container)));
        // captionControls finds the label again by this name; no pointer to it is kept.
        label->setObjectName(QString::fromUtf8(caption.label));
        controls::placeInTwips(label, caption.left, caption.top, caption.width, 255);
        label->setAlignment(caption.alignment);
        controls::setForeColor(*label, labelColor);
    }
    for (QFrame* frame : {Pano1, Picture1, Frame1}) {
        controls::setGround(*frame, background);
        frame->setAutoFillBackground(true);
    }
    // The result frame is raised above its siblings, so that at the top of the window it covers
    // the criteria and the buttons instead of lying under them.
    Frame1->raise();
    QFont bold = LSayı->font();
    bold.setBold(true);
    LSayı->setFont(bold);
    BulList->setSelectionMode(QAbstractItemView::SingleSelection);

    for (QLineEdit* box : findChildren<QLineEdit*>()) {
        connect(box, &QLineEdit::textChanged, this, &FrmFind::tuskontrol);
        // The filter selects a box's text on entry and checks the date boxes. txtidno goes without
        // it, so its text is not selected when it gets the focus.
        if (box != txtidno)
            box->installEventFilter(this);
    }
    for (QComboBox* box :
         {ComKanGrubu, comdogumyeri, ComMeslek, ComHitap, ComKurum, comgorev, comyakinlik, ComRefere}) {
        new controls::ComboTypeAhead(box);
        box->lineEdit()->installEventFilter(this);
    }
    // The sex box takes typed text too, which is why criteria() has to compare its text with the
    // chosen item.
    ComCinsiyet->setEditable(true);
    for (QComboBox* box : findChildren<QComboBox*>()) {
        connect(box, &QComboBox::editTextChanged, this, &FrmFind::tuskontrol);
        // Choosing an item is connected as well as typing, so a choice from the list also updates
        // the Find button.
        connect(box, &QComboBox::activated, this, &FrmFind::tuskontrol);
    }
    // The tab order: the left column, the ID number in its place under the father's name, the
    // right column, the birth date, Go To; the other buttons and the list. (The ID number last
    // would take what is typed down the left column into the addressing box.)
    controls::orderTabByReading(
        this, {Txtİsim,     TxtSoyisim,  ComCinsiyet, ComKanGrubu, comdogumyeri, ComMeslek, TxtAnneAdı,
               TxtBabaAdı,  txtidno,     ComHitap,    TxtAdres,    TxtMail,      TxtTelefon, TxtMobil,
               TxtFax,      ComKurum,    TxtÇalışan,  TxtSicil,    comgorev,     comyakinlik, TxtNot,
               ComRefere,   TxtGün,      TxtAy,       TxtYıl,      ButGit,       ButTümListe, ButBul,
               ButTamam,    BulList,     buttamam1});
}

void FrmFind::captionControls()
{
    for (const CriterionLabel& caption : criterionLabels)
        if (auto* label = findChild<QLabel*>(QString::fromUtf8(caption.label)))
            label->setText(caption.key ? dilmetni(QString::fromUtf8(caption.key))
                                       : QStringLiteral("Kimlik No"));
    ButTümListe->setText(dilmetni(QStringLiteral("tumliste")));
    ButBul->setText(dilmetni(QStringLiteral("Bul")));
    ButGit->setText(dilmetni(QStringLiteral("Git")));
    ButTamam->setText(dilmetni(QStringLiteral("Tamam")));
    buttamam1->setText(dilmetni(QStringLiteral("Tamam")));
    captionListMenus(menus);
}

// Brings the window to its starting state on each load: empty criteria, nothing to go to or print,
// captions in the current language. The result list is not cleared here; showResults does that
// before it shows anything.
void FrmFind::onLoad()
{
    captionControls();
    for (QLineEdit* box : findChildren<QLineEdit*>())
        box->clear();
    Listeleriyaz();
    // The defaults, the window's own font and the system text colour, are set before the saved
    // settings are read, so they stand if the reading fails.
    print_ = {printing::fontStyleOf(font()), controls::SystemColor::WindowText};
    ignoringFailure([this] { readReportSettings(settingsRecord, objectName(), lblsablonno, print_, false); });
    ButBul->setEnabled(false);
    ButGit->setEnabled(false);
    menus.mnuonizleme->setEnabled(false);
    menus.mnuyazdır->setEnabled(false);
    // The recordset is asked for its count only when it is open.
    ButTümListe->setEnabled(rsIDCard.isOpen() && rsIDCard.RecordCount() != 0);
    menuikon();
    formuortala(*this);
}

void FrmFind::onUnload()
{
    ignoringFailure([this] { writeReportSettings(settingsRecord, objectName(), lblsablonno, print_); });
}

void FrmFind::Listeleriyaz()
{
    ComCinsiyet->clear();
    ComCinsiyet->addItems(sexItems());
    // Qt selects the first item when items are added to an empty combo box. Index -1 takes that
    // back; otherwise the window would start with a sex already chosen as a criterion.
    ComCinsiyet->setCurrentIndex(-1);
    ComKanGrubu->clear();
    ComKanGrubu->addItems(bloodGroupItems());
    ComKanGrubu->setCurrentIndex(-1);
    // Each filler receives the whole window and runs under its own ignoringFailure, so one list
    // that cannot be read does not keep the following ones from being filled.
    for (void (*filler)(QWidget&) : {meslekleridoldur, dogumyerlerinidoldur, hitaplaridoldur, kurumlaridoldur,
                                     gorevleridoldur, yakinliklaridoldur, referanslaridoldur})
        ignoringFailure([this, filler] { filler(*this); });
    // Clears whatever text the fillers left in the boxes. The search goes by text, so leftover
    // text would act as a criterion and enable Find.
    for (QComboBox* box : findChildren<QComboBox*>())
        box->setEditText(QString());
}

void FrmFind::menuikon()
{
    const struct {
        QAction* item;
        const char* key;
    } pictures[] = {{menus.mnuyazıtipi, "font"},    {menus.mnuyazıcıayarları, "yazay"},
                    {menus.mnuonizleme, "previve"}, {menus.mnuyazdır, "print"},
                    {menus.mnuçık, "exit"},         {menus.mnuyardım1, "help"}};
    for (const auto& picture : pictures)
        picture.item->setIcon(QIcon(QPixmap::fromImage(mainPicture(QString::fromLatin1(picture.key), 16))));
}

// Find is enabled as soon as one box holds any character, a space included. The line edits inside
// the editable combo boxes are children of the window too, so findChildren covers them without a
// separate loop.
void FrmFind::tuskontrol()
{
    bool any = false;
    for (const QLineEdit* box : findChildren<QLineEdit*>())
        any = any || !box->text().isEmpty();
    ButBul->setEnabled(any);
}

// Collects each text under the object name of its box, so the search depends on the names given in
// placeCriteria: renaming a control there changes the key its criterion is stored under.
PersonCriteria FrmFind::criteria() const
{
    PersonCriteria typed;
    for (const QLineEdit* box : findChildren<QLineEdit*>()) {
        // An editable combo box's text stands for the box.
        const QWidget* owner =
            qobject_cast<const QComboBox*>(box->parentWidget()) ? box->parentWidget() : box;
        typed.texts.insert(owner->objectName(), box->text());
    }
    // Editing the text of a combo box leaves its current index as it was. If the second item is
    // picked and its text then deleted, the index is still 1 while the text is empty; the
    // comparison sees the difference and the choice becomes -1, none.
    typed.sexIndex = ComCinsiyet->currentIndex();
    if (ComCinsiyet->currentIndex() >= 0 &&
        ComCinsiyet->itemText(ComCinsiyet->currentIndex()) != ComCinsiyet->currentText())
        typed.sexIndex = -1;
    return typed;
}

// Shared by Find and the full list. The headers are rebuilt from personColumns on each call, and
// the cells of `rows` must come in that same order, because printout() and the Go To button
// address them by position.
void FrmFind::showResults(controls::ListRows rows)
{
    BulList->ClearItems();
    BulList->ClearColumnHeaders();
    for (const PersonColumn& column : personColumns())
        BulList->AddColumnHeader(dilmetni(QString::fromLatin1(column.key)), column.width);
    BulList->setRows(std::move(rows));
    // Rows count from 1 here, and 0 means that none is selected.
    BulList->setSelectedIndex(0);
    LSayı->setText(QString::number(BulList->ItemCount()));
    // Preview and Print follow the count.
    menus.mnuonizleme->setEnabled(BulList->ItemCount() > 0);
    menus.mnuyazdır->setEnabled(BulList->ItemCount() > 0);
    // Moving the frame to the top lays the results over the criteria, whose texts stay in their
    // boxes for a further search.
    Frame1->move(0, 0);
}

void FrmFind::ButBul_Click()
{
    // The busy pointer is a named local so that it lasts until the method ends, covering both the
    // search and the filling of the list.
    BusyPointer busy(*this);
    showResults(findPersonRows(criteria(), foldingOfLanguage()));
}

void FrmFind::ButTümListe_Click()
{
    BusyPointer busy(*this);
    showResults(listAllPersonRows());
}

void FrmFind::ButGit_Click()
{
    const int row = BulList->SelectedIndex();
    FinderHost* host = finderHost();
    // Go To is not disabled again when a new search clears the selection, and a double click comes
    // here as well, so the row is checked on each call. Without a host there is no card to take
    // the person, and the finder stays open.
    if (row == 0 || host == nullptr)
        return;
    // A person the card cannot take (open at another workstation, gone, hidden) leaves the
    // finder open; the user has been told why.
    if (host->takeUpListedPerson(BulList->ItemText(row)))
        ui::unload(this);
}

// Hands the host the listed names that have an address, in list order, and closes the window. A
// name listed twice is handed over twice, and with no results the host's list is replaced by an
// empty one.
void FrmFind::ButTamam_Click()
{
    QStringList names;
    for (int index = 1; index <= BulList->ItemCount(); ++index) {
        const QString name = BulList->ItemText(index);
        // Each name is looked up under its own ignoringFailure, so a failed lookup leaves out that
        // name and the loop goes on.
        ignoringFailure([&names, &name] {
            // Seek compares with the recordset's current index, which must therefore be the one on
            // the person's name. It also moves the current record of rsIDCard, which this window
            // does not own.
            rsIDCard.Seek(QStringLiteral("="), dao::Value(name));
            if (rsIDCard.NoMatch())
                return;
            QString address;
            for (const char* line : {"Address1", "Address2", "Address3", "Address4"})
                address += rsIDCard.Fields(QString::fromLatin1(line)).toString();
            // The four address lines are joined only to see whether one of them holds text: a
            // person with just Address3 filled is kept, one with all four empty is left out.
            if (!address.isEmpty())
                names.append(name);
        });
    }
    if (FinderHost* host = finderHost())
        host->replaceFoundNames(names);
    ui::unload(this);
}

void FrmFind::buttamam1_Click()
{
    Frame1->move(0, controls::twipsToPixels(resultsHidden));
}

// Five printed columns are made from the cells of the list: cells 1 and 2 share the second column,
// with two spaces between them, and cell 4 is not printed. The headers and the row cells must stay
// equal in number and order, and the cell numbers follow the order of personColumns.
ListPrintout FrmFind::printout()
{
    ListPrintout page;
    page.headers = {dilmetni(QStringLiteral("isim")),
                    dilmetni(QStringLiteral("DoğumTarihi")) + QStringLiteral("/") +
                        dilmetni(QStringLiteral("Cinsiyet")),
                    dilmetni(QStringLiteral("DoğumYeri")), dilmetni(QStringLiteral("email")),
                    dilmetni(QStringLiteral("Telefon"))};
    for (int index = 1; index <= BulList->ItemCount(); ++index) {
        const auto cell = [this, index](int column) { return BulList->ItemText(index, column); };
        page.rows.append({cell(0), cell(1) + u"  "_s + cell(2), cell(3), cell(5), cell(6)});
    }
    page.font = {print_.font, printing::colorFromWin(print_.color)};
    page.templateNumber = templateNumber(lblsablonno->text());
    // A long name, place or e-mail goes on in its column rather than being cut.
    page.wrapsLongTexts = true;
    return page;
}

QList<QLineEdit*> FrmFind::dateBoxes() const
{
    return {TxtGün, TxtAy, TxtYıl};
}

// Returns true when the filled parts form a real date, and otherwise shows the message and puts
// the focus back in `box`. All three parts are judged together, since a day can be wrong only
// because of its month: 31 alone passes, 31 with month 2 does not.
bool FrmFind::hatalitarih(QLineEdit* box, bool leaving)
{
    // While a key is being typed, a part counts only from its first nonzero number, so the "0" of
    // "05" is not refused. On leaving, any text that is not blank counts, and a lone "0" is then a
    // wrong date.
    const auto taken = [leaving](const QLineEdit* part) {
        return leaving ? !basic::Trim(part->text()).isEmpty() : beginsWithNonZeroNumber(part->text());
    };
    // The whole text must be a number: "12a" counts as filled, because it begins with 12, but
    // fails here and makes the date wrong.
    const auto whole = [](const QString& text, int& number) {
        bool ok = false;
        number = basic::Trim(text).toInt(&ok);
        return ok;
    };
    int day = 28;
    int month = 1;
    int year = 2000;
    bool valid = true;
    if (taken(TxtGün))
        valid = whole(TxtGün->text(), day);
    if (valid && taken(TxtAy))
        valid = whole(TxtAy->text(), month);
    if (valid && taken(TxtYıl)) {
        // The year as a 16-bit whole number, read by the one reader of typed numbers: a
        // number out of that range ("1e309" is none at all) is a wrong date.
        const std::optional<double> typed = readTypedNumber(TxtYıl->text());
        valid = typed && std::abs(*typed) <= 32767;
        // Converted only after the range check has passed, because `typed` may hold no number to
        // read.
        year = valid ? static_cast<int>(std::nearbyint(*typed)) : 0;
    }
    valid = valid && QDate(year, month, day).isValid();
    // While the message is up, a further check gives its answer without showing a second message.
    if (valid || checkingDate_)
        return valid;
    // The flag has to be set before the message opens and stay set until the focus is back: both
    // the message and setFocus can take the focus from a date box, and that event would start the
    // check again.
    checkingDate_ = true;
    ui::MsgBox(dilmetni(QStringLiteral("msghatalitarih")), ui::vbInformation, mainWindowCaption());
    box->setFocus();
    box->selectAll();
    checkingDate_ = false;
    return false;
}

bool FrmFind::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == BulList->viewport() && event->type() == QEvent::MouseButtonRelease) {
        // A released mouse button over a selected row offers Go To.
        QTimer::singleShot(0, this, [this] {
            // The filter sees the release before the list does. The selection is therefore read
            // from a zero timer, once the list has handled the event.
            if (BulList->SelectedIndex() != 0)
                ButGit->setEnabled(true);
        });
        return false;
    }
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (box == nullptr)
        return QDialog::eventFilter(watched, event);
    // A click gives the box the focus first and places the cursor afterwards, which would undo a
    // selection made at once; the zero timer selects after the click has been handled. The box is
    // the timer's context, so nothing runs if it is destroyed meanwhile.
    if (event->type() == QEvent::FocusIn)
        QTimer::singleShot(0, box, [box] { box->selectAll(); });
    if (dateBoxes().contains(box)) {
        const bool isKey = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
        const auto* keyEvent = isKey ? static_cast<QKeyEvent*>(event) : nullptr;
        // A key held down sends further presses and releases marked as auto-repeat. Skipping them
        // leaves one check for each key, at its real release.
        if (event->type() == QEvent::KeyPress && !keyEvent->isAutoRepeat()) {
            keyPressedIn_ = box;
        } else if (event->type() == QEvent::KeyRelease && !keyEvent->isAutoRepeat()) {
            // Only a key pressed in this box is checked when released: the release of the
            // Enter that closed the refusal reaches the box the refusal gave the focus back
            // to, and must not show the refusal again.
            const bool pressedHere = keyPressedIn_ == box;
            keyPressedIn_ = nullptr;
            // Compared as a Windows key code, in which 13 is Enter. Enter released in the day box
            // starts no check; the date is still checked when the box is left.
            const int key = controls::windowsKeyCode(keyEvent->key());
            if (pressedHere && !(box == TxtGün && key == 13))
                hatalitarih(box, false);
        } else if (event->type() == QEvent::FocusOut && !checkingDate_) {
            hatalitarih(box, true);
        }
    }
    return QDialog::eventFilter(watched, event);
}
