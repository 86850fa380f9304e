#pragma once

#include "platform/controls/DateBox.h"
#include "finder/ListWindowMenus.h"
#include "platform/ui/CommonDialog.h"
#include "platform/ui/WindowEvents.h"
#include "print/ReportSettingsRecord.h"

#include <QDialog>

class QCheckBox;
class QPushButton;
struct ListPrintout;

namespace controls {
class Label;
class ListView;
} // namespace controls

// What the radiology and the pathology report searches share: criteria over a list of found
// reports that ends in a totals row, the boxes that add the doctor, fee and diagnosis columns,
// the date range, Find, Help and OK, the printout and preview of the list, the print font,
// template and signature kept in record 8 of Data/setting.dat, and the double-click on a
// found report. Each search places these controls among its own criteria, and gives its Find
// rule, its scan and the opening of the chosen report.
class ReportSearchWindow : public QDialog, public ui::WindowEvents {
    Q_OBJECT

public:
    void onUnload() override;

    QCheckBox* Ldoktor = nullptr;
    QCheckBox* LÜcret = nullptr;
    QCheckBox* lteshis = nullptr;
    QPushButton* butbul = nullptr;
    QPushButton* ButYardım = nullptr;
    QPushButton* buttamam = nullptr;
    QCheckBox* ChkTariharalığı = nullptr;
    controls::DateBox* dpt1 = nullptr;
    controls::DateBox* dpt2 = nullptr;
    controls::ListView* lstbul = nullptr;
    controls::Label* lblsablonno = nullptr;
    ui::CommonDialog dlgCommonDialog;

    ListWindowMenus menus;

    ReportSettings printSettings() const { return print_; }

    // Enables Find by the search's own rule.
    virtual void tuskontrol() = 0;
    // Find: the list with its totals row.
    void butbul_Click();
    // Opens the report of the chosen row.
    virtual void lstbul_DblClick() = 0;
    ListPrintout printout();

protected:
    // A window named `name` whose body below the menu bar is `bodyTwips`, grown to
    // `searchedHeight` twips once it lists what it found.
    ReportSearchWindow(const QString& name, QSize bodyTwips, int searchedHeight);

    // Wires the shared controls, once the search has placed them: Find, OK, Help (its keyword
    // the text of `helpKey`, or the window's caption without one), the menus, the
    // double-click, the date range and the column boxes.
    void connectSharedControls(const QString& helpKey);
    // The hidden template label, the dash between the two dates at `dash` (twips), the single
    // choice of the list.
    void finishPlacement(const QRect& dash);
    // Captions the column boxes, the buttons, the date range and the menus.
    void captionSharedControls();
    // Fills the list with what the criteria find.
    virtual void listele() = 0;

    QWidget* body_ = nullptr;
    ReportSettings print_;

private:
    int searchedHeight_;
};
