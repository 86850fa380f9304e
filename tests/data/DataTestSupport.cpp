#include "DataTestSupport.h"

#include "data/DataFeedback.h"
#include "data/DatabaseOpening.h"
#include "data/SchemaBuilder.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <functional>
#include <gtest/gtest.h>
#include <queue>

namespace {

// Records what the data layer tells the user; reports and questions are met in order by what
// the test expects.
class RecordingFeedback : public DataFeedback {
public:
    void reportError(const QString& text) override { meet(datatest::Report::Error, text); }
    void reportWarning(const QString& text) override { meet(datatest::Report::Warning, text); }

    bool askYesNo(const QString& question) override
    {
        if (answers.empty()) {
            ADD_FAILURE() << "A question nobody answered: " << question.toStdString();
            return false;
        }
        const std::function<bool(const QString&)> answer = std::move(answers.front());
        answers.pop();
        return answer(question);
    }

    void showProgress(const QString& caption) override { progress << QStringLiteral("show ") + caption; }
    void finishProgress() override { progress << QStringLiteral("finish"); }

    void meet(datatest::Report kind, const QString& text)
    {
        if (reports.empty()) {
            ADD_FAILURE() << "A report nobody expected: " << text.toStdString();
            return;
        }
        reports.front()(kind, text);
        reports.pop();
    }

    void reset()
    {
        while (!reports.empty()) {
            ADD_FAILURE() << "A report was expected but none came.";
            reports.pop();
        }
        while (!answers.empty()) {
            ADD_FAILURE() << "A question was expected but none came.";
            answers.pop();
        }
        progress.clear();
    }

    std::queue<std::function<void(datatest::Report, const QString&)>> reports;
    std::queue<std::function<bool(const QString&)>> answers;
    QStringList progress;
};

RecordingFeedback& recording()
{
    static RecordingFeedback feedback;
    return feedback;
}

// The shared databases and the settings file belong to one test: closed after each.
const testsupport::PerTestHooks dataHooks([] { setDataFeedback(&recording()); },
                                          [] {
                                              closeDatabases();
                                              closeSmokeDatabase();
                                              recording().reset();
                                              setDataFeedback(nullptr);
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
            db.AppendTableDef(tableDefinition(table));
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

void captureReport(QString& text, Report& kind)
{
    recording().reports.push([&text, &kind](Report made, const QString& said) {
        text = said;
        kind = made;
    });
}

void answerQuestion(bool yes, QString* question)
{
    recording().answers.push([yes, question](const QString& asked) {
        if (question)
            *question = asked;
        return yes;
    });
}

QStringList progressSteps()
{
    return recording().progress;
}

} // namespace datatest
