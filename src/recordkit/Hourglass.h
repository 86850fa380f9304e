#pragma once

#include <QWidget>

namespace recordkit {

// The hourglass pointer over a window while a command runs, the normal one again after.
class Hourglass {
public:
    explicit Hourglass(QWidget* window) : window_(window) { window_->setCursor(Qt::WaitCursor); }
    ~Hourglass() { window_->unsetCursor(); }
    Hourglass(const Hourglass&) = delete;
    Hourglass& operator=(const Hourglass&) = delete;

private:
    QWidget* window_;
};

} // namespace recordkit
