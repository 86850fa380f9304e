#pragma once

#include "data/DamagedFile.h"
#include "platform/dao/DaoError.h"

// Runs one best-effort step: when it fails, whatever it was setting stays as it was and the
// caller goes on with its next step. The program's loads, fillers and captioning are made of
// such steps, so one failing control never stops the rest. A damaged database file is not
// passed over in silence: the user is told which file and offered file maintenance.
template <class Step> void ignoringFailure(Step&& step)
{
    try {
        step();
    } catch (const dao::DaoError& error) {
        handleDamagedFile(error);
    } catch (...) {
    }
}
