#pragma once

#include <cstdint>

namespace vornhald::library {
class BundleLibItem;
}

namespace kestrune {

// The bundle record of a dungeon or boss, looked up in the bundle library the first time it is
// read. The answer, null included, is kept for the record's lifetime: a record is loaded before
// the bundle library of its document, so the lookup must wait for the first read, and once
// made it is not repeated.
class DeferredBundle {
public:
    // Unset: reads give null and remember nothing.
    DeferredBundle() = default;
    explicit DeferredBundle(std::int32_t bundleId) : bundleId_(bundleId), armed_(true) {}

    vornhald::library::BundleLibItem* Value();
    bool IsValueCreated() const { return created_; }

private:
    std::int32_t bundleId_ = 0;
    bool armed_ = false;
    bool created_ = false;
    vornhald::library::BundleLibItem* value_ = nullptr;
};

}  // namespace kestrune
