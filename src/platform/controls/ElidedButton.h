#pragma once

#include <QPushButton>

// A command button whose place and size are fixed while its caption may be longer (a caption
// of another language): a caption wider than the button's room is shown shortened with "…",
// and whole as the button's tool tip. The caption itself (text()) stays whole, with its access
// key, so whatever reads it reads the whole text.
namespace controls {

class ElidedButton : public QPushButton {
    Q_OBJECT

public:
    explicit ElidedButton(QWidget* parent = nullptr);

    // Whether the caption is wider than the button's room and is shown shortened.
    bool elides() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    int room() const;
};

// The width a command button needs to show its whole caption on one line, its margins
// included, at its present font.
int wholeCaptionWidth(const QPushButton& button);

} // namespace controls
