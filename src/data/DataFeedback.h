#pragma once

#include <QString>

// What the data layer tells the user and asks while it works. The data layer has no windows:
// the window kit implements this with message boxes titled with the main window's caption
// and with the progress window of file maintenance, and installs it when the main window
// loads. Texts come ready in the current language.
class DataFeedback {
public:
    virtual ~DataFeedback() = default;

    // A failure the user must know of (a file that cannot be opened, a change not stored):
    // a critical box.
    virtual void reportError(const QString& text) = 0;
    // Work done with a part left undone (a database that could not be compacted): a warning box.
    virtual void reportWarning(const QString& text) = 0;
    // A question answered Yes or No, Yes offered first; true for Yes.
    virtual bool askYesNo(const QString& question) = 0;
    // File maintenance's progress window: shown with its caption before the work, moved on
    // after each of its steps (`done` of `steps`, painted at once while the databases are
    // closed), filled and taken down after it.
    virtual void showProgress(const QString& caption) = 0;
    virtual void setProgress(int done, int steps) = 0;
    virtual void finishProgress() = 0;

    // A damaged database file `file` met in the middle of some work, told in `text`, which
    // ends with the offer of file maintenance. Asked once per file and action; on Yes,
    // maintenance runs once the action has ended, provided no other workstation is running
    // (otherwise the user is told to close the others first).
    virtual void offerMaintenanceLater(const QString& file, const QString& text) = 0;
    // A damaged file the opening of the databases met (it has closed them), told in `text`:
    // asked now; on Yes, and when no other workstation is running, maintenance runs at once.
    // Returns whether it ran and opened the databases again.
    virtual bool offerMaintenanceNow(const QString& text) = 0;
};

// The feedback in use. Until one is installed (and again after setDataFeedback(nullptr)), the
// reports go to the log as warnings of "corvane.data" and every question is answered No, the
// answer that changes nothing. Installing one also has the damaged files that steps allowed
// to fail meet reported through it (noticePassedOverDamage).
DataFeedback& dataFeedback();
void setDataFeedback(DataFeedback* feedback);
