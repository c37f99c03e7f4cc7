#pragma once

#include <cstdint>
#include <memory>

namespace vornhald::library {
class BundleLibItem;
}

namespace kestrune {

// Resolves the bundle id of a character, bank or modifier record through the bundle library,
// remembering only a found record: an unknown id is asked for again on the next access, so a
// bundle library loaded later is still found. The remembered record is held weakly (the record
// that remembers it may live in the same document): once its document is freed, the id is
// asked for again.
class LibBundleResolver {
public:
    using Cache = std::weak_ptr<vornhald::library::BundleLibItem>;

    static vornhald::library::BundleLibItem* Resolve(std::int32_t bundleId, Cache& cache);
};

}  // namespace kestrune
