#pragma once

#include "platform/controls/ElidedLabel.h"
#include "platform/controls/MenuTable.h"
#include "platform/ui/CommonDialog.h"
#include "platform/ui/WindowEvents.h"
#include "smoking/PredictedLabels.h"
#include "smoking/SmokeValues.h"
#include "smoking/SpirometryPredicted.h"

#include <QDialog>
#include <array>
#include <vector>

class QFrame;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QMenuBar;
class QPushButton;

namespace controls {
class Grid;
class ImageList;
class Label;
class Toolbar;
} // namespace controls
namespace printing {
class PictureBox;
class Surface;
} // namespace printing

// The values window of one smoking-cessation attempt: its control visits in date order with CO,
// FVC, FEV1, FER, PEF and weight, each spirometry value red when it lies below the value
// predicted for the patient at that visit, CO coloured by its level; the graph of one measure
// against its predictions below the table; and the one-page report of the ticked table and
// graphs under the patient's name and today's date, previewed and printed.
//
// The opener sets the caption, then the height `txtboy`, the name `lblisim` and the attempt
// number `txtsm_num`, whose change fills the table.
class frmsmoksearch : public QDialog, public ui::WindowEvents, public smoking::PredictedLabels {
    Q_OBJECT

public:
    frmsmoksearch();
    ~frmsmoksearch() override;

    void onLoad() override;

    // The graphs, in the order of their buttons and of the report list's items 1 to 5.
    enum class Graph { CO, FVC, FEV1, FER, PEF };

    // Fills the table from the attempt in `txtsm_num` and enables the graph buttons.
    void Gridkontrollistele();
    // The age at the date in `hesaptarihi` of the birth entry in `dogumbilgisi`, as text; empty
    // when the entry is neither a year nor a date.
    QString yhyas() const;
    // The predicted values into the four hidden labels, at the date the caller set in
    // `hesaptarihi`; sets `dogumbilgisi` to the card's birth year alone.
    void SFTnormaller();
    // The patient's name for the report: the name label without its trailing "*".
    QString sisim() const;
    // Draws a graph into the panel and its plot, as a press of its button does.
    void drawGraph(Graph graph);
    QPushButton* graphButton(Graph graph) const;

    // The report list's click: unticks the graphs that cannot be drawn and enables Print and
    // Preview while something is ticked.
    void List1_Click();
    // The report on a page: the heading at `headingLeft`, `headingTop` (twips) in `headingColour`,
    // then the ticked items stacked at their fixed pitch. Returns the tops of the items drawn.
    std::vector<int> drawReport(printing::Surface& page, int headingLeft, int headingTop, const QColor& headingColour);
    void preview();
    void print();

    QAction* menuItem(const QString& name) const { return menus_.item(name); }

    controls::Toolbar* tbToolBar = nullptr;
    controls::ImageList* imlToolbarIcons = nullptr;
    controls::ElidedLabel* lblisim = nullptr;
    controls::Grid* MSGrid1 = nullptr;
    QGroupBox* Frprint = nullptr;
    QListWidget* List1 = nullptr;
    QFrame* Frame1 = nullptr;
    QLineEdit* txtboy = nullptr;
    controls::Label* txtsm_num = nullptr;
    printing::PictureBox* Picture2 = nullptr;
    printing::PictureBox* Picture1 = nullptr;
    QPushButton* comCO = nullptr;
    QPushButton* ComFVC = nullptr;
    QPushButton* ComFEV1 = nullptr;
    QPushButton* ComFER = nullptr;
    QPushButton* ComPEF = nullptr;
    ui::CommonDialog dlgCommonDialog;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void buildMenus();
    void buildToolbar();
    void connectEvents();
    void tbToolBar_ButtonClick(const QString& key);
    void mnudosya_Open();

    QMenuBar* menuBar_ = nullptr;
    QWidget* body_ = nullptr;
    controls::MenuSet menus_;
    // The table's visits, row by row from row 1.
    std::vector<smoking::VisitValues> visits_;
};
