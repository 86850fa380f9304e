#include "data/FirstRecord.h"

#include "platform/dao/DaoError.h"

bool moveToFirstRecord(dao::Recordset& recordset)
{
    try {
        recordset.MoveFirst();
        return true;
    } catch (const dao::DaoError& error) {
        if (error.number() != dao::errNoCurrentRecord)
            throw;
        return false;
    }
}
