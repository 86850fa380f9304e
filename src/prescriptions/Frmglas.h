#pragma once

#include "platform/ui/WindowEvents.h"

#include <QDialog>
#include <array>

class QAction;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;

namespace controls {
class ImageList;
class Toolbar;
} // namespace controls

// The glasses prescription: sphere, cylinder and axis of both eyes for distance, permanent wear
// and near, a colour and kind for each row and the interpupillary distance. OK hands the
// distance glasses of each eye and the near line to the examination window (`gozluksag`,
// `gozluksol`, `gozlukmetni`); Print copies everything onto the printable page `frmglaspw` and
// lays it out on the letterhead through `frmwizardglass`. Every opening starts empty.
//
// Entering the right near sphere copies the distance cylinders and axes into the near row,
// but only into near boxes that are still empty, so a corrected near value is never lost.
class Frmglas : public QDialog, public ui::WindowEvents {
    Q_OBJECT

public:
    Frmglas();

    void onLoad() override;
    // Neither OK nor Cancel is pressed by Esc here.
    bool closesOnEscape() const override { return false; }

    // Text1 to Text21 and text22, by number from 1.
    QLineEdit* box(int number) const { return boxes_[number - 1]; }

    void alanlaribosalt();
    void tuskontrol();
    void Yazdırpw();
    void ButTamam_Click();
    void printCommand();

    QLabel* lblisim = nullptr;
    QLabel* lbltarih = nullptr;
    QLabel* lbldoctor = nullptr;
    QLabel *LUzak = nullptr, *LDaimi = nullptr, *LYakın = nullptr;
    QLabel *Sph1 = nullptr, *Cyl1 = nullptr, *Ax1 = nullptr, *Sph2 = nullptr, *Cyl2 = nullptr, *Ax2 = nullptr;
    QLabel* LRenkCins = nullptr;
    QLabel* Linterpupillermesafe = nullptr;
    QPushButton* ButYardım = nullptr;
    QPushButton* ButTamam = nullptr;
    QPushButton* Butİptal = nullptr;
    QMenuBar* menuBar = nullptr;
    QMenu* mnudosya = nullptr;
    QAction* mnuyeni = nullptr;
    QAction* mnuçık = nullptr;
    controls::Toolbar* tbToolBar = nullptr;
    controls::ImageList* imlIcons = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Neither Enter nor Esc presses a button of this window.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void nearRowTakesDistance();

    std::array<QLineEdit*, 22> boxes_{};
};
