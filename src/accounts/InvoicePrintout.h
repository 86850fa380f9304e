#pragma once

#include "accounts/InvoiceLayout.h"

#include <QDate>
#include <QStringList>

namespace printing {
class Surface;
}

// The invoice printed onto one sheet, normally a pre-printed form: only the data, each item at
// the place, in the font and in the colour of the layout. The printer draws in millimetres; the
// preview in twips at 57 twips to the millimetre.
namespace accounts {

struct InvoiceContent {
    QString payer;
    QString address; // lines separated by carriage return and line feed
    QString taxOffice;
    QString taxNumber;
    QDate date;
    QStringList explanations; // one per line
    QStringList amounts;      // the lines' nets as shown
    QString vat;
    QString total;
};

// Draws the invoice on a surface whose scale is set so that `scale` of its units make one
// millimetre (1 on a surface in millimetres, 57 on one in twips).
void drawInvoice(printing::Surface& surface, const InvoiceContent& invoice, const InvoiceLayout& layout,
                 double scale);

// The address broken into the lines printed: at every line break, and at the first blank after
// a line has grown wider than 1000 twips in the invoice window's font (a word is never split).
QStringList addressLines(const QString& address);

// Print: the invoice on the program's printer, the job ended; a failure is told to the user.
void printInvoice(QWidget& window, const InvoiceContent& invoice);
// Preview: the invoice as the one page of the multi-page preview, a page of the layout's size
// at 57 twips to the millimetre; Print there prints it once, drawn anew.
void previewInvoice(QWidget& window, const InvoiceContent& invoice);

} // namespace accounts
