/*
 * Holds one process-wide record of shell calls, which recorded() fills while recording is on and
 * tests read and empty through takeCalls(). The state has no lock, so calls must not overlap
 * between threads.
 */
#include "platform/shell/ShellRecorder.h"

namespace shell {

namespace {

struct RecorderState {
    bool recording = false;
    bool succeeds = true;
    QList<testing::ShellCall> calls;
};

RecorderState& state()
{
    static RecorderState instance;
    return instance;
}

} // namespace

namespace testing {

void resetForTest()
{
    // Also brings succeeds back to true, so a refusal set by one test does not reach the next.
    state() = RecorderState();
    state().recording = true;
}

bool recording()
{
    return state().recording;
}

void setSucceeds(bool succeeds)
{
    state().succeeds = succeeds;
}

QList<ShellCall> takeCalls()
{
    return std::exchange(state().calls, {});
}

} // namespace testing

namespace detail {

bool recorded(const testing::ShellCall& call, bool& outcome)
{
    // The outcome is left untouched here; callers may use it only when true is returned.
    if (!state().recording)
        return false;
    state().calls << call;
    outcome = state().succeeds;
    return true;
}

} // namespace detail

} // namespace shell
