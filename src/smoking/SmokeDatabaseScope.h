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

// While one lives, Data/Smoke.mdb stays open between the steps of a window (see
// smokevisit::Session): the visit window holds one while it is open, so that a pick or a save
// does not open the file, read its definitions and open its recordsets again each time. When
// the last hold ends the file is closed, if it was opened under a hold; a handle open before
// stays open.
class SmokeDatabaseHold {
public:
    SmokeDatabaseHold();
    ~SmokeDatabaseHold();
    SmokeDatabaseHold(const SmokeDatabaseHold&) = delete;
    SmokeDatabaseHold& operator=(const SmokeDatabaseHold&) = delete;
};

// Opens Data/Smoke.mdb for a step unless it is open already. True when the step must close it
// at its end: it opened it and no hold lives. `open` tells whether the file is open.
bool openSmokeDatabaseForStep(bool& open);

// Data/Smoke.mdb open for reading, as the person and main databases are for the whole run: a
// handle open already is used as it stands, otherwise the file is opened and left open, so
// the follow-up lists and counts read from pages kept since the last of them instead of
// reading the file afresh each time. It is closed where the program closes it (backup,
// maintenance, another data folder, a procedure's scope). Other workstations' changes are
// seen at each reading. False, after the opener has reported it, when the file cannot be
// opened.
bool keepSmokeDatabaseOpen();

} // namespace smoking
