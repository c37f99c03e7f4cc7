#pragma once

#include <cstdint>

namespace benchsupport {

// Heap allocations of the benchmark executable: AllocationCounter.cpp replaces the global
// operator new for the whole executable and counts every call, so benchmarks can report the
// allocations of a steady-state frame.
class AllocationCounter {
public:
    static std::uint64_t Count();
};

}  // namespace benchsupport
