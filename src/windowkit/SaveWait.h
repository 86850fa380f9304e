#pragma once

#include <QString>
#include <memory>

class QLabel;

// How a save waits on the window's thread for the slot watch's round (SlotWatch.h), before its
// write begins and so holding no database lock: the windows go on painting (an event loop that
// lets no input through, so no other command starts meanwhile), the cursor shows the wait, and
// after half a second a notice says what the save waits for. A save of the program's end, whose
// event loops the system's request has ended (platform/ui/SystemEnd.h), waits instead on the
// watch's own condition, at most the rest of the round. Set once the workstation's slot is
// taken.
void installSaveWait();
// Waits so for the round where it has not run (work that must not begin before it, such as
// file maintenance at start) and returns slotBeyondLocksSeen().
int awaitSlotWatchRoundShowingWhy();

// A wait of the window's thread that the user sees: its first pause shows the splash (when the
// start has one and it is not yet on the screen) and a notice saying what is awaited; each
// pause turns the event loop for its time, input kept out, so the windows paint.
class WaitOnScreen {
public:
    explicit WaitOnScreen(QString why);
    ~WaitOnScreen();
    WaitOnScreen(const WaitOnScreen&) = delete;
    WaitOnScreen& operator=(const WaitOnScreen&) = delete;
    void pause(int ms);

private:
    QString why_;
    std::unique_ptr<QLabel> notice_;
};

// The notice's object name, for whoever looks for it on the screen.
inline constexpr const char* saveWaitNoticeName = "saveWaitNotice";
// The time a wait runs before the notice shows.
inline constexpr int saveWaitNoticeAfterMs = 500;
