#pragma once

#include <QRectF>
#include <QWidget>

// The panel of the envelope drawing: the drawing `PicZarf` on it, and around it the ruler, a
// tick every 10 mm of the envelope (285 twips) 20 twips outside its top and left edges, each
// numbered from 1, the last at the envelope's edge when its size is a whole multiple of 10 mm.
class EnvelopePanel : public QWidget {
    Q_OBJECT

public:
    explicit EnvelopePanel(QWidget* parent = nullptr);

    // `CetvelÇiz`: the ruler for the envelope drawing where it stands, in twips of the panel.
    void CetvelÇiz(const QRectF& envelopeTwips);

    // The ticks' places, in twips of the panel: x of the top ones, y of the left ones.
    QList<double> topTicks() const;
    QList<double> leftTicks() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRectF envelope_;
};
