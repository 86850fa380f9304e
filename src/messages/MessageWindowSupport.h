#pragma once

#include <QString>
#include <QTimer>

class QRadioButton;

namespace files {
class FileError;
}

// What the messages window and the composer share.

// Asks for this workstation's message address ("Gönderen ismini yazınız", titled "Kimden"),
// offering `current`; the answer, or the empty text when the user gives none or cancels.
QString askMessageAddress(const QString& current = QString());

// Tells the user that the message file `path` could not be used: locked too long by another
// workstation, or not to be opened, read or written, or its write refused by the write gate
// (told in the gate's words). The file's records are as they were.
void reportMessageFileFailure(const QString& path, const files::FileError& error);

// Runs one step on a message file; a failure of the file is told to the user with the file's
// path, and the step ends there. Returns whether the step ran to its end.
template <class Step> bool messageFileStep(const QString& path, Step step);

// Stops a window's timer for the life of the object and starts it again at its end, so that
// no tick falls inside a step that works on the message file.
class TimerPause {
public:
    explicit TimerPause(QTimer* timer) : timer_(timer), wasActive_(timer->isActive()) { timer_->stop(); }
    ~TimerPause()
    {
        if (wasActive_)
            timer_->start();
    }
    TimerPause(const TimerPause&) = delete;
    TimerPause& operator=(const TimerPause&) = delete;

private:
    QTimer* timer_;
    bool wasActive_;
};

// Switches on the option buttons of the view held in the settings, in the order all, today's,
// unread, new (switching one on switches the others of its group off).
void showMessageView(QRadioButton* all, QRadioButton* daily, QRadioButton* unread, QRadioButton* fresh);

// From the main window's Tools menu: asks for this workstation's address when none is set
// (no answer: nothing opens), then shows the messages window modally over `owner`.
void openMessagesWindow(QWidget* owner);

#include "platform/files/FileError.h"

template <class Step> bool messageFileStep(const QString& path, Step step)
{
    try {
        step();
        return true;
    } catch (const files::FileError& error) {
        reportMessageFileFailure(path, error);
        return false;
    }
}
