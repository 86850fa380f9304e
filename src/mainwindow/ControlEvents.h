#pragma once

#include <QHash>
#include <QObject>
#include <functional>

class QWidget;

// The focus and key events of a window's controls as its handlers want them: got focus, lost
// focus and key released. Focus lost because the whole window was deactivated or a pop-up
// opened is no lost focus of the control (the focus comes back to it), so a handler that shows
// a message box is not run again by that box.
class ControlEvents : public QObject {
public:
    explicit ControlEvents(QObject* parent);

    void onGotFocus(QWidget* control, std::function<void()> handler);
    void onLostFocus(QWidget* control, std::function<void()> handler);
    // The handler gets the released key's Windows key code.
    void onKeyUp(QWidget* control, std::function<void(int keyCode)> handler);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Handlers {
        std::function<void()> gotFocus;
        std::function<void()> lostFocus;
        std::function<void(int)> keyUp;
    };
    Handlers& handlersOf(QWidget* control);
    QHash<QObject*, Handlers> handlers_;
};
