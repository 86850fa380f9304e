#pragma once

#include <QString>

// File maintenance: repairs and compacts the person, main and smoking-clinic databases one
// after the other through Data/NewFile.mdb, reopens the person and main databases and the
// settings file, and shows the progress window meanwhile (through DataFeedback). Run only
// while no other workstation is running; a smoking-clinic database this program left open is
// closed first.
//
// A database is replaced only by a compacted copy that is complete and checked (the same
// tables with the same number of rows), in one step; a database whose compaction fails stays
// as it was, and a warning after the work names it. Returns whether the person and main
// databases are open again (when not, the opening has said why and the program ends).
bool dosyabakimiyap();

// Repairs and compacts one database file in place; returns an empty text on success (or when
// the file does not exist), otherwise what went wrong. Leaves no Data/NewFile.mdb behind.
QString maintainDatabaseFile(const QString& path);
