#pragma once

#include "platform/controls/ElidedLabel.h"
#include "paediatrics/GrowthChartPage.h"
#include "platform/ui/WindowEvents.h"

#include <QDialog>
#include <QSizeF>

class QPushButton;
namespace controls {
class Label;
}
namespace printing {
class PictureBox;
}

// The enlarged view of a growth chart: a borderless window over the whole screen holding the
// chart at the screen's width in its own proportions, centred from top to bottom below the
// close button, and the person's name. The chart is drawn again at that size, so its lines
// stay sharp. The button, Esc or a double-click on the chart closes it.
class frmmax : public QDialog, public ui::WindowEvents {
    Q_OBJECT

public:
    frmmax();

    // Draws the chart of a surface `surfaceMillimetres` large across the screen's width.
    void showChart(const GrowthChart& chart, QSizeF surfaceMillimetres);
    void onActivate() override;

    QPushButton* ButÇık = nullptr;
    controls::ElidedLabel* lblisim = nullptr;
    printing::PictureBox* Image1 = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void placeImage();

    // The size of the chart's texts at the chart's own scale, before it is enlarged.
    double chartFontSize_ = 0;
};
