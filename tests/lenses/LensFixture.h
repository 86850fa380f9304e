#pragma once

#include "support/services/VisitIndexRows.h"
#include "support/windows/ControlActions.h"

#include <QDate>
#include <QString>

class FrmMain;
class frmlens;

// The lens windows' tests work on a loaded main window (the databases open, a person on the
// card) and on stock items and sales written straight into the tables.
namespace lenstest {

inline const QString section = QStringLiteral("GenMed");

// Loads the main window with a stored person on its card.
FrmMain& loadMain(const QString& name);
void setToday(QDate today);
// Where the next printout goes: a PDF file in the program folder.
QString printToPdf(const QString& fileName);

struct StockItem {
    QString firm;
    QString lens;
    QString dioptr;
    QString diameter;
    QString color;
    QString stock;
    QString costPrice = QString();
    QString price = QString();
};
// Writes a stock item under the next number.
qint64 addStockItem(const StockItem& item);
// The stored count text of a stock item; "<none>" when it is missing.
QString stockOf(qint64 item);
// The number of sales stored in `Lens`.
int storedSales();
// A stored sale's field.
QString saleField(qint64 count, const QString& field);

// The lens record window loaded for the person on the card, as its opener leaves it.
frmlens& openLens(const QString& person);
// Chooses the row of a grid as the user's click does.
void chooseStockRow(frmlens& window, int row);
void chooseSaleRow(frmlens& window, int row);

using servicestest::visitNumbers;
using windowtest::leave;
using windowtest::typeInto;

} // namespace lenstest
