#include "platform/dao/Transaction.h"

#include "platform/dao/DaoError.h"
#include "platform/dao/Database.h"

namespace dao {

Transaction::Transaction(Database& database, bool immediate) : database_(database)
{
    database_.BeginTrans(immediate);
}

Transaction::~Transaction()
{
    if (open_ && database_.isOpen()) {
        try {
            database_.Rollback();
        } catch (const DaoError&) {
            // The connection ends the transaction itself when it cannot roll back.
        }
    }
}

void Transaction::Commit()
{
    database_.CommitTrans();
    open_ = false;
}

void Transaction::Rollback()
{
    open_ = false;
    database_.Rollback();
}

} // namespace dao
