/*
 * Keeps the rows of table Lens and the counts of table Lens Stock in step. Saving, changing and
 * deleting a sale each open a transaction and move the stock before the row is written or removed,
 * because the stored row still tells which item gets its lenses back and how many. A shortage ends
 * a save or change with a rollback. The item that the stock move settled on is written into the
 * sale last, by a statement of its own, since a new sale has no number until its row exists.
 */
#include "data/LensSales.h"

#include "data/RecordsByNumber.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/Transaction.h"
#include "platform/runtime/Numbers.h"

#include <cmath>

namespace lens {

namespace {

const QString lensTable = QStringLiteral("Lens");

QString text(const dao::Value& value)
{
    return value.isNull() ? QString() : value.toString();
}

// Sets the fields that a new and a changed sale have in common. The stock item is not among them:
// rememberStockItem writes it separately, because a file may lack that field.
void writeSale(dao::Recordset& row, const LensSale& sale)
{
    row.SetField(QStringLiteral("Eye"), sale.eye);
    row.SetField(QStringLiteral("number"), sale.number);
    row.SetField(QStringLiteral("Firm"), sale.firm);
    row.SetField(QStringLiteral("Lens"), sale.lens);
    row.SetField(QStringLiteral("Dioptr"), sale.dioptr);
    row.SetField(QStringLiteral("Diameter"), sale.diameter);
    row.SetField(QStringLiteral("Color"), sale.color);
    row.SetField(QStringLiteral("Cost price"), sale.costPrice);
    row.SetField(QStringLiteral("Price"), sale.price);
    row.SetField(QStringLiteral("Name"), sale.name.trimmed());
    row.SetField(QStringLiteral("Doctor"), sale.doctor);
    // An invalid date is stored as null; saleOf then leaves the date at its default, which is
    // invalid again.
    row.SetField(QStringLiteral("Date"), sale.date.isValid() ? dao::Value(sale.date) : dao::Value());
    row.SetField(QStringLiteral("Speciality"), dao::Value::integer(sale.speciality));
}

// Moves `change` lenses into (positive) or out of (negative) the stock item `item`. Taking
// out more than the item holds is refused: false, nothing written. An item that no longer
// exists is left alone. Runs inside the caller's transaction, reading the stored count.
bool moveStock(dao::Database& db, qint64 item, double change)
{
    if (item == 0 || change == 0)
        return true;
    dao::Recordset row =
        db.OpenRecordset(QStringLiteral("SELECT \"Stock\" FROM \"Lens Stock\" WHERE \"Count\" = ?"), {item});
    if (row.AtEOF())
        return true;
    // The count is kept as text. With "5" in stock, a change of -2 writes "3"; with "1" in stock
    // it would leave -1 and is refused.
    const double stock = leadingCount(text(row.Fields(0)));
    const double left = stock + change;
    // Only taking out can be refused. Giving 2 lenses back to an item that stands at -3 still
    // writes -1.
    if (change < 0 && left < 0)
        return false;
    db.Execute(QStringLiteral("UPDATE \"Lens Stock\" SET \"Stock\" = ? WHERE \"Count\" = ?"),
               {countText(left), item});
    return true;
}

} // namespace

double leadingCount(const QString& value)
{
    return basic::Val(value);
}

QString countText(double count)
{
    // Below 1e15 a whole double fits qint64 exactly, so 3.0 becomes "3" and not "3.0". Other
    // values, such as 2.5, are written with up to 15 significant digits.
    if (std::trunc(count) == count && std::fabs(count) < 1e15)
        return QString::number(static_cast<qint64>(count));
    return QString::number(count, 'g', 15);
}

qint64 stockItemOf(dao::Database& db, const LensSale& sale)
{
    // COALESCE lets a null field of the item match a blank field of the sale; a plain comparison
    // with null would never hold. The values are bound by position, so their order must follow the
    // order of the conditions.
    dao::Recordset found = db.OpenRecordset(
        QStringLiteral("SELECT \"Count\" FROM \"Lens Stock\" WHERE TRIM(COALESCE(\"Firm\", '')) = ? AND "
                       "TRIM(COALESCE(\"Lens\", '')) = ? AND TRIM(COALESCE(\"Dioptr\", '')) = ? AND "
                       "TRIM(COALESCE(\"Diameter\", '')) = ? AND TRIM(COALESCE(\"Color\", '')) = ? "
                       "ORDER BY \"Count\" LIMIT 1"),
        {sale.firm.trimmed(), sale.lens.trimmed(), sale.dioptr.trimmed(), sale.diameter.trimmed(),
         sale.color.trimmed()});
    return found.AtEOF() ? 0 : found.Fields(0).toLongLong();
}

namespace {

const QString stockItemField = QStringLiteral("Stock Item");

// Whether the file's sales can remember their stock item (a file made before, which could not
// gain the field, cannot).
bool salesRememberItems(dao::Database& db)
{
    return db.GetTableDef(lensTable).fieldPosition(stockItemField) >= 0;
}

} // namespace

namespace {

// The fields of a sale as `saleOf` reads them, then its number.
const QString saleFields = QStringLiteral(
    "\"Eye\", \"number\", \"Firm\", \"Lens\", \"Dioptr\", \"Diameter\", \"Color\", "
    "\"Cost price\", \"Price\", \"Name\", \"Doctor\", \"Date\", \"Speciality\", \"Count\"");

// Reads by position, so reordering saleFields means changing the indexes here as well, and index
// 13 in readSales, which is where the record number stands.
LensSale saleOf(dao::Recordset& row)
{
    LensSale sale;
    sale.eye = text(row.Fields(0));
    sale.number = text(row.Fields(1));
    sale.firm = text(row.Fields(2));
    sale.lens = text(row.Fields(3));
    sale.dioptr = text(row.Fields(4));
    sale.diameter = text(row.Fields(5));
    sale.color = text(row.Fields(6));
    sale.costPrice = text(row.Fields(7));
    sale.price = text(row.Fields(8));
    sale.name = text(row.Fields(9));
    sale.doctor = text(row.Fields(10));
    if (!row.Fields(11).isNull())
        sale.date = row.Fields(11).toDate();
    sale.speciality = row.Fields(12).isNull() ? 0 : static_cast<int>(row.Fields(12).toLongLong());
    return sale;
}

} // namespace

std::optional<LensSale> readSale(dao::Database& db, qint64 count)
{
    dao::Recordset row =
        db.OpenRecordset(QStringLiteral("SELECT %1 FROM \"Lens\" WHERE \"Count\" = ?").arg(saleFields), {count});
    if (row.AtEOF())
        return std::nullopt;
    return saleOf(row);
}

std::map<qint64, LensSale> readSales(const std::vector<qint64>& counts)
{
    std::map<qint64, LensSale> sales;
    readRecordsByNumber(lensTable, saleFields, counts,
                        [&sales](dao::Recordset& row) { sales.emplace(row.Fields(13).toLongLong(), saleOf(row)); });
    return sales;
}

qint64 stockItemOfSale(dao::Database& db, qint64 count)
{
    const std::optional<LensSale> stored = readSale(db, count);
    if (!stored)
        return 0;
    if (salesRememberItems(db)) {
        dao::Recordset row = db.OpenRecordset(
            QStringLiteral("SELECT \"Stock Item\" FROM \"Lens\" WHERE \"Count\" = ?"), {count});
        // Null and 0 differ here. Null means that the sale names no item, and the match by fields
        // below decides; a stored 0 is returned as it is, so a sale that took from no item does
        // not start to count against one that matches later.
        if (!row.AtEOF() && !row.Fields(0).isNull())
            return row.Fields(0).toLongLong();
    }
    // A sale that names no item counts against the item of its fields.
    return stockItemOf(db, *stored);
}

StockMove moveStockForSale(dao::Database& db, qint64 storedCount, const LensSale& sale, qint64 chosenItem)
{
    qint64 storedItem = 0;
    bool stored = false;
    if (storedCount != 0) {
        // The old lenses go back before the new ones are taken, so that the sale can use them
        // again. With 1 in stock, a sale changed from 2 lenses to 3 raises the stock to 3 and then
        // lowers it to 0; taking first would find 1 and refuse.
        if (const std::optional<LensSale> before = readSale(db, storedCount)) {
            stored = true;
            storedItem = stockItemOfSale(db, storedCount);
            moveStock(db, storedItem, leadingCount(before->number));
        }
    }
    // A chosen item wins, then the stored sale's item, even when that is 0. The match by fields
    // serves a new sale, or a number whose row is no longer there.
    const qint64 item = chosenItem != 0 ? chosenItem : stored ? storedItem : stockItemOf(db, sale);
    // By the time this refuses, the returned lenses may already be written, so only the caller's
    // rollback restores the earlier counts.
    if (!moveStock(db, item, -leadingCount(sale.number)))
        return {item, item};
    return {item, 0};
}

void rememberStockItem(dao::Database& db, qint64 count, qint64 item)
{
    if (salesRememberItems(db))
        db.Execute(QStringLiteral("UPDATE \"Lens\" SET \"Stock Item\" = ? WHERE \"Count\" = ?"),
                   {dao::Value(item), dao::Value(count)});
}

// Takes both the item and the number of lenses from the stored row, so it has to run before that
// row is deleted or overwritten.
void returnStockOfSale(dao::Database& db, qint64 count)
{
    if (const std::optional<LensSale> stored = readSale(db, count))
        moveStock(db, stockItemOfSale(db, count), leadingCount(stored->number));
}

SaleResult saveNewSale(dao::Database& db, const LensSale& sale, qint64 stockItem,
                       const std::function<void()>& alsoInTransaction)
{
    dao::Transaction transaction(db);
    // The stored count 0 marks a new sale: nothing is given back, lenses are only taken.
    const StockMove move = moveStockForSale(db, 0, sale, stockItem);
    if (move.shortItem != 0) {
        transaction.Rollback();
        return {SaleOutcome::StockShort, 0, move.shortItem};
    }
    dao::Recordset table = db.OpenRecordset(lensTable);
    table.setIndex(QStringLiteral("PrimaryKey"));
    const qint64 count = db.AddNumbered(table, lensTable, QStringLiteral("Count"),
                                        [&sale](dao::Recordset& row) { writeSale(row, sale); });
    rememberStockItem(db, count, move.item);
    // Calling an empty std::function throws, so the default argument is tested first. The call
    // stands before Commit so that its writes belong to the same transaction.
    if (alsoInTransaction)
        alsoInTransaction();
    transaction.Commit();
    return {SaleOutcome::Saved, count, 0};
}

SaleResult changeSale(dao::Database& db, qint64 count, const LensSale& sale, qint64 stockItem,
                      const std::function<void()>& alsoInTransaction)
{
    dao::Transaction transaction(db);
    // Read inside the transaction, before any write, so a sale that is gone ends the change with
    // the stock untouched.
    const std::optional<LensSale> stored = readSale(db, count);
    if (!stored)
        return {SaleOutcome::SaleGone, count, 0};
    const StockMove move = moveStockForSale(db, count, sale, stockItem);
    if (move.shortItem != 0) {
        transaction.Rollback();
        return {SaleOutcome::StockShort, count, move.shortItem};
    }
    dao::Recordset table = db.OpenRecordset(lensTable);
    table.setIndex(QStringLiteral("PrimaryKey"));
    // Seek searches the index set just above, so setIndex must come first; Edit and Update then
    // work on the row it found.
    table.Seek(QStringLiteral("="), dao::Value(count));
    table.Edit();
    writeSale(table, sale);
    table.Update();
    rememberStockItem(db, count, move.item);
    if (alsoInTransaction)
        alsoInTransaction();
    transaction.Commit();
    return {SaleOutcome::Saved, count, 0};
}

SaleOutcome deleteSale(dao::Database& db, qint64 count, const std::function<void()>& alsoInTransaction)
{
    dao::Transaction transaction(db);
    if (!readSale(db, count))
        return SaleOutcome::SaleGone;
    // The lenses go back while the row still exists; after the DELETE, readSale would find nothing
    // and the stock would stay as it was.
    returnStockOfSale(db, count);
    db.Execute(QStringLiteral("DELETE FROM \"Lens\" WHERE \"Count\" = ?"), {count});
    if (alsoInTransaction)
        alsoInTransaction();
    transaction.Commit();
    return SaleOutcome::Saved;
}

} // namespace lens
