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
// shows the window modally. The window shows the page reduced; each click on the page steps
// to the next zoom level (fitted to the window, half size, full size, fitted again) and an
// enlarged page scrolls. It never prints: Print sets `yazdirilsin` to "1" and closes, and
// the caller prints the same page. Every preview uses a freshly loaded window.
class frmprewive : public QDialog, public ui::WindowEvents {
    Q_OBJECT

public:
    frmprewive();

    void onLoad() override;

    // Repaints the view after the window changed size (refitting it in fit mode).
    void BoyutDeğişti();
    // Steps to the next zoom level and repaints.
    void Boyutlandır();
    // Lays out the scroll bars for the view's size.
    void Kaydırma();

    // The reduction factor f (page twips per view twip): the page fitted to the window, 2
    // (half size) or 1 (full size).
    double factor() const { return factor_; }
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

private:
    void innerResized();
    void picgor_Click();
    double fitFactor() const;
    bool hasRoom() const;
    void paintView();
    void placeView();
    void hideScrollBars();
    void setFactor(double factor);
    QSize readableSize() const;

    double factor_ = 4;
    bool fitted_ = true;
    QRectF view_;
    bool openedAtReadableSize_ = false;
};

// The page of a new preview: `frmprewive` loaded and captioned with "onizleme", its page
// `piconiz` 12000 x 17000 twips. Nothing is shown.
printing::PictureBox& previewPage();
