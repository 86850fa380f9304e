#pragma once

#include "platform/ui/CommonDialog.h"
#include "print/ListPrintout.h"
#include "print/ReportSettingsRecord.h"

#include <functional>

class QAction;
class QDialog;
class QLabel;

// What the appointment book and the period list keep to print their lists: the page template
// in the hidden label `lblsablonno`, the print font and colour (the font command's choice) and
// the window's font dialog, kept in the window's record of Data/setting.dat. The signature is
// the program's `imzametni`, written into the record and not read back.
class AppointmentPrinting {
public:
    AppointmentPrinting(QDialog& window, int settingsRecord);

    // Applies the window's record when it is the window's own; the design font and template 0
    // otherwise.
    void Setkayitlarioku();
    void setkayityaz();

    // The print font, template and the given cells as a list printout.
    ListPrintout printout(const QStringList& headers, const QList<QStringList>& rows) const;

    // The File menu's items: font, printer set-up, template, preview and print of `list`.
    struct Items {
        QAction* font = nullptr;
        QAction* printer = nullptr;
        QAction* pattern = nullptr;
        QAction* preview = nullptr;
        QAction* print = nullptr;
    };
    void connectItems(const Items& items, std::function<ListPrintout()> list);

    QLabel* lblsablonno = nullptr;
    ReportSettings settings;
    ui::CommonDialog dlgCommonDialog;

private:
    QDialog& window_;
    int record_;
};
