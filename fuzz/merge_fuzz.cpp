// Another installation's Data folder as the merge reads it: each input becomes the database
// files of a source folder, which the real merge brings into a small target folder, with Cancel
// asked once an input has run two seconds (a statement that never returns is a hang). After
// every input the source's files are byte for byte as they were written, no work copy is left
// in the target, and the target is either merged (and whole) or exactly as it was.
//
// An input is either the bytes of the source's Personal.mdb (it begins with SQLite's header),
// or text in sections, each opened by a line
//   #sql <file>   the SQL up to the next section, run on an empty file of this version
//   #raw <file>   the bytes to the end of the input, as the file
// with <file> one of Corvane.mdb, Personal.mdb or Smoke.mdb. A database file no section names
// is an empty one of this version (Smoke.mdb is then missing). What lies beside the database
// files is named by further sections, made after them in the order given, <name> a database
// file or one with -wal, -shm or -journal after it:
//   #file <name>            the bytes up to the next section, as the file (a log, its index,
//                           a journal)
//   #folder <name>          a folder in its place
//   #pipe <name>            a named pipe in its place
//   #link <name> <target>   a symbolic link in its place, to another such name of the folder or
//                           to "gone", which is never there
// A section that names another name is passed over: nothing is made outside the source folder. SQL sections let the changes of
// the fuzzing reach the merge's reading of rows, where changed raw bytes are mostly refused as
// no database at all; the SQL runs through SQLite itself, as another program would write the
// file, confined to the file (no other file attached, none written by VACUUM INTO, SQLite's
// temporary folders left alone) and bounded in time and size.

#include "FuzzSupport.h"
#include "core/DatabaseHandles.h"
#include "core/ProgramVariables.h"
#include "data/SchemaBuilder.h"
#include "data/merge/DataFolderMerge.h"
#include "data/schema/MainSchema.h"
#include "data/schema/PersonalSchema.h"
#include "data/schema/SmokeSchema.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/TextCollation.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QMap>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sqlite3.h>
#include <sys/stat.h>

namespace {

using FolderImage = QMap<QString, QByteArray>;

// What the run met, printed at its end.
struct Counts {
    long long inputs = 0, sqlBuilt = 0, rawFiles = 0, tablesReached = 0, rowsReached = 0, merged = 0,
              failed = 0, refused = 0, cancelled = 0, cancelledAtDeadline = 0, besideMade = 0;
    ~Counts()
    {
        std::printf("fuzz_merge: %lld inputs (%lld SQL sections built, %lld raw files, %lld made beside); "
                    "%lld reached a table, %lld read source rows; %lld merged, %lld failed, %lld refused, %lld "
                    "cancelled (%lld at the deadline)\n",
                    inputs, sqlBuilt, rawFiles, besideMade, tablesReached, rowsReached, merged, failed, refused,
                    cancelled, cancelledAtDeadline);
    }
} counts;

// Cancel once an input has run this long.
constexpr qint64 kDeadlineMs = 2000;
// The SQL that builds a source file gets this long.
constexpr qint64 kBuildMs = 1000;

const QStringList& databaseFiles()
{
    static const QStringList names{QStringLiteral("Personal.mdb"), QStringLiteral("Corvane.mdb"),
                                   QStringLiteral("Smoke.mdb")};
    return names;
}

const schema::DatabaseLayout& layoutOf(const QString& name)
{
    if (name == u"Personal.mdb")
        return schema::personalSchema();
    if (name == u"Corvane.mdb")
        return schema::mainSchema();
    return schema::smokeSchema();
}

struct Folders {
    QString base, source, pristineTarget, target;
} folders;

// Every entry of a folder, whatever it is, without opening anything but plain files: a file's
// bytes' digest, a link's target, or its kind.
FolderImage imageOf(const QString& folder)
{
    FolderImage image;
    const QDir dir(folder);
    for (const QString& name :
         dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name)) {
        const QString path = dir.filePath(name);
        struct stat entry {};
        if (::lstat(QFile::encodeName(path).constData(), &entry) != 0) {
            image.insert(name, "gone");
        } else if (S_ISLNK(entry.st_mode)) {
            image.insert(name, "link to " + QFile::encodeName(QFile::symLinkTarget(path)));
        } else if (S_ISDIR(entry.st_mode)) {
            image.insert(name, "folder");
        } else if (!S_ISREG(entry.st_mode)) {
            image.insert(name, "special");
        } else {
            QFile file(path);
            image.insert(name, file.open(QIODevice::ReadOnly)
                                   ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256)
                                   : QByteArray("unreadable"));
        }
    }
    return image;
}

// Removes whatever stands at `path` (a folder with what it holds), links not followed.
void removeEntry(const QString& path)
{
    struct stat entry {};
    const QByteArray name = QFile::encodeName(path);
    if (::lstat(name.constData(), &entry) != 0)
        return;
    if (S_ISDIR(entry.st_mode))
        QDir(path).removeRecursively();
    else
        ::unlink(name.constData());
}

