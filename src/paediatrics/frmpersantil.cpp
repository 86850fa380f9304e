/*
 * Shows one person's dated growth visits in a grid and edits a single visit in the boxes above it.
 * The name in lblisim drives the window: when it changes, the entry is emptied, the visits are
 * listed again and the grid is filled from rsPersantil. A row picked in the grid, or a date that
 * belongs to another visit, goes through chooseVisit, which has store_ fill the boxes; Kaydet and
 * Sil go back through store_ and then renew the grid. The hidden txtnumara holds the number of the
 * visit shown and is empty for a new entry. formizi holds the entry's texts as last loaded, saved
 * or emptied, and tuskontrol compares the boxes with it to switch Save, so formizisakla has to run
 * after the boxes have taken their final contents.
 */
#include "paediatrics/frmpersantil.h"

#include "core/DatabaseHandles.h"
#include "core/IgnoringFailure.h"
#include "core/ProgramErrors.h"
#include "core/ProgramVariables.h"
#include "growth/ReferencePanel.h"
#include "lang/ProgramLanguage.h"
#include "lang/dilmetni.h"
#include "paediatrics/frmgraph.h"
#include "platform/clock/Clock.h"
#include "platform/controls/ColorValue.h"
#include "platform/controls/ControlPlacement.h"
#include "platform/controls/Grid.h"
#include "platform/controls/GridBatch.h"
#include "platform/controls/ImageList.h"
#include "platform/controls/Label.h"
#include "platform/controls/ReadingOrder.h"
#include "platform/controls/RowRoom.h"
#include "platform/controls/Toolbar.h"
#include "platform/controls/Twips.h"
#include "platform/dao/Recordset.h"
#include "platform/print/PictureBox.h"
#include "platform/print/Surface.h"
#include "platform/print/TextMeasure.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/runtime/DateText.h"
#include "platform/runtime/RegionalSettings.h"
#include "platform/ui/KeyboardFocus.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"
#include "print/PrinterDialog.h"
#include "print/ReportCommands.h"
#include "print/ReportPage.h"
#include "recordkit/EntryCommands.h"
#include "recordkit/EntryVisitStore.h"
#include "recordkit/MainWindowParts.h"
#include "recordkit/RecordBinding.h"
#include "recordkit/VisitList.h"
#include "recordkit/WindowGeometry.h"
#include "recordkit/WindowReportFont.h"
#include "services/aylar.h"
#include "services/yashesapla.h"
#include "windowkit/GridRowChoice.h"
#include "windowkit/MainPictures.h"
#include "windowkit/MainWindowLink.h"
#include "windowkit/NumberBoxes.h"
#include "windowkit/ProgramHelp.h"
#include "windowkit/formdili.h"
#include "windowkit/formuortala.h"
#include "windowkit/frmabout.h"
#include "platform/controls/ForeColor.h"

#include <QAction>
#include <QDateEdit>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <array>

using namespace Qt::StringLiterals;

namespace {

// These sizes are in twips, 1440 to the inch, so 15 twips make a pixel at 96 dots per inch. The
// 600 twips between designHeight and bodyHeight leave room for the menu bar above the body.
constexpr int windowWidth = 9720;
constexpr int bodyHeight = 6300;
constexpr int designHeight = 6900;
// Used twice, for the place of Normal in the body and for its drawing size, so that the panel's
// picture and its box agree.
constexpr int referencePanelWidth = 6000;
constexpr int referencePanelHeight = 1575;
const QString geometryWords = u"Per."_s;
// onLoad reads the report settings under this number and formName, and onUnload writes them under
// the same pair; changing either one alone loses sight of what was stored.
constexpr int settingsRecord = 12;
const QString formName = u"frmpersantil"_s;
const QString growthTable = u"Persantil"_s;

using E = controls::MenuEntry;

// clang-format off
const controls::MenuEntry menuEntries[] = {
    {E::Menu, "mnudosya", nullptr},
    {E::Item, "mnuyeni", "mnudosya"},
    {E::Item, "mnukaydet", "mnudosya"},
    {E::Item, "mnusil", "mnudosya"},
    {E::Separator, "mnucizgi1", "mnudosya"},
    {E::Item, "mnuyazıtipi", "mnudosya"},
    {E::Item, "mnuyazıcıayarları", "mnudosya"},
    {E::Item, "mnuşablon", "mnudosya"},
    {E::Item, "mnuonizleme", "mnudosya"},
    {E::Item, "mnuyazdır", "mnudosya"},
    {E::Separator, "mnucizgi2", "mnudosya"},
    {E::Item, "mnuçık", "mnudosya"},
    {E::Menu, "mnudüzen", nullptr},
    {E::Item, "mnugerial", "mnudüzen"},
    {E::Separator, "mnucizgi3", "mnudüzen"},
    {E::Item, "mnukes", "mnudüzen"},
    {E::Item, "mnukopyala", "mnudüzen"},
    {E::Item, "mnuyapıştır", "mnudüzen"},
    {E::Menu, "mnupencere", nullptr},
    {E::Item, "mnugrafik", "mnupencere"},
    {E::Menu, "mnuyardım", nullptr},
    {E::Item, "mnuyardım1", "mnuyardım", "F1"},
    {E::Item, "mnuhakkında", "mnuyardım"},
};

// The buttons in the order they are added. The key is what tbToolBar_ButtonClick compares, so a
// key changed here must change there too; an entry with a null picture becomes a separator.
const struct {
    const char* key;
    const char* picture;
} toolbarButtons[] = {{"Exit", "exit"}, {"New", "new"}, {"Save", "save"}, {"Delete", "delete"}, {"", nullptr},
                      {"grafik", "grafik"}, {"", nullptr}, {"Help", "help"}};

// The header texts, the widths below and the cells built in fillGrid share one column order.
// gridMeasurements also picks its columns by number, so a column moved here has to be moved in all
// of them, and columnCount must stay the length of both arrays.
const char* const headerKeys[] = {"Tarih", "yas", "Kilo", "boy", "bascevresi", "goguscevresi", "karincevresi"};
constexpr int columnWidths[] = {1200, 1200, 1000, 1000, 1000, 1200, 1200};
constexpr int columnCount = 7;
// clang-format on

QString fieldText(const dao::Recordset& row, const QString& field)
{
    // A null field becomes an empty text, so a measurement that was not taken shows as an empty
    // cell.
    const dao::Value value = row.Fields(field);
    return value.isNull() ? QString() : value.toString();
}

} // namespace

