#pragma once

#include "platform/controls/Label.h"

// A caption whose place and size are fixed while its text may be longer: a text wider than the
// label is shown shortened with "…", and the whole text shows as the label's tool tip. A caption
// that wraps shows the lines its height holds, a word wider than the label and the last line
// shown shortened so. The
// caption itself (text()) stays whole, so whatever reads it reads the whole text. It is a
// controls::Label otherwise (its caption's change raised, its automatic sizing).
namespace controls {

class ElidedLabel : public Label {
    Q_OBJECT

public:
    explicit ElidedLabel(QWidget* parent = nullptr);

    // Whether the caption is wider (wrapped, taller) than the label's room and is shown shortened.
    bool elides() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    // The room inside the label's frame and margins, and how many lines of text it holds.
    QRect textRoom() const;
    int shownLineCount() const;
};

} // namespace controls
