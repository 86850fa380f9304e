// The visit window's three grids: the test results with their in-cell editor, the drugs and
// the side effects, and the windows that change them (the test catalogue, the picker).

#include "smoking/FrmSmokControl.h"

#include "lang/dilmetni.h"
#include "platform/controls/Grid.h"
#include "platform/ui/Windows.h"
#include "smoking/SmokeCatalogues.h"
#include "smoking/SmokeGrids.h"
#include "smoking/SmokeStep.h"
#include "smoking/frmsmokdrug.h"
#include "smoking/frmsmoktestedit.h"

#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace {

// The header of the drug or side-effect layout, on any grid.
void setUpGrid(controls::Grid& grid, std::initializer_list<std::pair<const char*, int>> columns)
{
    grid.Clear();
    grid.setCols(static_cast<int>(columns.size()));
    grid.setRows(1);
    grid.setFixedRows(1);
    grid.setFixedCols(0);
    int column = 0;
    for (const auto& [key, width] : columns) {
        grid.setColWidth(column, width);
        grid.setTextMatrix(0, column, dilmetni(QString::fromUtf8(key)));
        ++column;
    }
}

} // namespace

namespace smokegrids {

void setUpTreatmentGrid(controls::Grid& grid)
{
    setUpGrid(grid, {{"Tedavi", 1000}, {"Doz", 600}, {"Miktar", 800}});
}

void setUpSideEffectGrid(controls::Grid& grid)
{
    setUpGrid(grid, {{"Yan Etki", 1000}, {"Tedavi", 1400}});
}

void copyRows(const controls::Grid& from, controls::Grid& to)
{
    to.setRows(from.Rows());
    for (int row = 1; row < from.Rows(); ++row)
        for (int column = 0; column < from.Cols() && column < to.Cols(); ++column)
            to.setTextMatrix(row, column, from.TextMatrix(row, column));
    to.setWidensColumnsToTexts(true);
}

} // namespace smokegrids

void frmsmokcontrol::Gridkontroltedavi()
{
    smokegrids::setUpTreatmentGrid(*MSGrid3);
}

void frmsmokcontrol::Gridkontrolyanetki()
{
    smokegrids::setUpSideEffectGrid(*MSGrid4);
}

void frmsmokcontrol::Testlistele()
{
    MSGrid2->Clear();
    MSGrid2->setCols(3);
    MSGrid2->setFixedRows(0);
    MSGrid2->setRows(0);
    MSGrid2->setColWidth(0, 1000);
    MSGrid2->setColWidth(1, 600);
    MSGrid2->setColWidth(2, 800);
    std::vector<smokecatalogue::Test> tests;
    runSmokeStep([&] { tests = smokecatalogue::tests(); });
    MSGrid2->setRows(static_cast<int>(tests.size()));
    MSGrid2->setFixedCols(tests.empty() ? 0 : 1);
    for (std::size_t index = 0; index < tests.size(); ++index) {
        const int row = static_cast<int>(index);
        MSGrid2->setTextMatrix(row, 0, tests[index].name);
        MSGrid2->setTextMatrix(row, 2, tests[index].unit);
        MSGrid2->setRowData(row, 0);
    }
    // A test of a long name shows whole, the grid then scrolling sideways.
    MSGrid2->setWidensColumnsToTexts(true);
}

QStringList frmsmokcontrol::gridTests() const
{
    QStringList names;
    for (int row = 0; row < MSGrid2->Rows(); ++row)
        names.append(MSGrid2->TextMatrix(row, 0));
    return names;
}

void frmsmokcontrol::mnutestdüzenle_Click()
{
    frmsmoktestedit& dialog = ui::Windows::get<frmsmoktestedit>();
    dialog.setWindowTitle(dilmetni(u"testduzenle"_s));
    ui::showModal(&dialog, this);
    if (!frmsmoktestedit::takeListChanged())
        return;
    // The grid follows the catalogue; the stored visit is shown again, results included.
    Testlistele();
    alanlaritasi();
}

void frmsmokcontrol::buttedavi_Click()
{
    frmsmokdrug& picker = ui::Windows::get<frmsmokdrug>();
    picker.setWindowTitle(dilmetni(u"Tedavi"_s));
    picker.setMode(smokecatalogue::Kind::Drug);
    smokegrids::copyRows(*MSGrid3, *picker.MSGrid1);
    picker.setTarget(MSGrid3);
    ui::showModal(&picker, this);
    // The picker's OK rewrites the grid: Save follows at once.
    Timer1_Timer();
}

void frmsmokcontrol::butyanetki_Click()
{
    frmsmokdrug& picker = ui::Windows::get<frmsmokdrug>();
    picker.setWindowTitle(dilmetni(u"yanetki"_s));
    picker.setMode(smokecatalogue::Kind::SideEffect);
    smokegrids::copyRows(*MSGrid4, *picker.MSGrid1);
    picker.setTarget(MSGrid4);
    ui::showModal(&picker, this);
    // The picker's OK rewrites the grid: Save follows at once.
    Timer1_Timer();
}
