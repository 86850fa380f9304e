/*
 * Runs a dialog that edits a table of vaccines by doses, with the grid msgrid1 as the working copy
 * of the data. onLoad fills the grid with the default schedule and then lays the stored one over
 * it, and that order matters because the stored rows are built over those already in the grid.
 * Adding a vaccine or editing a cell makes a cell current and opens the panel Pano2; the panel's
 * OK button writes back to whichever cell is current then, so the current cell links the two
 * steps. Nothing is stored until the window's own OK or Cancel button calls Kayıtyaz, and a failed
 * store keeps the window open.
 */
#include "paediatrics/frmvacstan.h"

#include "core/ProgramErrors.h"
#include "lang/EngineErrorTexts.h"
#include "lang/dilmetni.h"
#include "paediatrics/ScheduleGrid.h"
#include "paediatrics/VaccinationSchedule.h"
#include "platform/controls/ControlPlacement.h"
#include "platform/controls/Grid.h"
#include "platform/controls/GridClipboard.h"
#include "platform/controls/Twips.h"
#include "platform/runtime/Numbers.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"
#include "windowkit/formdili.h"
#include "windowkit/formuortala.h"
#include "windowkit/metnisec.h"
#include "platform/controls/ForeColor.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

using namespace Qt::StringLiterals;
using vaccination::maxScheduleColumns;
using vaccination::maxScheduleRows;

