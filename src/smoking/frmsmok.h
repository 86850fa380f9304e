#pragma once

#include "platform/controls/DateBox.h"
#include "platform/ui/WindowEvents.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace controls {
class Label;
}

// The smoker card of the current attempt: smoking history, the Fagerström score, nine risks
// with other past illnesses, and the attempt's result with its date. The visit window opens it
// for the history or, laid out smaller, for the result; OK writes the attempt's row.
class frmsmok : public QDialog, public ui::WindowEvents {
    Q_OBJECT

public:
    frmsmok();

    void onLoad() override;

    // The card of a person's attempt: the name and attempt number of the visit window.
    void alanlaritasi(const QString& person, int relapse);
    // Lays the card out for the result alone.
    void showResultMode();
    // Saves the card; false (told) when nothing was stored.
    bool kayit();
    void Command1_Click();      // the Fagerström test, preset with the stored answers
    void txtdate0_LostFocus();  // the years smoked from the start year
    void txtdate1_LostFocus();
    void txtsure_Change();      // the start year from the years smoked

    QGroupBox* Frame1 = nullptr;
    QGroupBox* Frame2 = nullptr;
    QGroupBox* Frame3 = nullptr;
    QLineEdit* txtdate0 = nullptr;
    QLineEdit* txtsure = nullptr;
    controls::Label* lyil = nullptr;
    controls::DateBox* txtdate1 = nullptr;
    QLineEdit* txtsigara = nullptr;
    QPushButton* Command1 = nullptr;
    controls::Label* lblFTT = nullptr;
    controls::Label* lblFTTnum = nullptr;
    std::array<QCheckBox*, 9> risks{};
    QLineEdit* txtpastillness = nullptr;
    controls::Label* lsonuc = nullptr;
    QComboBox* comsonuc = nullptr;
    controls::DateBox* txtsontar = nullptr;
    QPushButton* buttamam = nullptr;
    QPushButton* butiptal = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString person_;
    int relapse_ = 1;
    bool resultMode_ = false;
};
