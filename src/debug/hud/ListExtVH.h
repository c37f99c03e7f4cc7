#pragma once

#include <cassert>
#include <vector>

namespace kestrune::debugging {

// Shifts of a non-empty list by one place; the free end gets the element type's default.
class ListExtVH {
public:
    template <class T>
    static void ShiftLeft(std::vector<T>& list) {
        assert(!list.empty());
        const std::vector<T> copy = list;
        for (std::size_t i = 0; i + 1 < copy.size(); ++i) list[i] = copy[i + 1];
        list.back() = T{};
    }

    template <class T>
    static void ShiftRight(std::vector<T>& list) {
        assert(!list.empty());
        const std::vector<T> copy = list;
        for (std::size_t i = 1; i < copy.size(); ++i) list[i] = copy[i - 1];
        list.front() = T{};
    }
};

}  // namespace kestrune::debugging
