/*
 * Shows a grid of developmental milestones against months, in which a click marks the month for
 * the person named on the main window's card. Loading builds the grid and then fills it with the
 * marks stored under the name in lblisim; unloading writes them back under that same name. Between
 * the two, the grid's cell texts are the one copy of the marks: clicks, saving and printing read
 * them from there. Grid row and column 0 hold headings, so milestone and month indexes are shifted
 * by one.
 */
#include "paediatrics/frmmotor.h"

#include "core/ProgramErrors.h"
#include "core/ProgramVariables.h"
#include "data/MotorRows.h"
#include "lang/EngineErrorTexts.h"
#include "lang/dilmetni.h"
#include "paediatrics/MilestonesPage.h"
#include "platform/clock/Clock.h"
#include "platform/controls/ColorValue.h"
#include "platform/controls/ControlPlacement.h"
#include "platform/controls/Grid.h"
#include "platform/controls/Label.h"
#include "platform/controls/MenuBarFrame.h"
#include "platform/controls/Twips.h"
#include "platform/print/PictureBox.h"
#include "platform/print/Printer.h"
#include "platform/runtime/DateText.h"
#include "platform/ui/CommonDialog.h"
#include "platform/ui/MsgBox.h"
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
#include "platform/controls/ForeColor.h"

#include <QAction>
#include <QMenuBar>

using namespace Qt::StringLiterals;
using milestones::monthCount;

