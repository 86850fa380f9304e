/*
 * Puts the program into a known state for a test and reads back what it stored. loadMain comes
 * first: it copies the data files, loads the main window and sets the globals bransturu and
 * aktifbrans. The functions on stored examinations then work through the shared handle dbCorvane,
 * and addExamination takes its section from aktifbrans when none is given. The hooks close the
 * databases and unlink the main window, so that no test inherits them.
 */
#include "support/services/ServicesFixture.h"
#include "ExamFixture.h"

#include "core/DatabaseHandles.h"
#include "core/ProgramVariables.h"
#include "data/DatabaseOpening.h"
#include "exam/FrmExam.h"
#include "mainwindow/FrmMain.h"
#include "platform/clock/Clock.h"
#include "platform/dao/Recordset.h"
#include "platform/print/Printer.h"
#include "platform/print/RecordingSurface.h"
#include "platform/settings/Registry.h"
#include "platform/ui/Windows.h"
#include "services/WorkstationSlots.h"
#include "support/TestEnvironment.h"
#include "support/services/VisitIndexRows.h"
#include "windowkit/MainWindowLink.h"
#include "support/services/MadeDataFiles.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFocusEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

// The first function makes the Data folder, which mkpath accepts if it exists already; the second
// lets go of what a test opened.
const testsupport::PerTestHooks
    examHooks([] { QDir(testsupport::programFolder()).mkpath(QStringLiteral("Data")); },
              [] {
                  closeDatabases();
                  closeSmokeDatabase();
                  closeSlotFile();
                  connectMainWindow(nullptr);
              });

} // namespace

namespace examtest {

// The data files are copied before the window is asked for, because a loaded main window has the
// databases open.
FrmMain& loadMain(const QString& name, const QString& birth, int speciality, const QString& section)
{
    testsupport::copyMadeDataFiles();
    FrmMain& main = ui::Windows::get<FrmMain>();
    EXPECT_TRUE(main.isLoaded());
    main.Txtİsim->setText(name);
    main.TxtDTarihi->setText(birth);
    bransturu = static_cast<qint16>(speciality);
    aktifbrans = section;
    return main;
}

void useLanguage(const QString& language)
{
    registry::SaveSetting(QStringLiteral("Corvane"), QStringLiteral("Main"), QStringLiteral("Language"),
                          language);
}

void setToday(QDate today)
{
    basic::setClockForTest(QDateTime(today, QTime(10, 30)));
}

// The extra fields are set after the name, date and speciality. The visit index key is section,
// backslash, name, as in "GenMed\İpek Yıldız"; without its index entry the row would be stored but
// not listed for the person.
qint64 addExamination(const QString& name, QDate day, int speciality, FieldValues fields,
                      const QString& section)
{
    const qint64 number = dbCorvane.AddNumbered(
        rsPhysicalExam, QStringLiteral("Physical Exam"), QStringLiteral("Count"), [&](dao::Recordset& row) {
            row.SetField(QStringLiteral("Name"), dao::Value(name));
            row.SetField(QStringLiteral("Date"), dao::Value(day));
            row.SetField(QStringLiteral("Speciality"), dao::Value::integer(speciality));
            for (const auto& [field, value] : fields)
                row.SetField(QString::fromUtf8(field), value);
        });
    const QString key = (section.isEmpty() ? aktifbrans : section) + QStringLiteral("\\") + name;
    servicestest::listInVisitIndex(key, number, day);
    return number;
}

QHash<QString, dao::Value> storedRow(qint64 count)
{
    QHash<QString, dao::Value> row;
    dao::Recordset found = dbCorvane.OpenRecordset(
        QStringLiteral("SELECT * FROM \"Physical Exam\" WHERE \"Count\" = ?"), {dao::Value(count)});
    if (found.AtEOF())
        return row;
    for (int i = 0; i < found.FieldCount(); ++i)
        row.insert(found.FieldName(i), found.Fields(i));
    return row;
}

// Only the row goes; its number stays in the visit index, which then points to a missing
// examination.
void deleteStored(qint64 count)
{
    dbCorvane.Execute(QStringLiteral("DELETE FROM \"Physical Exam\" WHERE \"Count\" = ?"),
                      {dao::Value(count)});
}

std::vector<qint64> storedNumbers(const QString& name)
{
    std::vector<qint64> numbers;
    dao::Recordset found = dbCorvane.OpenRecordset(
        QStringLiteral("SELECT \"Count\" FROM \"Physical Exam\" WHERE \"Name\" = ? ORDER BY \"Count\""),
        {dao::Value(name)});
    for (; !found.AtEOF(); found.MoveNext())
        numbers.push_back(found.Fields(0).toLongLong());
    return numbers;
}

// The speciality given here chooses the window's layout; the globals loadMain set are not assigned
// here, so a test that needs both to agree passes the same number to each.
FrmExam& openExam(const QString& name, int speciality)
{
    FrmExam& exam = ui::Windows::get<FrmExam>();
    exam.applySpecialityLayout(speciality);
    servicestest::ensureCard(name);
    exam.lblisim->setText(name);
    return exam;
}

QStringList listedDates(const FrmExam& exam)
{
    QStringList dates;
    for (int row = 0; row < exam.Lstmuayeneler->count(); ++row)
        dates << exam.Lstmuayeneler->item(row)->text();
    return dates;
}

} // namespace examtest
