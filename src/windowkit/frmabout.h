#pragma once

#include "platform/print/PictureBox.h"
#include "platform/ui/WindowEvents.h"

#include <QDialog>

class QLabel;
class QPushButton;

// The about box: the program's title and version, the maker's web page and e-mail address as
// links, and the button that shows the system's facts (`SystemInfoWindow`).
class frmabout : public QDialog, public ui::WindowEvents {
    Q_OBJECT

public:
    frmabout();

    void onLoad() override;

    // Shows the window of the system's facts.
    void StartSysInfo();

    printing::PictureBox* Picture1 = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* LBrans = nullptr;
    QLabel* Lversion = nullptr;
    QLabel* Label3 = nullptr; // the maker's name
    QLabel* Label4 = nullptr;
    QLabel* Label1 = nullptr; // web link
    QLabel* Label5 = nullptr;
    QLabel* Label2 = nullptr; // e-mail link
    QPushButton* butsistembilgisi = nullptr;
    QPushButton* buttamam = nullptr;

    static const QString makerName;
    static const QString webAddress;
    static const QString mailAddress;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void paintGradient();
    void openLink(bool web);
    void colourLinks(QLabel* highlighted);
};
