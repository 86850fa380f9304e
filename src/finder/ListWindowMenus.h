#pragma once

#include "print/PageTemplates.h"
#include "print/ReportSettingsRecord.h"

#include <QSize>
#include <QString>
#include <functional>

class QAction;
class QDialog;
class QLabel;
class QMenu;
class QMenuBar;
class QWidget;
struct ListPrintout;

namespace ui {
class CommonDialog;
}

// The menus of a window that lists what it found and prints the list: File with Font, Print
// Setup, Pattern, Preview, Print and Exit; Help with Help and About.
struct ListWindowMenus {
    QMenuBar* menuBar = nullptr;
    QMenu* mnudosya = nullptr;
    QAction* mnuyazıtipi = nullptr;
    QAction* mnuyazıcıayarları = nullptr;
    QAction* mnuşablon = nullptr;
    QAction* mnuonizleme = nullptr;
    QAction* mnuyazdır = nullptr;
    QAction* mnuçık = nullptr;
    QMenu* mnuyardım = nullptr;
    QAction* mnuyardım1 = nullptr;
    QAction* mnuhakkında = nullptr;
};

// Gives a window of fixed size its menu bar and, below it, the body of `bodyTwips` on which its
// controls are placed; returns the body.
QWidget* buildListWindow(QDialog& window, ListWindowMenus& menus, QSize bodyTwips);

// Captions the menus in the current language.
void captionListMenus(const ListWindowMenus& menus);

// What the commands print and where the window keeps its print settings.
struct ListPrinting {
    ReportSettings* settings = nullptr;
    QLabel* lblsablonno = nullptr;
    ui::CommonDialog* dialog = nullptr;
    TemplateNames templateNames = TemplateNames::Record;
    // The help keyword's language key; without one, the keyword is the window's caption.
    QString helpKey;
    std::function<ListPrintout()> printout;
};

// Wires the menus: the font dialog on the print font, the printer dialog, the template chooser,
// the preview and printout of the list, closing the window, the help page and the about box.
void connectListCommands(QDialog& window, const ListWindowMenus& menus, const ListPrinting& printing);
