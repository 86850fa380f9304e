#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

// File maintenance: repairs and compacts the person, main and smoking-clinic databases one
// after the other through Data/NewFile.mdb, reopens the person and main databases and the
// settings file, and shows the progress window meanwhile, moving its bar after each step.
// Run only while no other workstation is running; a smoking-clinic database this program left
// open is closed first.
//
// Each database is checked with the engine's integrity check first. A damaged one is copied
// under a dated name beside it in Data before it is repaired, and its rows are counted before
// and after. A database is replaced only by a compacted copy that is complete and checked (the
// same tables with the same number of rows), in one step; a database whose compaction fails
// stays as it was. After the work one message names every damaged database (what the check
// found, where the copy is, how many rows of which table could not be saved) and every
// database that could not be compacted. Returns whether the person and main databases are open
// again (when not, the opening has said why and the program ends).
bool dosyabakimiyap();

// Whether file maintenance is at work (the databases are then closed or being reopened by it).
bool dosyabakimisuruyor();

// What maintenance did to one database file.
struct DatabaseMaintenance {
    struct Loss {
        QString table;
        std::optional<qint64> before; // none when the damaged table could not be counted
        qint64 after = 0;
    };

    QString failure;          // why the file could not be repaired or compacted; empty on success
    QStringList problems;     // what the integrity check found; empty for a sound file
    QString keptCopy;         // the damaged original, kept beside the data
    std::vector<Loss> losses; // tables that came out of the repair with fewer rows
};

// Checks, repairs when damaged, and compacts one database file in place (a missing file is
// passed over). Leaves no Data/NewFile.mdb behind. `stepDone` is called after each of its
// three steps (check, repair, compaction), done or passed over.
DatabaseMaintenance veritabaninibakimdangecir(const QString& path,
                                              const std::function<void()>& stepDone = {});
