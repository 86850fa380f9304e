#pragma once

#include <QWidget>

namespace recordkit {

// The hourglass pointer over a window while a command runs, the normal one again after.
class Hourglass {
public:
    explicit Hourglass(QWidget* window) : m_window(window) { m_window->setCursor(Qt::WaitCursor); }
    ~Hourglass() { m_window->unsetCursor(); }
    Hourglass(const Hourglass&) = delete;
    Hourglass& operator=(const Hourglass&) = delete;

private:
    QWidget* m_window;
};

} // namespace recordkit
