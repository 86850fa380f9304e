#include "accounts/InvoiceTotals.h"

#include "core/TypedNumber.h"

#include <cmath>

namespace accounts {

std::optional<int> readVatRate(const QString& text)
{
    const std::optional<double> typed = readTypedNumber(text);
    if (!typed)
        return std::nullopt;
    // To the nearest whole number, a half to the even neighbour ("18,5" is 18, "19,5" is 20).
    const double rate = std::nearbyint(*typed);
    if (!(rate >= 0 && rate < 100))
        return std::nullopt;
    return int(rate);
}

namespace {

// An amount times 100 and more: the fee box takes fifteen digits before the decimals, whose
// kuruş times 100 pass the range of 64 bits. The products are made in 128 bits; a net is never
// more than its payment, so it fits a Kurus again.
__extension__ typedef __int128 Wide;

// Division rounded down, also for a negative dividend.
Wide floorDivide(Wide dividend, Wide divisor)
{
    const Wide quotient = dividend / divisor;
    return quotient * divisor > dividend ? quotient - 1 : quotient;
}

} // namespace

Kurus netOfPayment(Kurus payment, int vatRate)
{
    const Wide divisor = 100 + vatRate;
    const Wide scaled = (payment < 0 ? -Wide(payment) : Wide(payment)) * 100;
    const Kurus net = Kurus((2 * scaled + divisor) / (2 * divisor));
    return payment < 0 ? -net : net;
}

InvoiceTotals invoiceTotals(const QList<Kurus>& payments, int vatRate)
{
    // Each line's exact net is c × 100 / (100 + v). The nets are its kuruş rounded down, then
    // the kuruş the rounding left over go, one each, to the lines whose cut-off parts were
    // largest (the earlier line first), so that the nets add up to the net of the whole total
    // and no line is more than a kuruş from its exact net.
    const Wide divisor = 100 + vatRate;
    InvoiceTotals totals;
    QList<Wide> remainders;
    Wide floors = 0;
    for (const Kurus payment : payments) {
        const Wide net = floorDivide(Wide(payment) * 100, divisor);
        totals.nets.append(Kurus(net));
        remainders.append(Wide(payment) * 100 - net * divisor);
        floors += net;
        totals.total += payment;
    }
    Wide leftOver = Wide(netOfPayment(totals.total, vatRate)) - floors;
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
