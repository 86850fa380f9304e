// After a merge run from its window, every record window finds the merged records of every
// speciality of the edition table: the visit index is rebuilt under the key each window reads
// (the speciality's section, the window's kind, the person), the smoking clinic's and the
// radiology edition's records included.

#include "MainWindowTestSupport.h"
#include "core/DatabaseHandles.h"
#include "core/ProgramVariables.h"
#include "data/SchemaBuilder.h"
#include "data/schema/MainSchema.h"
#include "data/schema/PersonalSchema.h"
#include "platform/dao/Recordset.h"
#include "platform/ui/Windows.h"
#include "recordkit/RecordWindow.h"
#include "recordkit/VisitList.h"
#include "services/Editions.h"
#include "support/services/ServicesFixture.h"
#include "support/windows/ProgramWindows.h"
#include "windowkit/frmaddfile.h"

#include <QDateTime>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <set>

namespace {

// The kinds the record windows of the table of every window keep their visit lists for, read
// from the windows themselves.
std::vector<recordkit::RecordKind> recordWindowKinds()
{
    std::vector<recordkit::RecordKind> kinds;
    for (const windowtest::ProgramWindow& row : windowtest::programWindows()) {
        QWidget& window = row.open();
        if (const auto* record = dynamic_cast<const RecordWindow*>(&window))
            kinds.push_back(record->recordKind());
        ui::unload(&window);
    }
    return kinds;
}

TEST(MergedVisitIndex, EveryWindowFindsTheMergedRecordsOfEverySpeciality)
{
    mainwindowtest::startMainWindow();
    std::vector<recordkit::RecordKind> kinds = recordWindowKinds();
    // The windows that keep a visit list of their own beside the record-window kit.
    kinds.push_back({QStringLiteral("Vaccine"), &rsVaccine, QStringLiteral("Vac\\")});
    kinds.push_back({QStringLiteral("Persantil"), &rsPersantil, QStringLiteral("Per\\")});
    kinds.push_back({QStringLiteral("Analyze"), &rsAnalyze, QStringLiteral("Test\\")});
    std::set<QString> tables;
    for (const recordkit::RecordKind& kind : kinds)
        tables.insert(kind.table);
    EXPECT_EQ(tables.size(), 12u) << "every record table of the visit index";

    // One record of every kind and speciality in another installation, each speciality's
    // records for a person of its own.
    QTemporaryDir other;
    const QString source = QDir(other.path()).filePath(QStringLiteral("Data"));
    ASSERT_TRUE(QDir().mkpath(source));
    std::set<QString> written; // edition and kind
    const auto person = [](const EditionRow& edition) {
        return QStringLiteral("Rad ") + edition.aktifbrans.toString();
    };
    for (const schema::DatabaseLayout* layout : {&schema::personalSchema(), &schema::mainSchema()}) {
        dao::Database database = dao::CreateDatabase(QDir(source).filePath(layout->fileName.toString()),
                                                     layout->collatingOrder.toString());
        addMissingTables(database, *layout);
        for (const EditionRow& edition : editionTable()) {
            if (layout == &schema::personalSchema()) {
                database.Execute(QStringLiteral("INSERT INTO IDCard (Name) VALUES (?)"),
                                 {dao::Value(person(edition))});
                continue;
            }
            for (const recordkit::RecordKind& kind : kinds) {
                const QString place = edition.aktifbrans.toString() + kind.prefix + kind.table;
                if (!written.insert(place).second)
                    continue;
                const qint64 number = qint64(written.size());
                database.Execute(
                    QStringLiteral(
                        "INSERT INTO \"%1\" (\"Count\", Name, Speciality, Date) VALUES (?, ?, ?, ?)")
                        .arg(kind.table),
                    {dao::Value(number), dao::Value(person(edition)), dao::Value::integer(edition.bransturu),
                     dao::Value(QDateTime(QDate(2024, 5, 2), QTime(0, 0)))});
            }
        }
        database.Close();
    }

    frmaddfile& merge = ui::Windows::get<frmaddfile>();
    merge.Text1->setText(source);
    merge.buttamam->click();
    ASSERT_FALSE(ui::Windows::isLoaded<frmaddfile>());

    for (const EditionRow& edition : editionTable()) {
        aktifbrans = edition.aktifbrans.toString();
        bransturu = edition.bransturu;
        for (const recordkit::RecordKind& kind : kinds) {
            recordkit::VisitList visits(kind, {});
            const std::string what = (visits.indexKey(person(edition)) + u' ' + kind.table).toStdString();
            ASSERT_TRUE(visits.fromIndex(person(edition))) << what;
            // The merged record, under the number the merge gave it, is listed by its date.
            ASSERT_FALSE(visits.entries().empty()) << what;
            EXPECT_EQ(visits.entries().front().date, QDate(2024, 5, 2)) << what;
        }
    }
}

} // namespace
