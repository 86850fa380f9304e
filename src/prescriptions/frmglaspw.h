#pragma once

#include "platform/ui/WindowEvents.h"

#include <QPointF>
#include <QSizeF>
#include <QWidget>
#include <array>
#include <initializer_list>

class QFrame;
class QLabel;
class QLineEdit;

namespace printing {
class Surface;
}

// The fixed column headings of a glasses table: "Sph.", "Cyl." and "Ax." over each eye, given
// in the order Sph1, Cyl1, Ax1, Sph2, Cyl2, Ax2.
void captionGlassesColumns(std::initializer_list<QLabel*> headings);

// The printable glasses page: never shown, filled by the glasses prescription window and
// printed by the glasses layout wizard. Its block `Panogözlük` lays the prescription out as a
// table: sphere, cylinder and axis of each eye for distance, permanent wear and near, colour
// and kind, the interpupillary distance, the doctor and the axis scales. The hidden labels
// `lblisim` and `lbltarih` carry values and never print.
class frmglaspw : public QWidget, public ui::WindowEvents {
    Q_OBJECT

public:
    frmglaspw();

    void onLoad() override;

    // The value boxes Text1 to Text21 and text22, by number from 1.
    QLineEdit* box(int number) const { return boxes_[number - 1]; }

    // Draws the block with its top left at a point (twips of the surface) at a scale, 1 the
    // printed size: every box framed with its text, every shown caption in its font, the
    // axis scales.
    void drawBlock(printing::Surface& surface, QPointF topLeft, double scale);
    QSizeF blockSizeTwips() const;

    QFrame* Panogözlük = nullptr;
    QLabel* Picture1 = nullptr;
    QLabel *LUzak = nullptr, *LDaimi = nullptr, *LYakın = nullptr;
    QLabel *Sph1 = nullptr, *Cyl1 = nullptr, *Ax1 = nullptr, *Sph2 = nullptr, *Cyl2 = nullptr, *Ax2 = nullptr;
    QLabel* LRenkCins = nullptr;
    QLabel* LSağGöz = nullptr;
    QLabel* LSolGöz = nullptr;
    QLabel* Linterpupillermesafe = nullptr;
    QLabel* lbldoctor = nullptr;
    QLabel* lblisim = nullptr;
    QLabel* lbltarih = nullptr;

private:
    std::array<QLineEdit*, 22> boxes_{};
};