namespace {

// Selects the whole text of the window's box that gets the focus (`metnisec`).
class SelectOnFocus : public QObject {
public:
    // The window is also the filter's parent, so Qt deletes the filter with it and nobody else has
    // to own it.
    explicit SelectOnFocus(QWidget* window) : QObject(window), window_(*window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The filter runs before the box handles the event, and the base class returns false, so
        // the box still gets its normal focus handling.
        if (event->type() == QEvent::FocusIn)
            metnisec(window_);
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget& window_;
};

// The number a schedule cell begins with, as the age box shows it: read with "." as the only
// decimal point, written in the regional format.
QString ageNumber(const QString& cell)
{
    // For a cell "18 m", Val reads 18 and stops at the unit letter, so the box shows "18".
    return basic::CStr(basic::Val(cell));
}

} // namespace

// The control pointers are null until placeControls has run, so whatever touches a control has to
// follow it. In the list, the last value names the parent control.
frmvacstan::frmvacstan()
{
    setObjectName(u"frmvacstan"_s);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    // There are 1440 twips to an inch, so at 96 dpi 15 twips make a pixel and the window is 486 by
    // 288 pixels.
    setFixedSize(controls::twipsToPixels(QSize(7290, 4320)));

    // clang-format off
    controls::placeControls(this, {
        {Pano1, "Pano1", 0, 0, 7215, 4335},
        {msgrid1, "msgrid1", 1440, 120, 5235, 3375, "Pano1"},
        {butaşıdüzenle, "butaşıdüzenle", 120, 720, 1215, 300, "Pano1"},
        {butaşıekle, "butaşıekle", 120, 1200, 1215, 300, "Pano1"},
        {butdozekle, "butdozekle", 120, 1560, 1215, 300, "Pano1"},
        {butaşıçıkar, "butaşıçıkar", 120, 2040, 1215, 300, "Pano1"},
        {butdozçıkar, "butdozçıkar", 120, 2400, 1215, 300, "Pano1"},
        {Buttamam, "Buttamam", 3840, 3720, 1095, 420, "Pano1"},
        {Butİptal, "Butİptal", 5400, 3720, 1095, 420, "Pano1"},
        {Pano2, "Pano2", 0, 0, 7215, 4455},
        {fraşı, "fraşı", 1200, 1080, 4815, 1575, "Pano2"},
        {Laşı, "Laşı", 480, 480, 900, 255, "fraşı"},
        {txtaşı, "txtaşı", 1440, 480, 1400, 285, "fraşı"},
        {LYaş, "LYaş", 480, 840, 900, 255, "fraşı"},
        {Txtyaş, "Txtyaş", 1440, 840, 495, 285, "fraşı"},
        {comtarbirim, "comtarbirim", 2040, 840, 1000, 315, "fraşı"},
        {buttamam1, "buttamam1", 3600, 480, 1095, 380, "fraşı"},
        {butiptal1, "butiptal1", 3600, 960, 1095, 380, "fraşı"},
    });
    // clang-format on

    Pano2->setAutoFillBackground(true);
    // Pano2 starts at the same corner as Pano1 and is at least as large. While shown it covers the
    // grid and the command buttons, which keeps the mouse from changing the current cell during an
    // entry.
    Pano2->hide();
    QFont panelFont(u"MS Sans Serif"_s);
    panelFont.setPointSizeF(8.25);
    panelFont.setBold(true);
    fraşı->setFont(panelFont);
    controls::setForeColor(*fraşı, fraşı->palette().color(QPalette::Highlight));
    // The children inherit the frame's bold font. Taking bold off each one leaves it on the
    // frame's title alone, with family and size unchanged.
    for (QWidget* child : {static_cast<QWidget*>(txtaşı), static_cast<QWidget*>(Txtyaş),
                           static_cast<QWidget*>(comtarbirim), static_cast<QWidget*>(buttamam1),
                           static_cast<QWidget*>(butiptal1), static_cast<QWidget*>(Laşı), static_cast<QWidget*>(LYaş)}) {
        QFont plain = child->font();
        plain.setBold(false);
        child->setFont(plain);
    }
    auto* selectOnFocus = new SelectOnFocus(this);
    txtaşı->installEventFilter(selectOnFocus);
    Txtyaş->installEventFilter(selectOnFocus);
    msgrid1->setFixedRows(1);
    msgrid1->setFixedCols(1);
    controls::enableGridClipboard(*msgrid1);

    connect(butaşıekle, &QPushButton::clicked, this, &frmvacstan::butaşıekle_Click);
    connect(butdozekle, &QPushButton::clicked, this, &frmvacstan::butdozekle_Click);
    connect(butaşıçıkar, &QPushButton::clicked, this, &frmvacstan::butaşıçıkar_Click);
    connect(butdozçıkar, &QPushButton::clicked, this, &frmvacstan::butdozçıkar_Click);
    // The Edit button and a double click share editCell and differ only when the name column is
    // current.
    connect(butaşıdüzenle, &QPushButton::clicked, this, [this] { editCell(true); });
    connect(msgrid1, &controls::Grid::DblClick, this, [this] { editCell(false); });
    // onLoad switches the remove and edit buttons off; a click in the grid enables the first, the
    // grid gaining the focus enables the second.
    connect(msgrid1, &controls::Grid::Click, this, [this] { butaşıçıkar->setEnabled(true); });
    connect(msgrid1, &controls::Grid::GotFocus, this, [this] { butaşıdüzenle->setEnabled(true); });
    // Names differing mainly in case have different jobs: buttamam1 and butiptal1 close the entry
    // panel, Buttamam and Butİptal act on the whole window.
    connect(buttamam1, &QPushButton::clicked, this, &frmvacstan::buttamam1_Click);
    connect(butiptal1, &QPushButton::clicked, this, &frmvacstan::butiptal1_Click);
    connect(Buttamam, &QPushButton::clicked, this, &frmvacstan::Buttamam_Click);
    connect(Butİptal, &QPushButton::clicked, this, &frmvacstan::Butİptal_Click);
}

void frmvacstan::onLoad()
{
    formdili(*this);
    setWindowTitle(dilmetni(u"standartasitakvimi"_s));
    butiptal1->setText(dilmetni(u"iptal"_s));
    buttamam1->setText(dilmetni(u"Tamam"_s));
    // Measures the button captions, so it must come after the language's texts are in place.
    fitButtonColumn();
    formuortala(*this);
    gridkontrol();
    // The order is relied on elsewhere: editCell and buttamam1_Click take index 0 as months ("m")
    // and index 1 as years ("y").
    comtarbirim->addItem(dilmetni(u"Ay"_s));
    comtarbirim->addItem(dilmetni(u"yil"_s));
    comtarbirim->setCurrentIndex(0);
    Kayıtoku();
    butaşıdüzenle->setEnabled(false);
    butaşıçıkar->setEnabled(false);
}

void frmvacstan::fitButtonColumn()
{
    const std::initializer_list<QPushButton*> column = {butaşıdüzenle, butaşıekle, butdozekle, butaşıçıkar,
                                                        butdozçıkar};
    // One button's width stands for all five because they are placed equally wide. If that is 81
    // pixels and the widest caption needs 95, grown is 14: each button becomes 95 wide and the
    // grid's left edge moves 14 to the right.
    const int designed = butaşıdüzenle->width();
    int needed = designed;
    for (const QPushButton* button : column)
        needed = std::max(needed, controls::wholeCaptionWidth(*button));
    const int grown = needed - designed;
    if (grown <= 0)
        return;
    for (QPushButton* button : column)
        button->resize(needed, button->height());
    msgrid1->setGeometry(msgrid1->geometry().adjusted(grown, 0, 0, 0));
}

// Bold applies to the current cell, so row and column are set first. The current cell is left in
// the heading row, and a caller that needs another one must set it afterwards.
void frmvacstan::formatHeading(int column)
{
    msgrid1->setRow(0);
    msgrid1->setCol(column);
    msgrid1->setCellFontBold(true);
    msgrid1->setColWidth(column, 600);
    msgrid1->setFixedAlignment(column, controls::GridAlignment::CenterCenter);
}

void frmvacstan::gridkontrol()
{
    vaccination::showGridRows(*msgrid1, vaccination::defaultSchedule());
    msgrid1->setRow(0);
    msgrid1->setCol(0);
    msgrid1->setCellFontBold(true);
    msgrid1->setColWidth(0, 1400);
    msgrid1->setFixedAlignment(0, controls::GridAlignment::RightCenter);
    for (int column = 1; column < msgrid1->Cols(); ++column)
        formatHeading(column);
    // Formatting left the current cell in the heading row; this moves it to the last dose of the
    // last vaccine.
    msgrid1->setRow(msgrid1->Rows() - 1);
    msgrid1->setCol(msgrid1->Cols() - 1);
}

void frmvacstan::Kayıtoku()
{
    if (!vaccination::scheduleStored())
        return;
    // The grid's present rows go in as the base, so gridkontrol must have filled the grid before.
    vaccination::showGridRows(*msgrid1, vaccination::storedScheduleOver(vaccination::gridRows(*msgrid1)));
    msgrid1->setRow(0);
    msgrid1->setCol(0);
    msgrid1->setRowSel(msgrid1->Rows() - 1);
    msgrid1->setColSel(msgrid1->Cols() - 1);
}

bool frmvacstan::Kayıtyaz()
{
    // programErrorOf hands back the error, or null when the store went through; both closing
    // commands use the result to decide whether the window may close.
    if (const std::exception_ptr refused =
            programErrorOf([this] { vaccination::storeSchedule(vaccination::gridRows(*msgrid1)); })) {
        ui::MsgBox(dilmetni(u"msgkayitkaydedilemedi"_s) + u"\r\n"_s + shownErrorText(refused),
                   ui::vbExclamation, windowTitle());
        return false;
    }
    return true;
}

// The panel does not remember which cell it was opened for, so the caller must make the target
// cell current beforehand. The dose number only goes into the title.
void frmvacstan::showPanel(int dose, QLineEdit* focus)
{
    fraşı->setTitle(dilmetni(u"Doz"_s) + u' ' + QString::number(dose));
    Pano2->show();
    Pano2->raise();
    focus->setFocus();
}

// Clearing the boxes matters for the next opening: butaşıekle_Click fills neither, and editCell
// leaves the age box alone for an empty cell, so old entries would show up again.
void frmvacstan::closePanel()
{
    Pano2->hide();
    fraşı->setTitle(QString());
    Txtyaş->clear();
    txtaşı->clear();
}

void frmvacstan::butaşıekle_Click()
{
    // Rows counts the heading row too, so the limit includes it.
    if (msgrid1->Rows() >= maxScheduleRows)
        return;
    fraşı->setTitle(dilmetni(u"Doz"_s) + u" 1"_s);
    msgrid1->setRows(msgrid1->Rows() + 1);
    msgrid1->setRow(msgrid1->Rows() - 1);
    msgrid1->setCol(1);
    showPanel(1, txtaşı);
}

void frmvacstan::butdozekle_Click()
{
    if (msgrid1->Cols() >= maxScheduleColumns)
        return;
    msgrid1->setRow(0);
    msgrid1->setCols(msgrid1->Cols() + 1);
    // Column 0 holds the names, so a dose column's index is its dose number: growing from 5 to 6
    // columns adds column 5, headed "5".
    const int column = msgrid1->Cols() - 1;
    msgrid1->setTextMatrix(0, column, QString::number(column));
    formatHeading(column);
}

void frmvacstan::butaşıçıkar_Click()
{
    // The heading row is never removed, and one vaccine row always remains.
    if (msgrid1->Rows() <= 2 || msgrid1->Row() < 1)
        return;
    msgrid1->RemoveItem(msgrid1->Row());
}

void frmvacstan::butdozçıkar_Click()
{
    // Two columns are the names and one dose, which must remain. Otherwise the last dose goes,
    // whichever column is current, along with its ages.
    if (msgrid1->Cols() <= 2)
        return;
    msgrid1->setCols(msgrid1->Cols() - 1);
}

void frmvacstan::editCell(bool nameColumnToFirstDose)
{
    int column = msgrid1->Col();
    if (column == 0 && nameColumnToFirstDose)
        column = 1;
    const int row = msgrid1->Row();
    txtaşı->setText(msgrid1->TextMatrix(row, 0));
    msgrid1->setCol(column);
    const QString cell = msgrid1->TextMatrix(row, column);
    if (!cell.isEmpty())
        Txtyaş->setText(ageNumber(cell));
    // An ending "y" selects years; anything else, an empty cell included, selects months.
    comtarbirim->setCurrentIndex(cell.endsWith(u'y') ? 1 : 0);
    showPanel(column, Txtyaş);
}

void frmvacstan::buttamam1_Click()
{
    Pano2->hide();
    const int row = msgrid1->Row();
    const QString age = Txtyaş->text();
    // "18" with the first unit gives "18 m", while an empty age empties the cell instead of
    // leaving a lone unit. The age must be written before the column moves to 0, as its place
    // comes from the current column.
    msgrid1->setTextMatrix(row, msgrid1->Col(),
                           age.isEmpty() ? QString() : age + (comtarbirim->currentIndex() == 0 ? u" m"_s : u" y"_s));
    msgrid1->setCol(0);
    msgrid1->setTextMatrix(row, 0, txtaşı->text());
    closePanel();
}

void frmvacstan::butiptal1_Click()
{
    closePanel();
}

void frmvacstan::Buttamam_Click()
{
    if (Kayıtyaz())
        ui::unload(this);
}

void frmvacstan::Butİptal_Click()
{
    // Kayıtyaz runs only when no schedule is stored yet. With one stored, the grid's changes are
    // dropped and the window closes.
    if (!vaccination::scheduleStored() && !Kayıtyaz())
        return;
    ui::unload(this);
}
