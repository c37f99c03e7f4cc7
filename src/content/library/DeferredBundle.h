#pragma once

#include <cstdint>
#include <memory>

namespace vornhald::library {
class BundleLibItem;
}

namespace kestrune {

// The bundle record of a dungeon or boss, looked up in the bundle library the first time it is
// read. The answer, null included, is kept for the record's lifetime: a record is loaded before
// the bundle library of its document, so the lookup must wait for the first read, and once
// made it is not repeated, unless the found record's document has been freed since (the record
// is held weakly, as it may live in the same document as its holder): then it is looked up
// again.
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
    bool found_ = false;
    std::weak_ptr<vornhald::library::BundleLibItem> value_;
};

}  // namespace kestrune
