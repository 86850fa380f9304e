#pragma once

#include "media/DrawingCanvas.h"
#include "platform/controls/MenuTable.h"
#include "platform/ui/CommonDialog.h"
#include "platform/ui/WindowEvents.h"

#include <QDialog>
#include <QSet>
#include <array>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;

namespace controls {
class ImageList;
class Toolbar;
} // namespace controls

namespace media {
class CanvasView;
class FloatingPicture;
} // namespace media

// The drawing editor: one picture of a record touched up with eight tools (selection, pencil,
// line, rectangle, ellipse, text, eyedropper, eraser), lettered, cut, copied and pasted through
// the clipboard, undone and redone over the last three steps, and written as a Windows bitmap
// at the picture's own size. The opener writes the path into `txtfoto` (or hands a picture in
// without a path) and shows the editor modally; OK, Cancel and Exit leave the path of the
// picture the editor holds in `resimyolu` (the path handed in, or the file saved to), the close
// box leaves it empty. A changed picture is offered for saving under a new name; a file that
// exists is never written over without asking.
class frmpaint : public QDialog, public ui::WindowEvents {
    Q_OBJECT

public:
    frmpaint();
    ~frmpaint() override;

    void onLoad() override;

    // A picture handed in without a path: the canvas takes it at its size.
    void setHandedPicture(const QImage& picture);

    media::DrawingCanvas& canvas() { return canvas_; }
    const QString& currentTool() const { return tool_; }
    QColor currentColour() const;
    int penWidth() const { return dw; }
    int fillStyle() const { return fs; }
    // Screen pixels of the view per pixel of the picture.
    double viewScale() const;

    // Choosing a tool (by key) and an option of the tool (by its position, from 1).
    void tbToolBar_ButtonClick(const QString& key);
    void Toolbar1_ButtonClick(const QString& key);
    // The mouse on the canvas, at a point in the picture's pixels; buttons as a mask
    // (1 left, 2 right, 4 middle).
    void picfoto_MouseDown(int button, const QPointF& at);
    void picfoto_MouseMove(int buttons, const QPointF& at);
    void picfoto_MouseUp(int button, const QPointF& at);
    // A click on a swatch of the palette (0 to 9), and the colour dialog.
    void Renk_Click(int index);
    void butrenkp_Click();

    // The undo snapshots before a stroke and before a shape, lettering or lift, the stamp of
    // the floating picture, and the commit of the lettering.
    void eskiyisakla();
    void eskiyisakla1();
    void Kopyayıuygula();
    void TextKaybet();

    // Edit and File commands.
    void mnugerial_Click();
    void mnuyinele_Click();
    void mnukes_Click();
    void mnukopyala_Click();
    void mnuyapıştır_Click();
    void mnuyeni_Click();
    void mnuaç_Click();
    void mnukaydet_Click();
    void mnufarklıkaydet_Click();
    void ButTamam_Click();
    void mnuçık_Click();
    void Butİptal_Click();
    // The enabling of the File and Edit menus, as when they open.
    void mnudosya_Opening();
    void mnudüzen_Opening();
    QAction* menuItem(const QString& name) const { return menus_.item(name); }

    // The name Save As proposes: "img", the day number, "_" and the time.
    static QString proposedName(const QDateTime& now);

    // The floating picture: shown, where it lies and what it holds (picture pixels).
    bool floatingShown() const;
    QPoint floatingPlace() const { return floatPlace_; }
    const QImage& floatingImage() const { return floatImage_; }
    void moveFloating(const QPoint& topLeft);

    controls::Toolbar* tbToolBar = nullptr;
    controls::Toolbar* Toolbar1 = nullptr;
    QLineEdit* txtfoto = nullptr;
    QFrame* PicÇerçeve = nullptr;
    media::CanvasView* picfoto = nullptr;
    media::FloatingPicture* pickopya = nullptr;
    QPlainTextEdit* Text = nullptr;
    QScrollBar* HSlFoto = nullptr;
    QScrollBar* VSlfoto = nullptr;
    QWidget* Pictext = nullptr;
    QComboBox* Comfontname = nullptr;
    QComboBox* Comfontsize = nullptr;
    // Bold, italic and underline of the lettering: toggles that show their letter whole at the
    // bar's size, pressed while checked.
    QPushButton* Chkb = nullptr;
    QPushButton* Chki = nullptr;
    QPushButton* Chku = nullptr;
    QWidget* Picture1 = nullptr;
    std::array<QLabel*, 10> Renk{};
    QPushButton* butrenkp = nullptr;
    QPushButton* ButTamam = nullptr;
    QPushButton* Butİptal = nullptr;
    ui::CommonDialog dlgCommonDialog;

    // The pen width (1 to 4) and the fill style (0 to 7) of the tools.
    int dw = 1;
    int fs = 1;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void buildMenus();
    void txtfoto_Change();
    void Fotoyükle();
    void FotoOrtala();
    void showCanvas(QSizeF viewTwips);
    void addOptions(const char* const* keys, int count, int pressed);
    void setTextFont();
    bool writePicture(const QString& path);
    bool mayWrite(const QString& path);
    bool saveAsEnabled() const;
    int drawingWidth(int screenPixels) const;
    QColor swatch(int index) const;
    void setSwatch(int index, const QColor& colour);

    media::DrawingCanvas canvas_;
    controls::MenuSet menus_;
    controls::ImageList* images_ = nullptr;
    QString tool_;
    QPointF baz;
    QImage floatImage_;
    QPoint floatPlace_;
    QSizeF viewTwips_;
    // Files written during this opening: saving to them again asks nothing.
    QSet<QString> written_;
};
