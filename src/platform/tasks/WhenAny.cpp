/*
 * Settles one result task from the first input to settle. A first pass looks for states that have
 * already settled, and only if there are none does a second pass hang a continuation on each
 * state. Both routes end in Win, which copies that state's outcome into the shared winner.
 */
#include "platform/tasks/WhenAny.h"

#include "platform/tasks/CompletionSource.h"

#include <stdexcept>
#include <utility>

namespace tasks::detail {
namespace {

void Win(const CompletionSource<std::size_t>& winner, TaskStateBase& settled, std::size_t index) {
    switch (settled.Status()) {
        case TaskStatus::Pending: return;
        case TaskStatus::Succeeded: winner.TrySetResult(index); return;
        case TaskStatus::Canceled: winner.TrySetCanceled(); return;
        case TaskStatus::Faulted:
            // Handed on to whoever awaits WhenAny: reported there, not again here.
            settled.MarkObserved();
            winner.TrySetException(settled.Error());
            return;
    }
}

}  // namespace

Task<std::size_t> WhenAnyOf(std::vector<std::shared_ptr<TaskStateBase>> states) {
    if (states.empty()) throw std::invalid_argument("WhenAny needs at least one task");
    CompletionSource<std::size_t> winner;
    // Scanning in index order before registering gives the lowest index: if states 2 and 4 have
    // settled, the result is 2 and no continuation is added anywhere.
    for (std::size_t index = 0; index < states.size(); ++index) {
        if (!states[index]->IsCompleted()) continue;
        Win(winner, *states[index], index);
        return winner.Task();
    }
    for (std::size_t index = 0; index < states.size(); ++index) {
        // The state stores this continuation, so a shared_ptr captured here would make the state
        // keep itself alive.
        std::weak_ptr<TaskStateBase> weak = states[index];
        states[index]->AddContinuation(Continuation([winner, weak, index] {
            if (auto settled = weak.lock()) Win(winner, *settled, index);
        }));
    }
    return winner.Task();
}

}  // namespace tasks::detail