void emptyFolder(const QString& folder)
{
    QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        removeEntry(dir.filePath(name));
}

void copyFolder(const QString& from, const QString& to)
{
    emptyFolder(to);
    for (const QString& name : QDir(from).entryList(QDir::Files))
        QFile::copy(QDir(from).filePath(name), QDir(to).filePath(name));
}

[[noreturn]] void fault(const char* what)
{
    std::fprintf(stderr, "fuzz_merge: %s\n", what);
    std::fflush(stderr);
    std::abort();
}

struct Section {
    bool sql = false;
    QByteArray content;
};

// What an input makes beside the database files, in its order.
struct Beside {
    enum class Kind { File, Folder, Pipe, Link } kind = Kind::File;
    QString name;
    QString target; // a link's
    QByteArray content;
};

// The names a section beside the databases may make: each database file, and each with its
// log, the log's index or its journal after it.
bool besideName(const QString& name)
{
    for (const QString& file : databaseFiles())
        for (const char* suffix : {"", "-wal", "-shm", "-journal"})
            if (name == file + QLatin1String(suffix))
                return true;
    return false;
}

// The sections beside the databases; see the head of this file.
std::vector<Beside> besideSections(const QByteArray& input)
{
    std::vector<Beside> made;
    if (input.startsWith(QByteArray("SQLite format 3\0", 16)))
        return made;
    qsizetype at = input.startsWith('#') ? 0 : input.indexOf("\n#");
    while (at >= 0 && at < input.size()) {
        if (input.at(at) == '\n')
            ++at;
        const qsizetype lineEnd = input.indexOf('\n', at);
        const QByteArray header = input.mid(at, lineEnd < 0 ? -1 : lineEnd - at).trimmed();
        const qsizetype bodyStart = lineEnd < 0 ? input.size() : lineEnd + 1;
        if (header.startsWith("#raw "))
            break;
        const qsizetype next = input.indexOf("\n#", bodyStart);
        const QList<QByteArray> words = header.split(' ');
        const QString name = words.size() > 1 ? QString::fromLatin1(words[1]) : QString();
        Beside beside;
        beside.name = name;
        bool known = besideName(name);
        if (words[0] == "#file") {
            beside.content = input.mid(bodyStart, next < 0 ? -1 : next - bodyStart);
        } else if (words[0] == "#folder") {
            beside.kind = Beside::Kind::Folder;
        } else if (words[0] == "#pipe") {
            beside.kind = Beside::Kind::Pipe;
        } else if (words[0] == "#link" && words.size() > 2) {
            beside.kind = Beside::Kind::Link;
            beside.target = QString::fromLatin1(words[2]);
            known = known && (beside.target == u"gone" || besideName(beside.target));
        } else {
            known = false;
        }
        if (known)
            made.push_back(beside);
        at = next;
    }
    return made;
}

// Makes what the input puts beside the databases, in the source folder only.
void makeBeside(const std::vector<Beside>& made)
{
    const QDir folder(folders.source);
    for (const Beside& beside : made) {
        const QString path = folder.filePath(beside.name);
        removeEntry(path);
        switch (beside.kind) {
        case Beside::Kind::File:
            fuzzsupport::writeInput(folders.source, beside.name,
                                    reinterpret_cast<const uint8_t*>(beside.content.constData()),
                                    std::size_t(beside.content.size()));
            break;
        case Beside::Kind::Folder:
            folder.mkdir(beside.name);
            break;
        case Beside::Kind::Pipe:
            ::mkfifo(QFile::encodeName(path).constData(), 0600);
            break;
        case Beside::Kind::Link:
            // Relative, within the folder: "gone" names a file that is never made.
            QFile::link(beside.target, path);
            break;
        }
        ++counts.besideMade;
    }
}

// The input's sections by file name; see the head of this file.
QMap<QString, Section> sectionsOf(const QByteArray& input)
{
    QMap<QString, Section> sections;
    if (input.startsWith(QByteArray("SQLite format 3\0", 16))) {
        sections.insert(QStringLiteral("Personal.mdb"), {false, input});
        return sections;
    }
    qsizetype at = input.startsWith('#') ? 0 : input.indexOf("\n#");
    QString current;
    while (at >= 0 && at < input.size()) {
        if (input.at(at) == '\n')
            ++at;
        const qsizetype lineEnd = input.indexOf('\n', at);
        const QByteArray header = input.mid(at, lineEnd < 0 ? -1 : lineEnd - at).trimmed();
        const qsizetype bodyStart = lineEnd < 0 ? input.size() : lineEnd + 1;
        const QString name = QString::fromLatin1(header.mid(5)).trimmed();
        const bool known = databaseFiles().contains(name);
        if (header.startsWith("#raw ")) {
            if (known)
                sections.insert(name, {false, input.mid(bodyStart)});
            break;
        }
        qsizetype next = input.indexOf("\n#", bodyStart);
        if (header.startsWith("#sql ") && known)
            sections.insert(name, {true, input.mid(bodyStart, next < 0 ? -1 : next - bodyStart)});
        at = next;
    }
    return sections;
}