frmpersantil::frmpersantil()
{
    setObjectName(formName);
    // With CustomizeWindowHint Qt gives the title bar just the parts named here, which is why the
    // title and the close button are listed along with the minimize and maximize buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    menuBar_ = new QMenuBar(this);
    // The bar must stay a widget inside the window, because resizeEvent places it by hand and sets
    // the body beneath it.
    menuBar_->setNativeMenuBar(false);
    body_ = new QWidget(this);
    body_->setObjectName(u"body"_s);
    body_->resize(controls::twipsToPixels(QSize(windowWidth, bodyHeight)));

    // clang-format off
    controls::placeControls(body_, {
        {Picture1, "Picture1", 0, 0, windowWidth, 435},
        {lblisim, "lblisim", 120, 45, 3435, 240, "Picture1"},
        {lbldtcins, "lbldtcins", 3720, 120, 0, 0, "Picture1"},
        {Frame1, "Frame1", 3600, 3720, 3975, 1695},
        {txtnumara, "txtnumara", 0, 0, 600, 285, "Frame1"},
        {Lstkn, "Lstkn", 0, 300, 600, 600, "Frame1"},
        {Lstönlist, "Lstönlist", 600, 300, 600, 600, "Frame1"},
        {lblsablonno, "lblsablonno", 1200, 0, 600, 285, "Frame1"},
        {visitDates_, "visitDates", 1800, 300, 600, 600, "Frame1"},
        {tbToolBar, "tbToolBar", 0, 480, 4000, 330},
        {LTarih, "LTarih", 120, 930, 1860, 240},
        {txttarih, "txttarih", 2040, 900, 1290, 285},
        {Lblyaş, "Lblyaş", 3480, 945, 0, 0},
        {LKilo, "LKilo", 120, 1290, 1860, 240},
        {txtkilo, "txtkilo", 2040, 1260, 1000, 285},
        {Lboy, "Lboy", 120, 1620, 1860, 240},
        {txtboy, "txtboy", 2040, 1590, 1000, 285},
        {Lbascevresi, "Lbascevresi", 120, 1950, 1860, 240},
        {txtbaşçevresi, "txtbaşçevresi", 2040, 1920, 1000, 285},
        {Lgoguscevresi, "Lgoguscevresi", 120, 2280, 1860, 240},
        {txtgöğüsçevresi, "txtgöğüsçevresi", 2040, 2250, 1000, 285},
        {Lkarincevresi, "Lkarincevresi", 120, 2610, 1860, 240},
        {txtkarınçevresi, "txtkarınçevresi", 2040, 2580, 1000, 285},
        // The reference panel beside the measurements, as wide as its drawing (100 mm) and a
        // little more; the notes under both.
        {Normal, "Normal", 3240, 1290, referencePanelWidth, referencePanelHeight},
        {Lfizikmuayene, "Lfizikmuayene", 120, 2970, 4680, 240},
        {txtfizikmuayene, "txtfizikmuayene", 120, 3210, 4680, 600},
        {Loneri, "Loneri", 4920, 2970, 4680, 240},
        {txtöneri, "txtöneri", 4920, 3210, 4680, 600},
        {msgrid1, "msgrid1", 120, 3930, 9480, 2250},
    });
    // clang-format on
    commands_ = recordkit::EntryCommands({this, &menus_, tbToolBar, txtnumara, txttarih});
    geometry_ = new recordkit::WindowGeometry(*this, geometryWords);
    Yazı = new richtext::RichTextBox(Frame1);
    Yazı->setObjectName(u"Yazı"_s);
    // Hidden but in use: its boxes carry state, such as the shown visit's number in txtnumara and
    // the template number in lblsablonno, and its lists are handed to visits_.
    Frame1->hide();
    lblsablonno->setText(u"0"_s);
    Picture1->setAutoFillBackground(true);

    QFont bold(u"MS Sans Serif"_s);
    bold.setPointSizeF(9.75);
    bold.setBold(true);
    lblisim->setFont(bold);
    controls::setForeColor(*lblisim, lblisim->palette().color(QPalette::Highlight));
    // This label and Lblyaş are placed with a size of 0 by 0 and take their size from their text.
    lbldtcins->setAutoSize(true);
    Lblyaş->setAutoSize(true);
    controls::setForeColor(*Lblyaş, QColor(255, 0, 0));
    txttarih->setDisplayFormat(basic::regionalSettings().shortDatePattern);
    txttarih->setCalendarPopup(true);
    // The measurements take numbers only, no longer than their fields hold.
    for (QLineEdit* box : {txtkilo, txtboy, txtbaşçevresi, txtgöğüsçevresi, txtkarınçevresi}) {
        recordkit::takeNumbersOnly(box);
        box->setMaxLength(8);
    }
    // The panel draws at its size while hidden too.
    Normal->SetSizeTwips(referencePanelWidth, referencePanelHeight);
    growth::setUpReferencePanel(*Normal);

    // The grid starts with its header row alone; fillGrid adds the visit rows under it.
    msgrid1->setCols(columnCount);
    msgrid1->setRows(1);
    msgrid1->setFixedRows(1);
    msgrid1->setFixedCols(0);

    // The boxes in the order their fields are copied both ways.
    entryFields_ = {{txtkilo, u"Weight"_s},
                    {txtboy, u"Height"_s},
                    {txtbaşçevresi, u"Head"_s},
                    {txtgöğüsçevresi, u"Chest"_s},
                    {txtkarınçevresi, u"Abdomen"_s},
                    {txtfizikmuayene, u"Physical Exam"_s},
                    {txtöneri, u"Advice"_s},
                    {txttarih, u"Date"_s}};
    // Built before store_, which is given the bare pointer from visits_.get(). Replacing visits_
    // later would leave store_ with a pointer to a deleted list.
    visits_ = std::make_unique<recordkit::VisitList>(
        recordkit::RecordKind{growthTable, &rsPersantil, u"Per\\"_s, true, false, true, false},
        recordkit::VisitListControls{visitDates_, Lstönlist, Lstkn});
    // store_ works on the window's own widgets and on entryFields_ by pointer, so entryFields_ has
    // to stay in place as long as store_ is used.
    store_ = std::make_unique<recordkit::EntryVisitStore>(recordkit::EntryVisitStore::Parts{
        growthTable, &rsPersantil, lblisim, txtnumara, &entryFields_, visits_.get(), u"fizikgelişme"_s,
        u"fizikgelişmev"_s, [this] { reportVanished(); }});
    reportColor_ = controls::SystemColor::WindowText;

    buildMenus();
    buildToolbar();
    // Connected after visits_ and store_ exist, because the handlers use them, and after the
    // set-up above, so that setting the boxes up does not run the handlers.
    connectEvents();
    // Tab takes the date, the measurements down their column, then the findings and the advice.
    controls::orderTabByReading(this, {txttarih, txtkilo, txtboy, txtbaşçevresi, txtgöğüsçevresi, txtkarınçevresi,
                                       txtfizikmuayene, txtöneri});
    // The design places are what every later size scales from.
    layout_.record(body_);
    // The size is set after the design places are recorded, since the resize event leads to
    // layout_.apply, which scales from them.
    resize(controls::twipsToPixels(QSize(windowWidth, designHeight)));
}

