#pragma once

#include <QColor>
#include <QDialog>
#include <QFont>

class QFontDialog;
class QPushButton;

namespace ui {

// The font dialog of the common dialog: Qt's font chooser (family, style, size, underline,
// strike-through) with a colour button beside it, since the windows choose the text colour
// in the same dialog.
class FontChooser : public QDialog {
    Q_OBJECT
public:
    FontChooser(const QFont& font, const QColor& color, bool withColor, QWidget* parent = nullptr);

    QFont selectedFont() const;
    QColor selectedColor() const { return color_; }

private:
    void chooseColor();
    void showColor();

    QFontDialog* fonts_;
    QPushButton* colorButton_ = nullptr;
    QColor color_;
};

} // namespace ui
