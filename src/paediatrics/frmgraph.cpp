/*
 * Draws a child's measurements over the growth curves and serves reading, printing, previewing and
 * enlarging of that chart. The caller hands the visits to setMeasurements and then writes the name
 * into lblisim; the label's change signal starts nameStep, which reads the card's birth date,
 * works out the age and picks a range. The range handler resets its tab strip and ends in
 * drawChart, which keeps the result in shown_ and chart_. Printing, preview, enlargement and the
 * pointer read-out work from those two members and do nothing while shown_ is empty.
 */
#include "paediatrics/frmgraph.h"

#include "core/IgnoringFailure.h"
#include "core/ProgramVariables.h"
#include "growth/ChartReadout.h"
#include "lang/dilmetni.h"
#include "paediatrics/frmmax.h"
#include "platform/clock/Clock.h"
#include "platform/controls/ControlPlacement.h"
#include "platform/controls/Label.h"
#include "platform/controls/TextContrast.h"
#include "platform/controls/Twips.h"
#include "platform/print/PictureBox.h"
#include "platform/print/PrintUnits.h"
#include "platform/print/Printer.h"
#include "platform/runtime/DateText.h"
#include "platform/ui/Windows.h"
#include "print/BusyPointer.h"
#include "print/PrintJob.h"
#include "print/PrinterDialog.h"
#include "print/frmprewive.h"
#include "recordkit/EntryCommands.h"
#include "recordkit/MainWindowParts.h"
#include "windowkit/ProgramHelp.h"
#include "windowkit/formdili.h"
#include "windowkit/formuortala.h"
#include "windowkit/frmabout.h"
#include "platform/print/WinColor.h"
#include "platform/controls/ColorValue.h"
#include "platform/controls/ForeColor.h"

#include <QAction>
#include <QEvent>
#include <QFrame>
#include <QListWidget>
#include <QMenuBar>
#include <QRadioButton>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <QTabBar>
#include <algorithm>
#include <span>

using namespace Qt::StringLiterals;

namespace {

constexpr int bodyWidth = 9720;
constexpr int bodyHeight = 6840;
constexpr int surfaceWidthTwips = 8175;
using printing::twipsPerMillimetre;
// The window's designed outer size, the reference of its layout and its smallest size; its
// controls' places are kept in whole millimetres, the window's measure.
constexpr controls::ProportionalLayout::Rules layoutRules{.referenceWidth = 9720,
                                                          .referenceHeight = 6900,
                                                          .minimumWidth = 9720,
                                                          .minimumHeight = 6900,
                                                          .scaleFonts = true,
                                                          .unitTwips = twipsPerMillimetre};

using E = controls::MenuEntry;

// clang-format off
const controls::MenuEntry menuEntries[] = {
    {E::Menu, "mnudosya", nullptr},
    {E::Item, "mnuyazıcıayarları", "mnudosya"},
    {E::Item, "mnuonizleme", "mnudosya"},
    {E::Item, "mnuyazdır", "mnudosya"},
    {E::Separator, "mnuçizgi", "mnudosya"},
    {E::Item, "mnuçık", "mnudosya"},
    {E::Menu, "mnuyardım", nullptr},
    {E::Item, "mnuyardım1", "mnuyardım", "F1"},
    {E::Item, "mnuhakkında", "mnuyardım"},
};

// The tabs of each range and the chart each draws.
struct Tab {
    // Stored as the tab's data and compared by chartOfTab, so the lookup depends neither on the
    // caption nor on the tab's position.
    const char* key;
    growth::ChartKind kind;
};
const Tab infantTabs[] = {{"TSKilo", growth::ChartKind::Weight24}, {"TSBoy", growth::ChartKind::Length24},
                          {"TSBaşçevresi", growth::ChartKind::Head24}};
// Two keys occur in both lists: "TSBoy" means Length24 among the infant tabs and Height18 here, so
// a strip must be looked up in its own list.
const Tab childTabs[] = {{"TSKilo", growth::ChartKind::Weight18}, {"TSBoy", growth::ChartKind::Height18}};
// clang-format on

int millimetresToPixels(double millimetres)
{
    // For example, 20 mm is about 1134 twips before the conversion to pixels.
    return controls::twipsToPixels(millimetres * twipsPerMillimetre);
}

// A strip without a current tab yields an empty key, which matches no entry, and the caller then
// draws nothing.
std::optional<growth::ChartKind> chartOfTab(const QTabBar& strip, std::span<const Tab> tabs)
{
    const QString key = strip.tabData(strip.currentIndex()).toString();
    for (const Tab& tab : tabs)
        if (key == QString::fromUtf8(tab.key))
            return tab.kind;
    return std::nullopt;
}

} // namespace

