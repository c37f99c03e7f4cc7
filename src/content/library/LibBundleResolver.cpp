#include "content/library/LibBundleResolver.h"

#include "core/library/BundleLibrary.h"

namespace kestrune {

vornhald::library::BundleLibItem* LibBundleResolver::Resolve(
    std::int32_t bundleId, vornhald::library::BundleLibItem*& cache) {
    if (cache != nullptr) return cache;
    auto* library = vornhald::library::BundleLibrary::Instance();
    if (library == nullptr) return nullptr;
    cache = library->GetItem(bundleId);
    return cache;
}

}  // namespace kestrune
