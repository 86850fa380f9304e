/*
 * Keeps the tests in a grid whose row 0 is the header and whose rows from 1 up are the entries.
 * Selecting a row puts its number into the hidden label txtnumara, and the label's change signal
 * fills the boxes from that row. butOK_Click carries the boxes back into the numbered row, or
 * appends a row when the number fits none. The catalogue is written only when buttamam runs
 * Kaydet, and a successful save raises a file-wide flag that takeListChanged hands out.
 */
#include "smoking/frmsmoktestedit.h"

#include "lang/dilmetni.h"
#include "platform/controls/ControlPlacement.h"
#include "platform/controls/Grid.h"
#include "platform/controls/Label.h"
#include "platform/controls/ReadingOrder.h"
#include "platform/controls/Twips.h"
#include "platform/ui/Windows.h"
#include "smoking/SmokeCatalogues.h"
#include "smoking/SmokeStep.h"
#include "windowkit/MainPictures.h"

#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>

using namespace Qt::StringLiterals;

namespace {

// Lives outside the dialog, so the answer can still be asked for after the window has been
// unloaded.
bool listChanged = false;

} // namespace

frmsmoktestedit::frmsmoktestedit()
{
    setObjectName(u"frmsmoktestedit"_s);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    // Sizes and positions here are in twips, 1440 to the inch: at 96 dpi, 4800 by 4200 gives 320
    // by 280 pixels.
    setFixedSize(controls::twipsToPixels(QSize(4800, 4200)));
    // clang-format off
    controls::placeControls(this, {
        {txttest, "txttest", 120, 300, 1200, 285},
        {txtunit, "txtunit", 1320, 300, 800, 285},
        {txtmin, "txtmin", 2120, 300, 500, 285},
        {txtmax, "txtmax", 2620, 300, 500, 285},
        {butOK, "butOK", 3240, 300, 285, 285},
        {Butnew, "Butnew", 3540, 300, 285, 285},
        {butdel, "butdel", 3840, 300, 285, 285},
        {MSGrid1, "MSGrid1", 120, 720, 3400, 2700},
        {butup, "butup", 3600, 1200, 375, 375},
        {butdown, "butdown", 3600, 1680, 375, 375},
        {txtnumara, "txtnumara", 0, 0, 0, 0},
        {buttamam, "buttamam", 2040, 3600, 1215, 375},
        {butiptal, "butiptal", 3360, 3600, 1215, 375},
    });
    // clang-format on
    txtnumara->hide();
    // The left values repeat those of the four boxes above, so a moved box needs its caption moved
    // too.
    const struct {
        const char* text;
        int left;
    } captions[] = {{"Test", 120}, {"Birim", 1320}, {"Min", 2120}, {"Max", 2620}};
    for (const auto& caption : captions) {
        auto* label = new QLabel(QString::fromUtf8(caption.text), this);
        label->setGeometry(controls::twipsToPixels(caption.left, 60, 800, 240));
    }
    txttest->setMaxLength(50);
    txtunit->setMaxLength(15);
    txtmin->setMaxLength(10);
    txtmax->setMaxLength(10);
    butOK->setIcon(QPixmap::fromImage(mainPicture(u"save"_s, 16)));
    Butnew->setIcon(QPixmap::fromImage(mainPicture(u"new"_s, 16)));
    butdel->setIcon(QPixmap::fromImage(mainPicture(u"delete"_s, 16)));
    butup->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
    butdown->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    for (QPushButton* button : {butOK, Butnew, butdel, butup, butdown})
        button->setEnabled(false);

    connect(butOK, &QPushButton::clicked, this, &frmsmoktestedit::butOK_Click);
    connect(Butnew, &QPushButton::clicked, this, &frmsmoktestedit::Butnew_Click);
    connect(butdel, &QPushButton::clicked, this, &frmsmoktestedit::butdel_Click);
    connect(butup, &QPushButton::clicked, this, &frmsmoktestedit::butup_Click);
    connect(butdown, &QPushButton::clicked, this, &frmsmoktestedit::butdown_Click);
    connect(MSGrid1, &controls::Grid::SelChange, this, &frmsmoktestedit::MSGrid1_SelChange);
    connect(MSGrid1, &controls::Grid::GotFocus, this, &frmsmoktestedit::updateArrows);
    // This link is what loads the boxes: code that wants a row shown sets the label's text and
    // leaves the copying to the handler.
    connect(txtnumara, &controls::Label::changed, this, &frmsmoktestedit::txtnumara_Change);
    connect(txttest, &QLineEdit::textChanged, this, &frmsmoktestedit::txttest_Change);
    // A failed save leaves the window open with its rows and the flag unset; butiptal unloads
    // without either.
    connect(buttamam, &QPushButton::clicked, this, [this] {
        if (!Kaydet())
            return;
        listChanged = true;
        ui::unload(this);
    });
    connect(butiptal, &QPushButton::clicked, this, [this] { ui::unload(this); });
    controls::orderTabByReading(this);
}

