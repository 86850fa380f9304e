#pragma once

#include "platform/dao/Database.h"

#include <QDate>
#include <QString>
#include <functional>
#include <map>
#include <optional>
#include <vector>

// The contact-lens sales of table `Lens` and the counts of table `Lens Stock`, kept exact under
// several workstations. A sale counts against one stock item: the item chosen when the sale was
// entered, or else the item whose firm, lens, dioptre, diameter and colour are the sale's own
// (the lowest record number when several are). The sale remembers that item in its field
// `Stock Item` (0: it took from none), and a change or delete gives its lenses back to that
// item, whatever the sale's fields say by then; a change keeps the sale on its item unless
// another is chosen. A sale that names no item (stored before sales remembered it, merged from
// another installation, or in a file that could not gain the field) counts against the item of
// its fields, blanks at both ends left out. Each write below runs in one write transaction:
// the sale's row, the stock counts it moves and whatever `alsoInTransaction` writes (the
// person's row of the visit index) are all kept or all undone. A count is read from the text
// it is stored as by the number the text begins with.
namespace lens {

struct LensSale {
    QString eye;
    QString number; // how many lenses
    QString firm;
    QString lens;
    QString dioptr;
    QString diameter;
    QString color;
    QString costPrice;
    QString price;
    QString name;
    QString doctor;
    QDate date;
    int speciality = 0;
};

enum class SaleOutcome {
    Saved,
    StockShort, // the stock item holds fewer lenses than the sale takes: nothing was written
    SaleGone,   // the sale was deleted at another workstation: nothing was written
};

struct SaleResult {
    SaleOutcome outcome = SaleOutcome::Saved;
    qint64 count = 0;     // the sale's record number
    qint64 shortItem = 0; // with StockShort: the stock item that has too few
};

// The stock item a sale of these lens fields counts against (blanks at both ends left out); 0
// when no item matches.
qint64 stockItemOf(dao::Database& db, const LensSale& sale);

// Stores a new sale under the next record number and takes its lenses from `stockItem` (0: the
// item matching its fields; none matching: the stock is left alone).
SaleResult saveNewSale(dao::Database& db, const LensSale& sale, qint64 stockItem,
                       const std::function<void()>& alsoInTransaction = {});

// Writes `sale` over the stored sale `count`: the stored sale's lenses go back to its item and
// the changed sale's lenses are taken from `stockItem` (0: the stored sale's own item).
SaleResult changeSale(dao::Database& db, qint64 count, const LensSale& sale, qint64 stockItem,
                      const std::function<void()>& alsoInTransaction = {});

// The stock moves of a sale, inside the caller's write transaction (a record window's save or
// delete): the lenses of the stored sale `storedCount` (0 for a new sale) go back to the item it
// took them from, then the sale's lenses are taken from `chosenItem`, or when none is chosen from
// the stored sale's item (a new sale: the item matching its fields).
struct StockMove {
    qint64 item = 0;      // the item the sale takes its lenses from now; 0 for none
    qint64 shortItem = 0; // the item that holds too few: the caller undoes its transaction
};
StockMove moveStockForSale(dao::Database& db, qint64 storedCount, const LensSale& sale, qint64 chosenItem);
// Writes into the stored sale `count` the item its lenses were taken from (0: none), inside the
// caller's transaction, after the sale's row is written. A file without the field keeps none.
void rememberStockItem(dao::Database& db, qint64 count, qint64 item);
// The item the stored sale `count` took its lenses from; 0 for none.
qint64 stockItemOfSale(dao::Database& db, qint64 count);
// Gives the lenses of the stored sale `count` back to its item, inside the caller's
// transaction; a sale no longer stored moves nothing.
void returnStockOfSale(dao::Database& db, qint64 count);

// Deletes the sale `count` and returns its lenses to its item.
SaleOutcome deleteSale(dao::Database& db, qint64 count, const std::function<void()>& alsoInTransaction = {});

// The stored sale `count`; none when it does not exist (any more).
std::optional<LensSale> readSale(dao::Database& db, qint64 count);
// The stored sales of the main database with the numbers `counts`, by their numbers, read in few
// statements; a number no longer stored is not among them.
std::map<qint64, LensSale> readSales(const std::vector<qint64>& counts);

// The number a stock or count text begins with (0 for none), and a count written back as text:
// whole numbers without decimals.
double leadingCount(const QString& text);
QString countText(double count);

} // namespace lens
