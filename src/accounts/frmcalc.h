#pragma once

#include "platform/ui/WindowEvents.h"

#include <QDialog>
#include <QString>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

// The calculator of the fee and invoice windows: four operations and percent, by mouse and
// keyboard. Nothing goes back to the window that opened it.
class frmcalc : public QDialog, public ui::WindowEvents {
    Q_OBJECT

public:
    enum class InputKind { None, Number, Operator, Sign, Cleared };

    frmcalc();

    void onLoad() override;

    // The keys, as their clicks run them.
    void digit(int d);
    void point();
    void percent();
    void operatorKey(const QString& o);
    void cancelEntry();
    void cancel();
    // A key pressed in the keyboard box, by its virtual-key code.
    void keyDown(int keyCode, bool shift);

    QLabel* Readout = nullptr;
    std::array<QPushButton*, 10> Number{};
    std::array<QPushButton*, 5> Operator{}; // "/", "+", "X", "-", "="
    QPushButton* Decimal = nullptr;
    QPushButton* Percent = nullptr;
    QPushButton* Cancel = nullptr;
    QPushButton* CancelEntry = nullptr;
    QPushButton* butcik = nullptr;
    QLineEdit* Text1 = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void reset();

    QString firstOperand_;
    int operandCount_ = 0;
    bool pointTyped_ = false;
    InputKind lastInput_ = InputKind::None;
    QString pendingOperator_ = QStringLiteral(" ");
};

// The number a display text holds: its longest leading part that is a decimal number with "."
// as the point (an exponent included); 0 when it holds none.
double calculatorNumber(const QString& text);
// A result as the display writes it: up to 15 significant digits, "." as the point.
QString calculatorText(double value);
