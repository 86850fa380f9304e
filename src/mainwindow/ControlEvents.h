#pragma once

#include <QHash>
#include <QObject>
#include <functional>

class QWidget;

// The focus events of a window's controls as its handlers want them: got focus and lost
// focus. Focus lost because the whole window was deactivated, a pop-up
// opened or the menu bar was entered is no lost focus of the control (the focus comes back to
// it), so a handler that shows a message box is not run again by that box.
class ControlEvents : public QObject {
public:
    explicit ControlEvents(QObject* parent);

    void onGotFocus(QWidget* control, std::function<void()> handler);
    void onLostFocus(QWidget* control, std::function<void()> handler);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Handlers {
        std::function<void()> gotFocus;
        std::function<void()> lostFocus;
    };
    Handlers& handlersOf(QWidget* control);
    QHash<QObject*, Handlers> handlers_;
};
