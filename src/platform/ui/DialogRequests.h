#pragma once

#include "platform/ui/FileFilter.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>

// What a dialog asks, as a test that answers it sees it (platform/ui/DialogAnswers.h).
namespace ui {

struct MessageBoxRequest {
    QString text;
    QString title; // as shown: the application's title when the caller gave none
    int style = 0; // the caller's button set + icon + default button (platform/ui/MsgBox.h)
    int escape = 0; // the answer Esc and the close box give

    int buttons() const { return style & 0x0f; }
    int icon() const { return style & 0xf0; }
    int defaultButton() const { return style & 0xf00; }
};

struct InputBoxRequest {
    QString prompt;
    QString title;
    QString defaultText;
    bool masked = false;
};

struct FileDialogRequest {
    enum Kind { Open, Save };
    Kind kind = Open;
    QString title;
    QString initialFolder;
    QString fileName; // the preset name
    QString defaultExt;
    QList<FileFilter> filters;
    int filterIndex = 1; // 1-based, as the windows count it
    int flags = 0;
};

struct FileDialogAnswer {
    QString path;        // the chosen file
    int filterIndex = 0; // 1-based; 0 keeps the one asked for
};

// The words the font dialog shows, in the caller's language; an empty one is Qt's own (the title:
// the system's).
struct FontDialogTexts {
    QString title;
    QString bold;
    QString italic;
    QString underline;
    QString strikeOut;
};

struct FontDialogRequest {
    QFont font;
    QColor color;
    int flags = 0;
    // The families offered; empty: the desktop's families.
    QStringList families = {};
    // A note shown above the choice (a font of the preset the machine lacks); empty: none.
    QString note = {};
    FontDialogTexts texts = {};
};

struct FontDialogAnswer {
    QFont font;
    QColor color;
};

struct PrinterDialogRequest {
    QString printerName;
    int copies = 1;
};

struct PrinterDialogAnswer {
    QString printerName;
    int copies = 1;
};

} // namespace ui
