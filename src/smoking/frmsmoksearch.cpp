/*
 * Fills the visit table of one attempt, marks each value against the prediction for its visit, and
 * turns the ticked table and graphs into a one-page report. A change of the attempt number starts
 * the fill; the table then serves the graphs, and table and graphs serve the report as images.
 * Predictions pass through shared state: a method puts the visit's date in `hesaptarihi`, calls
 * `SFTnormaller` and reads the hidden labels before the next visit overwrites them. The ticks in
 * `List1` decide what `drawReport` puts on the page, for the preview and the printer alike.
 */
#include "smoking/frmsmoksearch.h"

#include "core/IgnoringFailure.h"
#include "core/ProgramVariables.h"
#include "lang/dilmetni.h"
#include "platform/clock/Clock.h"
#include "platform/controls/ControlPlacement.h"
#include "platform/controls/Grid.h"
#include "platform/controls/Label.h"
#include "platform/controls/MenuBarFrame.h"
#include "platform/controls/Toolbar.h"
#include "platform/controls/Twips.h"
#include "platform/print/PictureBox.h"
#include "platform/print/Printer.h"
#include "platform/print/WinColor.h"
#include "platform/runtime/DateText.h"
#include "platform/ui/Windows.h"
#include "print/BusyPointer.h"
#include "print/PrintJob.h"
#include "print/PrinterDialog.h"
#include "print/frmprewive.h"
#include "recordkit/MainWindowParts.h"
#include "smoking/PrintingCommands.h"
#include "smoking/RowGradient.h"
#include "smoking/ValueGraph.h"
#include "windowkit/MainWindowLink.h"
#include "windowkit/formdili.h"
#include "platform/controls/ForeColor.h"

#include <QAction>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>

using namespace smoking;

namespace {

constexpr int clientWidth = 7875;
constexpr int clientHeight = 5910;
// The report's items stand one below the other at this pitch, the first at 700 twips.
constexpr int firstItemTop = 700;
// The pitch must stay above the height of the tallest item: the graph panel is 2295 twips high,
// which leaves 5 twips between two graphs. With all six items ticked the last one starts at 700 +
// 5 * 2300 = 12200.
constexpr int itemPitch = 2300;
// An inch is 1440 twips or 25.4 millimetres, so 600 twips make about 10.58 mm.
constexpr double millimetresPerTwip = 25.4 / 1440;

// The report list's items; items 1 to 5 are the graphs in the order of `Graph`.
const char* const reportItems[] = {"Tablo", "CO", "FVC", "FEV1", "FER", "PEF"};

// The table's columns: date, CO, FVC, FEV1, FER, PEF, weight.
constexpr int columnCount = 7;
// The order is shared with `columnWidths`, the `cells` array and the column numbers in
// `Gridkontrollistele`, and with `graphColumn`; a column moved here has to move in all of them.
const char* const headerKeys[columnCount] = {"Tarih", "CO", "FVC", "FEV1", "FER", "PEF", "Kilo"};
constexpr int columnWidths[columnCount] = {1200, 600, 600, 600, 600, 600, 600};

// One number serves three purposes: the measure's table column, its item in `List1` and its
// caption in `reportItems`. FVC, for example, has the enum value 1 and so column 2, list item 2
// and `reportItems[2]`. Column 0 is the date and list item 0 the table, hence the added 1.
int graphColumn(frmsmoksearch::Graph graph)
{
    return int(graph) + 1;
}

} // namespace

