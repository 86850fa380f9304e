#pragma once

#include "accounts/InvoiceLayout.h"
#include "platform/controls/MenuTable.h"
#include "platform/ui/CommonDialog.h"
#include "platform/ui/WindowEvents.h"

#include <QDialog>
#include <array>

class QFrame;
class QLabel;
class QPushButton;
class QScrollBar;
class QWidget;
namespace accounts {
class DesignerPage;
}

// The invoice layout designer: the nine items of the invoice on a picture of the page at one
// third of its size (one screen millimetre stands for three on paper), each moved by typed
// edges, re-fonted or left out; the page's size and the distance between invoice lines. OK
// writes the layout; Cancel and the close box leave it as it was.
class frminpat : public QDialog, public ui::WindowEvents {
    Q_OBJECT

public:
    frminpat();

    void onLoad() override;

    void setoku();
    void setyaz();
    void cizgiler();
    void kaydirma();

    // The commands of the two pop-up menus, for the selected item or the page.
    void mnuremove_Click();
    void mnuleft_Click();
    void mnutop_Click();
    void mnufont_Click();
    void mnuadd_Click();
    void mnuwidth_Click();
    void mnuheight_Click();
    void mnurowheight_Click();
    // Selects an item (its label), or nothing.
    void select(QLabel* item);
    QLabel* selected() const { return selected_; }

    // The designer's layout in screen millimetres (a third of the stored lengths).
    const accounts::InvoiceLayout& screenLayout() const { return layout_; }

    QWidget* Picture1 = nullptr;
    accounts::DesignerPage* pfatura = nullptr;
    QFrame* Shape1 = nullptr;
    QScrollBar* VScroll1 = nullptr;
    QScrollBar* HScroll1 = nullptr;
    // The items, in the order of the layout.
    std::array<QLabel*, accounts::invoiceItemCount> items{};
    QPushButton* buttamam = nullptr;
    QPushButton* butiptal = nullptr;
    QPushButton* butyardim = nullptr;
    ui::CommonDialog dlgCommonDialog;
    controls::MenuSet popups;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int indexOf(const QLabel* item) const;
    void placeItem(int index);
    void placePage();
    void fitPage(bool width, bool height);
    double itemWidth(int index) const;
    double itemHeight(int index) const;
    void askEdge(bool left);

    accounts::InvoiceLayout layout_;
    QLabel* selected_ = nullptr;
    qint32 selectedColor_ = 0;
};