// The signals are connected after the controls are filled, because adding the first tab to a strip
// already emits currentChanged.
frmgraph::frmgraph()
    : layout_(layoutRules)
{
    setObjectName(u"frmgraph"_s);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    menuBar_ = new QMenuBar(this);
    // The menu bar has to stay inside the window, since resizeEvent places it and gives the body
    // the height that is left.
    menuBar_->setNativeMenuBar(false);
    body_ = new QWidget(this);
    body_->setObjectName(u"body"_s);
    body_->resize(controls::twipsToPixels(QSize(bodyWidth, bodyHeight)));

    // clang-format off
    controls::placeControls(body_, {
        {TabStrip1, "TabStrip1", 120, 120, 9375, 6375},
        {TabStrip2, "TabStrip2", 120, 120, 9375, 6375},
        {Opt24, "Opt24", 3600, 0, 1095, 255},
        {Opt18, "Opt18", 5760, 0, 1215, 255},
        {Picture1, "Picture1", 720, 480, surfaceWidthTwips, 5895},
        {lblisim, "lblisim", 600, 120, 0, 0, "Picture1"},
        {Label1, "Label1", 600, 360, 0, 0, "Picture1"},
        {Label2, "Label2", 4680, 360, 0, 0, "Picture1"},
        {Line1, "Line1", 0, 0, 0, 0, "Picture1"},
        {Line2, "Line2", 0, 0, 0, 0, "Picture1"},
        {Frame1, "Frame1", 0, 0, 1200, 600},
        {List1, "List1", 0, 0, 600, 600, "Frame1"},
        {List2, "List2", 600, 0, 600, 600, "Frame1"},
        {lblnot, "lblnot", 120, 6540, 9375, 255},
    });
    // clang-format on
    for (const auto& [strip, tabs] : {std::pair{TabStrip1, std::span<const Tab>(infantTabs)},
                                      std::pair{TabStrip2, std::span<const Tab>(childTabs)}}) {
        strip->setDrawBase(true);
        for (const Tab& tab : tabs)
            strip->setTabData(strip->addTab(QString()), QString::fromUtf8(tab.key));
        // The strips cover the area in which the chart surface and the range buttons stand, so
        // they go to the bottom of the stacking order.
        strip->lower();
    }
    // Both strips occupy the same rectangle; showRange shows one and hides the other.
    TabStrip2->hide();
    Frame1->hide();
    // The label is placed with no width or height and takes its size from its text.
    lblisim->setAutoSize(true);
    lblisim->setForegroundRole(QPalette::Highlight);
    for (controls::Label* readOut : {Label1, Label2}) {
        readOut->setFrameShape(QFrame::Box);
        readOut->setAutoFillBackground(true);
        readOut->setBackgroundRole(QPalette::HighlightedText);
        readOut->setAutoSize(true);
        readOut->hide();
    }
    // The lines are thin filled frames; readOut gives them their length and position.
    for (QFrame* line : {Line1, Line2}) {
        line->setAutoFillBackground(true);
        line->setBackgroundRole(QPalette::WindowText);
        line->hide();
    }
    controls::setForeColor(*lblnot, QColor(255, 0, 0));
    // The chart's surface is a light one on every desktop, as its curves and the name on them
    // are drawn for it.
    Picture1->SetBackColor(printing::colorFromWin(controls::SystemColor::ButtonFace));
    // The pointer position and the surface size that readOut passes on are both in millimetres.
    Picture1->SetScaleMode(printing::ScaleMode::Millimeters);
    Picture1->installEventFilter(this);

    buildMenus();
    connectEvents();
    resize(body_->width(), menuBar_->sizeHint().height() + body_->height());
}

