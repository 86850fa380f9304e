#pragma once

#include "platform/controls/DateBox.h"
#include "paediatrics/DueDates.h"
#include "platform/controls/ElidedLabel.h"
#include "platform/controls/MenuTable.h"
#include "platform/controls/TabStrip.h"
#include "recordkit/EntryCommands.h"
#include "recordkit/EntryFields.h"
#include "platform/ui/CommonDialog.h"
#include "platform/ui/WindowEvents.h"
#include "print/ReportWindow.h"

#include <QDialog>
#include <memory>
#include <optional>

class QLabel;
class QLineEdit;
class QListWidget;
class QMenuBar;

namespace controls {
class Grid;
class ImageList;
class Label;
class Toolbar;
} // namespace controls
namespace dao {
class Recordset;
}
namespace recordkit {
class EntryVisitStore;
class VisitList;
} // namespace recordkit
namespace richtext {
class RichTextBox;
}

// The vaccine doses given to the person on the main window's card under the current
// speciality: one dose at a time entered, changed, saved or deleted in the entry fields, the
// person's doses listed by date with the age at each; the standard schedule with the given
// doses marked, and the due dates computed from the birth date, on two further tabs. The
// person's vaccination row of the visit index follows every save and deletion. Each of the
// three grids prints and previews on the window's page template.
class frmvaccin : public QDialog, public ui::WindowEvents, public ReportWindow {
    Q_OBJECT

public:
    // The grid a printout shows.
    enum class PrintedGrid { Doses, Schedule, DueDates };

    frmvaccin();
    ~frmvaccin() override;

    void onLoad() override;
    // Closing settles the dose in the fields first (`kayitkontrol`).
    bool onQueryUnload() override;
    void onUnload() override;

    // --- The given doses ------------------------------------------------------------------
    void VAşıTarihleri(); // the dose list from the person's index row, and the grid
    void aşıtarihleri();  // the dose list read from the table, and the grid
    void Gridleriyaz();   // the grid's rows from the dose list
    void Grid1kontrol();  // the grid's header
    void alanlaribosalt();
    void Eskialan();
    QString YeniAlanlar() const;
    void tuskontrol();
    // Before the dose in the fields is given up (closing, New, another row of the grid picked): a
    // dose Save takes is saved (Yes), given up (No) or kept (Cancel, or a save refused); a dose
    // typed without its vaccine is cleared only after the user agrees. Whether the caller may go
    // on.
    bool kayitkontrol();
    // A new dose in cleared fields, once the one in them is settled; false when it is kept.
    bool Yeni();
    // Saves the dose in the fields; false (told) when nothing was saved.
    bool Kaydet();
    void Sil();
    // Whether the date box's date is wrong for the person; when it is, says so and puts the
    // date back as it was when the box got the focus.
    bool hatalitarih();
    QString sisim() const override;
    // The dose of a record number into the fields (the grid's row chosen); false when it is
    // no longer stored.
    bool chooseDose(qint64 count);
    QAction* menuItem(const QString& name) const { return menus_.item(name); }

    // --- The schedule and due-date tabs -----------------------------------------------------
    // Shows the panel of the tab and fills its grid.
    void TabStrip1_Click();
    void selectTab(const QString& key);
    void Grid2kontrol();
    void Grid3kontrol();
    // A double-click on the schedule or due-date grid: a new dose of the row's vaccine.
    void scheduleGridDoubleClicked(controls::Grid& grid);
    // The given doses as the record grid lists them.
    std::vector<vaccination::GivenDose> givenDoses() const;
    // The entry boxes and the fields of `Vaccine` they show, as the window loads and saves them.
    const recordkit::EntryFields& entryFields() const { return entryFields_; }

    // --- Commands -------------------------------------------------------------------------
    void mnustandartaşıtakvimi_Click();
    void tbToolBar_ButtonClick(const QString& key);
    // Print and preview of one of the three grids.
    void printGrid(PrintedGrid grid);
    void previewGrid(PrintedGrid grid);

    // --- Printing ---------------------------------------------------------------------------
    QWidget& reportWindow() override { return *this; }
    richtext::RichTextBox& reportBox() override { return *Yazı; }
    QLabel& templateLabel() override;
    QDate reportDate() const override;
    void Yazılar() override {}
    ReportPageOptions pageOptions() const override;
    void body(ReportPage& page) override;

    // --- Controls ---------------------------------------------------------------------------
    QWidget* Picture1 = nullptr;
    controls::ElidedLabel* lblisim = nullptr;
    controls::Label* lbldtcins = nullptr;
    QWidget* Frame1 = nullptr;
    QLineEdit* txtnumara = nullptr;
    QListWidget* Lstkn = nullptr;
    QListWidget* Lstönlist = nullptr;
    controls::Label* lblsablonno = nullptr;
    richtext::RichTextBox* Yazı = nullptr;
    controls::TabStrip* TabStrip1 = nullptr;
    QWidget* paşı = nullptr;
    controls::Toolbar* tbToolBar = nullptr;
    controls::DateBox* txttarih = nullptr;
    controls::Label* Lblyaş = nullptr;
    QLineEdit* txtaşı = nullptr;
    QLineEdit* txtfirma = nullptr;
    QLineEdit* txtnot = nullptr;
    controls::Grid* msgrid1 = nullptr;
    QWidget* paşıtakvimi = nullptr;
    controls::Toolbar* tbToolbar1 = nullptr;
    controls::Grid* msgrid2 = nullptr;
    QWidget* Paşıtarihleri = nullptr;
    controls::Toolbar* tbToolbar2 = nullptr;
    controls::Grid* msgrid3 = nullptr;
    controls::ImageList* imlIcons = nullptr;
    ui::CommonDialog dlgCommonDialog;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void keepHeaderRow();
    void buildMenus();
    void buildToolbars();
    void connectEvents();
    void reportVanished();
    void setAgeLabel(bool yearWord);
    void showGrid(controls::Grid& grid, const vaccination::MarkedGrid& marked);
    void formatScheduleGrid(controls::Grid& grid);

    QMenuBar* menuBar_ = nullptr;
    QWidget* body_ = nullptr;
    controls::MenuSet menus_;
    recordkit::EntryCommands commands_{{}};
    QListWidget* visitDates_ = nullptr;
    std::unique_ptr<recordkit::VisitList> visits_;
    std::unique_ptr<recordkit::EntryVisitStore> store_;
    recordkit::EntryFields entryFields_;
    qint32 reportColor_ = 0;
    PrintedGrid printed_ = PrintedGrid::Doses;
};
