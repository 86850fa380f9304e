#pragma once

#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <vector>

// Proportional resizing of a window's controls. At load a window records every control's
// left, width, top, height (whole units of the window's measure, twips unless the window
// measures in another unit) and font size (whole points) as 16-bit integers; on each
// resize every control is placed again from that record, scaled by the window's outer width
// and height over the reference size, so rounding never accumulates. Then automatic sizing
// is switched on where a control has it (the `autoSize` property: labels then fit their
// caption again; a caption that shortens its text keeps its size), and a window smaller than
// its minimum size is enlarged to it.
namespace controls {

class ProportionalLayout {
public:
    struct Rules {
        int referenceWidth = 9720; // twips: the outer size at which the recorded values hold
        int referenceHeight = 6900;
        int minimumWidth = 9720; // twips: the window never stays smaller than this
        int minimumHeight = 6900;
        bool scaleFonts = false; // font size follows the height ratio
        double unitTwips = 1;    // the unit places are recorded in (a millimetre is 1440 / 25.4)
    };

    struct Entry {
        QPointer<QWidget> control;
        std::int16_t left = 0;
        std::int16_t width = 0;
        std::int16_t top = 0;
        std::int16_t height = 0;
        std::int16_t fontSize = 0;
    };

    ProportionalLayout() = default;
    explicit ProportionalLayout(Rules rules) : rules_(rules) {}

    // Records every control of the window in its order of creation: each named child
    // widget (objectName set, not one of Qt's own parts) whose parent is the window or
    // another control, menus and status bars excepted. A toolbar keeps its height. A value outside the 16-bit
    // range is recorded as 0; halves round to even, in whole units.
    void record(QWidget* window);

    // The resize handling: nothing while the window is minimised (returns false); otherwise
    // every recorded control is scaled to the window's present outer size, and a window
    // below its minimum size is enlarged to it and scaled again.
    bool apply(QWidget* window);

    // Scales every control from its record by the given ratios.
    void scale(double widthRatio, double heightRatio) const;

    const std::vector<Entry>& entries() const { return entries_; }

    // A window's outer size in twips.
    static QSize outerSizeInTwips(const QWidget* window);

private:
    Rules rules_;
    std::vector<Entry> entries_;
};

} // namespace controls
