/*
 * Keeps the program's one commit test behind a mutex, for setting and asking from different
 * threads.
 */
#include "platform/dao/CommitGate.h"

#include <mutex>

namespace dao {

namespace {

struct Gate {
    std::mutex mutex;
    std::function<QString()> test;
};

Gate& gate()
{
    static Gate instance;
    return instance;
}

} // namespace

void setCommitGate(std::function<QString()> test)
{
    Gate& held = gate();
    const std::lock_guard<std::mutex> lock(held.mutex);
    held.test = std::move(test);
}

namespace detail {

QString commitGateRefusal()
{
    std::function<QString()> test;
    {
        Gate& held = gate();
        const std::lock_guard<std::mutex> lock(held.mutex);
        // The test is copied and then run with the mutex released, so a test that waits does not
        // hold up setCommitGate.
        test = held.test;
    }
    return test ? test() : QString();
}

} // namespace detail

} // namespace dao