namespace {

constexpr std::int32_t silver = 12632256; // red, green and blue 192
constexpr std::int32_t red = 255;

using E = controls::MenuEntry;
// clang-format off
const controls::MenuEntry menuRows[] = {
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
// clang-format on

} // namespace

frmmotor::frmmotor()
{
    setObjectName(u"frmmotor"_s);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    menuBar = new QMenuBar(this);
    menus = controls::buildMenus(menuBar, menuRows);
    auto* body = new QWidget(this);
    body->setObjectName(u"body"_s);
    body->setFixedSize(controls::twipsToPixels(QSize(9075, 5880)));
    controls::placeBelowMenuBar(*this, *menuBar, *body);

    // clang-format off
    controls::placeControls(body, {
        {lblisim, "lblisim", 480, 240, 0, 0},
        {msgrid1, "msgrid1", 480, 600, 7635, 4995},
    });
    // clang-format on
    lblisim->setAutoSize(true);
    QFont bold(u"MS Sans Serif"_s);
    bold.setPointSizeF(8.25);
    bold.setBold(true);
    lblisim->setFont(bold);
    controls::setForeColor(*lblisim, lblisim->palette().color(QPalette::Highlight));
    QFont plain(u"MS Sans Serif"_s);
    plain.setPointSizeF(8.25);
    msgrid1->setFont(plain);
    // One row more than there are milestones and one column more than there are months, for the
    // headings that stay fixed.
    msgrid1->setRows(milestones::milestoneCount + 1);
    msgrid1->setCols(monthCount + 1);
    msgrid1->setFixedRows(1);
    msgrid1->setFixedCols(1);

    connect(msgrid1, &controls::Grid::Click, this, &frmmotor::msgrid1_Click);
    connectCommands();
}

void frmmotor::connectCommands()
{
    // The names must match those in menuRows, through which the actions are looked up.
    const auto item = [this](const char* name, auto handler) {
        connect(menus.item(QString::fromUtf8(name)), &QAction::triggered, this, handler);
    };
    item("mnuyazıcıayarları", [] {
        ui::CommonDialog dialog;
        choosePrinter(dialog);
    });
    item("mnuonizleme", [this] { mnuonizleme_Click(); });
    item("mnuyazdır", [this] { mnuyazdır_Click(); });
    item("mnuçık", [this] { ui::unload(this); });
    item("mnuyardım1", [] { showProgramHelp(u"Corhelp.hlp"_s, dilmetni(u"motormentalgel"_s)); });
    item("mnuhakkında", [this] {
        frmabout& about = ui::Windows::get<frmabout>();
        // The menu text serves as the title once the "&" of its shortcut letter is removed.
        about.setWindowTitle(menus.item(u"mnuhakkında"_s)->text().remove(u'&'));
        ui::showModal(&about, this);
    });
}

void frmmotor::onLoad()
{
    formdili(*this);
    setWindowTitle(dilmetni(u"Motor Mental Gelişme"_s));
    formuortala(*this);
    // The name is the key under which marks are read and saved, so it must be set before Kayıtoku.
    // The grid is built before the marks are laid into it.
    lblisim->setText(mainwindowparts::cardName());
    gridkontrol();
    Kayıtoku();
}

void frmmotor::onUnload()
{
    // The result is not used here, as Kayıt itself tells the user when the save is refused.
    Kayıt();
}

void frmmotor::gridkontrol()
{
    msgrid1->setColWidth(0, 1800);
    for (int month = 1; month <= monthCount; ++month) {
        msgrid1->setColWidth(month, 285);
        msgrid1->setColAlignment(month, controls::GridAlignment::CenterCenter);
        msgrid1->setTextMatrix(0, month, QString::number(month));
    }
    msgrid1->setColAlignment(0, controls::GridAlignment::LeftCenter);
    // The cell setters act on the current cell, so row and column are selected before each group
    // of them.
    msgrid1->setRow(0);
    msgrid1->setCol(0);
    msgrid1->setCellAlignment(controls::GridAlignment::RightCenter);
    msgrid1->setCellFontBold(true);
    msgrid1->setTextMatrix(0, 0, dilmetni(u"Ay"_s));
    for (int row = 1; row <= milestones::milestoneCount; ++row) {
        // The table's order fixes the grid's rows: row 1 shows entry 0. The stored marks follow
        // the same order.
        const milestones::Milestone& milestone = milestones::milestoneTable()[static_cast<std::size_t>(row - 1)];
        msgrid1->setTextMatrix(row, 0, dilmetni(QString::fromUtf8(milestone.key)));
        for (int month = 1; month <= monthCount; ++month) {
            msgrid1->setRow(row);
            msgrid1->setCol(month);
            msgrid1->setCellForeColor(red);
            // For a milestone from month 3 to 6, month 3 is silver, 4 and 5 take the workspace
            // colour, and 6 is silver or the button face. Other months keep the grid's ground. If
            // the first and last month are the same, the first test wins and the cell is silver.
            if (month == milestone.firstMonth)
                msgrid1->setCellBackColor(silver);
            else if (month == milestone.lastMonth)
                msgrid1->setCellBackColor(milestone.lastMonthButtonFace ? controls::SystemColor::ButtonFace : silver);
            else if (month > milestone.firstMonth && month < milestone.lastMonth)
                msgrid1->setCellBackColor(controls::SystemColor::ApplicationWorkspace);
        }
    }
    // The loops leave the last cell current; this returns to the first cell that can be marked.
    msgrid1->setRow(1);
    msgrid1->setCol(1);
}

// Copies the cell texts without the headings: grid row 3, month 5 goes to shown[2][4].
milestones::Marks frmmotor::marks() const
{
    milestones::Marks shown;
    for (int row = 1; row <= milestones::milestoneCount; ++row)
        for (int month = 1; month <= monthCount; ++month)
            shown[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(month - 1)] =
                msgrid1->TextMatrix(row, month);
    return shown;
}

void frmmotor::showMarks(const milestones::Marks& marks)
{
    for (int row = 1; row <= milestones::milestoneCount; ++row)
        for (int month = 1; month <= monthCount; ++month)
            msgrid1->setTextMatrix(row, month,
                                   marks[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(month - 1)]);
}

void frmmotor::Kayıtoku()
{
    // The schedule rows of the vaccination window are no person's marks.
    if (motorrows::isScheduleRowName(lblisim->text()))
        return;
    // If no text is stored for the name, the grid keeps its empty cells.
    if (const std::optional<QString> text = motorrows::readText(lblisim->text()))
        showMarks(milestones::marksOfText(*text));
}

// Returns false only when writing failed. Having nothing to save counts as success.
bool frmmotor::Kayıt()
{
    const QString name = lblisim->text();
    // Without a name there is no key to store under, and a reserved name would overwrite a row of
    // the vaccination schedule.
    if (name.isEmpty() || motorrows::isScheduleRowName(name))
        return true;
    // A failure arrives as an exception pointer instead of being thrown, so it can be shown in a
    // message and does not leave this method.
    if (const std::exception_ptr refused = programErrorOf(
            [&] { motorrows::writeTexts({{name, milestones::storedText(marks())}}); })) {
        ui::MsgBox(dilmetni(u"msgkayitkaydedilemedi"_s) + u"\r\n"_s + shownErrorText(refused),
                   ui::vbExclamation, windowTitle());
        return false;
    }
    return true;
}

QString frmmotor::sisim() const
{
    return recordkit::printedName(lblisim->text());
}

void frmmotor::msgrid1_Click()
{
    const int row = msgrid1->Row();
    const int month = msgrid1->Col();
    // A click on the heading row or the milestone column marks nothing.
    if (row < 1 || month < 1)
        return;
    milestones::Marks shown = marks();
    // clickMonth takes the milestone counted from 0 but the month counted from 1.
    milestones::clickMonth(shown, row - 1, month);
    // The whole row is written back, since a click may change more than the clicked cell. Nothing
    // is stored until the window unloads.
    for (int m = 1; m <= monthCount; ++m)
        msgrid1->setTextMatrix(row, m, shown[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(m - 1)]);
}

namespace {

MilestonesPage pageOf(const frmmotor& window)
{
    MilestonesPage page;
    page.name = window.sisim();
    page.date = basic::shortDateText(basic::Date());
    // The name prints in the highlight colour as on white paper, whatever the desktop's.
    page.colour = printing::colorFromWin(controls::SystemColor::Highlight);
    // The page carries a picture of the grid, so it shows the marks as they stand on the screen,
    // saved or not.
    page.grid = window.msgrid1->Picture();
    // These are the width and height given to msgrid1 in the constructor; a change there must be
    // made here as well.
    page.gridWidthTwips = 7635;
    page.gridHeightTwips = 4995;
    return page;
}

} // namespace

void frmmotor::mnuonizleme_Click()
{
    drawMilestonesPage(previewPage(), pageOf(*this));
    // The preview answers through this variable, so an old "1" is removed before it opens and a
    // new one is removed once it has been acted on.
    yazdirilsin.clear();
    ui::showModal(&ui::Windows::get<frmprewive>(), this);
    if (yazdirilsin == u"1"_s) {
        mnuyazdır_Click();
        yazdirilsin.clear();
    }
}

void frmmotor::mnuyazdır_Click()
{
    // If no job was begun, nothing is drawn and there is no job to end.
    if (!beginPrintJob(*this))
        return;
    const BusyPointer busy(*this);
    // The same drawing routine serves the preview and the printer, which keeps the two pages
    // alike.
    drawMilestonesPage(printing::Printer(), pageOf(*this));
    endPrintJob(windowTitle());
}
