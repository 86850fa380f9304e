#pragma once

#include <QObject>
#include <QSize>
#include <QString>
#include <optional>

class QWidget;

// A window's outer size (twips) and state kept between openings in the settings store, under
// the current speciality's section, the keys the speciality key, the window's words and
// " Width", " Height" and " WindowState" (0 normal, 1 minimised, 2 maximised).
//
// The stored size is the outer one, frame included, but a window's frame is known only once
// the window is shown. So the frame is taken off once per opening and that same frame is added
// back when the size is stored: at reading, the frame known then (none before the first show);
// when the window is first shown in its normal state at the size read, the frame it now has,
// the window then taking the stored outer size anew. An opening closed at the size it opened
// with stores what it read, whatever the desktop's frame, so the window never grows or
// shrinks from one opening to the next.
namespace recordkit {

class WindowGeometry : public QObject {
public:
    // Serves `window`, which owns it, under the window's words ("Grv": "<speciality>Grv Width").
    WindowGeometry(QWidget& window, QString words);

    // Resizes the window to the stored size (its present size where none is stored, or where a
    // stored value is no whole number; its design size, the size at its first reading, where a
    // stored side is smaller than that) and puts it in the stored state.
    void read();

    // Stores the state and, unless the window is maximised, its size: a window closed maximised
    // keeps the normal size stored before.
    void write() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void takeFrameAtFirstShow();
    // The stored outer size less the frame, each side at least the design's.
    QSize innerOfStored() const;

    QWidget& window_;
    QString words_;
    QSize frame_;                      // pixels: taken off the stored size, added back when storing
    std::optional<QSize> design_;      // pixels: the window's size at its first reading
    std::optional<QSize> storedOuter_; // pixels: the stored size read
    QSize sizeRead_;                   // the window's size once the stored size was applied
    bool shown_ = false;
};

} // namespace recordkit
