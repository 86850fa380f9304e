#pragma once

#include "finder/TextFolding.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

// The lens sale search over `Lens`, without the window: the criteria of the search window's
// boxes and the sales of one speciality that meet them, in date order.
//
//   date range   the sale's day not before the first day and not after the last
//   texts        doctor, firm, lens, dioptre, diameter and colour: the box's text inside the
//                field's text, both folded (Turkish or plain); a field without a value fails
//   amounts      lowest and highest cost and price, both included: the bound as the one reader
//                of typed numbers reads it, the stored amount read from its start by the same
//                rule ("1250,00" and "1250.00" are both 1250), a field that does not begin with
//                a number as 0
// A sale is listed only when it meets every given criterion and the date range or at least one
// text criterion was given: the amount bounds narrow, but list nothing alone. While the
// hidden-patients lock is closed, the sales of persons marked "¬" are left out.
struct LensCriteria {
    std::optional<std::pair<QDate, QDate>> dateRange;
    QString doctor;
    QString firm;
    QString lens;
    QString dioptr;
    QString diameter;
    QString color;
    QString lowestCost;
    QString highestCost;
    QString lowestPrice;
    QString highestPrice;
};

// A sale found: its number, day and person, the texts of the optional columns as stored, and
// its cost and price as the totals read them.
struct FoundLensSale {
    qint64 count = 0;
    QDate date;
    QString name;
    QString doctor;
    QString firm;
    QString lens;
    QString costPrice;
    QString price;
    double costAmount = 0;
    double priceAmount = 0;
};
// Its members may be moved in memory as bytes, so a growing list of many sales moves them
// without copying each.
Q_DECLARE_TYPEINFO(FoundLensSale, Q_RELOCATABLE_TYPE);

// The sales of speciality `speciality` that meet the criteria, by their date and time (and
// record number within one). The criteria are tested inside the one statement, so the rows
// left out are never read whole.
QList<FoundLensSale> findLensSales(const LensCriteria& criteria, Folding folding, int speciality);

// The first amount bound whose text is no number the one reader of typed numbers reads, by
// its box's name (`txtmaliyet0`, `txtmaliyet1`, `txtfiyat0`, `txtfiyat1`): such a search is
// refused before it runs. Empty when every given bound holds a number.
QString unreadAmountBox(const LensCriteria& criteria);

// The totals row: the number of sales and the sums of their costs and prices, decimals kept,
// each amount read as the search reads it.
struct LensTotals {
    int sales = 0;
    double cost = 0;
    double price = 0;
};
LensTotals lensTotals(const QList<FoundLensSale>& found);
