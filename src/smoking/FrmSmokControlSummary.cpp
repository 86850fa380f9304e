// The attempt summary of the visit window: the current attempt's result, smoking history and
// risks in a two-column grid, and the attempt's number, count and height in the window's state.

#include "smoking/FrmSmokControl.h"

#include "lang/dilmetni.h"
#include "platform/controls/ColorValue.h"
#include "platform/controls/Grid.h"
#include "platform/controls/Label.h"
#include "platform/runtime/DateText.h"
#include "smoking/SmokeStep.h"
#include "smoking/SmokerCard.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

// When the read fails or finds no attempt, the grid stays empty while the attempt number, count,
// height and buttons keep their earlier values.
void frmsmokcontrol::alanlaritasiozgec()
{
    MSGrid1->Clear();
    MSGrid1->setColWidth(0, 2000);
    MSGrid1->setColWidth(1, 900);
    MSGrid1->setRows(0);
    std::optional<smokevisit::Attempt> attempt;
    const QString person = lblisim->text();
    if (!runSmokeStep([&] { attempt = smokevisit::currentAttempt(person); }) || !attempt)
        return;
    // Kontrollistele and kayit take the attempt from this box, so it must be set before they run.
    txtsm_num->setText(QString::number(attempt->number));
    const std::vector<smokercard::SummaryRow> rows = smokercard::summaryRows(*attempt);
    MSGrid1->setRows(static_cast<int>(rows.size()));
    MSGrid1->setFixedCols(rows.empty() ? 0 : 1);
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const int row = static_cast<int>(index);
        MSGrid1->setTextMatrix(row, 0, rows[index].caption);
        MSGrid1->setTextMatrix(row, 1, rows[index].value);
        if (rows[index].result) {
            // The current cell is moved first because the alignment and colour calls name no cell.
            MSGrid1->setRow(row);
            MSGrid1->setCol(1);
            MSGrid1->setCellAlignment(controls::GridAlignment::CenterCenter);
            MSGrid1->setCellForeColor(controls::colorValue(255, 0, 0));
        }
    }
    MSGrid1->setWidensColumnsToTexts(true);
    if (!attempt->height.isEmpty()) {
        // Tag and box get the same trimmed text, so Timer1_Timer sees no height change. An empty
        // stored height leaves both alone.
        heightTag = attempt->height.trimmed();
        txtboy->setText(heightTag);
    }
    lblrelapse->setText(QString::number(attempt->relapse));
    butdeneme->setVisible(attempt->final == u"-"_s);
    // With a count of 2 the caption starts with "3.", the count butdeneme_Click sets after adding
    // the attempt.
    butdeneme->setText(QString::number(attempt->relapse + 1) + u"."_s + dilmetni(u"deneme"_s).toLower());
    menuItem(u"mnuestakip"_s)->setVisible(attempt->relapse > 1);
    // Runs last because the prediction reads the height from txtboy.
    SFTnormaller();
}
