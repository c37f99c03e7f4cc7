#include "content/library/DeferredBundle.h"

#include "core/library/BundleLibrary.h"

namespace kestrune {

vornhald::library::BundleLibItem* DeferredBundle::Value() {
    if (!armed_ || created_) return value_;
    auto* library = vornhald::library::BundleLibrary::Instance();
    value_ = library != nullptr ? library->GetItem(bundleId_) : nullptr;
    created_ = true;
    return value_;
}

}  // namespace kestrune
