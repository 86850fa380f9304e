#pragma once

#include "platform/ui/WindowEvents.h"

#include <QWidget>

class QLabel;
class QPushButton;

// Repair tool: writes the rows of the visit index for the current speciality section from a
// record table. Its button runs the growth-record pass; the vaccination and examination
// passes are procedures of the window as well.
class tamirfrm : public QWidget, public ui::WindowEvents {
    Q_OBJECT
public:
    explicit tamirfrm(QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    QLabel* lblVC = nullptr;  // count of the row being written
    QLabel* lblVN = nullptr;  // record numbers of that row
    QLabel* lblLVD = nullptr; // cleared by the vaccination pass
    QPushButton* Command1 = nullptr;

    // Runs the growth pass under the hourglass. When the index cannot be written the user is
    // told why, and the index stays as it was.
    void Command1_Click();
    void Persantil(); // growth records, "Per\"
    void asi();       // vaccinations, "Vac\"; no visit date
    void muayene();   // examinations, "\"

private:
    void resetWorkingLabels();
};
