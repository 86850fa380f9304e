/*
 * Gives the paediatrics tests made data files to work on and closes the databases when a test
 * ends. SetUp and loadMain both copy the files before anything opens them, and the hooks do the
 * closing. The stored-value helpers read through the global dbCorvane, so they need the databases
 * open.
 */
#include "PaediatricsFixture.h"

#include "core/DatabaseHandles.h"
#include "core/ProgramVariables.h"
#include "mainwindow/FrmMain.h"
#include "platform/print/Printer.h"
#include "platform/ui/Windows.h"
#include "services/WorkstationSlots.h"
#include "support/services/ServicesFixture.h"
#include "windowkit/MainWindowLink.h"
#include "data/DatabaseOpening.h"
#include "platform/controls/Grid.h"
#include "platform/dao/Recordset.h"
#include "support/TestEnvironment.h"
#include "support/services/MadeDataFiles.h"

#include <QDir>
#include <QTest>
#include <QLineEdit>

namespace {

// The constructor of this global registers both functions before any test runs. The closing also
// covers tests that call loadMain without using DatabaseTest, and unlinking the main window keeps
// a later test from reaching an earlier one's.
const testsupport::PerTestHooks paediatricsHooks([] { QDir(testsupport::programFolder()).mkpath(QStringLiteral("Data")); },
                                                 [] {
                                                     closeDatabases();
                                                     closeSmokeDatabase();
                                                     closeSlotFile();
                                                     connectMainWindow(nullptr);
                                                 });

} // namespace

namespace paediatricstest {

void DatabaseTest::SetUp()
{
    testsupport::copyMadeDataFiles();
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs on databases
    // that did not open.
    ASSERT_TRUE(veritabanlariniac());
}

void DatabaseTest::TearDown() {}

FrmMain& loadMain(const QString& name, const QString& birth)
{
    testsupport::copyMadeDataFiles();
    FrmMain& main = ui::Windows::get<FrmMain>();
    EXPECT_TRUE(main.isLoaded());
    servicestest::ensureCard(name);
    main.Txtİsim->setText(name);
    main.TxtDTarihi->setText(birth);
    bransturu = 20;
    aktifbrans = QStringLiteral("Pediatrics");
    return main;
}

QString printToPdf(const QString& fileName)
{
    const QString file = QDir(testsupport::programFolder()).filePath(fileName);
    printing::InstallPrinter(nullptr);
    printing::SetPrinterChoice(printing::PrinterChoice{QString(), file, std::nullopt, 1});
    return file;
}

QString storedMotorText(const QString& name)
{
    dao::Recordset found = dbCorvane.OpenRecordset(
        QStringLiteral("SELECT motortxt FROM Motor WHERE Name = ?"), {dao::Value(name)});
    // The marker keeps a missing row apart from a row whose text is empty.
    if (found.AtEOF())
        return QStringLiteral("<none>");
    return found.Fields(0).toString();
}

QString storedWeights(const QString& name)
{
    // "Count" orders visits of the same day. A name without visits gives an empty text.
    dao::Recordset rows = dbCorvane.OpenRecordset(
        QStringLiteral("SELECT Weight FROM Persantil WHERE Name = ? ORDER BY \"Date\", \"Count\""),
        {dao::Value(name)});
    QStringList weights;
    for (; !rows.AtEOF(); rows.MoveNext())
        weights << rows.Fields(0).toString();
    return weights.join(u'|');
}

void clickRow(controls::Grid& grid, int row)
{
    // visualRect answers in viewport coordinates, so the click goes to the viewport and not to the
    // grid.
    const QRect cell = grid.visualRect(grid.model()->index(row, 2));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
}

} // namespace paediatricstest