bool frmsmoktestedit::takeListChanged()
{
    // Reading also clears the flag, so a second call after one confirmation returns false.
    return std::exchange(listChanged, false);
}

void frmsmoktestedit::onLoad()
{
    MSGrid1->setWidensColumnsToTexts(true);
    // Drops a confirmation from an earlier opening that nobody has taken.
    listChanged = false;
    buttamam->setText(dilmetni(u"Tamam"_s));
    butiptal->setText(dilmetni(u"iptal"_s));
    Listele();
}

void frmsmoktestedit::Listele()
{
    MSGrid1->Clear();
    MSGrid1->setCols(4);
    MSGrid1->setRows(1);
    MSGrid1->setFixedRows(1);
    MSGrid1->setFixedCols(0);
    const std::pair<const char*, int> headers[] = {{"Test", 1200}, {"Birim", 800}, {"Min", 500}, {"Max", 500}};
    for (int column = 0; column < 4; ++column) {
        MSGrid1->setColWidth(column, headers[column].second);
        MSGrid1->setTextMatrix(0, column, dilmetni(QString::fromUtf8(headers[column].first)));
    }
    std::vector<smokecatalogue::Test> tests;
    runSmokeStep([&] { tests = smokecatalogue::tests(); });
    for (const smokecatalogue::Test& test : tests) {
        // The count before growing is the index of the new row: with just the header Rows() is 1,
        // so the first test lands in row 1.
        const int row = MSGrid1->Rows();
        MSGrid1->setRows(row + 1);
        const QString cells[] = {test.name, test.unit, test.min, test.max};
        for (int column = 0; column < 4; ++column)
            MSGrid1->setTextMatrix(row, column, cells[column]);
    }
}

bool frmsmoktestedit::Kaydet()
{
    std::vector<smokecatalogue::Test> list;
    // Starts at 1 to leave out the header; the order of the rows becomes the order of the saved
    // list.
    for (int row = 1; row < MSGrid1->Rows(); ++row)
        list.push_back({MSGrid1->TextMatrix(row, 0), MSGrid1->TextMatrix(row, 1), MSGrid1->TextMatrix(row, 2),
                        MSGrid1->TextMatrix(row, 3)});
    return runSmokeStep([&list] { smokecatalogue::saveTests(list); }, SmokeStepKind::Writes);
}

void frmsmoktestedit::butOK_Click()
{
    // An empty label converts to 0 and so means a new entry. With a header and three tests Rows()
    // is 4, so the entry goes to row 4 and the grid grows to 5.
    int row = txtnumara->text().toInt();
    if (row <= 0 || row >= MSGrid1->Rows()) {
        row = MSGrid1->Rows();
        MSGrid1->setRows(row + 1);
    }
    const QString cells[] = {txttest->text(), txtunit->text(), txtmin->text(), txtmax->text()};
    for (int column = 0; column < 4; ++column)
        MSGrid1->setTextMatrix(row, column, cells[column]);
    // Emptying the label as well makes the next OK append instead of overwriting the row just
    // written.
    Butnew_Click();
    txttest->setFocus();
}

