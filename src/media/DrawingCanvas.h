#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QObject>
#include <QUndoStack>

class QPointF;

// The drawing editor's canvas: one image at the picture's own size, the drawing operations of
// the tools in its pixels, and the undo history on an undo stack. A snapshot opens a step of the
// history; every change drawn after it keeps the pixels it replaces, so undoing the step puts the
// image back as it stood at the snapshot, and redoing it draws the step again. The history keeps
// three steps. Only the regions a step touched are kept, never a copy of the whole image.
namespace media {

// The fill styles of rectangles and ellipses, numbered as the editor's option buttons number
// them.
enum class Fill { Solid = 0, Transparent = 1, Horizontal = 2, Vertical = 3, Upward = 4, Downward = 5,
                  Cross = 6, DiagonalCross = 7 };

class DrawingCanvas : public QObject {
    Q_OBJECT

public:
    explicit DrawingCanvas(QObject* parent = nullptr);

    // Steps of the history that can be undone.
    static constexpr int undoSteps = 3;

    const QImage& image() const { return image_; }
    QSize size() const { return image_.size(); }
    // Whether the canvas holds a picture, or only its background (a new drawing).
    bool hasPicture() const { return hasPicture_; }
    // A picture replaces the image and takes its size; the history is kept.
    void setPicture(const QImage& picture);
    // No picture: the background colour over the whole image at its size (a blank canvas of
    // `size` when there is no image yet).
    void clearPicture(const QColor& background, QSize size = {});

    QUndoStack& history() { return history_; }
    const QUndoStack& history() const { return history_; }
    // Opens a step of the history at the image as it stands.
    void snapshot();
    void undo() { history_.undo(); }
    void redo() { history_.redo(); }

    // The drawing operations, in the image's pixels. Rectangles and ellipses are given by two
    // opposite corners in any order; a zero width or height draws the line or point dragged.
    void dot(const QPointF& centre, int diameter, const QColor& colour);
    void line(const QPointF& from, const QPointF& to, int width, const QColor& colour);
    void rectangle(const QPointF& corner, const QPointF& opposite, int width, const QColor& colour, Fill fill);
    void ellipse(const QPointF& corner, const QPointF& opposite, int width, const QColor& colour, Fill fill);
    void text(const QPointF& topLeft, const QString& text, const QFont& font, const QColor& colour);
    // A part of the image put down with its top-left corner at `topLeft` (what falls outside the
    // image is cut off), and a region painted white.
    void stamp(const QImage& part, const QPoint& topLeft);
    void whiten(const QRect& region);
    QImage part(const QRect& region) const;
    QColor pixel(const QPointF& point) const;

    // Exchanges the pixels of a region (inside the image) with those of a picture of its size,
    // without touching the history, and tells the view once a step of the history has exchanged
    // all of its own.
    void exchange(const QRect& region, QImage& pixels);
    void announce(const QRect& region);

signals:
    // A region of the image changed; a null region: the whole image (and maybe its size).
    void changed(const QRect& region);

private:
    enum class Shape { Rectangle, Ellipse };
    // A rectangle or the ellipse inscribed in it, bordered and filled.
    void shape(Shape kind, const QPointF& corner, const QPointF& opposite, int width, const QColor& colour, Fill fill);
    // Keeps what a region holds before a change, in the step the history would undo next.
    void keep(const QRect& region);
    QRect penBounds(const QPointF& from, const QPointF& to, int width) const;

    QImage image_;
    bool hasPicture_ = false;
    QUndoStack history_;
};

} // namespace media