// Defined here, where the types behind visits_ and store_ are complete, as deleting through a
// std::unique_ptr requires.
frmpersantil::~frmpersantil() = default;

// Builds the menus from menuEntries and ties the items to their handlers by name. menus_ must be
// filled before commands_.connectEditMenu, since commands_ was given a pointer to it in the
// constructor.
void frmpersantil::buildMenus()
{
    menus_ = controls::buildMenus(menuBar_, menuEntries);
    connect(menuItem(u"mnuyeni"_s), &QAction::triggered, this, &frmpersantil::Yeni);
    connect(menuItem(u"mnukaydet"_s), &QAction::triggered, this, &frmpersantil::Kaydet);
    connect(menuItem(u"mnusil"_s), &QAction::triggered, this, &frmpersantil::Sil);
    connect(menuItem(u"mnuyazıtipi"_s), &QAction::triggered, this,
            [this] { chooseWindowReportFont(*this, dlgCommonDialog, reportColor_); });
    // A failure while choosing the printer is dropped and the window carries on.
    connect(menuItem(u"mnuyazıcıayarları"_s), &QAction::triggered, this,
            [this] { ignoringFailure([this] { choosePrinter(dlgCommonDialog); }); });
    connect(menuItem(u"mnuşablon"_s), &QAction::triggered, this, [this] { reportTemplateCommand(*this); });
    connect(menuItem(u"mnuonizleme"_s), &QAction::triggered, this, [this] { reportPreviewCommand(*this); });
    connect(menuItem(u"mnuyazdır"_s), &QAction::triggered, this, [this] { reportPrintCommand(*this); });
    connect(menuItem(u"mnuçık"_s), &QAction::triggered, this, [this] { ui::unload(this); });
    connect(menuItem(u"mnuyardım1"_s), &QAction::triggered, this,
            [] { showProgramHelp(u"Corhelp.hlp"_s, dilmetni(u"Fizikgelişme"_s)); });
    connect(menuItem(u"mnuhakkında"_s), &QAction::triggered, this,
            [this] { ui::showModal(&ui::Windows::get<frmabout>(), this); });
    commands_.connectEditMenu();
    connect(menuItem(u"mnugrafik"_s), &QAction::triggered, this, &frmpersantil::mnugrafik_Click);
    // There is nothing to chart until visits are listed; visitCommands switches this item and its
    // toolbar button together.
    menuItem(u"mnugrafik"_s)->setEnabled(false);
}

