#include "DataTestSupport.h"

#include "data/AnaPencereBaglantisi.h"
#include "data/SchemaBuilder.h"
#include "data/VeritabanlariniAc.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/MsgBox.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// The shared databases and the settings file belong to one test: closed after each.
const testsupport::PerTestHooks dataHooks(nullptr, [] {
    veritabanlarinikapat();
    sigaraveritabaninikapat();
    anapencereyibagla(nullptr);
});

} // namespace

namespace datatest {

QString dataFile(const QString& name)
{
    QDir(testsupport::programFolder()).mkpath(QStringLiteral("Data"));
    return QDir(testsupport::programFolder()).filePath(QStringLiteral("Data/") + name);
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

void buildDatabase(const schema::DatabaseLayout& database, const QString& without)
{
    dao::Database db =
        dao::CreateDatabase(dataFile(database.fileName.toString()), database.collatingOrder.toString());
    for (const schema::TableLayout& table : database.tables) {
        if (table.name.compare(without, Qt::CaseInsensitive) != 0)
            db.AppendTableDef(tabloTanimi(table));
    }
    db.Close();
}

void expectMatchesSchema(const dao::Database& built, const schema::DatabaseLayout& database,
                         bool inCreationOrder)
{
    EXPECT_EQ(built.collatingOrder(), dao::collatingOrderFromLocale(database.collatingOrder.toString()));
    QStringList expectedTables;
    for (const schema::TableLayout& table : database.tables)
        expectedTables << table.name.toString();
    QStringList builtTables = built.TableNames();
    if (!inCreationOrder) {
        builtTables.sort();
        expectedTables.sort();
    }
    ASSERT_EQ(builtTables.join(u'|').toStdString(), expectedTables.join(u'|').toStdString());

    for (const schema::TableLayout& table : database.tables) {
        SCOPED_TRACE(str(table.name.toString()));
        const dao::TableDef def = built.GetTableDef(table.name.toString());
        EXPECT_EQ(def.Name, table.name.toString());
        ASSERT_EQ(def.Fields.size(), table.fields.size());
        for (std::size_t i = 0; i < table.fields.size(); ++i) {
            const schema::FieldLayout& want = table.fields[i];
            const dao::Field& got = def.Fields[i];
            SCOPED_TRACE(str(want.name.toString()));
            EXPECT_EQ(got.Name, want.name.toString());
            EXPECT_EQ(int(got.Type), int(want.type));
            if (want.type == schema::FieldType::Text) {
                EXPECT_EQ(got.Size, want.size);
            }
            EXPECT_EQ(got.AllowZeroLength, want.allowZeroLength);
            EXPECT_EQ(got.Required, want.required);
            EXPECT_EQ(got.isCounter(), want.autoIncrement);
        }
        ASSERT_EQ(def.Indexes.size(), table.indexes.size());
        for (std::size_t i = 0; i < table.indexes.size(); ++i) {
            const schema::IndexLayout& want = table.indexes[i];
            const dao::Index& got = def.Indexes[i];
            SCOPED_TRACE(str(want.name.toString()));
            EXPECT_EQ(got.Name, want.name.toString());
            EXPECT_EQ(got.Fields, QStringList{want.field.toString()});
            EXPECT_EQ(got.Primary, want.primary);
            EXPECT_EQ(got.isUnique(), want.primary || want.unique);
            EXPECT_EQ(got.IgnoreNulls, want.ignoreNulls);
        }
    }
}

void captureMessageBox(QString& text, int& style, QString& title)
{
    ui::testing::answerMessageBox([&text, &style, &title](const ui::MessageBoxRequest& box) {
        text = box.text;
        style = box.style;
        title = box.title;
        return int(ui::vbOK);
    });
}

} // namespace datatest
