#pragma once

// Data/Smoke.mdb opened for one procedure of the smoking clinic and closed when the scope ends,
// also when the procedure fails part-way. A file that cannot be opened is reported by the
// opener; the scope then holds it closed.
namespace smoking {

class SmokeDatabaseScope {
public:
    SmokeDatabaseScope();
    ~SmokeDatabaseScope();
    SmokeDatabaseScope(const SmokeDatabaseScope&) = delete;
    SmokeDatabaseScope& operator=(const SmokeDatabaseScope&) = delete;

    bool isOpen() const { return open_; }

private:
    bool open_ = false;
};

// Data/Smoke.mdb open for reading, as the person and main databases are for the whole run: a
// handle open already is used as it stands, otherwise the file is opened and left open, so
// the follow-up lists and counts read from pages kept since the last of them instead of
// reading the file afresh each time. It is closed where the program closes it (backup,
// maintenance, another data folder, a procedure's scope). Other workstations' changes are
// seen at each reading. False, after the opener has reported it, when the file cannot be
// opened.
bool keepSmokeDatabaseOpen();

} // namespace smoking
