/*
 * Keeps the state that old processes share (id, flags, progress and its handlers), while
 * subclasses do the work in the Perform hooks. Execute only raises the running flag; after normal
 * work, lowering it and setting the done flag is left to the subclass.
 */
#include "core/processes/AbstractProcessOld.h"

#include <fmt/format.h>

#include <stdexcept>

namespace vornhald::processes_old {
namespace {

const char* Flag(bool value) { return value ? "True" : "False"; }

}  // namespace

int AbstractProcessOld::s_idCounter = 0;

AbstractProcessOld::AbstractProcessOld() : id_(++s_idCounter) {}

void AbstractProcessOld::Execute() {
    // Tested before the destroyed flag, so a process that completed and was then aborted returns
    // quietly instead of throwing.
    if (isInProgress_ || isDone_) return;
    if (isDestroyed_) throw std::runtime_error(type_ + " -> Execute: Process has been destroyed!");
    isInProgress_ = true;
    PerformExecute();
}

void AbstractProcessOld::Abort() {
    if (isDestroyed_) return;
    PerformAbort();
    isInProgress_ = false;
    onProgress_.Clear();
    PerformClear();
    isDestroyed_ = true;
}

std::string AbstractProcessOld::GetInfo() const {
    std::string info =
        fmt::format("Process id={} type={} isInProgress={} isDone={} isDestroyed={}", id_, type_,
                    Flag(isInProgress_), Flag(isDone_), Flag(isDestroyed_));
    if (!debugName_.empty()) info += fmt::format(" name={}", debugName_);
    return info;
}

void AbstractProcessOld::SetProgress(float value) {
    // After 0.5, a second 0.5 or a late 0.3 raises no event.
    if (value <= progress_) return;
    progress_ = value;
    onProgress_.Raise(value);
}

void AbstractProcessOld::Clear() {
    onProgress_.Clear();
    PerformClear();
}

}  // namespace vornhald::processes_old
