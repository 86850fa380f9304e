#pragma once

#include "platform/ui/DialogRequests.h"

#include <QColor>
#include <QDialog>
#include <QFont>

class QCheckBox;
class QDoubleSpinBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace ui {

// The font dialog of the common dialog: the families offered (those the request names, or
// the desktop's, each under its plain family name), the size, bold and italic, and with the
// effects underline, strike-through and a colour button. It opens on the request's font:
// its family chosen in the list, or none where the list lacks it (OK then keeps the family).
// Esc and Cancel close it and change nothing.
class FontChooser : public QDialog {
    Q_OBJECT
public:
    explicit FontChooser(const FontDialogRequest& request, QWidget* parent = nullptr);

    QFont selectedFont() const;
    QColor selectedColor() const { return color_; }

    // The family chosen in the list; empty while none is.
    QString chosenFamily() const;

private:
    void chooseColor();
    void showColor();
    void showSample();

    QString presetFamily_;
    QListWidget* families_ = nullptr;
    QDoubleSpinBox* size_ = nullptr;
    QCheckBox* bold_ = nullptr;
    QCheckBox* italic_ = nullptr;
    QCheckBox* underline_ = nullptr;
    QCheckBox* strikeOut_ = nullptr;
    QLabel* sample_ = nullptr;
    QPushButton* colorButton_ = nullptr;
    QColor color_;
};

// A family as Qt's font database lists it, without the foundry it adds in brackets where two
// foundries make one family ("C059 [UKWN]" -> "C059").
QString plainFamilyName(const QString& family);

} // namespace ui
