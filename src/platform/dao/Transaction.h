#pragma once

namespace dao {

class Database;

// One unit of work: begun on construction, kept only by Commit(), rolled back when the
// object ends without it (an exception on the way included). By default it takes the write
// lock at once (other workstations still read), so what it reads stays current until it
// writes and two workstations never deadlock; `immediate` false defers the lock to the first
// write, for work that only reads. Nested transactions become savepoints.
class Transaction {
public:
    explicit Transaction(Database& database, bool immediate = true);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void Commit();
    void Rollback();

private:
    Database& database_;
    bool open_ = true;
};

} // namespace dao