frmsmoksearch::frmsmoksearch()
{
    setObjectName(QStringLiteral("frmsmoksearch"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    menuBar_ = new QMenuBar(this);
    body_ = new QWidget(this);
    body_->setObjectName(QStringLiteral("body"));
    controls::placeBelowMenuBar(*this, *menuBar_, *body_);
    // clang-format off
    controls::placeControls(body_, {
        {tbToolBar, "tbToolBar", 0, 0, clientWidth, 570},
        {lblisim, "lblisim", 120, 600, 2535, 375},
        {MSGrid1, "MSGrid1", 960, 1080, 5175, 2175},
        {Frprint, "Frprint", 6480, 1080, 1215, 1935},
        {List1, "List1", 120, 360, 975, 1410, "Frprint"},
        {Frame1, "Frame1", 3600, 1080, 2655, 1455},
        {txtboy, "txtboy", 120, 120, 1000, 285, "Frame1"},
        {txtsm_num, "txtsm_num", 1200, 120, 1000, 285, "Frame1"},
        {lblFVC, "lblFVC", 120, 480, 1000, 285, "Frame1"},
        {lblFEV1, "lblFEV1", 1200, 480, 1000, 285, "Frame1"},
        {lblFER, "lblFER", 120, 840, 1000, 285, "Frame1"},
        {lblPEF, "lblPEF", 1200, 840, 1000, 285, "Frame1"},
        {Picture2, "Picture2", 120, 3360, 7215, 2295},
        {Picture1, "Picture1", 600, -11, 5669, 1984, "Picture2"},
        {comCO, "comCO", 6480, 0, 615, 375, "Picture2"},
        {ComFVC, "ComFVC", 6480, 480, 615, 375, "Picture2"},
        {ComFEV1, "ComFEV1", 6480, 960, 615, 375, "Picture2"},
        {ComFER, "ComFER", 6480, 1440, 615, 375, "Picture2"},
        {ComPEF, "ComPEF", 6480, 1920, 615, 375, "Picture2"},
    });
    // clang-format on
    body_->setFixedSize(controls::twipsToPixels(QSize(clientWidth, clientHeight)));
    // The frame stays hidden because its controls only carry data: the height and the attempt
    // number come in through it, and the predicted values are written to and read from its labels
    // as text.
    Frame1->hide();
    // The report list's caption, "Print" in English, in the user's language.
    Frprint->setTitle(dilmetni(QStringLiteral("yazdir")));
    QFont frameFont(QStringLiteral("MS Sans Serif"));
    frameFont.setPointSizeF(8.25);
    frameFont.setBold(true);
    Frprint->setFont(frameFont);
    Frprint->setAutoFillBackground(true);
    QPalette listPalette = List1->palette();
    listPalette.setColor(QPalette::Base, QColor(192, 192, 192));
    List1->setPalette(listPalette);

    QFont nameFont(QStringLiteral("MS Sans Serif"));
    nameFont.setPointSizeF(9.75);
    nameFont.setBold(true);
    lblisim->setFont(nameFont);
    // The name stands on the window's own gradient, lightest blue at its top.
    controls::setForeColor(*lblisim, QColor(224, 224, 224), QColor(100, 150, 255));

    const std::pair<QPushButton*, const char*> buttons[] = {
        {comCO, "CO"}, {ComFVC, "FVC"}, {ComFEV1, "FEV1"}, {ComFER, "FER"}, {ComPEF, "PEF"}};
    for (const auto& [button, caption] : buttons) {
        button->setText(QString::fromLatin1(caption));
        // A graph can be drawn once some visit has a value for it; `Gridkontrollistele` enables
        // the button then.
        button->setEnabled(false);
    }
    MSGrid1->setFixedRows(1);
    MSGrid1->setFixedCols(1);

    buildMenus();
    buildToolbar();
    connectEvents();
}

frmsmoksearch::~frmsmoksearch() = default;

void frmsmoksearch::buildMenus()
{
    menus_ = controls::buildMenus(menuBar_, printingMenu());
    // The menu has no state of its own to keep up to date: its items are set from the ticks each
    // time it is about to open.
    connect(menus_.menu(QStringLiteral("mnudosya")), &QMenu::aboutToShow, this, &frmsmoksearch::mnudosya_Open);
    connect(menuItem(QStringLiteral("mnuyaziciayarlari")), &QAction::triggered, this,
            [this] { ignoringFailure([this] { choosePrinter(dlgCommonDialog); }); });
    connect(menuItem(QStringLiteral("mnuonizleme")), &QAction::triggered, this, &frmsmoksearch::preview);
    connect(menuItem(QStringLiteral("mnuyazdir")), &QAction::triggered, this, &frmsmoksearch::print);
    connect(menuItem(QStringLiteral("mnucik")), &QAction::triggered, this, [this] { ui::unload(this); });
}

void frmsmoksearch::buildToolbar()
{
    imlToolbarIcons = addPrintingButtons(*tbToolBar, this);
}

void frmsmoksearch::connectEvents()
{
    connect(tbToolBar, &controls::Toolbar::ButtonClick, this, &frmsmoksearch::tbToolBar_ButtonClick);
    // The fill reads the height from `txtboy`, so the height has to be there before the number
    // changes. Nothing here listens to `txtboy`, and a later change of the height alone recolours
    // no cell.
    connect(txtsm_num, &controls::Label::changed, this, &frmsmoksearch::Gridkontrollistele);
    // `itemChanged` also fires when code sets a check state, which is why `onLoad` and
    // `List1_Click` block the list's signals while they do so.
    connect(List1, &QListWidget::itemChanged, this, [this] { List1_Click(); });
    for (const Graph graph : {Graph::CO, Graph::FVC, Graph::FEV1, Graph::FER, Graph::PEF})
        connect(graphButton(graph), &QPushButton::clicked, this, [this, graph] { drawGraph(graph); });
}

void frmsmoksearch::onLoad()
{
    formdili(*this);
    captionPrintingButtons(*tbToolBar);
    {
        // Setting an item's flags and check state emits `itemChanged`. Unblocked, `List1_Click`
        // would run while the list is still being filled and reach for graph items that do not
        // exist yet.
        const QSignalBlocker quiet(List1);
        for (const char* item : reportItems) {
            auto* entry = new QListWidgetItem(QString::fromLatin1(item), List1);
            entry->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
            entry->setCheckState(Qt::Unchecked);
        }
    }
    // Nothing is ticked yet: nothing to print.
    tbToolBar->setButtonEnabled(QStringLiteral("Print"), false);
    tbToolBar->setButtonEnabled(QStringLiteral("Prewive"), false);
    controls::setGround(*Frprint, QColor(0, 150, 250));
    paintRowGradient(*Picture1, [](int y, int h) { return QColor(100, 20, qMin(h + 100 - y, 255)); });
    paintRowGradient(*Picture2, [](int y, int h) { return QColor(100, 150, qMin(h + 100 - y, 255)); });
    // The graph's left edge is handed over in millimetres, so the panel has to be on that scale
    // before a graph button is pressed.
    Picture2->SetScaleMode(printing::ScaleMode::Millimeters);
}

void frmsmoksearch::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    QPainter painter(this);
    const int top = body_->y();
    const int h = body_->height();
    // The blue part stays at 255 until 155 lines above the bottom and then falls by one a line to
    // 100. With a height of 394 it is full down to y = 239 and reaches 100 at y = 394. Lines start
    // below the menu bar, at the top of `body_`.
    for (int y = 0; y <= h; ++y) {
        painter.setPen(QColor(100, 150, qMin(h + 100 - y, 255)));
        painter.drawLine(0, top + y, width(), top + y);
    }
}

QPushButton* frmsmoksearch::graphButton(Graph graph) const
{
    switch (graph) {
    case Graph::CO:
        return comCO;
    case Graph::FVC:
        return ComFVC;
    case Graph::FEV1:
        return ComFEV1;
    case Graph::FER:
        return ComFER;
    case Graph::PEF:
        return ComPEF;
    }
    return comCO;
}

QString frmsmoksearch::yhyas() const
{
    return ageAtComputationDate();
}

// Works through shared variables rather than arguments: `dogumbilgisi` has to be set before
// `yhyas` is called, since that computes the age from it and from the caller's `hesaptarihi`.
void frmsmoksearch::SFTnormaller()
{
    const std::optional<double> height = spirometry::measuredNumber(txtboy->text());
    // The age is the year of the visit minus the birth year alone, whatever the card holds.
    const QString birth = mainwindowparts::cardBirth().trimmed();
    const std::optional<int> born = birthYear(birth);
    // An entry shorter than seven characters, such as "1960", is kept as typed; a longer one, such
    // as a full date in 1960, is cut down to the four-digit year "1960".
    if (born)
        dogumbilgisi = birth.size() < 7 ? birth : QStringLiteral("%1").arg(*born, 4, 10, QLatin1Char('0'));
    // Stays false both when the card has no usable birth year and when the age text is empty or no
    // number. The labels are then cleared, so that no prediction of an earlier visit remains in
    // them.
    bool isAge = false;
    const int age = born ? yhyas().toInt(&isAge) : 0;
    if (!isAge) {
        clearPredicted();
        return;
    }
    showPredicted(spirometry::predictedValues(mainwindowparts::cardSexIndex(), age, height));
}

// Starts from an empty table with its heading, and leaves it so when the attempt text is empty or
// not a whole number.
void frmsmoksearch::Gridkontrollistele()
{
    MSGrid1->Clear();
    MSGrid1->setCols(columnCount);
    MSGrid1->setRows(1);
    for (int column = 0; column < columnCount; ++column) {
        MSGrid1->setColWidth(column, columnWidths[column]);
        MSGrid1->setTextMatrix(0, column, dilmetni(QString::fromLatin1(headerKeys[column])));
    }
    // Cleared together with the table, because `drawGraph` relies on `visits_[i]` belonging to
    // table row i + 1.
    visits_.clear();
    const QString attemptText = txtsm_num->text().trimmed();
    bool isNumber = false;
    const qint64 attempt = attemptText.toLongLong(&isNumber);
    if (!isNumber)
        return;
    visits_ = attemptVisits(attempt);
    for (const VisitValues& visit : visits_) {
        // The age, and with it the prediction, depends on the visit's date, so the labels are
        // computed anew for each row before its values are judged.
        hesaptarihi = basic::shortDateText(visit.date);
        SFTnormaller();
        const int row = MSGrid1->Rows();
        MSGrid1->setRows(row + 1);
        const QString cells[columnCount] = {basic::shortDateText(visit.date), visit.co, visit.fvc, visit.fev1,
                                            ferText(visit.fev1, visit.fvc), visit.pef, visit.weight};
        for (int column = 0; column < columnCount; ++column)
            MSGrid1->setTextMatrix(row, column, cells[column]);
        for (const Graph graph : {Graph::CO, Graph::FVC, Graph::FEV1, Graph::FER, Graph::PEF})
            if (!cells[graphColumn(graph)].isEmpty())
                graphButton(graph)->setEnabled(true);

        // The pairs are table columns and the labels holding their predictions. CO in column 1 and
        // the weight in column 6 have no predicted label; CO is coloured by its own level below.
        const std::pair<int, controls::Label*> judged[] = {{2, lblFVC}, {3, lblFEV1}, {4, lblFER}, {5, lblPEF}};
        MSGrid1->setRow(row);
        for (const auto& [column, label] : judged) {
            MSGrid1->setCol(column);
            const bool low = belowPrediction(cells[column], label->text());
            MSGrid1->setCellForeColor(printing::winFromColor(low ? QColor(255, 0, 0) : QColor(0, 0, 0)));
        }
        // Without a colour for the level, the CO cell keeps the one it has.
        if (const std::optional<QColor> colour = coColour(visit.co)) {
            MSGrid1->setCol(1);
            MSGrid1->setCellForeColor(printing::winFromColor(*colour));
        }
    }
}

QString frmsmoksearch::sisim() const
{
    // All stars at the end go, so "A**" becomes "A"; a star inside the name stays.
    QString name = lblisim->text();
    while (name.endsWith(u'*'))
        name.chop(1);
    return name;
}

void frmsmoksearch::drawGraph(Graph graph)
{
    const int column = graphColumn(graph);
    const bool co = graph == Graph::CO;
    // Indexed by the enum value. The empty first slot belongs to CO, which takes the other branch
    // below and never reads it.
    controls::Label* const labels[] = {nullptr, lblFVC, lblFEV1, lblFER, lblPEF};
    std::vector<GraphRow> rows;
    for (std::size_t i = 0; i < visits_.size(); ++i) {
        GraphRow row;
        row.date = visits_[i].date;
        // Read from the table instead of the visit, since FER exists only there: it was computed
        // from FEV1 and FVC during the fill. The added 1 skips the heading row.
        row.value = MSGrid1->TextMatrix(int(i) + 1, column);
        if (co) {
            // CO has no prediction by age and height; each visit gets the same value, which makes
            // the comparison constant across the graph.
            row.predicted = QStringLiteral("6");
        } else {
            // The labels hold the prediction computed last, so it is worked out again for each
            // visit. Afterwards `hesaptarihi` and the labels stand at the last visit.
            hesaptarihi = basic::shortDateText(row.date);
            SFTnormaller();
            row.predicted = labels[int(graph)]->text();
        }
        rows.push_back(row);
    }
    const double plotLeft = controls::pixelsToTwips(Picture1->x()) * millimetresPerTwip;
    // The namespace is needed: a plain `drawGraph` would find this class's own method.
    smoking::drawGraph(*Picture2, *Picture1, QString::fromLatin1(reportItems[column]), dilmetni(QStringLiteral("Tarih")),
                       rows, co, plotLeft);
}

void frmsmoksearch::List1_Click()
{
    // Unticking below would otherwise call this method again through `itemChanged`.
    const QSignalBlocker quiet(List1);
    for (const Graph graph : {Graph::CO, Graph::FVC, Graph::FEV1, Graph::FER, Graph::PEF})
        if (!graphButton(graph)->isEnabled())
            List1->item(graphColumn(graph))->setCheckState(Qt::Unchecked);
    // Counted after the unticking, so a tick on a graph without values does not count. If it was
    // the sole tick, the count is 0 and both buttons go off. The table has no graph button and can
    // be ticked at any time.
    int ticked = 0;
    for (int item = 0; item < List1->count(); ++item)
        if (List1->item(item)->checkState() == Qt::Checked)
            ++ticked;
    tbToolBar->setButtonEnabled(QStringLiteral("Print"), ticked != 0);
    tbToolBar->setButtonEnabled(QStringLiteral("Prewive"), ticked != 0);
}

void frmsmoksearch::mnudosya_Open()
{
    bool ticked = false;
    for (int item = 0; item < List1->count(); ++item)
        ticked = ticked || List1->item(item)->checkState() == Qt::Checked;
    menuItem(QStringLiteral("mnuonizleme"))->setEnabled(ticked);
    menuItem(QStringLiteral("mnuyazdir"))->setEnabled(ticked);
    menuItem(QStringLiteral("mnuyaziciayarlari"))->setEnabled(true);
}

std::vector<int> frmsmoksearch::drawReport(printing::Surface& page, int headingLeft, int headingTop,
                                           const QColor& headingColour)
{
    // The scale comes first because all positions below are in twips.
    page.SetScaleMode(printing::ScaleMode::Twips);
    page.SetForeColor(headingColour);
    page.SetCurrentX(headingLeft);
    page.SetCurrentY(headingTop);
    page.SetFontBold(true);
    page.Print(sisim());
    // X alone is set again; the date's height on the page is where the first `Print` left Y.
    page.SetCurrentX(headingLeft);
    page.SetFontBold(false);
    page.Print(basic::shortDateText(basic::Date()));

    std::vector<int> tops;
    // The place depends on how many items are already drawn, not on their number in the list, so
    // unticked items leave no gap: with the table and PEF alone ticked, the tops are 700 and 3000.
    const auto nextTop = [&tops] { return firstItemTop + itemPitch * int(tops.size()); };
    if (List1->item(0)->checkState() == Qt::Checked) {
        const QImage grid = MSGrid1->Picture();
        const double width = controls::pixelsToTwips(MSGrid1->width());
        const double height = controls::pixelsToTwips(MSGrid1->height());
        const printing::Picture picture(grid, controls::pixelsToTwips(1));
        // Source and target have the same size, which puts the table on the page unscaled, as
        // large as it is on the screen.
        page.PaintPicture(picture, 600, nextTop(), width, height, 0, 0, width, height);
        tops.push_back(nextTop());
    }
    for (const Graph graph : {Graph::CO, Graph::FVC, Graph::FEV1, Graph::FER, Graph::PEF}) {
        if (List1->item(graphColumn(graph))->checkState() != Qt::Checked || !graphButton(graph)->isEnabled())
            continue;
        // Each graph is drawn into the window's own panel and copied from there before the next
        // one replaces it. After a report the panel therefore shows the last graph drawn.
        Picture2->SetScaleMode(printing::ScaleMode::Millimeters);
        drawGraph(graph);
        const int top = nextTop();
        const QSizeF panel = Picture2->sizeTwips();
        const QSizeF plot = Picture1->sizeTwips();
        page.PaintPicture(Picture2->Image(), 300, top, panel.width(), panel.height());
        // The plot is a picture box of its own inside the panel, so its image is laid over the
        // panel's at its offset from the left.
        page.PaintPicture(Picture1->Image(), 300 + controls::pixelsToTwips(Picture1->x()), top, plot.width(),
                          plot.height());
        tops.push_back(top);
    }
    return tops;
}

void frmsmoksearch::preview()
{
    printing::PictureBox& page = previewPage();
    // The heading's place and colour are the preview's own; the items below stand at the same
    // twips as in print.
    drawReport(page, 1000, 300, page.ForeQColor());
    // Cleared before the preview opens, so that an answer left from an earlier one does not start
    // a print. The modal window returns "1" through this variable when the report is to be
    // printed.
    yazdirilsin.clear();
    ui::showModal(&ui::Windows::get<frmprewive>(), this);
    if (yazdirilsin == QLatin1String("1")) {
        print();
        yazdirilsin.clear();
    }
}

void frmsmoksearch::print()
{
    if (!beginPrintJob(*this))
        return;
    // Lives until the method returns and so covers both the drawing and the end of the job. It is
    // not reached when the job did not begin.
    BusyPointer busy(*this);
    // The heading in the page's ink: the name label's light grey would hardly show on paper.
    drawReport(printing::Printer(), 50, 35, QColor(0, 0, 0));
    endPrintJob(mainWindowCaption());
}

void frmsmoksearch::tbToolBar_ButtonClick(const QString& key)
{
    // The keys, including the spelling "Prewive", must match those used to enable the buttons in
    // `onLoad` and `List1_Click`. Other keys do nothing.
    if (key == QLatin1String("Exit"))
        ui::unload(this);
    else if (key == QLatin1String("Print"))
        print();
    else if (key == QLatin1String("Prewive"))
        preview();
}
