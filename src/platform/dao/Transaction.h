#pragma once

namespace dao {

class Database;

// One unit of work: begun on construction, kept only by Commit(), rolled back when the
// object ends without it (an exception on the way included). `immediate` takes the write
// lock at once, so a value read inside (such as the highest number) is still current when
// the row is written.
class Transaction {
public:
    explicit Transaction(Database& database, bool immediate = false);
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
