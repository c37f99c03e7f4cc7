/*
 * Supplies a fixed message as a string literal, which needs no allocation and outlives the
 * exception.
 */
#include "platform/tasks/OperationCanceledException.h"

namespace tasks {

const char* OperationCanceledException::what() const noexcept {
    return "The operation was canceled.";
}

}  // namespace tasks
