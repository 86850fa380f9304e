#include "accounts/InvoiceTotals.h"

#include "platform/runtime/Text.h"

namespace accounts {

std::optional<int> readVatRate(const QString& text)
{
    const QString trimmed = basic::Trim(text);
    bool whole = false;
    const int rate = trimmed.toInt(&whole);
    if (!whole || rate < 0 || rate >= 100)
        return std::nullopt;
    return rate;
}

Kurus netOfPayment(Kurus payment, int vatRate)
{
    const qint64 divisor = 100 + vatRate;
    const qint64 scaled = (payment < 0 ? -payment : payment) * 100;
    const qint64 net = (2 * scaled + divisor) / (2 * divisor);
    return payment < 0 ? -net : net;
}

namespace {

// Division rounded down, also for a negative dividend.
qint64 floorDivide(qint64 dividend, qint64 divisor)
{
    const qint64 quotient = dividend / divisor;
    return quotient * divisor > dividend ? quotient - 1 : quotient;
}

} // namespace

InvoiceTotals invoiceTotals(const QList<Kurus>& payments, int vatRate)
{
    // Each line's exact net is c × 100 / (100 + v). The nets are its kuruş rounded down, then
    // the kuruş the rounding left over go, one each, to the lines whose cut-off parts were
    // largest (the earlier line first), so that the nets add up to the net of the whole total
    // and no line is more than a kuruş from its exact net.
    const qint64 divisor = 100 + vatRate;
    InvoiceTotals totals;
    QList<qint64> remainders;
    Kurus floors = 0;
    for (const Kurus payment : payments) {
        const Kurus net = floorDivide(payment * 100, divisor);
        totals.nets.append(net);
        remainders.append(payment * 100 - net * divisor);
        floors += net;
        totals.total += payment;
    }
    qint64 leftOver = netOfPayment(totals.total, vatRate) - floors;
    while (leftOver > 0) {
        qsizetype largest = -1;
        for (qsizetype i = 0; i < remainders.size(); ++i)
            if (remainders[i] > 0 && (largest < 0 || remainders[i] > remainders[largest]))
                largest = i;
        if (largest < 0)
            break;
        totals.nets[largest] += 1;
        remainders[largest] = 0;
        --leftOver;
    }
    Kurus nets = 0;
    for (const Kurus net : totals.nets)
        nets += net;
    totals.vat = totals.total - nets;
    return totals;
}

} // namespace accounts
