/*
 * Lists the appointments between two dates and turns that list into a printout. randevularilistele
 * reads the two date boxes and writes texts and colours into the grid; listPrintout later reads
 * them back from the grid, not from the appointment book. So paper and preview show the list last
 * made, even if the dates were changed afterwards. The printing settings are read in onLoad and
 * written back in onUnload.
 */
#include "appointments/frmallap.h"

#include "lang/dilmetni.h"
#include "platform/clock/Clock.h"
#include "platform/controls/ColorValue.h"
#include "platform/print/WinColor.h"
#include "platform/controls/ControlPlacement.h"
#include "platform/controls/Grid.h"
#include "platform/controls/GridBatch.h"
#include "platform/controls/GridModel.h"
#include "platform/controls/ImageList.h"
#include "platform/controls/MenuBarFrame.h"
#include "platform/controls/ReadingOrder.h"
#include "platform/controls/Toolbar.h"
#include "platform/controls/Twips.h"
#include "platform/runtime/DateText.h"
#include "platform/ui/Windows.h"
#include "services/AppointmentBook.h"
#include "windowkit/MainPictures.h"
#include "windowkit/formdili.h"
#include "windowkit/formuortala.h"
#include "platform/controls/ForeColor.h"

#include <QAction>
#include <QDateEdit>
#include <QLabel>
#include <QLinearGradient>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

// Windows system colours: the high bit marks the value as an index into the system's colour table,
// here 12 for the application workspace and 8 for the window text. The cast is needed because the
// literal does not fit a signed 32-bit number.
constexpr std::int32_t cameColour = std::int32_t(0x8000000C);
constexpr std::int32_t windowTextColour = std::int32_t(0x80000008);

QAction* addItem(QMenu* menu, const char* name)
{
    QAction* action = menu->addAction(QString());
    action->setObjectName(QString::fromUtf8(name));
    return action;
}

} // namespace

frmallap::frmallap() : printing(*this, periodListRecord)
{
    setObjectName(u"frmallap"_s);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    menuBar = new QMenuBar(this);
    QMenu* mnudosya = menuBar->addMenu(QString());
    mnudosya->setObjectName(u"mnudosya"_s);
    mnuyazitipi = addItem(mnudosya, "mnuyazitipi");
    mnuyaziciayarlari = addItem(mnudosya, "mnuyaziciayarlari");
    mnusablon = addItem(mnudosya, "mnusablon");
    mnuonizleme = addItem(mnudosya, "mnuonizleme");
    mnuyazdir = addItem(mnudosya, "mnuyazdir");
    mnudosya->addSeparator();
    mnutamam = addItem(mnudosya, "mnutamam");

    auto* body = new QWidget(this);
    body->setObjectName(u"body"_s);
    body->setFixedSize(controls::twipsToPixels(QSize(6405, 4635)));
    controls::placeBelowMenuBar(*this, *menuBar, *body);
    // The background: blue growing lighter downwards.
    QLinearGradient gradient(0, 0, 0, 255 - 50);
    // The gradient line is 205 pixels long. Halfway down it the blue is about 152, and below its
    // end the last colour, 255, simply continues to the bottom of the body.
    gradient.setColorAt(0, QColor(0, 0, 50));
    gradient.setColorAt(1, QColor(0, 0, 255));
    QPalette blue = body->palette();
    blue.setBrush(QPalette::Window, QBrush(gradient));
    body->setPalette(blue);
    // A plain child widget does not paint its palette's window brush unless this is on.
    body->setAutoFillBackground(true);

    tbToolBar = new controls::Toolbar(body);
    tbToolBar->setObjectName(u"tbToolBar"_s);
    tbToolBar->setGeometry(controls::twipsToPixels(0, 0, 6405, 420));
    imlIcons = new controls::ImageList(this);
    imlIcons->setObjectName(u"imlIcons"_s);
    tbToolBar->setImageList(imlIcons);
    const struct {
        const char* key;
        const char* picture;
    } buttons[] = {{"Exit", "exit"}, {"Print", "print"}, {"Prewive", "previve"}};
    // One key names the picture, the button and the click, so the spelling here must match the one
    // tested in the ButtonClick handler, "Prewive" included.
    for (const auto& button : buttons) {
        imlIcons->Add(QString::fromLatin1(button.key), mainPicture(QString::fromLatin1(button.picture), 16));
        tbToolBar->AddButton(QString::fromLatin1(button.key), controls::ButtonStyle::Default,
                             QString::fromLatin1(button.key));
    }
    // clang-format off
    controls::placeControls(body, {
        {lblilktarih, "lblilktarih", 240, 600, 1575, 255},
        {dpt1, "dpt1", 1920, 480, 1455, 375},
        {lblsontarih, "lblsontarih", 240, 960, 1575, 255},
        {dpt2, "dpt2", 1920, 960, 1455, 375},
        {ButListele, "ButListele", 4200, 720, 1215, 375},
        {msgrid1, "msgrid1", 480, 1560, 5475, 2415},
        {buttamam, "buttamam", 4920, 4080, 1215, 375},
    });
    // clang-format on
    for (QLabel* caption : {lblilktarih, lblsontarih}) {
        controls::setForeColor(*caption, QColor(255, 255, 192));
    }
    for (QDateEdit* picker : {dpt1, dpt2})
        picker->setCalendarPopup(true);
    msgrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (QPushButton* button : {ButListele, buttamam})
        button->setAutoDefault(false);

    connect(ButListele, &QPushButton::clicked, this, &frmallap::randevularilistele);
    connect(buttamam, &QPushButton::clicked, this, [this] { ui::unload(this); });
    connect(mnutamam, &QAction::triggered, this, [this] { ui::unload(this); });
    // A function is handed over instead of a finished page, so the page can be built from the grid
    // as it stands when it is asked for.
    printing.connectItems({mnuyazitipi, mnuyaziciayarlari, mnusablon, mnuonizleme, mnuyazdir},
                          [this] { return listPrintout(); });
    // Print and preview trigger the menu's actions, so toolbar and menu share one path.
    connect(tbToolBar, &controls::Toolbar::ButtonClick, this, [this](const QString& key) {
        if (key == u"Exit"_s)
            ui::unload(this);
        else if (key == u"Print"_s)
            mnuyazdir->trigger();
        else if (key == u"Prewive"_s)
            mnuonizleme->trigger();
    });
    controls::orderTabByReading(this);
}

