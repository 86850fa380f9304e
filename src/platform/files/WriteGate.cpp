/*
 * Keeps the process's one write gate behind a mutex. Each question copies the gate under the lock
 * and calls the copy after releasing it, so a gate that waits blocks no other caller here and may
 * itself call these functions. An empty function counts as no objection.
 */
#include "platform/files/WriteGate.h"

#include "platform/files/FileError.h"

#include <mutex>

namespace files {

namespace {

struct HeldGate {
    std::mutex mutex;
    WriteGate gate;
};

HeldGate& held()
{
    static HeldGate instance;
    return instance;
}

WriteGate current()
{
    HeldGate& state = held();
    const std::lock_guard<std::mutex> lock(state.mutex);
    return state.gate;
}

} // namespace

void setWriteGate(WriteGate gate)
{
    HeldGate& state = held();
    const std::lock_guard<std::mutex> lock(state.mutex);
    state.gate = std::move(gate);
}

QString writeRefusal(GatedWrite kind)
{
    const WriteGate gate = current();
    return gate.refusal ? gate.refusal(kind) : QString();
}

QString unsureWriteFailure(const QString& path, const QString& systemWords)
{
    const WriteGate gate = current();
    return gate.unsureFailure ? gate.unsureFailure(path, systemWords) : QString();
}

QString admitWrite()
{
    const WriteGate gate = current();
    // Waiting comes first, so the refusal reflects what is known once the wait is over.
    if (gate.awaitReady)
        gate.awaitReady();
    return gate.refusal ? gate.refusal(GatedWrite::Locked) : QString();
}

void requireWriteAllowed()
{
    const QString refusal = admitWrite();
    if (!refusal.isEmpty())
        throw FileError(FileError::WritesRefused, refusal);
}

} // namespace files
