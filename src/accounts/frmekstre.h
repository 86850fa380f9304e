#pragma once

#include "platform/ui/WindowEvents.h"
#include "accounts/StatementPrintout.h"

#include <QDate>
#include <QDialog>

#include <vector>

class QMenuBar;
namespace accounts {
struct StatementRow;
}
class QWidget;
namespace controls {
class Grid;
}

// The statement window: a payer's statement or the general statement (rows of `Account` with a
// running balance), or the invoice list of a period, printed and previewed with a title,
// the date of printing and numbered pages. A double-click on an invoice of the list opens it.
class frmekstre : public QDialog, public ui::WindowEvents {
    Q_OBJECT

public:
    frmekstre();

    void onLoad() override;

    // Lists statement rows: date, explanation (with the person), charge, payment, and the
    // balance after the row, red below 0.
    void fillStatement(const std::vector<accounts::StatementRow>& rows);
    // The grid as it prints: the caption, the header row and the rows, each cell with its
    // colour and weight.
    accounts::StatementPrintout statementPrintout() const;

    controls::Grid* msgrid1 = nullptr;
    QMenuBar* menuBar = nullptr;

private:
    void msgrid1_DblClick();
};

// The accounts window's three lists, each built into a fresh statement window shown modally.
// A `first` day that is not valid sets no lower limit.
void showPayerStatement(QWidget& owner, qint64 payer, const QString& payerName, QDate first, QDate last);
void showGeneralStatement(QWidget& owner, QDate first, QDate last);
void showInvoiceList(QWidget& owner, QDate first, QDate last);
