/*
 * Prepares the main window, the clock and the stored rows that the pregnancy tests start from, and
 * reads stored numbers back for their checks. Rows are written through dbCorvane first and listed
 * in the visit index afterwards, under the number the table gave them. loadMain has to run before
 * the add functions, since they store the bransturu it sets as each row's speciality.
 */
#include "support/services/ServicesFixture.h"
#include "PregnancyFixture.h"

#include "core/DatabaseHandles.h"
#include "core/ProgramVariables.h"
#include "data/DatabaseOpening.h"
#include "mainwindow/FrmMain.h"
#include "platform/clock/Clock.h"
#include "platform/controls/Label.h"
#include "platform/dao/Recordset.h"
#include "platform/ui/Windows.h"
#include "pregnancy/FrmGravid.h"
#include "services/WorkstationSlots.h"
#include "support/TestEnvironment.h"
#include "support/services/VisitIndexRows.h"
#include "windowkit/MainWindowLink.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

namespace {

// Registered during static initialisation, so no test has to call it. The database handles, the
// slot file and the main window link are shared by the whole program and are released here
// together.
const testsupport::PerTestHooks
    pregnancyHooks([] { QDir(testsupport::programFolder()).mkpath(QStringLiteral("Data")); },
                   [] {
                       closeDatabases();
                       closeSmokeDatabase();
                       closeSlotFile();
                       connectMainWindow(nullptr);
                   });

// Ascending order lets a caller take back() as the highest number; no matching row gives an empty
// vector. The table name is put into the text because SQL cannot bind identifiers, while the
// person's name is bound.
std::vector<qint64> numbersOf(const QString& table, const QString& name)
{
    std::vector<qint64> numbers;
    dao::Recordset found = dbCorvane.OpenRecordset(
        QStringLiteral("SELECT \"Count\" FROM \"%1\" WHERE \"Name\" = ? ORDER BY \"Count\"").arg(table),
        {dao::Value(name)});
    for (; !found.AtEOF(); found.MoveNext())
        numbers.push_back(found.Fields(0).toLongLong());
    return numbers;
}

} // namespace

namespace pregnancytest {

FrmMain& loadMain(const QString& name, const QString& bloodGroup)
{
    FrmMain& main = ui::Windows::get<FrmMain>();
    // EXPECT and not ASSERT, which can only be used in a function returning void.
    EXPECT_TRUE(main.isLoaded());
    main.Txtİsim->setText(name);
    main.TxtDTarihi->setText(QStringLiteral("1990"));
    main.ComKanGrubu->setCurrentText(bloodGroup);
    bransturu = 20;
    aktifbrans = section;
    return main;
}

void setToday(QDate today)
{
    // A fixed hour keeps results independent of the time of day the tests run.
    basic::setClockForTest(QDateTime(today, QTime(10, 30)));
}

qint64 addPregnancy(const QString& name, const Pregnancy& pregnancy)
{
    const qint64 number = dbCorvane.AddNumbered(
        rsGravid, QStringLiteral("Gravid"), QStringLiteral("Count"), [&](dao::Recordset& row) {
            row.SetField(QStringLiteral("Name"), dao::Value(name));
            row.SetField(QStringLiteral("Date"), dao::Value(pregnancy.recorded));
            row.SetField(QStringLiteral("LM Date"), dao::Value(pregnancy.lastPeriod));
            row.SetField(QStringLiteral("operation"), dao::Value(QString::number(pregnancy.outcome)));
            // Without an outcome date the field is left unset.
            if (pregnancy.outcomeDate)
                row.SetField(QStringLiteral("Date of Operation"), dao::Value(*pregnancy.outcomeDate));
            row.SetField(QStringLiteral("Speciality"), dao::Value::integer(bransturu));
        });
    // For Selin Tan the key is "GenMedGrv\Selin Tan". The index needs the number, so this follows
    // the insert.
    servicestest::listInVisitIndex(section + QStringLiteral("Grv\\") + name, number, pregnancy.recorded);
    return number;
}

qint64 addControl(const QString& name, QDate day, const QString& complaint, bool listed)
{
    const qint64 number = dbCorvane.AddNumbered(
        rsGravidControl, QStringLiteral("Gravid Control"), QStringLiteral("Count"), [&](dao::Recordset& row) {
            row.SetField(QStringLiteral("Name"), dao::Value(name));
            row.SetField(QStringLiteral("Date"), dao::Value(day));
            row.SetField(QStringLiteral("Complain"), dao::Value(complaint));
            row.SetField(QStringLiteral("Speciality"), dao::Value::integer(bransturu));
        });
    // When skipped, the table holds a number the index row lacks; the caller still gets it to
    // compare.
    if (listed)
        servicestest::listInVisitIndex(section + QStringLiteral("Cont\\") + name, number, std::nullopt);
    return number;
}

std::vector<qint64> storedControls(const QString& name)
{
    return numbersOf(QStringLiteral("Gravid Control"), name);
}

std::vector<qint64> storedPregnancies(const QString& name)
{
    return numbersOf(QStringLiteral("Gravid"), name);
}

FrmGravid& openGravid(const QString& name)
{
    // A window already loaded is handed back as it is, so a test that wants a fresh one unloads it
    // first.
    FrmGravid& window = ui::Windows::get<FrmGravid>();
    servicestest::ensureCard(name);
    window.lblisim->setText(name);
    return window;
}

} // namespace pregnancytest
