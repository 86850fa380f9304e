#pragma once

#include "platform/controls/DateBox.h"
#include "laboratory/LaboratorySearch.h"
#include "platform/controls/MenuTable.h"
#include "platform/ui/CommonDialog.h"
#include "platform/ui/WindowEvents.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QMenuBar;
class QPushButton;
struct ListPrintout;

namespace controls {
class Grid;
class Label;
class ListView;
} // namespace controls

// The laboratory-test search: criteria rows of a test name with an optional lowest and highest
// value, an optional period, and Find, which lists the matching results of the current
// speciality across all persons (date, person, test, result) with a closing totals row. The
// list prints and previews on the window's page template in the window's own font; a
// double-click on a result opens that person's examination of the result's day.
class frmsearchtest : public QDialog, public ui::WindowEvents {
    Q_OBJECT

public:
    frmsearchtest();
    ~frmsearchtest() override;

    void onLoad() override;
    void onUnload() override;

    // Opens the examination of a found result: the person and the day of the result. Set by
    // the opener; without it the double-click does nothing.
    void setExaminationOpener(std::function<void(const QString& person, QDate day)> opener)
    {
        openExamination_ = std::move(opener);
    }

    // --- Procedures ---------------------------------------------------------------------
    void Grid1kontrol(); // the criteria grid back to its header row
    void Testleriyaz();  // the catalogue's test names into the test box's list
    void Listele();      // the search, into the result list

    // --- Commands -------------------------------------------------------------------------
    void butartı_Click();
    void Buteksi_Click();
    void butbul_Click();
    void msgrid1_DblClick();
    void lstbul_DblClick();
    void mnuyazıtipi_Click();

    // The result list as the printout and the preview draw it.
    ListPrintout listPrintout() const;

    QAction* menuItem(const QString& name) const { return menus_.item(name); }

    // --- Controls ---------------------------------------------------------------------------
    QWidget* Picture1 = nullptr;
    QComboBox* comtest = nullptr;
    QLineEdit* txtmin = nullptr;
    QLineEdit* txtmax = nullptr;
    QPushButton* butartı = nullptr;
    QPushButton* Buteksi = nullptr;
    controls::Grid* msgrid1 = nullptr;
    QPushButton* butbul = nullptr;
    QPushButton* ButYardım = nullptr;
    QPushButton* ButTamam = nullptr;
    QCheckBox* ChkTariharalığı = nullptr;
    controls::DateBox* dpt1 = nullptr;
    controls::Label* Label1 = nullptr;
    controls::DateBox* dpt2 = nullptr;
    controls::ListView* lstbul = nullptr;
    QListWidget* List1 = nullptr;
    controls::Label* rsıra = nullptr;
    controls::Label* lblsablonno = nullptr;
    ui::CommonDialog dlgCommonDialog;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void buildMenus();
    void connectEvents();
    void showHelp();
    // Find follows whether the grid holds a criterion row.
    void enableFind();
    // The window's client height, in twips, below the menu bar.
    void setBodyHeight(int twips);
    std::vector<laboratory::TestCriterion> criteria() const;

    QMenuBar* menuBar_ = nullptr;
    QWidget* body_ = nullptr;
    controls::MenuSet menus_;
    qint32 reportColor_ = 0;
    // The day of each result line of the list, in list order.
    std::vector<QDate> foundDays_;
    std::function<void(const QString&, QDate)> openExamination_;
};
