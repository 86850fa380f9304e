#pragma once

#include "platform/dao/Database.h"
#include "platform/dao/TextCollation.h"
#include "platform/dao/Value.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <map>
#include <memory>
#include <optional>

// Every attempt of Data/Smoke.mdb as the follow-up lists and statistics read it, kept between
// readings and brought up to date from the file's change log (SmokeChangeLog.h): after a write
// of this or another workstation only the attempts it names are read again. The whole file is
// read again when the log cannot vouch for the kept attempts: at the first reading, when the
// file was opened again (a restored, repaired or compacted file is put in place under a new
// name and opened anew), when the log's row last read is gone or holds another stamp (a file
// copied over this one), when a row names no attempt (the triggers were just made), or when the
// file has no log.
namespace smoking {

// What the lists read of one attempt: its card's fields, and of its visits the number, the last
// date and the CO of the first by date and number.
struct AttemptFacts {
    qint64 number = 0;
    bool nameNull = false;
    QString name;
    std::optional<QDate> quitDate;
    bool resultNull = false;
    QString result;     // `final` as stored
    dao::Value score;   // FTT
    dao::Value answers; // FTTnum
    dao::Value started; // date0, the year smoking began
    int visitCount = 0;
    QDate lastVisit;
    // The first visit's CO, marked: Null without a visit, "n" for no value, "t" and the text.
    dao::Value firstCoMark;
};

class AttemptTally {
public:
    // The attempts in the order of the lists: by name in the file's collating order (Null
    // first), then by number.
    struct Key {
        bool nameNull = false;
        QByteArray name; // UTF-8, as the collation compares it
        qint64 number = 0;
    };
    struct Order {
        const dao::TextCollation* collation = nullptr;
        bool operator()(const Key& a, const Key& b) const;
    };
    using Attempts = std::map<Key, AttemptFacts, Order>;

    // Brings the kept attempts up to date with the open file (dbSmoke).
    void refresh();
    const Attempts& attempts() const { return attempts_; }
    // The file's text comparison, as its SQL compares the attempts' texts.
    const dao::TextCollation& collation() const { return *collation_; }
    // Grows whenever a kept attempt changed.
    quint64 version() const { return version_; }
    // How many times the whole file was read (for the tests of the log's use).
    quint64 wholeReadings() const { return wholeReadings_; }

private:
    void readWhole();
    void readAttempt(qint64 number);
    // Keeps an attempt; `atEnd` when its place in the order is known to be after every kept one.
    void keep(AttemptFacts facts, bool atEnd = false);
    void forget(qint64 number);

    std::unique_ptr<dao::TextCollation> collation_;
    Attempts attempts_;
    QHash<qint64, Key> keys_;
    bool filled_ = false;
    bool logged_ = false;
    qint64 logNumber_ = 0;
    QString logStamp_;
    dao::ChangeMark mark_;
    quint64 version_ = 0;
    quint64 wholeReadings_ = 0;
};

// The program's one tally of Data/Smoke.mdb.
AttemptTally& attemptTally();

} // namespace smoking