frmgraph::~frmgraph() = default;

void frmgraph::buildMenus()
{
    // Commands are found by the names in menuEntries, so a name changed there must change in the
    // connections below too.
    menus_ = controls::buildMenus(menuBar_, menuEntries);
    connect(menuItem(u"mnuyazıcıayarları"_s), &QAction::triggered, this,
            [this] { ignoringFailure([this] { choosePrinter(dlgCommonDialog); }); });
    connect(menuItem(u"mnuonizleme"_s), &QAction::triggered, this, &frmgraph::mnuonizleme_Click);
    connect(menuItem(u"mnuyazdır"_s), &QAction::triggered, this, &frmgraph::mnuyazdır_Click);
    connect(menuItem(u"mnuçık"_s), &QAction::triggered, this, [this] { ui::unload(this); });
    connect(menuItem(u"mnuyardım1"_s), &QAction::triggered, this,
            [] { showProgramHelp(u"Corhelp.hlp"_s, dilmetni(u"Grafik"_s)); });
    connect(menuItem(u"mnuhakkında"_s), &QAction::triggered, this,
            [this] { ui::showModal(&ui::Windows::get<frmabout>(), this); });
}

void frmgraph::connectEvents()
{
    // Writing the name is what opens the chart, so the card and rows_ must be up to date before
    // lblisim changes.
    connect(lblisim, &controls::Label::changed, this, &frmgraph::nameStep);
    // Unlike a user's click, setChecked does not emit clicked, so chooseRange calls the handler
    // itself.
    connect(Opt24, &QRadioButton::clicked, this, &frmgraph::Opt24_Click);
    connect(Opt18, &QRadioButton::clicked, this, &frmgraph::Opt18_Click);
    // currentChanged fires when the index really changes; choosing a tab that is already current
    // draws nothing by itself.
    connect(TabStrip1, &QTabBar::currentChanged, this, &frmgraph::TabStrip1_Click);
    connect(TabStrip2, &QTabBar::currentChanged, this, &frmgraph::TabStrip2_Click);
    // The left button makes the read-out visible, while any button moves it to the pointer. It is
    // filled in the same step, so the old position is not left on the screen.
    connect(Picture1, &printing::PictureBox::MouseDown, this, [this](int button, int, double x, double y) {
        if (button == printing::PictureBox::LeftButton)
            showReadOut(true);
        readOut(x, y);
    });
    connect(Picture1, &printing::PictureBox::MouseMove, this,
            [this](int, int, double x, double y) { readOut(x, y); });
    // The release of any button hides the read-out.
    connect(Picture1, &printing::PictureBox::MouseUp, this, [this](int, int, double, double) { showReadOut(false); });
}