// Refuses what would reach beyond the file: another file attached, the folders of SQLite's
// temporary files (set for the whole process), and the file's bound in size.
int denyOtherFiles(void*, int action, const char* name, const char*, const char*, const char*)
{
    if (action == SQLITE_ATTACH || action == SQLITE_DETACH)
        return SQLITE_DENY;
    if (action == SQLITE_PRAGMA && name) {
        const QByteArray pragma = QByteArray(name).toLower();
        if (pragma.endsWith("_directory") || pragma == "max_page_count")
            return SQLITE_DENY;
    }
    return SQLITE_OK;
}

int compareText(void* collation, int aLength, const void* a, int bLength, const void* b)
{
    return static_cast<const dao::TextCollation*>(collation)->compare(static_cast<const char*>(a), aLength,
                                                                      static_cast<const char*>(b), bLength);
}

int pastBuildTime(void* clock)
{
    return static_cast<QElapsedTimer*>(clock)->elapsed() > kBuildMs;
}

// FUZZ_MERGE_SHOW_SQL set: why each statement that failed failed, to mend a seed by.
const bool showSql = qEnvironmentVariableIsSet("FUZZ_MERGE_SHOW_SQL");

// Runs the statements of `sql` one by one on the file `path`, as SQLite runs them; a statement
// that fails is passed over. Statements that would reach another file are left out.
void runSql(const QString& path, const QByteArray& sql, const schema::DatabaseLayout& layout)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close_v2(db);
        return;
    }
    const dao::TextCollation collation(dao::collatingOrderFromLocale(layout.collatingOrder.toString()));
    sqlite3_create_collation(db, "JET", SQLITE_UTF8, const_cast<dao::TextCollation*>(&collation),
                             compareText);
    sqlite3_exec(db, "PRAGMA max_page_count = 2048", nullptr, nullptr, nullptr);
    sqlite3_set_authorizer(db, denyOtherFiles, nullptr);
    QElapsedTimer clock;
    clock.start();
    sqlite3_progress_handler(db, 1000, pastBuildTime, &clock);
    const QByteArray text = sql + '\0';
    const char* rest = text.constData();
    while (rest && *rest && !pastBuildTime(&clock)) {
        sqlite3_stmt* statement = nullptr;
        const char* tail = nullptr;
        if (sqlite3_prepare_v2(db, rest, -1, &statement, &tail) != SQLITE_OK || !tail) {
            if (showSql)
                std::fprintf(stderr, "fuzz_merge: %.60s: %s\n", rest, sqlite3_errmsg(db));
            sqlite3_finalize(statement);
            // Passed over up to the next statement.
            const char* end = std::strchr(rest, ';');
            rest = end ? end + 1 : nullptr;
            continue;
        }
        rest = tail;
        if (!statement)
            continue;
        if (!QByteArray(sqlite3_sql(statement)).toUpper().contains("VACUUM")) {
            int code = SQLITE_ROW;
            while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
            }
            if (code != SQLITE_DONE && showSql)
                std::fprintf(stderr, "fuzz_merge: %s: %s\n", sqlite3_sql(statement), sqlite3_errmsg(db));
        }
        sqlite3_finalize(statement);
    }
    // What a statement left begun is given up, as by a program that ends.
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close_v2(db);
}

// The source folder the input describes.
void writeSource(const QByteArray& input)
{
    emptyFolder(folders.source);
    const QMap<QString, Section> sections = sectionsOf(input);
    for (const QString& name : databaseFiles()) {
        const QString path = QDir(folders.source).filePath(name);
        const auto section = sections.constFind(name);
        if (section == sections.constEnd()) {
            if (name != u"Smoke.mdb")
                QFile::copy(QDir(folders.base).filePath(name), path);
        } else if (section->sql) {
            QFile::copy(QDir(folders.base).filePath(name), path);
            QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
            runSql(path, section->content, layoutOf(name));
            ++counts.sqlBuilt;
        } else {
            fuzzsupport::writeInput(folders.source, name,
                                    reinterpret_cast<const uint8_t*>(section->content.constData()),
                                    std::size_t(section->content.size()));
            ++counts.rawFiles;
        }
    }
    makeBeside(besideSections(input));
}

// Asks Cancel once the input has run past the deadline; counts how far the merge came.
class DeadlineProgress : public MergeProgress {
public:
    bool tables = false, rows = false, deadlineHit = false;

