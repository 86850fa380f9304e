#pragma once

#include <QLabel>

// A label whose caption change is an event. Windows use hidden labels as triggers: a caller
// writes a person's name into `lblisim` and the window loads that person in the label's
// change handler. Writing the caption it already holds changes nothing and raises nothing,
// so writing the same name twice does not load twice.
namespace controls {

class Label : public QLabel {
    Q_OBJECT
    // With automatic sizing on, the label takes the size of its caption whenever the caption
    // changes (and at once when it is switched on); a word-wrapped label keeps its width and
    // takes the height of its lines.
    Q_PROPERTY(bool autoSize READ autoSize WRITE setAutoSize)

public:
    explicit Label(QWidget* parent = nullptr);

    // Replaces QLabel::setText for this class: the caption is set, and `changed` is raised,
    // only when it differs from the current one (letter case counts). Call it through a
    // Label pointer; QLabel's own setText raises nothing.
    void setText(const QString& caption);

    bool autoSize() const { return autoSize_; }
    void setAutoSize(bool on);

signals:
    void changed();

private:
    void fitCaption();

    bool autoSize_ = false;
};

} // namespace controls