// The double-click is taken before Picture1 handles it, and returning true keeps it from going
// further.
bool frmgraph::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Picture1 && event->type() == QEvent::MouseButtonDblClick) {
        Picture1_DblClick();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// --- Opening ---------------------------------------------------------------------------------------

void frmgraph::onLoad()
{
    // The order matters: the captions must be in place before the range buttons are measured, and
    // the widened buttons must be there before layout_ records their places.
    formdili(*this);
    fitRangeButtons();
    // The design places are what every later size scales from.
    layout_.record(body_);
    ignoringFailure([this] { formuortala(*this); });
}

void frmgraph::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    const int menuHeight = menuBar_->sizeHint().height();
    menuBar_->setGeometry(0, 0, width(), menuHeight);
    // The lower bound keeps the body's height from going negative when the window is shorter than
    // the menu bar.
    body_->setGeometry(0, menuHeight, width(), std::max(0, height() - menuHeight));
    if (!layout_.apply(this))
        return;
    // The layout puts the chart surface back at its recorded top and height; the chart shown
    // is drawn again at its own, and the age read-out follows the surface's height.
    if (shown_)
        drawChart(*shown_);
    ignoringFailure([this] { formuortala(*this); });
}

void frmgraph::fitRangeButtons()
{
    // A range button keeps its design place; a caption of the language longer than its design
    // width widens it to the right.
    for (QRadioButton* range : {Opt24, Opt18})
        range->resize(std::max(range->width(), range->sizeHint().width()), range->height());
}

// Storing the rows draws nothing. Their order counts: nameStep takes the date of the last row as
// the day of the age, and noteLeftOff finds dates by row index.
void frmgraph::setMeasurements(std::vector<growth::MeasurementRow> rows)
{
    rows_ = std::move(rows);
}

// If either date cannot be read, yasay keeps its earlier value. The two dates and the result are
// variables outside this class.
void frmgraph::YHYaş()
{
    const std::optional<QDate> birth = basic::parseDay(dogumbilgisi);
    const std::optional<QDate> day = basic::parseDay(hesaptarihi);
    if (birth && day)
        yasay = static_cast<qint16>(growth::completedMonths(*birth, *day));
}

void frmgraph::nameStep()
{
    dogumbilgisi = mainwindowparts::cardBirth();
    const std::optional<QDate> birth = basic::parseDay(dogumbilgisi);
    // A text of seven characters or fewer leaves birth_ invalid even if it parses: "1.1.2020" has
    // eight characters and passes, "1.1.20" has six and does not. drawChart then asks for the
    // birth date.
    birth_ = birth && dogumbilgisi.size() > 7 ? *birth : QDate();
    // Without rows, hesaptarihi keeps the value it had before.
    if (!rows_.empty())
        hesaptarihi = rows_.back().date;
    YHYaş();
    // An age of 24 months still opens the infant range; 25 months opens the range to 18 years.
    chooseRange(yasay <= 24);
}

void frmgraph::chooseRange(bool infant)
{
    {
        // The buttons are switched silently, and the range's handler is then called once, even if
        // its button was already checked.
        const QSignalBlocker quiet24(Opt24);
        const QSignalBlocker quiet18(Opt18);
        (infant ? Opt24 : Opt18)->setChecked(true);
    }
    if (infant)
        Opt24_Click();
    else
        Opt18_Click();
}

void frmgraph::Opt24_Click()
{
    showRange(u"0_24ay"_s, *TabStrip1, *TabStrip2);
    // showRange selects the first tab without a signal, so the chart has to be drawn by this
    // direct call.
    TabStrip1_Click();
}

void frmgraph::Opt18_Click()
{
    showRange(u"0_18yas"_s, *TabStrip2, *TabStrip1);
    TabStrip2_Click();
}

void frmgraph::showRange(const QString& captionKey, QTabBar& shown, QTabBar& hidden)
{
    // The title also names the print job, as mnuyazdır_Click passes it to endPrintJob.
    setWindowTitle(dilmetni(captionKey) + u" ("_s + mainwindowparts::cardSexText() + u")"_s);
    shown.show();
    hidden.hide();
    // Without the blocker, going back from a later tab to the first would emit currentChanged and
    // draw the chart twice.
    const QSignalBlocker quiet(&shown);
    shown.setCurrentIndex(0);
}

void frmgraph::TabStrip1_Click()
{
    if (const std::optional<growth::ChartKind> kind = chartOfTab(*TabStrip1, infantTabs))
        drawChart(*kind);
}