void frmsmoktestedit::Butnew_Click()
{
    for (QLineEdit* box : {txttest, txtunit, txtmin, txtmax})
        box->clear();
    txtnumara->setText(QString());
    // Has to come last: clearing txttest runs txttest_Change while the other boxes may still hold
    // text, which would switch the button on again.
    Butnew->setEnabled(false);
}

void frmsmoktestedit::butdel_Click()
{
    const int row = txtnumara->text().toInt();
    if (row > 0 && row < MSGrid1->Rows()) {
        // A count of 2 means the header and one test, so the grid is cut back to its header
        // instead of removing the item.
        if (MSGrid1->Rows() == 2)
            MSGrid1->setRows(1);
        else
            MSGrid1->RemoveItem(row);
    }
    // The rows below have moved up, so the old number would now point to a different test.
    Butnew_Click();
}

// Both rows must be existing test rows; the two arrow handlers check this before calling.
void frmsmoktestedit::swapRows(int row, int other)
{
    for (int column = 0; column < 4; ++column) {
        const QString text = MSGrid1->TextMatrix(row, column);
        MSGrid1->setTextMatrix(row, column, MSGrid1->TextMatrix(other, column));
        MSGrid1->setTextMatrix(other, column, text);
    }
    // The selection and the number follow the moved test, so repeated clicks keep carrying the
    // same one.
    MSGrid1->setRow(other);
    MSGrid1->setFocus();
    txtnumara->setText(QString::number(other));
    updateArrows();
}

void frmsmoktestedit::butup_Click()
{
    // Row 1 is the topmost test; moving it up would swap it with the header.
    if (MSGrid1->Row() >= 2)
        swapRows(MSGrid1->Row(), MSGrid1->Row() - 1);
}

void frmsmoktestedit::butdown_Click()
{
    // With Rows() at 4, rows 1 and 2 can move down, while row 3 is the last and stays.
    if (MSGrid1->Row() >= 1 && MSGrid1->Row() < MSGrid1->Rows() - 1)
        swapRows(MSGrid1->Row(), MSGrid1->Row() + 1);
}

void frmsmoktestedit::updateArrows()
{
    butup->setEnabled(MSGrid1->Row() > 1);
    butdown->setEnabled(MSGrid1->Row() >= 1 && MSGrid1->Row() < MSGrid1->Rows() - 1);
}

void frmsmoktestedit::MSGrid1_SelChange()
{
    updateArrows();
    txtnumara->setText(QString::number(MSGrid1->Row()));
}

void frmsmoktestedit::txtnumara_Change()
{
    // Depends only on the label having text, so butdel_Click checks the range itself.
    butdel->setEnabled(!txtnumara->text().isEmpty());
    const int row = txtnumara->text().toInt();
    // Leaves the boxes alone for the header, for a number past the end and for the empty text set
    // by Butnew_Click.
    if (row <= 0 || row >= MSGrid1->Rows())
        return;
    txttest->setText(MSGrid1->TextMatrix(row, 0));
    txtunit->setText(MSGrid1->TextMatrix(row, 1));
    txtmin->setText(MSGrid1->TextMatrix(row, 2));
    txtmax->setText(MSGrid1->TextMatrix(row, 3));
}

void frmsmoktestedit::txttest_Change()
{
    // Only the test's name is required; unit, minimum and maximum may stay empty.
    butOK->setEnabled(!txttest->text().isEmpty());
    bool anyText = false;
    for (const QLineEdit* box : {txttest, txtunit, txtmin, txtmax})
        anyText = anyText || !box->text().isEmpty();
    Butnew->setEnabled(anyText);
}
