/*
 * Joins caption pieces in their order, looking up keys through `dilmetni` and taking literals as
 * they are, and puts finished captions on labels in their colours.
 */
#include "recordkit/MeasurementCaptions.h"

#include "lang/dilmetni.h"
#include "platform/controls/ForeColor.h"

#include <QApplication>
#include <QLabel>
#include <QPalette>

namespace recordkit {

QString composeCaption(std::initializer_list<CaptionPiece> pieces)
{
    // The list's array lives until this call ends, so the span over it stays valid.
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
    controls::setForeColor(label, QColor(255, 128, 128));
    // Comes after setText because the size hint follows the text.
    label.resize(label.sizeHint());
}

void showMeasurementCaption(QLabel& label, const QString& caption)
{
    label.setText(caption);
    controls::setForeColor(label, QApplication::palette().color(QPalette::Highlight));
}

} // namespace recordkit