void frmgraph::TabStrip2_Click()
{
    if (const std::optional<growth::ChartKind> kind = chartOfTab(*TabStrip2, childTabs))
        drawChart(*kind);
}

// --- The chart ---------------------------------------------------------------------------------------

QSizeF frmgraph::surfaceMillimetres() const
{
    return QSizeF(Picture1->widthFromTwips(Picture1->Width()), Picture1->heightFromTwips(Picture1->Height()));
}

void frmgraph::placeSurface(double topMillimetres, double heightMillimetres)
{
    // A chart gives the surface its top and height; its left and width are the layout's.
    Picture1->move(Picture1->x(), millimetresToPixels(topMillimetres));
    // The width goes back in as it stands, so the layout's width is kept, while the height is the
    // chart's own in millimetres and does not grow with the window.
    Picture1->SetSizeTwips(controls::pixelsToTwips(Picture1->width()), heightMillimetres * twipsPerMillimetre);
    Picture1->SetScaleMode(printing::ScaleMode::Millimeters);
    // The age read-out stands 20 mm above the surface's bottom edge.
    Label2->move(Label2->x(), millimetresToPixels(heightMillimetres - 20));
}

// This is the one place that sets or clears shown_. Tab changes, range changes and resizing all
// come through here, so the surface, the lists, the note and the stored chart change together.
void frmgraph::drawChart(growth::ChartKind kind)
{
    const int sexIndex = mainwindowparts::cardSexIndex();
    // A chart of the wrong sex, or of ages from no birth date, would mislead: the card is
    // asked for instead.
    if (sexIndex < 0 || !birth_.isValid()) {
        // Clearing shown_ switches off printing, preview, enlargement and the read-out. chart_
        // keeps its last content, so code that uses it must test shown_ first.
        shown_.reset();
        List1->clear();
        List2->clear();
        Picture1->Cls();
        // With both missing, the sex is asked for first.
        lblnot->setText(dilmetni(sexIndex < 0 ? u"msggrafikcinsiyet"_s : u"msggrafikdogum"_s));
        keepNameReadable();
        return;
    }
    const growth::ChartFrame frame = growth::chartFrame(kind);
    // The surface gets its final size before anything is drawn on it.
    placeSurface(frame.top, frame.height);
    const growth::MeasurementPoints measured = growth::measurementPoints(kind, birth_, rows_);
    List1->clear();
    List2->clear();
    for (const QPointF& point : measured.points) {
        List1->addItem(QString::number(point.x()));
        List2->addItem(QString::number(point.y()));
    }
    // Index 1 is a boy; any other index that gets this far is a girl, since negative ones returned
    // above.
    chart_ = GrowthChart{sexIndex == 1 ? growth::Sex::Boy : growth::Sex::Girl, kind, measured.points};
    shown_ = kind;
    drawGrowthChart(*Picture1, chart_);
    // The name's colour is chosen from the pixels beneath it, so this must follow the drawing.
    keepNameReadable();
    noteLeftOff(measured.leftOff);
}

void frmgraph::keepNameReadable()
{
    const qreal ratio = Picture1->PixelRatio();
    const QRect name = lblisim->geometry();
    // The label's geometry is in logical pixels and the image in device pixels. At a ratio of 1.5,
    // a left edge of 40 becomes 60 and a width of 100 becomes 150. The label is a child of
    // Picture1, so no further offset is needed.
    const QRect pixels(QPoint(qRound(name.left() * ratio), qRound(name.top() * ratio)),
                       QSize(qRound(name.width() * ratio), qRound(name.height() * ratio)));
    // The colour comes from the window's palette, because the label's own palette may hold the
    // black or white of an earlier call.
    const QColor highlight = palette().color(QPalette::Highlight);
    QPalette colours = lblisim->palette();
    colours.setColor(lblisim->foregroundRole(),
                     controls::readableTextColour(highlight, controls::groundColours(Picture1->image(), pixels)));
    lblisim->setPalette(colours);
}