void frmpersantil::buildToolbar()
{
    imlToolbarIcons = new controls::ImageList(this);
    imlToolbarIcons->setObjectName(u"imlToolbarIcons"_s);
    // The pictures go into the image list in a first pass, because the buttons added in the second
    // pass refer to them by name.
    for (const auto& button : toolbarButtons)
        if (button.picture)
            imlToolbarIcons->Add(QString::fromLatin1(button.picture),
                                 mainPicture(QString::fromLatin1(button.picture), 22));
    tbToolBar->setImageList(imlToolbarIcons);
    for (const auto& button : toolbarButtons) {
        if (!button.picture)
            tbToolBar->AddButton(QString(), controls::ButtonStyle::Separator);
        else
            tbToolBar->AddButton(QString::fromLatin1(button.key), controls::ButtonStyle::Default,
                                 QString::fromLatin1(button.picture));
    }
    tbToolBar->setButtonEnabled(u"grafik"_s, false);
    connect(tbToolBar, &controls::Toolbar::ButtonClick, this, &frmpersantil::tbToolBar_ButtonClick);
}

void frmpersantil::connectEvents()
{
    // onLoad sets this label and so starts the first listing. The entry is emptied first, so that
    // no box keeps the former person's values beside the new person's visits; formizisakla comes
    // last to take the emptied entry as the unchanged state.
    connect(lblisim, &controls::Label::changed, this, [this] {
        alanlaribosalt();
        controls::setGround(*Picture1, mainwindowparts::cardColour());
        GelişimTarihleri();
        formizisakla();
    });
    // A new age text redraws the panel through this connection; setAgeLabel calls
    // drawReferenceValues itself when the text stays the same.
    connect(Lblyaş, &controls::Label::changed, this, &frmpersantil::drawReferenceValues);
    for (QLineEdit* box : {txtkilo, txtboy, txtbaşçevresi, txtgöğüsçevresi, txtkarınçevresi})
        connect(box, &QLineEdit::textChanged, this, &frmpersantil::tuskontrol);
    for (QLineEdit* box : {txtboy, txtbaşçevresi, txtgöğüsçevresi, txtkarınçevresi})
        box->installEventFilter(this);
    for (QPlainTextEdit* box : {txtfizikmuayene, txtöneri})
        connect(box, &QPlainTextEdit::textChanged, this, &frmpersantil::tuskontrol);
    // A date being edited only updates the commands. The age and the search for a visit of that
    // day wait until the box is left, so half-typed dates load nothing.
    connect(txttarih, &QDateEdit::dateChanged, this, &frmpersantil::tuskontrol);
    txttarih->installEventFilter(this);
    // A visit picked in the grid (a click, an arrow key) is shown once the entry shown is settled.
    new GridRowChoice(this,
                      {.grid = msgrid1,
                       .shownRecord = [this] { return txtnumara->text().toLongLong(); },
                       .mayLeave = [this] { return commands_.askToSave([this] { return Kaydet(); }, true); },
                       .take =
                           [this](std::int64_t record) {
                               // chooseVisit does not touch the age, and a changed date does not
                               // renew it either, so it is set here once the visit is in the
                               // boxes.
                               if (chooseVisit(record))
                                   setAgeLabel();
                           }});
}

