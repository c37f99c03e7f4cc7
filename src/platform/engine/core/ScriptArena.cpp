#include "platform/engine/core/ScriptArena.h"

#include <array>
#include <mutex>
#include <new>

namespace engine {
namespace {

constexpr std::size_t kGrain = alignof(std::max_align_t);
constexpr std::size_t kClasses = ScriptArena::kLargest / kGrain;
constexpr std::size_t kBlockBytes = 64 * 1024;

struct FreeSlot {
    FreeSlot* next;
};

// One size class: a list of freed places and the unused rest of its newest block.
struct SizeClass {
    FreeSlot* freed = nullptr;
    std::byte* fresh = nullptr;
    std::byte* freshEnd = nullptr;
};

struct ArenaState {
    std::mutex mutex;
    std::array<SizeClass, kClasses> classes{};
};

ArenaState& State() {
    // Built in place and never destroyed, so that scripts freed during the process's exit
    // still find it.
    alignas(ArenaState) static std::byte storage[sizeof(ArenaState)];
    static ArenaState* state = ::new (storage) ArenaState();
    return *state;
}

std::size_t ClassOf(std::size_t size) { return (size + kGrain - 1) / kGrain - 1; }

}  // namespace

void* ScriptArena::Allocate(std::size_t size) {
    if (size == 0 || size > kLargest) return ::operator new(size);
    const std::size_t index = ClassOf(size);
    const std::size_t slotBytes = (index + 1) * kGrain;
    ArenaState& state = State();
    std::lock_guard lock(state.mutex);
    SizeClass& sizeClass = state.classes[index];
    if (FreeSlot* slot = sizeClass.freed) {
        sizeClass.freed = slot->next;
        return slot;
    }
    if (sizeClass.fresh == nullptr ||
        static_cast<std::size_t>(sizeClass.freshEnd - sizeClass.fresh) < slotBytes) {
        // The rest of the old block (less than a place) is left unused.
        sizeClass.fresh = static_cast<std::byte*>(::operator new(kBlockBytes));
        sizeClass.freshEnd = sizeClass.fresh + kBlockBytes;
    }
    void* memory = sizeClass.fresh;
    sizeClass.fresh += slotBytes;
    return memory;
}

void ScriptArena::Free(void* memory, std::size_t size) noexcept {
    if (memory == nullptr) return;
    if (size == 0 || size > kLargest) {
        ::operator delete(memory);
        return;
    }
    ArenaState& state = State();
    std::lock_guard lock(state.mutex);
    SizeClass& sizeClass = state.classes[ClassOf(size)];
    sizeClass.freed = ::new (memory) FreeSlot{sizeClass.freed};
}

}  // namespace engine
