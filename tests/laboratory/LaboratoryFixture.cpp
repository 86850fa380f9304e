#include "LaboratoryFixture.h"

#include "core/DatabaseHandles.h"
#include "core/ProgramVariables.h"
#include "laboratory/frmtest.h"
#include "platform/clock/Clock.h"
#include "platform/controls/Grid.h"
#include "platform/dao/Recordset.h"
#include "platform/ui/Windows.h"
#include "support/services/ServicesFixture.h"
#include "windowkit/MainWindowLink.h"

#include <QLineEdit>
#include <QWidget>

namespace labtest {

// The card gets its boxes before it is linked, so that code reaching it through the link finds
// them. The speciality and section are program-wide variables, set again for each test.
void LaboratoryTest::SetUp()
{
    servicestest::openDatabases();
    card_ = std::make_unique<QWidget>();
    card_->setObjectName(QStringLiteral("FrmMain"));
    card_->setWindowTitle(QStringLiteral("Corvane"));
    for (const char* name : {"Txtİsim", "TxtDTarihi"}) {
        auto* box = new QLineEdit(card_.get());
        box->setObjectName(QString::fromUtf8(name));
    }
    connectMainWindow(card_.get());
    bransturu = speciality;
    aktifbrans = section;
    setToday(QDate(2024, 6, 15));
}

void LaboratoryTest::TearDown()
{
    // Unlinks the card before destroying it, so the link never points at a deleted widget.
    connectMainWindow(nullptr);
    card_.reset();
}

void LaboratoryTest::putOnCard(const QString& name, const QString& birth)
{
    // The boxes are found by object name, which must match the names given in SetUp; findChild
    // returns null for any other.
    card_->findChild<QLineEdit*>(QStringLiteral("Txtİsim"))->setText(name);
    card_->findChild<QLineEdit*>(QStringLiteral("TxtDTarihi"))->setText(birth);
    // The results window saves only for a person whose card is stored under its name.
    servicestest::ensureCard(name);
}

frmtest& LaboratoryTest::openResults()
{
    return ui::Windows::get<frmtest>();
}

qint64 addResult(const StoredResult& result, const QString& key)
{
    const qint64 number = dbCorvane.AddNumbered(
        rsAnalyze, QStringLiteral("Analyze"), QStringLiteral("Count"), [&](dao::Recordset& row) {
            row.SetField(QStringLiteral("Name"), dao::Value(result.name));
            row.SetField(QStringLiteral("Date"), dao::Value(result.date));
            row.SetField(QStringLiteral("Speciality"), dao::Value::integer(result.speciality));
            row.SetField(QStringLiteral("Test"), dao::Value(result.test));
            row.SetField(QStringLiteral("result"), dao::Value(result.result));
            row.SetField(QStringLiteral("Unit"), dao::Value(result.unit));
            row.SetField(QStringLiteral("Min"), dao::Value(result.min));
            row.SetField(QStringLiteral("Max"), dao::Value(result.max));
        });
    // The index key is section, "Test\" and person, such as "GenMedTest\Ayşe Tan".
    const QString spname = key + QStringLiteral("Test\\") + result.name;
    rsVisit.Seek(QStringLiteral("="), dao::Value(spname));
    if (rsVisit.NoMatch()) {
        rsVisit.AddNew();
        rsVisit.SetField(QStringLiteral("spname"), dao::Value(spname));
        // Each number is closed by a semicolon, so later ones are simply appended: "12;" becomes
        // "12;40;".
        rsVisit.SetField(QStringLiteral("Visit Numbers"), dao::Value(QString::number(number) + u';'));
        rsVisit.SetField(QStringLiteral("Visit Count"), dao::Value(qint64(1)));
    } else {
        const QString numbers = rsVisit.Fields(QStringLiteral("Visit Numbers")).toString();
        rsVisit.Edit();
        rsVisit.SetField(QStringLiteral("Visit Numbers"),
                         dao::Value(numbers + QString::number(number) + u';'));
    }
    // Set for new and existing rows alike, so the date is that of the result written last, even if
    // an earlier one was newer.
    rsVisit.SetField(QStringLiteral("Last Visit Date"), dao::Value(result.date));
    rsVisit.Update();
    return number;
}

void addCatalogueTest(const QString& test, const QString& unit, const QString& min, const QString& max)
{
    rsTests.AddNew();
    rsTests.SetField(QStringLiteral("Test"), dao::Value(test));
    rsTests.SetField(QStringLiteral("Unit"), dao::Value(unit));
    rsTests.SetField(QStringLiteral("Min"), dao::Value(min));
    rsTests.SetField(QStringLiteral("Max"), dao::Value(max));
    rsTests.Update();
}

std::optional<QString> catalogueRow(const QString& test)
{
    // Puts the stored name first, as in "Hb|g/dl|12|16", so a test sees its spelling too.
    dao::Recordset rows = dbCorvane.OpenRecordset(
        QStringLiteral("SELECT \"Test\", \"Unit\", \"Min\", \"Max\" FROM \"Tests\" WHERE \"Test\" = ?"),
        {dao::Value(test)});
    if (rows.AtEOF())
        return std::nullopt;
    QStringList cells;
    for (int field = 0; field < 4; ++field)
        cells << rows.Fields(field).toString();
    return cells.join(u'|');
}

std::optional<QString> visitNumbers(const QString& key)
{
    dao::Recordset rows = dbCorvane.OpenRecordset(
        QStringLiteral("SELECT \"Visit Numbers\" FROM \"Visit\" WHERE \"spname\" = ?"), {dao::Value(key)});
    if (rows.AtEOF())
        return std::nullopt;
    return rows.Fields(0).toString();
}

void deleteStored(qint64 count)
{
    dbCorvane.Execute(QStringLiteral("DELETE FROM \"Analyze\" WHERE \"Count\" = ?"), {dao::Value(count)});
}

std::optional<QString> storedResult(qint64 count)
{
    dao::Recordset rows = dbCorvane.OpenRecordset(
        QStringLiteral("SELECT \"result\" FROM \"Analyze\" WHERE \"Count\" = ?"), {dao::Value(count)});
    if (rows.AtEOF())
        return std::nullopt;
    return rows.Fields(0).toString();
}

QStringList gridRows(const frmtest& window)
{
    QStringList rows;
    // Row 0 is the header.
    for (int row = 1; row < window.MSGrid1->Rows(); ++row) {
        QStringList cells;
        for (int column = 0; column < window.MSGrid1->Cols(); ++column)
            cells << window.MSGrid1->TextMatrix(row, column);
        rows << cells.join(u'|');
    }
    return rows;
}

void setToday(QDate today)
{
    // The time of day is fixed as well, at 10:30, so results do not depend on when the tests run.
    basic::setClockForTest(QDateTime(today, QTime(10, 30)));
}

} // namespace labtest