    DeadlineProgress() { clock_.start(); }
    void tableStarted(const QString&, qint64) override { tables = true; }
    bool rowDone(qint64) override
    {
        rows = true;
        return stillWanted();
    }
    bool stillWanted() override
    {
        if (clock_.elapsed() > kDeadlineMs)
            deadlineHit = true;
        return !deadlineHit;
    }

private:
    QElapsedTimer clock_;
};

// Whether a database file of the target reads whole.
bool wholeFile(const QString& path, const schema::DatabaseLayout& layout)
{
    sqlite3* db = nullptr;
    bool whole = false;
    const dao::TextCollation collation(dao::collatingOrderFromLocale(layout.collatingOrder.toString()));
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_create_collation(db, "JET", SQLITE_UTF8, const_cast<dao::TextCollation*>(&collation),
                                 compareText);
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW)
            whole = QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))) == "ok";
        sqlite3_finalize(statement);
    }
    sqlite3_close_v2(db);
    return whole;
}

void buildEmpty(const QString& folder, const schema::DatabaseLayout& layout)
{
    dao::Database database = dao::CreateDatabase(QDir(folder).filePath(layout.fileName.toString()),
                                                 layout.collatingOrder.toString());
    addMissingTables(database, layout);
    database.Close();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzsupport::application();
    const QString root = fuzzsupport::workFolder();
    // The program's settings (the language of its messages) stay in the run's own folder.
    qputenv("CORVANE_CONFIG", QDir(root).filePath(QStringLiteral("config")).toUtf8());
    programyolu = root + QStringLiteral("/program/");
    folders = {root + QStringLiteral("/base"), root + QStringLiteral("/source"),
               root + QStringLiteral("/target"),
               QFileInfo(dataPath(QStringLiteral("Corvane.mdb"))).absolutePath()};
    for (const QString& folder : {folders.base, folders.source, folders.pristineTarget, folders.target})
        QDir().mkpath(folder);
    try {
        for (const QString& name : databaseFiles()) {
            buildEmpty(folders.base, layoutOf(name));
            if (name != u"Smoke.mdb")
                buildEmpty(folders.pristineTarget, layoutOf(name));
        }
        // One person the sources' persons may meet by name.
        dao::Database persons =
            dao::OpenDatabase(QDir(folders.pristineTarget).filePath(QStringLiteral("Personal.mdb")));
        persons.Execute(QStringLiteral("INSERT INTO IDCard (Name) VALUES (?)"),
                        {dao::Value(QStringLiteral("Ali Veli"))});
        persons.Close();
    } catch (const dao::DaoError& error) {
        std::fprintf(stderr, "fuzz_merge: the empty files cannot be made: %s\n",
                     qUtf8Printable(error.message()));
        std::exit(1);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ++counts.inputs;
    writeSource(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    copyFolder(folders.pristineTarget, folders.target);
    const FolderImage sourceBefore = imageOf(folders.source);
    const FolderImage targetBefore = imageOf(folders.target);

    DeadlineProgress progress;
    const MergeOutcome outcome = mergeDataFolder(folders.source, folders.target, progress);

    counts.tablesReached += progress.tables;
    counts.rowsReached += progress.rows;
    if (imageOf(folders.source) != sourceBefore)
        fault("the merge changed the source folder");
    if (!QDir(folders.target).entryList({QStringLiteral("*.merging*")}, QDir::Files | QDir::Hidden).isEmpty())
        fault("the merge left a work copy in the target");
    switch (outcome.result) {
    case MergeOutcome::Result::Merged:
        ++counts.merged;
        for (const QString& name : {QStringLiteral("Personal.mdb"), QStringLiteral("Corvane.mdb")})
            if (!wholeFile(QDir(folders.target).filePath(name), layoutOf(name)))
                fault("the merged target does not read whole");
        break;
    case MergeOutcome::Result::Failed:
    case MergeOutcome::Result::Cancelled:
        (outcome.result == MergeOutcome::Result::Failed ? counts.failed : counts.cancelled)++;
        counts.cancelledAtDeadline += progress.deadlineHit;
        if (outcome.result == MergeOutcome::Result::Failed && outcome.failure.isEmpty())
            fault("a failed merge gives no reason");
        if (imageOf(folders.target) != targetBefore)
            fault("a merge that did not merge changed the target");
        break;
    case MergeOutcome::Result::Refused:
        ++counts.refused;
        if (outcome.failure.isEmpty() || outcome.failedFile.isEmpty())
            fault("a refused source gives no reason");
        if (imageOf(folders.target) != targetBefore)
            fault("a refused merge changed the target");
        break;
    case MergeOutcome::Result::SameFolder:
        fault("the source was taken for the target");
    case MergeOutcome::Result::SwitchUnfinished:
        fault("the merged files could not be put in place");
    }
    return 0;
}
