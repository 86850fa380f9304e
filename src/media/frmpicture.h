#pragma once

#include "platform/controls/MenuTable.h"
#include "platform/print/Picture.h"
#include "platform/ui/CommonDialog.h"
#include "platform/ui/WindowEvents.h"

#include <QDateTime>
#include <QDialog>
#include <QHash>
#include <QStringList>
#include <array>

class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPushButton;
class QScrollBar;

namespace printing {
class ImageBox;
class PictureBox;
} // namespace printing

// The six pictures of one clinical record. The record keeps only their file paths; each slot
// shows its path's picture as a thumbnail, the selected slot's picture shows large with four
// zoom levels, a slot takes another file or is emptied, the large picture goes to the drawing
// editor, and the six are printed or previewed on one page. OK hands all six paths back in
// `secilenresim1` to `secilenresim6` with `picturesConfirmed` set, an emptied slot as the empty
// text; Cancel, Exit and the close box hand nothing back. The window never writes a picture
// file. Thumbnails are made once per file and kept while the window is open.
class frmpicture : public QDialog, public ui::WindowEvents {
    Q_OBJECT

public:
    frmpicture();

    void onLoad() override;

    // Puts a record's path into slot 1 to 6 and loads its thumbnail; a file that cannot be
    // read leaves the slot empty with its path, and is named by `reportUnreadable`.
    void setSlotPath(int slot, const QString& path);
    QString slotPath(int slot) const;
    printing::ImageBox& slot(int number) const { return *slots_.at(static_cast<std::size_t>(number - 1)); }
    // Tells the user once which of the slots' files could not be read (nothing when all could).
    void reportUnreadable();

    // The record's date as text, shown on the previewed page.
    QString Tag;

    // Selecting, opening and emptying a slot, by number 1 to 6.
    void selectSlot(int number);
    void openSlot(int number);
    void mnusil_Click();
    // Zoom of the large view: 1, 1.5, 2 or 4 times the fitted size.
    void zoom(double factor);
    // The drawing editor on the large view's picture.
    void picfoto_DblClick();
    // The view's picture at its current size, in twips, and the zoom item that is disabled.
    QSizeF viewTwips() const { return viewTwips_; }
    QAction* menuItem(const QString& name) const { return menus_.item(name); }

    void buttamam_Click();
    void mnuyazdır_Click();
    void mnuonizleme_Click();
    // The page on the printer (the job is left open) and on the preview page.
    void Yazdır();
    void oniz();

    QMenuBar* menuBar = nullptr;
    std::array<printing::ImageBox*, 6> slots_{};
    printing::ImageBox* Img0 = nullptr;
    QFrame* PicÇerçeve = nullptr;
    printing::PictureBox* picfoto = nullptr;
    QScrollBar* VSlfoto = nullptr;
    QScrollBar* HSlFoto = nullptr;
    QLabel* LResimno = nullptr;
    QLabel* lblImg = nullptr;
    QLineEdit* txtfoto = nullptr;
    QPushButton* ButYardım = nullptr;
    QPushButton* buttamam = nullptr;
    QPushButton* Butİptal = nullptr;
    QFrame* Frame1 = nullptr;
    ui::CommonDialog dlgCommonDialog;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenus();
    void txtfoto_Change();
    void Fotoyükle(double factor);
    void FotoOrtala();
    void loadSlotPicture(int number, const QString& path, bool fit);
    printing::Picture thumbnail(const QString& path, QString* error);
    int selectedSlot() const;
    void enableZoom(QAction* disabled);

    controls::MenuSet menus_;
    QSizeF viewTwips_;
    // Thumbnails by path, with the file's time when it was read, so a file written over by the
    // drawing editor is read again.
    struct Thumbnail {
        QDateTime modified;
        printing::Picture picture;
    };
    QHash<QString, Thumbnail> thumbnails_;
    QStringList unreadable_;
};
