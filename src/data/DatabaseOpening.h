#pragma once

// Opening the databases and the settings file.

// Creates the folders, then opens Data/Personal.mdb with its twelve recordsets, the settings
// file and Data/Corvane.mdb with its twenty-three recordsets, each recordset with its index.
// A step that fails runs the builder of its database once and is tried once more. When it
// fails again, everything opened so far is closed, a message names the file and the reason,
// and false is returned: the caller then ends the program without touching the data. When the
// file is damaged, the message offers file maintenance; on Yes maintenance runs at once and the
// result is whether it opened everything again.
// A caller that opens again must first close the databases (closeDatabases).
[[nodiscard]] bool veritabanlariniac();

// Whether Data/Personal.mdb or Data/Corvane.mdb is missing, or of no bytes (a sudden stop while
// it was being made by an earlier version): a new folder's, whose files are still to be made.
bool dataFilesMissing();
// Makes each of the two that is missing, whole, under a temporary name beside it, and puts it
// in place only while its name is still free: a reader never finds half a file. Failures are
// passed over; the opening then reports what cannot be opened.
void makeMissingDataFiles();

// Closes dbPersonal, dbCorvane and the settings file, as backup, restore and maintenance
// do before they work on the files.
void closeDatabases();

// Closes the person database and opens it again with its twelve recordsets, so rows that
// other workstations added are seen. Neither builds nor retries: throws dao::DaoError when
// the file or a table cannot be opened.
void kisiselveritabaniniac();

// Opens Data/Smoke.mdb into dbSmoke with its nine recordsets (no index selected), building
// the file or a missing table once when a step fails. When a step fails again, dbSmoke is left
// closed, the message names the file and the reason (offering file maintenance when the file
// is damaged), and false is returned. The caller
// closes dbSmoke before it returns.
[[nodiscard]] bool sigaraveritabaniniac();
void closeSmokeDatabase();
