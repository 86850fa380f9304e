#pragma once

#include "growth/ChartMeasurements.h"
#include "paediatrics/GrowthChartPage.h"
#include "platform/controls/ElidedLabel.h"
#include "platform/controls/MenuTable.h"
#include "platform/controls/ProportionalLayout.h"
#include "platform/controls/TabStrip.h"
#include "platform/ui/CommonDialog.h"
#include "platform/ui/WindowEvents.h"

#include <QDate>
#include <QDialog>
#include <QSizeF>
#include <optional>
#include <vector>

class QFrame;
class QListWidget;
class QMenuBar;
class QRadioButton;
namespace controls {
class Label;
}
namespace printing {
class PictureBox;
}

// The growth chart of the child on the main window's card: the 3rd, 50th and 97th percentile
// curves of the child's sex for weight, length and head circumference from birth to 24 months,
// or for weight and height from birth to 18 years, one tab each, with the child's own
// measurements from the growth record window drawn over them. The range opens on the child's
// age at the last visit. Holding the left button on the chart reads the value and the age
// under the pointer. The chart prints, previews, and shows enlarged on a double-click.
class frmgraph : public QDialog, public ui::WindowEvents {
    Q_OBJECT

public:
    frmgraph();
    ~frmgraph() override;

    void onLoad() override;

    // The visits of the growth record window's grid, in its order; handed over before the
    // person's name is written into `lblisim`, which opens the chart of the child's range.
    void setMeasurements(std::vector<growth::MeasurementRow> rows);

    // The completed months from `dogumbilgisi` to `hesaptarihi` into `yasay`.
    void YHYaş();
    // The person's name for printing: the caption of `lblisim` without trailing "*".
    QString sisim() const;

    void Opt24_Click();
    void Opt18_Click();
    void TabStrip1_Click();
    void TabStrip2_Click();
    void mnuyazdır_Click();
    void mnuonizleme_Click();
    void Picture1_DblClick();

    // The chart shown, none while the card lacks the child's sex or birth date.
    std::optional<growth::ChartKind> shownChart() const { return shown_; }
    const GrowthChart& chart() const { return chart_; }
    // The chart surface's size in millimetres.
    QSizeF surfaceMillimetres() const;
    QAction* menuItem(const QString& name) const { return menus_.item(name); }

    controls::TabStrip* TabStrip1 = nullptr;
    controls::TabStrip* TabStrip2 = nullptr;
    QRadioButton* Opt24 = nullptr;
    QRadioButton* Opt18 = nullptr;
    printing::PictureBox* Picture1 = nullptr;
    controls::ElidedLabel* lblisim = nullptr;
    controls::Label* Label1 = nullptr;
    controls::Label* Label2 = nullptr;
    QFrame* Line1 = nullptr;
    QFrame* Line2 = nullptr;
    QFrame* Frame1 = nullptr;
    QListWidget* List1 = nullptr;
    QListWidget* List2 = nullptr;
    // What could not be drawn: the child's sex or birth date missing on the card, or visits
    // left off the chart.
    controls::Label* lblnot = nullptr;
    ui::CommonDialog dlgCommonDialog;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The layout on every resize: the controls scaled from their design places by the outer
    // size over 9720 x 6900 twips, fonts by the height's ratio, the window never smaller than
    // that, centred on the screen.
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildMenus();
    void connectEvents();
    void nameStep();
    void fitRangeButtons();
    void chooseRange(bool infant);
    // The caption of the range, its tab strip shown on its first tab; the chart is drawn by the caller.
    void showRange(const QString& captionKey, QTabBar& shown, QTabBar& hidden);
    void drawChart(growth::ChartKind kind);
    void placeSurface(double topMillimetres, double heightMillimetres);
    // The name in the system highlight colour where it stands on the surface's plain ground;
    // where it stands on the chart's lines it takes black or white, whichever reads.
    void keepNameReadable();
    void noteLeftOff(const std::vector<growth::LeftOffRow>& rows);
    void readOut(double x, double y);
    void showReadOut(bool shown);
    GrowthChartPage page() const;

    QMenuBar* menuBar_ = nullptr;
    QWidget* body_ = nullptr;
    controls::MenuSet menus_;
    std::vector<growth::MeasurementRow> rows_;
    std::optional<growth::ChartKind> shown_;
    GrowthChart chart_;
    QDate birth_;
    controls::ProportionalLayout layout_;
};
