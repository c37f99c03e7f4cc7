#pragma once

#include <cstddef>

namespace engine {

// Where scripts live in memory. Scripts of one size are carved out of shared blocks, in the
// order they are made, so that the frame's walks over scripts made together read memory in
// order instead of hopping between their game objects and transforms; a freed place goes to the
// next script of that size. Sizes above kLargest come from the global heap.
//
// The blocks are never handed back: a script may be freed late (its last owner may be a
// class-wide holder that goes only when the process ends), and its memory must still be there.
// Safe to use from any thread.
class ScriptArena {
public:
    static constexpr std::size_t kLargest = 1024;

    static void* Allocate(std::size_t size);
    static void Free(void* memory, std::size_t size) noexcept;
};

}  // namespace engine