// Serves two kinds of boxes. For the date box it notes the date on entry and runs dateLeft when
// the focus goes to another control; those events are still passed on, so the box handles them as
// usual. For the length boxes it exchanges the decimal point.
bool frmpersantil::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txttarih) {
        if (event->type() == QEvent::FocusIn)
            eskitarih = basic::shortDateText(txttarih->date());
        else if (ui::leavesForAnotherControl(*event))
            dateLeft();
    } else if (event->type() == QEvent::KeyPress) {
        // The decimal point of a length is typed as the comma.
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->text() == u"."_s) {
            if (auto* box = qobject_cast<QLineEdit*>(watched)) {
                // insert replaces a selection as typing would: the keys 5 0 . 5 give "50,5".
                box->insert(u","_s);
                // The key is taken as handled here; passed on, it would enter the point as well.
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

// --- Load and unload ---------------------------------------------------------------------------

// The header's name has the band's room the birth date's caption leaves it, the caption at the
// band's right end.
void frmpersantil::keepHeaderRow()
{
    // Has to run again after the captions or the scaled places change, since both decide how much
    // room the name has: onLoad calls it once both texts are set, resizeEvent after layout_.apply.
    controls::giveRowRoomToLead(*lblisim, *lbldtcins, controls::twipsToPixels(QSize(165, 0)).width());
}

// The order matters: the language and the grid's headers come first, then the name, whose change
// lists the visits, and then the stored geometry and report settings. Each stored setting is read
// on its own, so a failure in one does not stop the rest of the load.
void frmpersantil::onLoad()
{
    // The columns keep their widths where their texts fit; the English captions and ages
    // outgrow some of them, which then widen so each shows whole.
    msgrid1->setWidensColumnsToTexts(true);
    formdili(*this);
    gridkontrol();
    lblisim->setText(mainwindowparts::cardName());
    lbldtcins->setText(dilmetni(u"dogumtarihi"_s) + u" : "_s + mainwindowparts::cardBirth() + QString(9, u' ') +
                       dilmetni(u"Cinsiyet"_s) + u" : "_s + mainwindowparts::cardSexText());
    keepHeaderRow();
    ignoringFailure([this] { geometry_->read(); });
    ignoringFailure([this] { readWindowReportSettings(settingsRecord, formName, *this, lblsablonno, reportColor_); });
    // Filling the window is no edit by the user, so Save starts switched off.
    commands_.set("mnukaydet", "Save", false);
    ignoringFailure([this] { formuortala(*this); });
}

void frmpersantil::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    const int menuHeight = menuBar_->sizeHint().height();
    menuBar_->setGeometry(0, 0, width(), menuHeight);
    // The body takes what the menu bar leaves. In a window 20 pixels high with a bar of 22 the
    // difference is -2, and the height is held at 0.
    body_->setGeometry(0, menuHeight, width(), std::max(0, height() - menuHeight));
    if (layout_.apply(this)) {
        keepHeaderRow();
        ignoringFailure([this] { formuortala(*this); });
        // The panel's box took a new size: what it showed is drawn again to fit it (a box that
        // grew back from a smaller size would keep the cut drawing).
        if (!lblisim->text().isEmpty())
            drawReferenceValues();
    }
}

bool frmpersantil::onQueryUnload()
{
    // Kaydet is handed over as the save to run; it gives false when a measurement is refused or
    // store_ does not save.
    return commands_.askToSave([this] { return Kaydet(); }, true);
}

void frmpersantil::onUnload()
{
    // The geometry and the report settings are written apart, so a failure in the first still lets
    // the second be stored.
    ignoringFailure([this] { geometry_->write(); });
    ignoringFailure([this] { writeWindowReportSettings(settingsRecord, formName, *this, lblsablonno, reportColor_); });
}

// --- The visit list and the grid -----------------------------------------------------------------

void frmpersantil::gridkontrol()
{
    // Touches row 0 and the column settings alone. fillGrid writes from row 1 on, so the headers
    // outlast a refill.
    for (int column = 0; column < columnCount; ++column) {
        msgrid1->setTextMatrix(0, column, dilmetni(QString::fromLatin1(headerKeys[column])));
        msgrid1->gridModel()->changeCell(0, column, [](controls::GridCell& cell) {
            cell.foreColor = controls::SystemColor::Highlight;
        });
        msgrid1->setColWidth(column, columnWidths[column]);
        msgrid1->setFixedAlignment(column, controls::GridAlignment::CenterCenter);
        msgrid1->setColAlignment(column, controls::GridAlignment::CenterCenter);
    }
}

void frmpersantil::GelişimTarihleri()
{
    // The list is rebuilt first because the commands and the grid below are both worked out from
    // visits_. If the rebuild fails, they follow whatever visits_ then holds.
    ignoringFailure([this] { visits_->rebuild(lblisim->text()); });
    visitCommands();
    Gridleriyaz();
}

void frmpersantil::visitCommands()
{
    const bool any = !visits_->isEmpty();
    menuItem(u"mnuonizleme"_s)->setEnabled(any);
    menuItem(u"mnuyazdır"_s)->setEnabled(any);
    // The chart has a toolbar button besides its menu item, so it is switched through commands_ by
    // both names; preview and print have a menu item only.
    commands_.set("mnugrafik", "grafik", any);
}

std::vector<growth::MeasurementRow> frmpersantil::gridMeasurements() const
{
    // Takes the texts of columns 0, 2, 3 and 4, which are the date, weight, height and head. Row 0
    // is skipped as the header row.
    std::vector<growth::MeasurementRow> rows;
    for (int row = 1; row < msgrid1->Rows(); ++row)
        rows.push_back({msgrid1->TextMatrix(row, 0), msgrid1->TextMatrix(row, 2), msgrid1->TextMatrix(row, 3),
                        msgrid1->TextMatrix(row, 4)});
    return rows;
}

void frmpersantil::mnugrafik_Click()
{
    frmgraph& chart = ui::Windows::get<frmgraph>();
    // The chart gets the grid's rows, which come from stored visits, so values typed but not yet
    // saved are not in it. The name and the rows are set before the modal window opens.
    chart.setMeasurements(gridMeasurements());
    chart.lblisim->setText(lblisim->text());
    ui::showModal(&chart, this);
}

QString frmpersantil::ageAt(QDate day) const
{
    // yashesapla takes no arguments: the birth date and the day to reckon to are handed over in
    // these two shared variables, which must both be set before the call and keep these values
    // after it. If the reckoning fails, the age stays an empty text.
    dogumbilgisi = mainwindowparts::cardBirth();
    hesaptarihi = basic::shortDateText(day);
    QString age;
    ignoringFailure([&age] { age = yashesapla(); });
    return age;
}

void frmpersantil::Gridleriyaz()
{
    // With no saved visit named, fillGrid reads all the listed visits from the table again instead
    // of reusing shown rows.
    fillGrid(std::nullopt);
}

// Fills the grid from visits_, in that list's order. When saved names a visit, the other rows are
// taken from shownRows_ where they are known, which spares a table search and an age reckoning for
// each. rsPersantil is moved by the searches and is not put back.
void frmpersantil::fillGrid(std::optional<qint64> saved)
{
    // Every age caption of the fill in one reading of the language.
    const LanguageHold language;
    // The visits are read first, then the grid takes all their rows at once.
    struct VisitRow {
        QStringList cells;
        qint64 count = 0;
    };
    std::vector<VisitRow> rows;
    rows.reserve(visits_->entries().size());
    for (const recordkit::VisitList::Entry& entry : visits_->entries()) {
        // With visits 4, 7 and 9 listed and 7 just saved, 4 and 9 come from shownRows_ and 7 is
        // read from the table. A visit missing from shownRows_ is read too.
        if (saved && entry.count != *saved) {
            if (const auto shown = shownRows_.constFind(entry.count); shown != shownRows_.constEnd()) {
                rows.push_back({*shown, entry.count});
                continue;
            }
        }
        rsPersantil.Seek(u"="_s, dao::Value(entry.count));
        // A listed visit whose row is not found is left out, so the grid can have fewer rows than
        // visits_ has entries.
        if (rsPersantil.NoMatch())
            continue;
        const QDate day = rsPersantil.Fields(u"Date"_s).toDate();
        rows.push_back({{basic::shortDateText(day), ageAt(day), fieldText(rsPersantil, u"Weight"_s),
                         fieldText(rsPersantil, u"Height"_s), fieldText(rsPersantil, u"Head"_s).trimmed(),
                         fieldText(rsPersantil, u"Chest"_s).trimmed(), fieldText(rsPersantil, u"Abdomen"_s).trimmed()},
                        entry.count});
    }
    // Rebuilt from the rows just gathered, so visits no longer listed drop out and cannot be
    // reused by a later fill.
    shownRows_.clear();
    for (const VisitRow& row : rows)
        shownRows_.insert(row.count, row.cells);
    // Resizing and filling the grid can move its current row; unblocked, that could be taken for a
    // pick by the user and load a visit.
    const QSignalBlocker quiet(msgrid1);
    // Cutting back to the header first drops the old rows, so none of their contents remain in the
    // rows added next.
    msgrid1->setRows(1);
    msgrid1->setRows(1 + static_cast<int>(rows.size()));
    {
        controls::GridBatch batch(*msgrid1);
        for (std::size_t i = 0; i < rows.size(); ++i)
            for (int column = 0; column < columnCount; ++column)
                batch.setText(static_cast<int>(i) + 1, column, rows[i].cells[column]);
    }
    // Each row carries its visit's number, which followShownVisit matches against txtnumara. The
    // numbers are set after the batch above has gone out of scope.
    for (std::size_t i = 0; i < rows.size(); ++i)
        msgrid1->setRowData(static_cast<int>(i) + 1, static_cast<std::int32_t>(rows[i].count));
}

// --- The entry fields ------------------------------------------------------------------------------

void frmpersantil::setAgeLabel()
{
    // Kept to tell whether the new text will redraw the panel by itself. Ages of 146 and 152
    // months both lie in the thirteenth year of life and show as 12 years, yet they fall in
    // different half-year brackets.
    const QString before = Lblyaş->text();
    Lblyaş->setText(ageAt(txttarih->date()));
    // From 12 years the label shows whole years while the panel's brackets are half-yearly, so
    // an unchanged label may still stand for another bracket; the panel draws nothing again
    // for the bracket it shows.
    if (Lblyaş->text() == before)
        drawReferenceValues();
}

void frmpersantil::drawReferenceValues()
{
    dogumbilgisi = mainwindowparts::cardBirth();
    hesaptarihi = basic::shortDateText(txttarih->date());
    // Stays -1 when aylar fails, and draw then gets an age that fits no bracket. aylar reads the
    // two shared variables set above, as yashesapla does.
    int months = -1;
    ignoringFailure([&months] { months = aylar(); });
    // Index 1 gives the boys' values; every other index gives the girls'.
    const growth::Sex sex = mainwindowparts::cardSexIndex() == 1 ? growth::Sex::Boy : growth::Sex::Girl;
    // An age that is no age (no birth date, a visit before the birth) draws no bracket.
    referencePanel_.draw(*Normal, sex, months);
}

void frmpersantil::alanlaribosalt()
{
    {
        // An empty number marks a new entry; it is cleared without signalling a change.
        const QSignalBlocker quiet(txtnumara);
        txtnumara->clear();
    }
    // Each box that held something runs tuskontrol as it is cleared, still against the old
    // formizi, so Save may switch on in passing; formizisakla at the end settles it.
    for (QLineEdit* box : {txtkilo, txtboy, txtbaşçevresi, txtgöğüsçevresi, txtkarınçevresi})
        box->clear();
    txtfizikmuayene->clear();
    txtöneri->clear();
    commands_.set("mnuyeni", "New", false);
    commands_.set("mnusil", "Delete", false);
    txttarih->setDate(basic::Date());
    setAgeLabel();
    // The focus is moved only in a visible window, as this also runs while the window is being
    // loaded.
    if (isVisible())
        txttarih->setFocus();
    formizisakla();
}

void frmpersantil::formizisakla()
{
    formizi = YeniAlanlar();
    commands_.set("mnukaydet", "Save", false);
}

QString frmpersantil::YeniAlanlar() const
{
    // The texts are joined with a separator character so that their borders count: weight "1" with
    // height "23" and weight "12" with height "3" would otherwise both read "123" and pass for the
    // same entry.
    QString texts;
    for (const QLineEdit* box : {txtnumara, txtkilo, txtboy, txtbaşçevresi, txtgöğüsçevresi, txtkarınçevresi})
        texts += box->text() + u'\x1f';
    return texts + txtfizikmuayene->toPlainText() + u'\x1f' + txtöneri->toPlainText() + u'\x1f' +
           basic::shortDateText(txttarih->date());
}

void frmpersantil::tuskontrol()
{
    // While chooseVisit fills the boxes one after another, the entry is half old and half new, so
    // the commands are left alone until it is complete.
    if (loadingVisit_)
        return;
    bool measured = !txtfizikmuayene->toPlainText().isEmpty() || !txtöneri->toPlainText().isEmpty();
    for (const QLineEdit* box : {txtkilo, txtboy, txtbaşçevresi, txtgöğüsçevresi, txtkarınçevresi})
        measured = measured || !box->text().isEmpty();
    // Save needs some finding, advice or measurement as well as a difference from formizi. On an
    // empty entry a changed date alone switches New on but leaves Save off.
    commands_.set("mnukaydet", "Save", measured && YeniAlanlar() != formizi);
    commands_.set("mnuyeni", "New", measured || !txtnumara->text().isEmpty() || txttarih->date() != basic::Date());
}

bool frmpersantil::kayitkontrol()
{
    return commands_.askToSave([this] { return Kaydet(); });
}

void frmpersantil::Yeni()
{
    // A save asked for and refused keeps what was typed in front of the user.
    if (!kayitkontrol())
        return;
    alanlaribosalt();
    commands_.set("mnuyeni", "New", false);
    if (isVisible())
        txttarih->setFocus();
    // Both stay off during a new entry until visitCommands runs again, after a save or a fresh
    // listing of the visits.
    menuItem(u"mnuonizleme"_s)->setEnabled(false);
    menuItem(u"mnuyazdır"_s)->setEnabled(false);
    Gridleriyaz();
    formizisakla();
}

// Shows the visit with this number and returns whether it could be shown; when it could not, the
// commands and formizi are left as they are here. The caller has to settle unsaved changes
// beforehand and renew the age afterwards.
bool frmpersantil::chooseVisit(qint64 count)
{
    bool shown = false;
    {
        // The rollback restores the flag even if show throws; a flag left set would keep
        // tuskontrol from ever switching the commands.
        const QScopedValueRollback<bool> loading(loadingVisit_, true);
        shown = store_->show(count);
    }
    if (!shown)
        return false;
    // The loaded texts become the unchanged state, so Save stays off until something is edited.
    formizisakla();
    commands_.set("mnusil", "Delete", true);
    commands_.set("mnuyeni", "New", true);
    return true;
}

void frmpersantil::dateLeft()
{
    // A refused date skips the search for a visit, but the age below is still renewed.
    if (!hatalitarih()) {
        // 0 means that no other visit is to be shown. The conditions run left to right: the user
        // is asked only when there is such a visit, and it is loaded only once the shown entry is
        // settled.
        const qint64 listed = visits_->visitLeadingFrom(txttarih->date(), txtnumara->text().toLongLong());
        // Another visit's day: the entry shown is settled first (a save lists the visits
        // again); Cancel keeps it.
        if (listed != 0 && commands_.askToSave([this] { return Kaydet(); }, true) && chooseVisit(listed))
            followShownVisit();
    }
    setAgeLabel();
}

void frmpersantil::followShownVisit()
{
    // The grid's current row is the visit shown, so its next pick (Down, a click on the row
    // beside it) starts there; a move made here picks nothing.
    const qint64 shown = txtnumara->text().toLongLong();
    const QSignalBlocker quiet(msgrid1);
    // Starts below the header row. An empty txtnumara reads as 0, which stands for a new entry and
    // matches no row.
    for (int row = msgrid1->FixedRows(); row < msgrid1->Rows(); ++row)
        if (shown != 0 && msgrid1->RowData(row) == shown)
            msgrid1->setRow(row);
}

QString frmpersantil::sisim() const
{
    return recordkit::printedName(lblisim->text());
}

// --- Save and delete ---------------------------------------------------------------------------------

bool frmpersantil::Kaydet()
{
    // A measurement that is no number is said, never stored as typed.
    if (refusedAsNoNumber({txtkilo, txtboy, txtbaşçevresi, txtgöğüsçevresi, txtkarınçevresi}))
        return false;
    // On failure the grid, the commands and formizi are untouched, so what was typed still counts
    // as unsaved.
    if (!store_->save())
        return false;
    commands_.set("mnusil", "Delete", true);
    // The save read the person's visits again for the index row: the grid takes the saved
    // visit's row into the rows it shows.
    visitCommands();
    // Naming the saved visit has its row read afresh, with the new values and an age for the new
    // date, while the other rows are reused.
    fillGrid(txtnumara->text().toLongLong());
    formizisakla();
    return true;
}

// Handed to store_ in the constructor as its callback. The entry is emptied before the visits are
// listed again, so the number of the vanished visit does not stay in txtnumara.
void frmpersantil::reportVanished()
{
    ui::MsgBox(dilmetni(u"msgkayitbulunamadi"_s), ui::vbExclamation, mainWindowCaption());
    alanlaribosalt();
    GelişimTarihleri();
}

void frmpersantil::Sil()
{
    // When nothing was removed, the entry and the grid stay as they are. After a removal the full
    // relisting also drops the visit from shownRows_.
    if (!store_->remove(txttarih->date()))
        return;
    alanlaribosalt();
    GelişimTarihleri();
    formizisakla();
}

// True means that the date was refused.
bool frmpersantil::hatalitarih()
{
    return commands_.refuseDate();
}

// --- Commands and printing ------------------------------------------------------------------------

void frmpersantil::tbToolBar_ButtonClick(const QString& key)
{
    // A failure in any of the commands ends here and leaves the window open. Help triggers the
    // menu item, so that the button and the menu share one handler.
    ignoringFailure([this, &key] {
        if (key == u"New"_s)
            Yeni();
        else if (key == u"Exit"_s)
            ui::unload(this);
        else if (key == u"Save"_s)
            Kaydet();
        else if (key == u"Delete"_s)
            Sil();
        else if (key == u"grafik"_s)
            mnugrafik_Click();
        else if (key == u"Help"_s)
            menuItem(u"mnuyardım1"_s)->trigger();
    });
}

QLabel& frmpersantil::templateLabel()
{
    return *lblsablonno;
}

QDate frmpersantil::reportDate() const
{
    // The report carries the date of the visit in the entry boxes, not the day of printing.
    return txttarih->date();
}

ReportPageOptions frmpersantil::pageOptions() const
{
    ReportPageOptions options;
    options.blankLinesBeforeBody = false;
    return options;
}

void frmpersantil::body(ReportPage& page)
{
    printing::Surface& surface = page.surface();
    const printing::FontStyle windowFont = page.windowFont().font;
    // Prints the grid as it stands, one line to a row, starting with row 0 so that the headers
    // lead the table.
    for (int row = 0; row < msgrid1->Rows(); ++row) {
        printing::FontStyle font = windowFont;
        // The header row is bold and underlined whatever the window's font; the other rows follow
        // that font.
        font.bold = row == 0 || windowFont.bold;
        font.underline = row == 0 || windowFont.underline;
        surface.SetFont(font);
        page.ensureRoom(printing::TextMeasure::lineHeight(font));
        // Set again because making room can start a new page. For the same reason the row's top is
        // read only after this.
        surface.SetFont(font);
        const double top = surface.CurrentY();
        // The columns stand 1200 twips apart: column 0 at 300, column 1 at 1500 and column 6 at
        // 7500.
        for (int column = 0; column < msgrid1->Cols(); ++column) {
            const QString text = msgrid1->TextMatrix(row, column);
            if (text.isEmpty())
                continue;
            // The table stands at fixed places from the page's left edge, whatever the margin.
            surface.SetCurrentX(300 + 1200.0 * column);
            // Each cell goes back to the row's top, so that all the texts of a row share one line.
            surface.SetCurrentY(top);
            surface.Print(text, printing::PrintEnd::Stay);
        }
        surface.SetCurrentX(page.margin());
        // The next line is reckoned from the row's top, not from the last text printed, so a row
        // of empty cells still takes its line.
        surface.SetCurrentY(top + printing::TextMeasure::lineHeight(font));
    }
    // Gives the page its own font back for what is printed after the table; the last row's font
    // may be the header's.
    surface.SetFont(windowFont);
}
