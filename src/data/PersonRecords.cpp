#include "data/PersonRecords.h"

#include "core/DatabaseHandles.h"
#include "core/IgnoringFailure.h"
#include "data/DamagedFile.h"
#include "data/InterruptedChanges.h"
#include "data/DataFeedback.h"
#include "data/DatabaseOpening.h"
#include "data/OpeningFailure.h"
#include "data/RecordWalk.h"
#include "lang/dilmetni.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/Transaction.h"

#include <QFileInfo>
#include <QSet>
#include <QUuid>
#include <optional>
#include <vector>

namespace {

struct NameField {
    const char16_t* table;
    const char16_t* field;
};

// The main database's tables that carry the person's name in a field of their own, in the order
// the rename walks them (the record tables, the reminders and the warning note, then the
// development, cardiology and pathology records).
constexpr NameField renamedFields[] = {
    {u"Physical Exam", u"Name"}, {u"Vaccine", u"Name"}, {u"Persantil", u"Name"},
    {u"Analyze", u"Name"},       {u"Operation", u"Name"}, {u"Gravid", u"Name"},
    {u"Gravid Control", u"Name"}, {u"Lens", u"Name"},    {u"tblRem", u"name"},
    {u"tblWarn", u"name"},       {u"Motor", u"Name"},    {u"Echo", u"Name"},
    {u"Angio", u"Name"},         {u"Efor", u"Name"},     {u"Pathology", u"Name"},
};

// The same tables in the order the delete removes their rows.
constexpr NameField deletedFields[] = {
    {u"Physical Exam", u"Name"}, {u"Analyze", u"Name"}, {u"Operation", u"Name"}, {u"Persantil", u"Name"},
    {u"Vaccine", u"Name"},       {u"Motor", u"Name"},   {u"Lens", u"Name"},      {u"Angio", u"Name"},
    {u"Efor", u"Name"},          {u"Echo", u"Name"},    {u"Pathology", u"Name"}, {u"Gravid", u"Name"},
    {u"Gravid Control", u"Name"}, {u"tblWarn", u"name"}, {u"tblRem", u"name"},
};

const QString personalSchema = QStringLiteral("personal");
const QString personTable = QStringLiteral("personal.IDCard");

QString str(const char16_t* text)
{
    return QString::fromUtf16(text);
}

// The name part of a visit key: the text behind its first "\", the whole key without one.
const QString visitNamePart =
    QStringLiteral("CASE WHEN instr(spname, '\\') > 0 THEN substr(spname, instr(spname, '\\') + 1) "
                   "ELSE spname END");

// Rows whose field holds ?1 exactly: the database's own comparison first, which its index on
// the field can answer, then character by character.
QString exactly(const QString& field)
{
    return QStringLiteral("%1 = ?1 AND %1 = ?1 COLLATE BINARY").arg(field);
}

// A change found impossible before the first write: `reason` tells the user why.
struct PersonRowsRefused {
    QString reason;
};

// Characters as a text field counts them.
qsizetype characters(const QString& text)
{
    return text.toUcs4().size();
}

int fieldSize(dao::Database& database, const QString& table, const QString& field)
{
    const dao::TableDef def = database.GetTableDef(table);
    return def.Fields[size_t(def.fieldPosition(field))].Size;
}

bool nameFieldIsUniqueKey(const dao::TableDef& def, const QString& field)
{
    for (const dao::Index& index : def.Indexes)
        if (index.isUnique() && index.Fields.size() == 1 &&
            index.Fields.front().compare(field, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

void refuseTooLong(const QString& place, int size)
{
    throw PersonRowsRefused{dilmetni(QStringLiteral("msgisimsigmiyor")) + place + QStringLiteral(" (") +
                            QString::number(size) + u')'};
}

void refuseTaken(const QString& table, const QString& key)
{
    throw PersonRowsRefused{dilmetni(QStringLiteral("msganahtarkullanimda")) + table + QStringLiteral(": ") +
                            key};
}

// The person database attached to the main database's connection for one unit of work, so
// rows of both files are written in one transaction and committed together (SQLite commits
// attached files atomically through its super-journal). Both files compare text alike, which
// their indexes need.
class AttachedPersonal {
public:
    AttachedPersonal()
    {
        dbCorvane.Execute(QStringLiteral("ATTACH DATABASE ? AS ") + personalSchema, {dbPersonal.Name()});
    }
    ~AttachedPersonal()
    {
        try {
            dbCorvane.Execute(QStringLiteral("DETACH DATABASE ") + personalSchema);
        } catch (const dao::DaoError&) {
            // Left attached, it is detached by the connection's end; nothing is written.
        }
    }
    AttachedPersonal(const AttachedPersonal&) = delete;
    AttachedPersonal& operator=(const AttachedPersonal&) = delete;
};

// The part of a change in Data/Smoke.mdb: its own transaction, written under the same write
// locks as the main and person databases' part and committed right after theirs. The step it
// takes is recorded first (InterruptedChanges.h), so a sudden stop between the two commits is
// finished at the next opening.
class SmokePart {
public:
    // Opens Data/Smoke.mdb (building it when missing); false when it could not be opened (the
    // opening has told the user).
    bool open()
    {
        if (!sigaraveritabaniniac())
            return false;
        opened_ = true;
        return true;
    }
    // Takes the file's write lock for the change.
    void begin()
    {
        if (opened_)
            work_.emplace(dbSmoke, true);
    }
    ~SmokePart()
    {
        work_.reset();
        if (opened_)
            closeSmokeDatabase();
    }

    bool isOpen() const { return opened_; }

    // The current smoker card of the name, as its index "PrimaryKey1" finds it: the first of
    // that name (as the database compares) in the index's order.
    std::optional<qint64> card(const QString& name)
    {
        dao::Recordset found = dbSmoke.OpenRecordset(
            QStringLiteral("SELECT sm_num FROM Smoke WHERE name = ? ORDER BY name, _rowid_ LIMIT 1"), {name});
        if (found.AtEOF())
            return std::nullopt;
        return found.Fields(0).toLongLong();
    }

    // Writes the step in the file's open transaction and keeps it for the record.
    void take(const SmokerCardStep& step)
    {
        applySmokerCardStep(dbSmoke, step);
        step_ = step;
    }

    // Inside the main transaction, before its commit: the step is recorded and the main
    // database marked, so the change counts as made exactly when the main commit succeeds.
    void prepare()
    {
        if (!step_)
            return;
        token_ = QUuid::createUuid().toString(QUuid::WithoutBraces);
        markPersonChange(token_);
        recordSmokerCardStep(token_, *step_);
    }

    // After the main commit: commits the step, or, when the file refuses, finishes it as the
    // next opening would; when that fails too, the record stays for the next opening.
    void commit()
    {
        if (!work_)
            return;
        try {
            work_->Commit();
        } catch (const dao::DaoError&) {
            work_.reset();
            if (step_)
                ignoringFailure([] { finishSmokerCardStep(); });
            return;
        }
        if (step_)
            forgetSmokerCardStep();
    }
    // Ends the change here without keeping it, so the file is free for the other
    // workstations before the user is told; a step recorded is given up.
    void abandon()
    {
        work_.reset();
        if (step_)
            forgetSmokerCardStep();
    }

private:
    bool opened_ = false;
    std::optional<dao::Transaction> work_;
    std::optional<SmokerCardStep> step_;
    QString token_;
};

// The file a failure of the database layer concerns, for the message.
QString failedFile(const dao::DaoError& error, const QString& working)
{
    return error.filePath().isEmpty() ? working : error.filePath();
}

void reportFailure(const QString& headingKey, const dao::DaoError& error, const QString& file)
{
    if (handleDamagedFile(error))
        return;
    dataFeedback().reportError(
        dilmetni(headingKey) + QStringLiteral("\r\n") +
        openingFailureReason(OpeningFailure::from(file, QString(), std::make_exception_ptr(error))));
}

// Runs a change over the three files: `smoke` writes Data/Smoke.mdb's part (when it is
// open), `main` the main and person databases' part inside their one transaction. The main
// commit decides the change; the smoke part is committed after it (see SmokePart). Reports and
// returns false on any refusal.
template <typename SmokeWork, typename MainWork>
bool runChange(const QString& headingKey, SmokePart& smoke, SmokeWork&& smokeWork, MainWork&& mainWork)
{
    QString working = dataPath(QStringLiteral("Corvane.mdb"));
    try {
        AttachedPersonal attached;
        dao::Transaction work(dbCorvane, true);
        // Every check reads under the write locks of all the files, so nothing another
        // workstation writes can come between the checks and the writes.
        if (smoke.isOpen()) {
            working = dataPath(QStringLiteral("Smoke.mdb"));
            smoke.begin();
            smokeWork();
            working = dataPath(QStringLiteral("Corvane.mdb"));
        }
        mainWork(working);
        working = dataPath(QStringLiteral("Corvane.mdb"));
        smoke.prepare();
        work.Commit();
    } catch (const PersonRowsRefused& refused) {
        smoke.abandon();
        dataFeedback().reportError(dilmetni(headingKey) + QStringLiteral("\r\n") + refused.reason);
        return false;
    } catch (const dao::DaoError& error) {
        smoke.abandon();
        reportFailure(headingKey, error, failedFile(error, working));
        return false;
    }
    smoke.commit();
    return true;
}

// --- Rename ---------------------------------------------------------------------------------

struct VisitKey {
    qint64 row;
    QString prefix; // up to and including the first "\"
};

class PersonRename {
public:
    PersonRename(QString oldName, QString newName) : old_(std::move(oldName)), new_(std::move(newName)) {}

    // The checks, under the write locks, before the first write.
    void check(QString& working)
    {
        working = dbPersonal.Name();
        checkLength(dbPersonal, QStringLiteral("IDCard"), QStringLiteral("Name"));
        checkFree(personTable, QStringLiteral("IDCard"), QStringLiteral("Name"));
        working = dbCorvane.Name();
        for (const NameField& field : renamedFields) {
            checkLength(dbCorvane, str(field.table), str(field.field));
            if (nameFieldIsUniqueKey(dbCorvane.GetTableDef(str(field.table)), str(field.field)))
                checkFree(quotedName(str(field.table)), str(field.table), str(field.field));
        }
        checkVisitKeys();
    }

    void checkSmokerCard(SmokePart& smoke)
    {
        card_ = smoke.card(old_);
        if (!card_)
            return;
        const int size = fieldSize(dbSmoke, QStringLiteral("Smoke"), QStringLiteral("name"));
        if (characters(new_) > size)
            refuseTooLong(QStringLiteral("Smoke.name"), size);
    }

    void renameSmokerCard(SmokePart& smoke)
    {
        if (card_)
            smoke.take({*card_, new_});
    }

    // The card itself, then the record tables, then the visit keys.
    void write()
    {
        dbCorvane.Execute(QStringLiteral("UPDATE %1 SET Name = ?2 WHERE Name = ?1").arg(personTable), {old_, new_});
        İsimleriDeğiştir();
        isimdegistirkardiyoloji();
        İsimdeğiştirpatoloji();
        vizitdegistir();
    }

private:
    void checkLength(dao::Database& database, const QString& table, const QString& field)
    {
        const int size = fieldSize(database, table, field);
        if (characters(new_) > size)
            refuseTooLong(table + u'.' + field, size);
    }

    // A unique key holding the name: the new name must not be another row's. The person's own
    // rows (the old name exactly) do not count, so a change of letter case alone is allowed.
    void checkFree(const QString& sqlTable, const QString& table, const QString& field)
    {
        const QString column = quotedName(field);
        dao::Recordset taken = dbCorvane.OpenRecordset(
            QStringLiteral("SELECT count(*) FROM %1 WHERE %2 = ?2 AND NOT (%2 = ?1 COLLATE BINARY)")
                .arg(sqlTable, column),
            {old_, new_});
        if (taken.Fields(0).toLongLong() > 0)
            refuseTaken(table, new_);
    }

    void checkVisitKeys()
    {
        dao::Recordset rows = dbCorvane.OpenRecordset(
            QStringLiteral("SELECT _rowid_, spname FROM Visit WHERE %1 = ?1 COLLATE BINARY").arg(visitNamePart),
            {old_});
        QSet<qint64> own;
        for (; !rows.AtEOF(); rows.MoveNext()) {
            const QString key = rows.Fields(1).toString();
            const qsizetype slash = key.indexOf(u'\\');
            visitKeys_.push_back({rows.Fields(0).toLongLong(), slash < 0 ? QString() : key.left(slash + 1)});
            own.insert(visitKeys_.back().row);
        }
        const int size = fieldSize(dbCorvane, QStringLiteral("Visit"), QStringLiteral("spname"));
        for (const VisitKey& key : visitKeys_) {
            const QString renamed = key.prefix + new_;
            if (characters(renamed) > size)
                refuseTooLong(QStringLiteral("Visit.spname: ") + renamed, size);
            dao::Recordset holder =
                dbCorvane.OpenRecordset(QStringLiteral("SELECT _rowid_ FROM Visit WHERE spname = ?"), {renamed});
            for (; !holder.AtEOF(); holder.MoveNext())
                if (!own.contains(holder.Fields(0).toLongLong()))
                    refuseTaken(QStringLiteral("Visit"), renamed);
        }
    }

    void renameIn(const NameField& field)
    {
        const QString column = quotedName(str(field.field));
        dbCorvane.Execute(QStringLiteral("UPDATE %1 SET %2 = ?2 WHERE %3")
                              .arg(quotedName(str(field.table)), column, exactly(column)),
                          {old_, new_});
    }

    void renameIn(qsizetype first, qsizetype last)
    {
        for (qsizetype i = first; i <= last; ++i)
            renameIn(renamedFields[i]);
    }

    // The examination, vaccination, growth, laboratory, operation, pregnancy and lens records,
    // the reminders and the warning note, then the development records.
    void İsimleriDeğiştir()
    {
        renameIn(0, 9);
        İsimdeğiştirmotor();
    }
    void İsimdeğiştirmotor() { renameIn(10, 10); }
    void isimdegistirkardiyoloji() { renameIn(11, 13); }
    void İsimdeğiştirpatoloji() { renameIn(14, 14); }

    // Every visit key of the person, of every speciality and kind.
    void vizitdegistir()
    {
        for (const VisitKey& key : visitKeys_)
            dbCorvane.Execute(QStringLiteral("UPDATE Visit SET spname = ? WHERE _rowid_ = ?"),
                              {key.prefix + new_, key.row});
    }

    QString old_;
    QString new_;
    std::vector<VisitKey> visitKeys_;
    std::optional<qint64> card_;
};

// --- Delete ---------------------------------------------------------------------------------

// The main database's part: the visit rows, then the record tables, the warning note and the
// reminders.
void digerkayitlarisil(const QString& name)
{
    dbCorvane.Execute(QStringLiteral("DELETE FROM Visit WHERE %1 = ?1 COLLATE BINARY").arg(visitNamePart),
                      {name});
    for (const NameField& field : deletedFields) {
        const QString column = quotedName(str(field.field));
        dbCorvane.Execute(
            QStringLiteral("DELETE FROM %1 WHERE %2").arg(quotedName(str(field.table)), exactly(column)), {name});
    }
}

// The smoking clinic's part: the current smoker card with its rows.
void smoksil(SmokePart& smoke, const QString& name)
{
    if (const std::optional<qint64> card = smoke.card(name))
        smoke.take({*card, std::nullopt});
}

} // namespace

bool personCardExists(const QString& name)
{
    return dbPersonal
               .OpenRecordset(QStringLiteral("SELECT count(*) FROM IDCard WHERE Name = ?"), {name})
               .Fields(0)
               .toLongLong() > 0;
}

bool personCardStoredAs(const QString& name)
{
    return dbPersonal
               .OpenRecordset(QStringLiteral("SELECT count(*) FROM IDCard WHERE %1").arg(exactly(QStringLiteral("Name"))),
                              {name})
               .Fields(0)
               .toLongLong() > 0;
}

bool renamePerson(const QString& oldName, const QString& newName)
{
    const QString heading = QStringLiteral("msgisimdegistirilemedi");
    PersonRename rename(oldName, newName);
    SmokePart smoke;
    // The smoker card follows the person wherever the file is, whichever edition runs here;
    // a missing file is not made for it.
    if (QFileInfo::exists(dataPath(QStringLiteral("Smoke.mdb"))) && !smoke.open())
        return false;
    return runChange(
        heading, smoke,
        [&] {
            rename.checkSmokerCard(smoke);
        },
        [&](QString& working) {
            rename.check(working);
            working = dbCorvane.Name();
            if (smoke.isOpen()) {
                working = dataPath(QStringLiteral("Smoke.mdb"));
                rename.renameSmokerCard(smoke);
                working = dbCorvane.Name();
            }
            rename.write();
        });
}

bool deletePerson(const QString& name, bool smokingClinic)
{
    SmokePart smoke;
    if (smokingClinic && !smoke.open())
        return false;
    return runChange(
        QStringLiteral("msgkisisilinemedi"), smoke, [&] { smoksil(smoke, name); },
        [&](QString& working) {
            working = dbPersonal.Name();
            dbCorvane.Execute(QStringLiteral("DELETE FROM %1 WHERE Name = ?").arg(personTable), {name});
            working = dbCorvane.Name();
            digerkayitlarisil(name);
        });
}
