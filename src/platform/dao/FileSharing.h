#pragma once

namespace dao::detail {

// Makes every file SQLite makes from here on (databases, their journals, copies made by
// VACUUM INTO or the online backup) through files::openSharing, so a database made in a
// folder that a group shares is the group's to write, as every other file the program makes
// there, instead of the 0644 SQLite gives its files. Called before every opening; the
// first call hands SQLite's unix file system the opening, later ones do nothing.
void shareTheFilesSqliteMakes();

} // namespace dao::detail
