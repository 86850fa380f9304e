#pragma once

// The builders of the three databases. Each creates its file when it is missing and adds
// every table the file lacks, with its fields and indexes, from the schema tables; a table
// that exists is never changed. They report nothing: the opening finds out by trying again.

// Leaves `dbPersonal` open on Data/Personal.mdb (or as it was when the file cannot be opened).
void kisiselveritabaniolustur();
// Leaves `dbCorvane` open on Data/Corvane.mdb (or as it was when the file cannot be opened).
void anaveritabaniolustur();
// Works on a handle of its own and closes it; `dbSmoke` is not touched. An existing file
// that lacks a table gets it too, as the other two builders do.
void sigaraveritabaniolustur();
// Gives an open `dbSmoke` the indexes its file lacks (one made before they were added).
void completeSmokeIndexes();
// Gives an open `dbCorvane` the fields beyond the original format that its file lacks (one made
// before they were added); run before its recordsets are opened, so they hold every field.
void completeMainFields();
// Gives an open `dbCorvane` the indexes its file lacks (one made before they were added).
void completeMainIndexes();
// Gives an open `dbPersonal` the indexes its file lacks (one made before they were added).
void completePersonalIndexes();
