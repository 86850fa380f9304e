#pragma once

#include "platform/ui/WindowEvents.h"

#include <QDialog>
#include <QRectF>

class QAction;
class QFrame;
class QMenu;
class QMenuBar;
class QScrollBar;

namespace controls {
class Label;
}
namespace printing {
class PictureBox;
}

// The one-page print preview of the whole program. A caller draws a page at printer scale
// on the hidden page picture `piconiz` (12000 x 17000 twips), empties `yazdirilsin` and
// shows the window modally. The window opens with the page's width filling the view, so its
// text reads as on paper; the page lies 1700 twips right of and 2000 below the dotted guides'
// corner and inside them. A click on the page enlarges it about the point clicked (from the
// largest size a click goes back to the fitted width); + and - zoom in and out, down to the
// whole page; PageUp, PageDown, Home and End scroll. It never prints: Print sets
// `yazdirilsin` to "1" and closes, and the caller prints the same page. Every preview uses
// a freshly loaded window.
class frmprewive : public QDialog, public ui::WindowEvents {
    Q_OBJECT

public:
    frmprewive();

    void onLoad() override;

    // Repaints the view after the window changed size (refitting it in fit mode).
    void BoyutDeğişti();
    // Steps to the next zoom level about a point of the inner area (in twips) and repaints:
    // one step larger, or from the largest back to the page's width fitted.
    void Boyutlandır(QPointF about);
    // Lays out the scroll bars for the view's size, keeping the view inside their range.
    void Kaydırma();

    // The reduction factor f (page twips per view twip): the page's width fitted to the
    // window, or a zoom step from there.
    double factor() const { return factor_; }
    // The factor of the page's width fitted beside the vertical scroll bar, the smallest
    // (the largest enlargement) and the largest (the whole page in the window).
    double fitFactor() const;
    double smallestFactor() const;
    double largestFactor() const;
    // Where a point of the page (in page twips) stands in the inner area, in twips.
    QPointF innerPointOf(QPointF page) const;
    bool fitted() const { return fitted_; }
    // Where the view lies in the inner area, in twips (it is 12000/f x 17000/f).
    QRectF viewTwips() const { return view_; }
    // The window's inner area below the menu, in twips.
    QSizeF innerTwips() const;

    QMenuBar* menuBar = nullptr;
    QMenu* mnudosya = nullptr;
    QAction* mnuyazdır = nullptr;
    QAction* cizgi1 = nullptr;
    QAction* mnucik = nullptr;
    // The inner area that holds the view and the scroll bars.
    QWidget* inner = nullptr;
    printing::PictureBox* piconiz = nullptr;
    printing::PictureBox* picgor = nullptr;
    QFrame* Frame1 = nullptr;
    controls::Label* KS = nullptr;
    controls::Label* YatayX = nullptr;
    controls::Label* DüşeyY = nullptr;
    QScrollBar* SclDüşey = nullptr;
    QScrollBar* Sclyatay = nullptr;
    QWidget* Picköşe = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void picgor_MouseDown(int button);
    bool hasRoom() const;
    void paintView();
    void placeView();
    void setFactor(double factor);
    // Zooms to a factor keeping the page point at `about` (inner twips) where it stands.
    void zoomTo(double factor, QPointF about);
    QPointF innerCentre() const;
    void scrollBy(QScrollBar* bar, int twips);
    QSize readableSize() const;

    double factor_ = 4;
    bool fitted_ = true;
    QRectF view_;
    bool openedAtReadableSize_ = false;
};

// The page of a new preview: `frmprewive` loaded and captioned with "onizleme", its page
// `piconiz` 12000 x 17000 twips. Nothing is shown.
printing::PictureBox& previewPage();
