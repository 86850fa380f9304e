#include "recordkit/MeasurementCaptions.h"

#include "lang/dilmetni.h"

#include <QApplication>
#include <QLabel>
#include <QPalette>

namespace recordkit {

QString composeCaption(std::initializer_list<CaptionPiece> pieces)
{
    return composeCaption(std::span<const CaptionPiece>(pieces.begin(), pieces.size()));
}

QString composeCaption(std::span<const CaptionPiece> pieces)
{
    QString caption;
    for (const CaptionPiece& piece : pieces) {
        const QString text = QString::fromUtf8(piece.text);
        caption += piece.kind == CaptionPiece::Kind::Key ? dilmetni(text) : text;
    }
    return caption;
}

void showNormalRange(QLabel& label, const QString& range)
{
    label.setText(range);
    QPalette colours = label.palette();
    colours.setColor(QPalette::WindowText, QColor(255, 128, 128));
    label.setPalette(colours);
    label.resize(label.sizeHint());
}

void showMeasurementCaption(QLabel& label, const QString& caption)
{
    label.setText(caption);
    QPalette colours = label.palette();
    colours.setColor(QPalette::WindowText, QApplication::palette().color(QPalette::Highlight));
    label.setPalette(colours);
}

} // namespace recordkit
