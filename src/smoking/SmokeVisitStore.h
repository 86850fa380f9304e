#pragma once

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

// What the smoking clinic's visit window reads from and writes to Data/Smoke.mdb: the
// patient's current attempt (a row of `Smoke`), its control visits (`Smoke_Control`) with
// their test results (`Resuld`), drugs (`prescription`) and side effects (`sec`). Every
// change is one write transaction, and a row added is known by the key the database gave
// it, never as "the highest number", so two workstations adding at once never swap rows.
// The functions work on the open database (see Session) and throw the program's database
// errors.
namespace smokevisit {

// Opens Data/Smoke.mdb for one operation (building it when missing) and closes it at the
// end; a file open already (the window holds it open, see smoking::SmokeDatabaseHold) is used
// as it stands and left open. When the opening fails the opener has told the user why, and
// isOpen() is false.
class Session {
public:
    Session();
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    bool isOpen() const { return open_; }

private:
    bool open_ = false;
    bool closeAtEnd_ = false;
};

// The nine risks of the smoker card, in the order of its check boxes.
constexpr std::array<const char*, 9> riskFields{"Gravid",   "MI",       "Hipotyroidi", "Ulcus", "DM",
                                                "Feokroma", "Epilepsi", "Anoroksi",    "MAO"};

// An attempt to quit: a row of `Smoke`.
struct Attempt {
    qint64 number = 0; // `sm_num`
    int relapse = 1;
    QString name;
    QString date0;    // the year smoking started, as typed
    QDate date1;      // the quit date
    QString cigaret;  // cigarettes a day
    QString ftt;      // the Fagerström score
    QString fttnum;   // its answer pattern
    std::array<bool, 9> risks{};
    QString pastIllness;
    QString height;
    QString final;    // "", "+" or "-"
    QDate finalDate;
};

// The current attempt of a person: the first row the name index yields for the name exactly
// (earlier attempts carry a numbered name).
std::optional<Attempt> currentAttempt(const QString& person);
// The earlier attempts of a person: the rows named after the person followed by "(", their
// own attempt number and ")".
std::vector<Attempt> earlierAttempts(const QString& person);

// A visit in the list: its number and date.
struct ListedVisit {
    qint64 number = 0;
    QDate date;
};
// The visits of an attempt in date order (visits of one day in the order they were added).
std::vector<ListedVisit> visitsOf(qint64 attempt);

// The fields of a visit that the window shows and stores.
struct VisitFields {
    QDate date;
    QString complain, fvc, fev1, pef, co, exam, systol, diastol, pulse, weight, note;
};

// A row of the test grid: the test's name, its result, and the number of its stored result
// (0 when none).
struct ResultRow {
    QString test;
    QString result;
    qint64 resultNumber = 0;
};
struct DrugRow {
    QString drug, dosage, amount;
    const QString& name() const { return drug; }
};
struct SideEffectRow {
    QString sideEffect, therapy;
    const QString& name() const { return sideEffect; }
};

// A stored result of a visit.
struct StoredResult {
    qint64 resultNumber = 0;
    QString result;
};

// A stored visit with what it recorded.
struct StoredVisit {
    VisitFields fields;
    QHash<qint64, StoredResult> results; // by `test_num`
    std::vector<DrugRow> drugs;          // rows whose drug is in the catalogue
    std::vector<SideEffectRow> sideEffects;
};
// None when the visit is not stored (deleted meanwhile, or number 0).
std::optional<StoredVisit> loadVisit(qint64 visit);

// The catalogue numbers of tests named as in the test grid, found as the database compares
// names; none for a name no longer in the catalogue.
std::vector<std::optional<qint64>> testNumbersOf(const QStringList& names);

// A save of the visit window (`kayit`): the attempt row always, the visit row when any of
// its sections changed, and each changed section's child rows.
struct VisitSave {
    QString person;
    qint64 attempt = 0; // 0: the person has no attempt yet
    int relapse = 1;
    QString height;
    bool writeVisit = false;
    qint64 visit = 0; // 0: a new visit
    VisitFields fields;
    bool writeTests = false;
    std::vector<ResultRow> results;
    bool writeDrugs = false;
    std::vector<DrugRow> drugs;
    bool writeSideEffects = false;
    std::vector<SideEffectRow> sideEffects;
};
struct SaveOutcome {
    // Nothing was written: the attempt or the visit being changed is no longer stored
    // (deleted at another workstation).
    bool vanished = false;
    qint64 attempt = 0;
    qint64 visit = 0;
    // The stored result numbers of the test rows, in grid order (0 for a test no longer in
    // the catalogue, whose result is not stored).
    std::vector<qint64> resultNumbers;
};
SaveOutcome saveVisit(const VisitSave& save);

// Deletes a visit with its results, drugs and side effects.
void deleteVisit(qint64 visit);

// After a failed attempt: the current row takes the numbered name of an earlier attempt and a
// new attempt with the next number is added. Returns the new attempt's key, or none when the
// current attempt is no longer stored.
std::optional<qint64> startNewAttempt(const QString& person, qint64 attempt, int relapse);

} // namespace smokevisit
