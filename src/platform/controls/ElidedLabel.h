#pragma once

#include "platform/controls/Label.h"

// A caption whose place and size are fixed while its text may be longer: a text wider than the
// label is shown shortened with "…", and the whole text shows as the label's tool tip. The
// caption itself (text()) stays whole, so whatever reads it reads the whole text. It is a
// controls::Label otherwise (its caption's change raised, its automatic sizing).
namespace controls {

class ElidedLabel : public Label {
    Q_OBJECT

public:
    explicit ElidedLabel(QWidget* parent = nullptr);

    // Whether the caption is wider than the label's room and is shown shortened.
    bool elides() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
};

} // namespace controls
