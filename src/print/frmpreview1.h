#pragma once

#include "platform/print/Picture.h"
#include "platform/ui/WindowEvents.h"

#include <QDialog>
#include <QList>

class QFrame;
class QLineEdit;
class QScrollBar;

namespace controls {
class ImageList;
class Toolbar;
} // namespace controls
namespace printing {
class PictureBox;
}

// The print preview of output that runs over several pages. The caller renders every page
// before the window is shown (handing each over as page 1, 2, ...), sets `pageno` to "1" and
// `txtsize` to "100%", empties `yazdirilsin` and shows the window modally. The window shows
// one page at a time in a page view with a drop shadow; its toolbar steps between the pages,
// zooms from 25% to 200% in steps of 25% (also by + and -), and closes or asks for printing
// (Print sets `yazdirilsin` to "1"); a click on the page enlarges it to 200% about the point
// clicked and a click on the enlarged page brings it back to 100%; PageUp, PageDown, Home and
// End scroll. It opens at a readable size (the design's proportions over most of the screen)
// unless a larger size was stored. It never prints.
// Its size and state are kept under the application "Corvane4", section "frmpreview1", through
// the keys declared in `core/PreviewSettings.h`.
class frmpreview1 : public QDialog, public ui::WindowEvents {
    Q_OBJECT

public:
    frmpreview1();

    void onLoad() override;
    void onUnload() override;

    // Lays out the scroll bars, the page view and its shadow.
    void ortala();

    // Hands over the next page (page k, from 1): its picture at full size. `pageno`'s tag
    // becomes k, the number of the last page.
    void addPage(const printing::Picture& page);
    // Hands over what is drawn on the page view as the next page and clears the view for the
    // page after it.
    void addDrawnPage();
    int pageCount() const { return static_cast<int>(pages_.size()); }
    // The picture handed over as page `number` (from 1).
    const printing::Picture& page(int number) const { return pages_.at(number - 1); }
    // The number of the last page as text (the tag of `pageno`).
    QString pagenoTag() const { return lastPage_; }
    // The zoom z: the number at the start of `txtsize` (0 when empty). The view is z% of the
    // page's full size, so at 100% the page is as large as on paper and scrolls in a smaller
    // window.
    double zoom() const;

    controls::Toolbar* Toolbar1 = nullptr;
    controls::ImageList* imlIcons = nullptr;
    QLineEdit* pageno = nullptr;
    QLineEdit* txtsize = nullptr;
    // Element 0 of the page array: the page view.
    printing::PictureBox* Picture1 = nullptr;
    QFrame* Shape1 = nullptr;
    QScrollBar* SV1 = nullptr;
    QScrollBar* SH1 = nullptr;
    QWidget* Pickose = nullptr;
    QFrame* Frame1 = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Toolbar1_ButtonClick(const QString& key);
    void pageno_Change();
    void txtsize_Change();
    void Picture1_MouseDown(QPointF at);
    void zoomAbout(double zoomed, QPointF inView);
    QSize readableSize() const;
    int pageNumber() const;
    const printing::Picture* shownPage() const;
    void paintShownPage();
    // Sizes the view to the zoom's share of the page's full size, and paints it.
    void scaleView();
    void setVerticalRange();
    bool hasRoom() const;

    QList<printing::Picture> pages_;
    QString lastPage_;
    // The outer size stored by the last preview, in twips (0: none).
    double storedWidth_ = 0;
    double storedHeight_ = 0;
    bool sizeRestored_ = false;
};
