#pragma once

#include "platform/ui/DialogRequests.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <stdexcept>

class QPrinter;

namespace ui {

// Raised by a Show... method when the user cancels and CancelError is on.
class CommonDialogCancelled : public std::runtime_error {
public:
    static constexpr int number = 32755;
    CommonDialogCancelled() : std::runtime_error("Cancel was selected.") {}
};

// The common dialog of the windows: one object holds the settings of the file, font,
// colour, printer and help dialogs, and they persist from one use to the next, whoever set
// them, as the windows expect of the shared dialog. Set what the call needs, call a Show...
// method, read the results back. Each Show... returns true when the user chose, false when
// he cancelled; a cancelled dialog leaves every value as it was (a cancelled Open keeps the
// preset FileName) and raises nothing unless CancelError is on.
class CommonDialog {
public:
    // Flags of the file dialogs.
    enum FileFlags : int {
        OverwritePrompt = 0x2, // Save asks before replacing an existing file
        PathMustExist = 0x800,
        FileMustExist = 0x1000, // Open accepts only an existing file
    };
    // Flags of the font dialog.
    enum FontFlags : int {
        ScreenFonts = 0x1,
        PrinterFonts = 0x2,
        BothFonts = 0x3,
        Effects = 0x100, // underline, strike-through and colour are offered
        ForceFontExist = 0x10000,
    };

    QString DialogTitle; // empty: the system's own title
    bool CancelError = false;
    int Flags = 0;

    // File dialogs.
    QString FileName;  // full path: preset before, the choice after
    QString FileTitle; // the chosen file's name without its folder
    QString Filter;    // "Description|*.a;*.b|Description|*.c"
    int FilterIndex = 1;
    QString InitDir; // empty: the process's current folder
    QString DefaultExt;

    // Font and colour dialogs.
    QString FontName = QStringLiteral("MS Sans Serif");
    double FontSize = 8.25;
    bool FontBold = false;
    bool FontItalic = false;
    bool FontUnderline = false;
    bool FontStrikethru = false;
    QColor Color = Qt::black;
    // The families the font dialog offers (empty: the desktop's), and a note it shows above
    // them (empty: none).
    QStringList FontFamilies;
    QString FontNote;
    // The words of the font dialog's boxes (empty: Qt's own); its title is DialogTitle.
    FontDialogTexts FontTexts;

    // Printer dialog.
    QString PrinterName;
    int Copies = 1;

    // Help.
    QString HelpFile;
    QString HelpKey;

    bool ShowOpen();
    bool ShowSave();
    bool ShowFont();
    bool ShowColor();
    // Shows the printer dialog over `printer` (the program's printer) and applies the choice
    // to it; without one, only PrinterName and Copies record the choice.
    bool ShowPrinter(QPrinter* printer = nullptr);
    // Opens the help at HelpKey (platform/ui/Help.h); false when no help is installed.
    bool ShowHelp();

private:
    bool showFile(bool save);
    bool cancelled();
};

} // namespace ui
