#pragma once

#include <cstdint>

namespace vornhald::library {
class BundleLibItem;
}

namespace kestrune {

// Resolves the bundle id of a character, bank or modifier record through the bundle library,
// remembering only a found record: an unknown id is asked for again on the next access, so a
// bundle library loaded later is still found.
class LibBundleResolver {
public:
    static vornhald::library::BundleLibItem* Resolve(std::int32_t bundleId,
                                                     vornhald::library::BundleLibItem*& cache);
};

}  // namespace kestrune