void frmgraph::noteLeftOff(const std::vector<growth::LeftOffRow>& rows)
{
    // An empty list also wipes the note left by an earlier chart.
    if (rows.empty()) {
        lblnot->setText(QString());
        return;
    }
    QStringList dates;
    // The index refers to the rows given to measurementPoints and is not range-checked, so rows_
    // must not change between that call and this one.
    for (const growth::LeftOffRow& row : rows)
        dates << rows_[static_cast<std::size_t>(row.row)].date;
    lblnot->setText(dilmetni(u"msggrafikdisarida"_s) + u' ' + dates.join(u", "_s));
}

// --- The read-out --------------------------------------------------------------------------------------

void frmgraph::showReadOut(bool shown)
{
    // A press on a surface without a chart shows nothing, whatever is asked for.
    for (QWidget* element : std::initializer_list<QWidget*>{Line1, Line2, Label1, Label2})
        element->setVisible(shown && shown_.has_value());
}

void frmgraph::readOut(double x, double y)
{
    if (!shown_)
        return;
    const QSizeF size = surfaceMillimetres();
    const growth::ChartReading reading = growth::readChart(*shown_, x, y, size.width(), size.height());
    const auto place = [](QFrame* line, QPointF from, QPointF to) {
        const QPoint a(millimetresToPixels(from.x()), millimetresToPixels(from.y()));
        const QPoint b(millimetresToPixels(to.x()), millimetresToPixels(to.y()));
        // The two corners are inclusive, and normalized() accepts them in either order. A line
        // from (10, 50) to (110, 50) is 101 by 1 pixels, and the adjustment makes it 102 by 2.
        line->setGeometry(QRect(a, b).normalized().adjusted(0, 0, 1, 1));
    };
    place(Line1, reading.horizontalFrom, reading.horizontalTo);
    place(Line2, reading.verticalFrom, reading.verticalTo);
    Label1->setText(reading.valueText);
    Label2->setText(reading.ageText);
}

// --- Printing, preview and the enlarged view ---------------------------------------------------------

QString frmgraph::sisim() const
{
    return recordkit::printedName(lblisim->text());
}

// The page takes chart_ as it was last drawn, so both callers test shown_ before asking for it.
GrowthChartPage frmgraph::page() const
{
    // The name prints in the highlight colour as on white paper, whatever the desktop's.
    return GrowthChartPage{sisim(), basic::shortDateText(basic::Date()),
                           printing::colorFromWin(controls::SystemColor::Highlight), chart_};
}

void frmgraph::mnuyazdır_Click()
{
    // The chart is tested first, so no print job is begun without one. If beginPrintJob returns
    // false, nothing is drawn and endPrintJob is not called.
    if (!shown_ || !beginPrintJob(*this))
        return;
    const BusyPointer busy(*this);
    drawGrowthChartPage(printing::Printer(), page());
    endPrintJob(windowTitle());
}

void frmgraph::mnuonizleme_Click()
{
    if (!shown_)
        return;
    drawGrowthChartPage(previewPage(), page());
    // Emptied before the preview opens, so that a "1" left from earlier cannot start a print; a
    // "1" found afterwards is the request to print.
    yazdirilsin.clear();
    ui::showModal(&ui::Windows::get<frmprewive>(), this);
    if (yazdirilsin == u"1"_s) {
        mnuyazdır_Click();
        yazdirilsin.clear();
    }
}

void frmgraph::Picture1_DblClick()
{
    if (!shown_)
        return;
    frmmax& enlarged = ui::Windows::get<frmmax>();
    enlarged.lblisim->setText(lblisim->text());
    // The surface's size goes along with the chart, because the enlarged window derives its
    // proportions from it.
    enlarged.showChart(chart_, surfaceMillimetres());
    ui::showModal(&enlarged, this);
}
