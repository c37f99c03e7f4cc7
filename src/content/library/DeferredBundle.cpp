#include "content/library/DeferredBundle.h"

#include "core/library/BundleLibrary.h"

namespace kestrune {

vornhald::library::BundleLibItem* DeferredBundle::Value() {
    if (!armed_) return nullptr;
    if (created_) {
        if (const auto found = value_.lock()) return found.get();
        // A null answer stays; a record whose document is gone is looked up again.
        if (!found_) return nullptr;
    }
    auto* library = vornhald::library::BundleLibrary::Instance();
    const auto found = library != nullptr ? library->GetSharedItem(bundleId_) : nullptr;
    value_ = found;
    found_ = found != nullptr;
    created_ = true;
    return found.get();
}

}  // namespace kestrune
