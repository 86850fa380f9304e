#include "PregnancyFixture.h"

#include "core/DatabaseHandles.h"
#include "core/ProgramVariables.h"
#include "data/DatabaseOpening.h"
#include "mainwindow/FrmMain.h"
#include "pregnancy/FrmGravid.h"
#include "services/WorkstationSlots.h"
#include "windowkit/MainWindowLink.h"
#include "platform/clock/Clock.h"
#include "platform/controls/Label.h"
#include "platform/dao/Recordset.h"
#include "platform/ui/Windows.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

namespace {

const testsupport::PerTestHooks
    pregnancyHooks([] { QDir(testsupport::programFolder()).mkpath(QStringLiteral("Data")); },
                   [] {
                       closeDatabases();
                       closeSmokeDatabase();
                       closeSlotFile();
                       connectMainWindow(nullptr);
                   });

void listInIndex(const QString& key, qint64 number, std::optional<QDate> day)
{
    rsVisit.Seek(QStringLiteral("="), dao::Value(key));
    if (rsVisit.NoMatch()) {
        rsVisit.AddNew();
        rsVisit.SetField(QStringLiteral("spname"), dao::Value(key));
        rsVisit.SetField(QStringLiteral("Visit Numbers"), dao::Value(QString::number(number) + u';'));
        rsVisit.SetField(QStringLiteral("Visit Count"), dao::Value(1));
    } else {
        const QString numbers = rsVisit.Fields(QStringLiteral("Visit Numbers")).toString();
        const qint64 count = rsVisit.Fields(QStringLiteral("Visit Count")).toLongLong();
        rsVisit.Edit();
        rsVisit.SetField(QStringLiteral("Visit Numbers"), dao::Value(numbers + QString::number(number) + u';'));
        rsVisit.SetField(QStringLiteral("Visit Count"), dao::Value(count + 1));
    }
    if (day)
        rsVisit.SetField(QStringLiteral("Last Visit Date"), dao::Value(*day));
    rsVisit.Update();
}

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
    basic::setClockForTest(QDateTime(today, QTime(10, 30)));
}

qint64 addPregnancy(const QString& name, const Pregnancy& pregnancy)
{
    const qint64 number =
        dbCorvane.AddNumbered(rsGravid, QStringLiteral("Gravid"), QStringLiteral("Count"), [&](dao::Recordset& row) {
            row.SetField(QStringLiteral("Name"), dao::Value(name));
            row.SetField(QStringLiteral("Date"), dao::Value(pregnancy.recorded));
            row.SetField(QStringLiteral("LM Date"), dao::Value(pregnancy.lastPeriod));
            row.SetField(QStringLiteral("operation"), dao::Value(QString::number(pregnancy.outcome)));
            if (pregnancy.outcomeDate)
                row.SetField(QStringLiteral("Date of Operation"), dao::Value(*pregnancy.outcomeDate));
            row.SetField(QStringLiteral("Speciality"), dao::Value::integer(bransturu));
        });
    listInIndex(section + QStringLiteral("Grv\\") + name, number, pregnancy.recorded);
    return number;
}

qint64 addControl(const QString& name, QDate day, const QString& complaint, bool listed)
{
    const qint64 number = dbCorvane.AddNumbered(rsGravidControl, QStringLiteral("Gravid Control"),
                                                QStringLiteral("Count"), [&](dao::Recordset& row) {
                                                    row.SetField(QStringLiteral("Name"), dao::Value(name));
                                                    row.SetField(QStringLiteral("Date"), dao::Value(day));
                                                    row.SetField(QStringLiteral("Complain"), dao::Value(complaint));
                                                    row.SetField(QStringLiteral("Speciality"),
                                                                 dao::Value::integer(bransturu));
                                                });
    if (listed)
        listInIndex(section + QStringLiteral("Cont\\") + name, number, std::nullopt);
    return number;
}

std::optional<QString> visitNumbers(const QString& key)
{
    dao::Recordset found = dbCorvane.OpenRecordset(
        QStringLiteral("SELECT \"Visit Numbers\" FROM \"Visit\" WHERE \"spname\" = ?"), {dao::Value(key)});
    if (found.AtEOF())
        return std::nullopt;
    return found.Fields(0).toString();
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
    FrmGravid& window = ui::Windows::get<FrmGravid>();
    window.lblisim->setText(name);
    return window;
}

void typeInto(QWidget* control, const QString& text)
{
    if (auto* box = qobject_cast<QLineEdit*>(control))
        box->setText(text);
    else if (auto* box = qobject_cast<QPlainTextEdit*>(control))
        box->setPlainText(text);
    else if (auto* combo = qobject_cast<QComboBox*>(control))
        combo->setEditText(text);
}

void leave(QWidget* control)
{
    QFocusEvent lost(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(control, &lost);
}

} // namespace pregnancytest
