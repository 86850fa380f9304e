#pragma once

#include "platform/controls/Label.h"
#include "platform/print/PictureBox.h"
#include "platform/ui/WindowEvents.h"

#include <QWidget>

class QLabel;

// The splash window of the start: a blue gradient with the program's icon, the maker's
// name, the edition's name, the version text and the rights notice. Loading it chooses the
// edition, which loads the main window behind it; unloading it runs the start-up checks.
class Logo : public QWidget, public ui::WindowEvents {
    Q_OBJECT

public:
    Logo();

    void onLoad() override;
    // Runs the start-up checks (opening password, restricted mode); never refuses.
    bool onQueryUnload() override;

    // Paints the gradient into `Picture1`: blue 50 + row, pure blue from row 205 down.
    void renklendir();

    printing::PictureBox* Picture1 = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Label1 = nullptr;
    controls::Label* Lblbrans = nullptr;
    controls::Label* Lversion = nullptr;
    QLabel* Label2 = nullptr;
};
