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

} // namespace smoking
