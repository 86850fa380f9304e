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
    // File maintenance's progress window: shown with its caption before the work, filled and
    // taken down after it.
    virtual void showProgress(const QString& caption) = 0;
    virtual void finishProgress() = 0;
};

// The feedback in use. Until one is installed (and again after setDataFeedback(nullptr)), the
// reports go to the log as warnings of "corvane.data" and every question is answered No, the
// answer that changes nothing.
DataFeedback& dataFeedback();
void setDataFeedback(DataFeedback* feedback);
