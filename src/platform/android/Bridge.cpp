/*
 * Keeps the process-wide bridge in one slot, which is filled with a RecordingBridge on first use.
 */
#include "platform/android/Bridge.h"

#include "platform/android/RecordingBridge.h"

namespace android {
namespace {

std::shared_ptr<Bridge>& Slot() {
    static std::shared_ptr<Bridge> bridge;
    return bridge;
}

}  // namespace

// The reference shares no ownership: a later Install can destroy the bridge behind it.
Bridge& Bridge::Current() { return *CurrentShared(); }

std::shared_ptr<Bridge> Bridge::CurrentShared() {
    auto& slot = Slot();
    if (!slot) slot = std::make_shared<RecordingBridge>();
    return slot;
}

void Bridge::Install(std::shared_ptr<Bridge> bridge) { Slot() = std::move(bridge); }

}  // namespace android
