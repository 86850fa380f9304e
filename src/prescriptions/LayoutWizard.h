#pragma once

#include "core/SettingRecords.h"
#include "platform/ui/CommonDialog.h"
#include "platform/ui/WindowEvents.h"
#include "prescriptions/LayoutDrawing.h"
#include "prescriptions/PageLayout.h"

#include <QDialog>

class LayoutPage;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;

// What the two layout wizards share: the property grid of positions in millimetres with its
// edit strip and font button, the list of the four items that can be switched off, the
// half-scale page with dragging, the settings record, and Print, which prints the layout and
// stores it. A wizard supplies its record's window name, its default date position, the
// language key of its help (none: no Help button), and what the page shows (its body).
//
// A position typed into the grid is refused with a message, the cell emptied and the focus
// kept, when it is no number, lies outside the page or beyond what the record can hold; Print
// checks every position the same way first, so nothing overflowed is ever stored.
class LayoutWizard : public QDialog, public ui::WindowEvents {
    Q_OBJECT

public:
    LayoutWizard(const QString& windowName, double defaultDateLeft, int pageWidthTwips,
                 const QString& helpKey);

    void onLoad() override;

    // Reads the layout record of that number and applies it when it is this window's.
    void Setkayitlarioku(int record);
    // Stores the layout into the record read.
    void setkayityaz();
    // The layout of the grid, the switches and the font as they stand.
    PageLayout currentLayout() const;
    // Draws the layout on a surface at full size, in twips.
    void drawOnPrinter(printing::Surface& surface);
    // Preview: places the items from the grid and shows the page.
    void butonizleme_Click();
    // OK of the page: the items' places back into the grid, the page hidden.
    void buttamam_Click();
    // Print: every position checked, then the layout printed and stored, and the window closed.
    void ButYazdır_Click();

    QFrame* Pano2 = nullptr;
    QTableWidget* GrdÖzellik = nullptr;
    QFrame* Picözellik = nullptr;
    QLineEdit* TxtGrid = nullptr;
    QPushButton* butfont = nullptr;
    QListWidget* LstGörüntüle = nullptr;
    QPushButton* butonizleme = nullptr;
    QPushButton* ButYardım = nullptr;
    QPushButton* Butİptal = nullptr;
    QPushButton* ButYazdır = nullptr;
    QFrame* piccevre = nullptr;
    LayoutPage* piconiz = nullptr;
    QPushButton* buttamam = nullptr;
    QFrame* Frame1 = nullptr;
    QLineEdit* txtisim = nullptr;
    QLabel* lblisim = nullptr;
    ui::CommonDialog dlgCommonDialog;

protected:
    // What the page and the printout show; called for every preview and print.
    virtual LayoutContent layoutContent() = 0;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The grid's columns sized to their texts, and the grid, its edit strip and the item list
    // placed by them.
    void layOutGrid();
    void Gridkontrolleri();
    void showCellInStrip(int row);
    void TxtGrid_LostFocus();
    void butfont_Click();
    // The refusal of a row's text, nullopt when it can be stored.
    std::optional<QString> rowRefusal(int row) const;
    void setFontHolder();

    QString windowName_;
    double defaultDateLeft_;
    int record_ = 0;
    ayarkaydi stored_;
    PageLayout layout_; // the font and the places shown on the page
    PageLayout onPage_; // the layout the page shows and moves
    bool checking_ = false;
};
