#pragma once

#include "services/DataFolderClaim.h"

#include <QString>
#include <memory>

// What a workstation says and does about the claim on the data folder (DataFolderClaim.h).

// The work as the File menu names it, in the user's language.
QString dataFolderWorkName(DataFolderWork work);

// Before a starting workstation opens the databases: while another workstation holds the
// claim, a notice names what runs there and this workstation waits, at most
// dataFolderWaitMilliseconds() or until the user cancels. True once no claim is held (or when
// Data/net.dat cannot be opened, which the workstation slot's step reports); false, after a
// message that names the work and says to start again later, when the wait ended without it.
// Then this workstation holds no lock on the folder.
[[nodiscard]] bool waitForDataFolder();
int dataFolderWaitMilliseconds();

// Before a starting workstation opens the databases of a folder that lacks them (a new
// installation): the making of the data files is one claimed step. The workstation that has
// the claim makes every missing file whole; another one waits for it as waitForDataFolder does,
// with a notice that says the data files are being made, and then opens what was made. False
// when that wait ended without it (the user has been told).
[[nodiscard]] bool makeMissingDataFilesOnce();

// The claim for `work` taken before the last alone test: empty, after the message of
// `refusalKey`, when another workstation runs or holds the claim, or when Data/net.dat
// cannot be opened (then no one can tell whether others run).
std::unique_ptr<DataFolderClaim> claimDataFolderOrTell(DataFolderWork work, const QString& refusalKey);

namespace datafolderwaittesting {
// The longest wait at start for the rest of the test; 0 restores the program's own.
void setWaitMilliseconds(int ms);
} // namespace datafolderwaittesting
