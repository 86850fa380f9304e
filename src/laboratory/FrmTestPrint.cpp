// The results window's page: the grid as it stands (filtered or not) set out as a table under
// the page template's heading, continuing on further pages.

#include "laboratory/frmtest.h"

#include "core/ProgramVariables.h"
#include "laboratory/frmtestedit.h"
#include "laboratory/frmtestfilter.h"
#include "lang/dilmetni.h"
#include "platform/controls/Grid.h"
#include "platform/controls/Label.h"
#include "platform/ui/Windows.h"
#include "print/ReportPage.h"
#include "recordkit/GridPageBody.h"
#include "windowkit/MainWindowLink.h"

#include <QDateEdit>

QLabel& frmtest::templateLabel()
{
    return *lblsablonno;
}

QDate frmtest::reportDate() const
{
    return txttarih->date();
}

void frmtest::Yazılar()
{
    // The page's body is the grid itself (see body); no report text is composed.
}

ReportPageOptions frmtest::pageOptions() const
{
    ReportPageOptions options;
    options.blankLinesBeforeBody = false;
    return options;
}

void frmtest::body(ReportPage& page)
{
    // The grid as it stands; a low or high result is known on paper by its mark alone.
    recordkit::drawGridBody(page, *MSGrid1);
}

// --- The catalogue editor and the filter ------------------------------------------------------------

void frmtest::mnutestdüzenle_Click()
{
    frmtestedit& editor = ui::Windows::get<frmtestedit>();
    editor.setWindowTitle(QString());
    // The editor keeps its change snapshot in the program-wide `formizi`, as this window does;
    // this window's own is put back afterwards, so a result left unchanged stays unchanged.
    const QString resultSnapshot = formizi;
    ui::showModal(&editor, this);
    formizi = resultSnapshot;
    Testlistele();
    tuskontrol();
}

void frmtest::mnutestfiltrele_Click()
{
    frmtestfilter& filter = ui::Windows::get<frmtestfilter>();
    filter.setWindowTitle(QString());
    filter.setResultsWindow(this);
    ui::showModal(&filter, this);
}

// --- Opening ------------------------------------------------------------------------------------------

void openLaboratoryResults(QWidget& owner, const LaboratoryExamination& examination)
{
    frmtest& results = ui::Windows::get<frmtest>();
    results.setExamination(examination);
    results.setWindowTitle(dilmetni(QStringLiteral("Tetkik")));
    ui::showModal(&results, &owner);
}
