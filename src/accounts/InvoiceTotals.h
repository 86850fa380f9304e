#pragma once

#include "accounts/Amounts.h"

#include <QList>
#include <optional>

// The totals of an invoice. The payments include VAT: a line's net is its payment less the VAT
// in it, c × 100 / (100 + v) in whole kuruş, and the invoice's VAT is its total less the sum of
// the nets, so that nets and VAT always add up to the total paid. The lines' roundings are
// spread so that the nets add up to the net of the total: many small lines give the VAT of
// their sum, not the sum of their roundings.
namespace accounts {

// A VAT percentage the invoices accept: a number typed as the number reader reads it, rounded
// to a whole number (a half to the even one), from 0 to 99. None for any other text.
std::optional<int> readVatRate(const QString& text);

// The net of one payment at a VAT rate (0 to 99), rounded to the kuruş (a half away from zero).
Kurus netOfPayment(Kurus payment, int vatRate);

struct InvoiceTotals {
    QList<Kurus> nets; // one per line, in order
    Kurus vat = 0;
    Kurus total = 0;
};

InvoiceTotals invoiceTotals(const QList<Kurus>& payments, int vatRate);

} // namespace accounts
