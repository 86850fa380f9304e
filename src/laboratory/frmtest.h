#pragma once

#include "platform/controls/DateBox.h"
#include "laboratory/LaboratoryExamination.h"
#include "laboratory/LaboratoryResults.h"
#include "platform/controls/ElidedLabel.h"
#include "platform/controls/MenuTable.h"
#include "platform/ui/CommonDialog.h"
#include "platform/ui/WindowEvents.h"
#include "print/ReportWindow.h"
#include "recordkit/PersonRecordStore.h"
#include "recordkit/VisitList.h"

#include <QDialog>
#include <memory>
#include <unordered_map>

class QComboBox;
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
namespace richtext {
class RichTextBox;
}

// The laboratory results window: the results of the person in `lblisim` under the current
// speciality, oldest first, each marked low (" L") or high (" H") against the limits it
// carries, in bold red; one result at a time is entered, changed, saved or deleted in the
// entry fields. The person's laboratory row of the visit index follows every save and
// deletion, written from the results stored. Printout and preview draw the grid as it stands
// (filtered or not) as the page's body, over as many pages as it needs.
class frmtest : public QDialog, public ui::WindowEvents, public ReportWindow {
    Q_OBJECT

public:
    frmtest();
    ~frmtest() override;

    void onLoad() override;
    // Closing settles the result in the entry fields first (`kayitkontrol`).
    bool onQueryUnload() override;
    void onUnload() override;

    // The examination window the results go to when this window closes.
    void setExamination(const LaboratoryExamination& examination) { examination_ = examination; }

    // --- Procedures ---------------------------------------------------------------------
    void VAnalizleriyaz(); // lists the person's results and reads `Lstkn` from the index row
    void gridkontrol();    // the header row
    void Testlistele();    // the catalogue into the test box's list
    void alanlaribosalt(); // clears the entry fields
    void alanlaritasi(const laboratory::LabResult& result);
    void Eskialan();
    QString YeniAlanlar() const;
    void tuskontrol();
    // Before the result in the fields is given up (closing, New, another row of the grid picked):
    // a result Save takes is saved (Yes), given up (No) or kept (Cancel, or a save refused); a
    // result typed without its test or value is cleared only after the user agrees. Whether the
    // caller may go on.
    bool kayitkontrol();
    // Saves the result in the fields; false (told) when nothing was saved.
    bool Kaydet();
    void Sil();
    void hatalitarih();
    QString sisim() const override;
    void Setkayitlarioku();
    void setkayityaz();
    void tetkikleriyazdır();
    // The result of a record number into the fields (the grid's row chosen).
    void chooseResult(qint64 count);
    // A test picked in, or left in, the test box: the catalogue's unit and limits.
    void takeCatalogueTest();
    // The grid rows of results, marked, in the order given; a marked result in bold red where
    // `colourMarks` (the filter writes its rows uncoloured, their marks alone telling).
    void showResults(const std::vector<laboratory::LabResult>& results, bool colourMarks = true);
    // Preview and Print follow whether the grid has a result.
    void setPrintEnabled();

    QAction* menuItem(const QString& name) const { return menus_.item(name); }

    // --- Commands -------------------------------------------------------------------------
    void mnuyeni_Click();
    void mnuyazıtipi_Click();
    void mnutestdüzenle_Click();
    void mnutestfiltrele_Click();
    void tbToolBar_ButtonClick(const QString& key);

    // --- Printing ---------------------------------------------------------------------------
    QWidget& reportWindow() override { return *this; }
    richtext::RichTextBox& reportBox() override { return *Yazı; }
    QLabel& templateLabel() override;
    QDate reportDate() const override;
    void Yazılar() override;
    ReportPageOptions pageOptions() const override;
    void body(ReportPage& page) override;

    // --- Controls ---------------------------------------------------------------------------
    controls::Toolbar* tbToolBar = nullptr;
    controls::ImageList* imlIcons = nullptr;
    controls::ElidedLabel* lblisim = nullptr;
    controls::DateBox* txttarih = nullptr;
    QComboBox* comtest = nullptr;
    QLineEdit* txtsonuç = nullptr;
    QLineEdit* txtbirim = nullptr;
    QLineEdit* txtmin = nullptr;
    QLineEdit* txtmax = nullptr;
    controls::Grid* MSGrid1 = nullptr;
    QLineEdit* txtcount = nullptr;
    QListWidget* Lstkn = nullptr;
    QListWidget* lsttmp = nullptr;
    controls::Label* lblsablonno = nullptr;
    richtext::RichTextBox* Yazı = nullptr;
    ui::CommonDialog dlgCommonDialog;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenus();
    void buildToolbar();
    void connectEvents();
    void setCommand(const char* item, const char* button, bool enabled);
    bool commandEnabled(const char* item) const;
    // Whether the entry holds what a result needs to be saved: its test and its value.
    bool entryComplete() const;
    // Rewrites the person's index row from the stored results and sets the examination's
    // laboratory button; runs inside the caller's transaction.
    void Visitkaydet();
    // The list of results after one saved: that result read and put in its place, the others
    // shown as they were read.
    void showSaved(qint64 saved);
    // The listed results shown in the order of the visit list.
    void showListed();
    // The entry fields into a result row (a new one, or the one being changed).
    void writeEntry(dao::Recordset& row) const;
    // Each writes nothing and returns false when the person's card is no longer stored under
    // the window's name (checked inside the write transaction).
    bool saveNew();
    // The stored result found for the entry written back.
    bool saveChanged();
    // Reports a result that is no longer stored and lists the person again.
    void reportVanished();

    QMenuBar* menuBar_ = nullptr;
    QWidget* body_ = nullptr;
    controls::MenuSet menus_;
    QListWidget* visitDates_ = nullptr;
    std::unique_ptr<recordkit::VisitList> visits_;
    // The person's results as last listed whole, by record number.
    std::unordered_map<qint64, laboratory::LabResult> listed_;
    // The result the last save wrote.
    qint64 savedCount_ = 0;
    // Whether that save rebuilt the visit list (a new result's does).
    bool savedRebuilt_ = false;
    std::unique_ptr<recordkit::PersonRecordStore> store_;
    LaboratoryExamination examination_;
    qint32 reportColor_ = 0;
};
