#include "platform/ui/FontChooser.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace ui {

FontChooser::FontChooser(const QFont& font, const QColor& color, bool withColor, QWidget* parent)
    : QDialog(parent), fonts_(new QFontDialog(font, this)), color_(color)
{
    fonts_->setWindowFlags(Qt::Widget);
    fonts_->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
    fonts_->setCurrentFont(font);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* bottom = new QHBoxLayout;
    if (withColor) {
        colorButton_ = new QPushButton(this);
        connect(colorButton_, &QPushButton::clicked, this, &FontChooser::chooseColor);
        bottom->addWidget(colorButton_);
        showColor();
    }
    bottom->addStretch();
    bottom->addWidget(buttons);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fonts_);
    layout->addLayout(bottom);
}

QFont FontChooser::selectedFont() const
{
    return fonts_->currentFont();
}

void FontChooser::chooseColor()
{
    const QColor chosen = QColorDialog::getColor(color_, this);
    if (chosen.isValid()) {
        color_ = chosen;
        showColor();
    }
}

void FontChooser::showColor()
{
    QPixmap swatch(16, 16);
    swatch.fill(color_);
    colorButton_->setIcon(QIcon(swatch));
    colorButton_->setText(color_.name());
}

} // namespace ui