void frmallap::onLoad()
{
    msgrid1->setWidensColumnsToTexts(true);
    formdili(*this);
    // The header row in bold.
    msgrid1->setRows(1);
    msgrid1->setCols(5);
    msgrid1->setFixedRows(1);
    msgrid1->setFixedCols(0);
    const struct {
        const char* key;
        int width;
    } columns[] = {{"Tarih", 1000}, {"Saat", 800}, {"isim", 1200}, {"aciklama", 1200}, {"Telefon", 1200}};
    // setCellFontBold takes no row or column and works on the current cell, so the row and then
    // each column are made current first.
    msgrid1->setRow(0);
    for (int column = 0; column < 5; ++column) {
        msgrid1->setCol(column);
        msgrid1->setCellFontBold(true);
        msgrid1->setTextMatrix(0, column, dilmetni(QString::fromLatin1(columns[column].key)));
        msgrid1->setColWidth(column, columns[column].width);
    }
    // From today to the same day of the next month (a day that month lacks is its last).
    dpt1->setDate(basic::Date());
    dpt2->setDate(dpt1->date().addMonths(1));
    printing.Setkayitlarioku();
    formuortala(*this);
}

// Counterpart of Setkayitlarioku in onLoad: the printing settings are written when the window
// goes.
void frmallap::onUnload()
{
    printing.setkayityaz();
}

// Replaces the whole list. Row 0 is the heading, so three appointments need four rows and grid row
// n shows list item n - 1; an empty period leaves the heading alone.
void frmallap::randevularilistele()
{
    const QList<PeriodAppointment> list = periodAppointments(dpt1->date(), dpt2->date());
    msgrid1->setRows(int(list.size()) + 1);
    {
        // The inner block ends the batch's life as soon as the last cell is written. The row count
        // is set before it, so the rows exist when they are filled.
        controls::GridBatch cells(*msgrid1);
        for (int line = 1; line <= int(list.size()); ++line) {
            const PeriodAppointment& found = list.at(line - 1);
            const BookedAppointment& appointment = found.appointment;
            const QString texts[] = {basic::shortDateText(found.day), appointment.time, appointment.name,
                                     appointment.explanation, appointment.phone};
            // Text and colour are written for every cell, also for those who did not come, so that
            // no cell depends on what an earlier listing left there.
            for (int column = 0; column < 5; ++column) {
                cells.setText(line, column, texts[column]);
                // The telephone keeps the grid's colour.
                cells.setForeColor(line, column, appointment.came && column < 4 ? cameColour : windowTextColour);
            }
        }
    }
}

// Rebuilds headings, rows and colours from the grid. Before "Listele" is pressed, only the heading
// row is there and the printout has no rows.
ListPrintout frmallap::listPrintout() const
{
    QStringList headers;
    for (int column = 0; column < msgrid1->Cols(); ++column)
        headers << msgrid1->TextMatrix(0, column);
    QList<QStringList> rows;
    QList<QList<QColor>> colors;
    for (int row = 1; row < msgrid1->Rows(); ++row) {
        QStringList cells;
        QList<QColor> rowColors;
        for (int column = 0; column < msgrid1->Cols(); ++column) {
            cells << msgrid1->TextMatrix(row, column);
            // The grid keeps the system colour's number, which is compared as it is and only then
            // converted to a real colour. Other cells get an invalid QColor, meaning no colour of
            // their own.
            const std::int32_t color = msgrid1->gridModel()->cell(row, column).foreColor;
            rowColors << (color == cameColour ? printing::colorFromWin(cameColour) : QColor());
        }
        rows << cells;
        colors << rowColors;
    }
    ListPrintout page = printing.printout(headers, rows);
    // Runs parallel to the rows: entry [i][j] colours the text at [i][j], which came from grid row
    // i + 1.
    page.cellColors = colors;
    return page;
}
