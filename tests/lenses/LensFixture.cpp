/*
 * Brings up the state the lens window tests start from and reads back what those windows stored.
 * `loadMain` comes first: the other helpers work on the databases its main window opens and on the
 * person it puts on the card. Stock items go straight into the table, while the grid helpers drive
 * a loaded window. The readers query the tables afresh on each call, so a test sees what was
 * stored and not what a window still shows.
 */
#include "LensFixture.h"

#include "core/DatabaseHandles.h"
#include "core/ProgramVariables.h"
#include "data/DatabaseOpening.h"
#include "lenses/frmlens.h"
#include "mainwindow/FrmMain.h"
#include "platform/clock/Clock.h"
#include "platform/controls/Grid.h"
#include "platform/controls/Label.h"
#include "platform/dao/Recordset.h"
#include "platform/print/Printer.h"
#include "platform/ui/Windows.h"
#include "services/WorkstationSlots.h"
#include "support/TestEnvironment.h"
#include "support/services/ServicesFixture.h"
#include "windowkit/MainWindowLink.h"
#include "support/services/MadeDataFiles.h"

#include <QDir>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

const testsupport::PerTestHooks lensHooks([] { QDir(testsupport::programFolder()).mkpath(QStringLiteral("Data")); },
                                          [] {
                                              closeDatabases();
                                              closeSmokeDatabase();
                                              closeSlotFile();
                                              connectMainWindow(nullptr);
                                          });

} // namespace

namespace lenstest {

FrmMain& loadMain(const QString& name)
{
    // The data files must be in place before the main window is fetched, because loading it opens
    // the databases.
    testsupport::copyMadeDataFiles();
    FrmMain& main = ui::Windows::get<FrmMain>();
    EXPECT_TRUE(main.isLoaded());
    servicestest::ensureCard(name);
    main.Txtİsim->setText(name);
    main.TxtDTarihi->setText(QStringLiteral("1980"));
    bransturu = 20;
    // Tests build visit index names from the same `section`, as in `section` + "Lens\" + name, so
    // the two must agree.
    aktifbrans = section;
    return main;
}

void setToday(QDate today)
{
    // The time is fixed too, at 10:30, so a test does not depend on the hour it runs.
    basic::setClockForTest(QDateTime(today, QTime(10, 30)));
}

QString printToPdf(const QString& fileName)
{
    const QString file = QDir(testsupport::programFolder()).filePath(fileName);
    printing::InstallPrinter(nullptr);
    printing::SetPrinterChoice(printing::PrinterChoice{QString(), file, std::nullopt, 1});
    return file;
}

qint64 addStockItem(const StockItem& item)
{
    // The number returned is the item's "Count", the key `stockOf` looks up.
    return dbCorvane.AddNumbered(rsLensStock, QStringLiteral("Lens Stock"), QStringLiteral("Count"),
                                 [&](dao::Recordset& row) {
                                     row.SetField(QStringLiteral("Firm"), item.firm);
                                     row.SetField(QStringLiteral("Lens"), item.lens);
                                     row.SetField(QStringLiteral("Dioptr"), item.dioptr);
                                     row.SetField(QStringLiteral("Diameter"), item.diameter);
                                     row.SetField(QStringLiteral("Color"), item.color);
                                     row.SetField(QStringLiteral("Stock"), item.stock);
                                     row.SetField(QStringLiteral("Cost price"), item.costPrice);
                                     row.SetField(QStringLiteral("Price"), item.price);
                                 });
}

QString stockOf(qint64 item)
{
    dao::Recordset row = dbCorvane.OpenRecordset(
        QStringLiteral("SELECT \"Stock\" FROM \"Lens Stock\" WHERE \"Count\" = ?"), {item});
    return row.AtEOF() ? QStringLiteral("<none>") : row.Fields(0).toString();
}

int storedSales()
{
    dao::Recordset row = dbCorvane.OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM \"Lens\""));
    // COUNT(*) yields one row even for an empty table, so no end check is needed.
    return static_cast<int>(row.Fields(0).toLongLong());
}

QString saleField(qint64 count, const QString& field)
{
    // A column name cannot be a bound parameter, so it is put into the text; the number is bound.
    dao::Recordset row = dbCorvane.OpenRecordset(
        QStringLiteral("SELECT \"%1\" FROM \"Lens\" WHERE \"Count\" = ?").arg(field), {count});
    return row.AtEOF() ? QStringLiteral("<none>") : row.Fields(0).toString();
}

frmlens& openLens(const QString& person)
{
    frmlens& window = ui::Windows::get<frmlens>();
    window.lblisim->setText(person);
    return window;
}

void chooseStockRow(frmlens& window, int row)
{
    // Row 0 is the heading, so 1 is the first item.
    window.msgrid2->setRow(row);
    emit window.msgrid2->Click();
}

void chooseSaleRow(frmlens& window, int row)
{
    // Unlike the stock grid, no click is emitted: setting the row is enough to load the sale.
    window.msgrid1->setRow(row);
}

} // namespace lenstest
