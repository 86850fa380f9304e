#pragma once

#include <QEvent>

class QWidget;

// A control can hold a text the user typed and it has not read yet (a date or time box reads
// its text when it is left). Before a window is unloaded, by its close box, Esc, the program's
// own close or unload, or the program's end, that text is read: the control holding the
// window's focus is sent a ReadTypedEntryEvent. A control with such a text reads it; when the
// text is no value it takes, it shows why, keeps the focus and the text, and marks the event
// refused, and the window stays. The window's own questions (its save question) are asked only
// after, so they see the value the user typed.
namespace ui {

class ReadTypedEntryEvent : public QEvent {
public:
    ReadTypedEntryEvent();
    static QEvent::Type eventType();

    // The control could not read its text: the window is not to go.
    void refuse() { refused_ = true; }
    bool refused() const { return refused_; }

private:
    bool refused_ = false;
};

// Whether every text typed into the window and not yet read was read (none refused).
bool readTypedEntries(QWidget& window);

} // namespace ui
