#pragma once

#include "wizards/LabelSheet.h"

#include <QWidget>

// The label wizard's preview of the sheet at half size: light yellow around white labels, the
// grid of every row and column from the sheet's top left (`EtiketleriÇiz`), and the ruler, a dot
// every 10 mm along the top and the left edge (`CetvelÇiz`); as much of the sheet as fits.
class LabelOverlay : public QWidget {
    Q_OBJECT

public:
    explicit LabelOverlay(QWidget* parent = nullptr);

    void EtiketleriÇiz(const LabelSheet& sheet);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    LabelSheet sheet_;
    bool drawn_ = false;
};
