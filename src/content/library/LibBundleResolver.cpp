/*
 * Looks a bundle up through the caller's weak cache first and the bundle library second.
 */
#include "content/library/LibBundleResolver.h"

#include "core/library/BundleLibrary.h"

namespace kestrune {

vornhald::library::BundleLibItem* LibBundleResolver::Resolve(std::int32_t bundleId, Cache& cache) {
    if (const auto cached = cache.lock()) return cached.get();
    auto* library = vornhald::library::BundleLibrary::Instance();
    if (library == nullptr) return nullptr;
    const auto found = library->GetSharedItem(bundleId);
    cache = found;
    // The plain pointer does not keep the record alive, nor does the weak cache.
    return found.get();
}

}  // namespace kestrune
