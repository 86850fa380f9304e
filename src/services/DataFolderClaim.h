#pragma once

#include <memory>
#include <optional>

// The claim on the data folder: one workstation at a time that replaces or rewrites the
// database files (file maintenance, a restore, a merge) holds it from before its last alone
// test until the files are switched. A workstation that starts looks for it before it opens
// a database, so it never opens files that are about to be replaced.
//
// The claim is an exclusive byte-range lock in Data/net.dat, past the presence byte every
// running workstation holds, with a second lock that names the work; like the slot locks it
// is held by this workstation's open file and ends with its process, however that ends. A
// workstation takes its presence before it looks for a claim, and a claimer takes the claim
// before it tests for others' presence, so of two that meet, one always sees the other.

// The work a claim is held for. Making the data files of a new folder is claimed too, so of
// two workstations that start together on an empty folder one makes them and the other waits.
enum class DataFolderWork { FileMaintenance, Restore, Merge, Making };

class DataFolderClaim {
public:
    // Takes the claim for `work` without waiting; held() tells whether it was had (not while
    // another workstation holds it). Throws files::FileError when Data/net.dat cannot be opened.
    explicit DataFolderClaim(DataFolderWork work);
    // Releases the claim when it is held.
    ~DataFolderClaim();
    DataFolderClaim(const DataFolderClaim&) = delete;
    DataFolderClaim& operator=(const DataFolderClaim&) = delete;

    bool held() const { return held_; }
    void release();

private:
    DataFolderWork work_;
    bool held_ = false;
};

// The claim for `work` when it can be had and the alone test then finds no other workstation
// running; empty otherwise (nothing held). Throws files::FileError as the alone test does.
std::unique_ptr<DataFolderClaim> claimDataFolderAlone(DataFolderWork work);

// The work another workstation holds the claim for; empty while none holds it. Opens
// Data/net.dat with this workstation's presence first. Throws files::FileError.
std::optional<DataFolderWork> dataFolderClaimedElsewhere();
