#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/library/BaseItemListLibrary.h"
#include "core/library/BundleLibItem.h"

namespace vornhald::library {

// The asset bundles of the document ("bundle").
class BundleLibrary : public BaseItemListLibrary<BundleLibrary, BundleLibItem> {
public:
    BundleLibrary();

    // The record whose title equals `bundleName`, ignoring letter case. An empty name fails
    // with "bundleName is not defined"; an unknown name gives null when `nullAllowed`, else
    // fails.
    BundleLibItem* GetBundleByName(std::string_view bundleName, bool nullAllowed);

    // Bundle problems are logged as errors but never make a document invalid.
    bool TestItemIsValid(BundleLibItem& item) override;

protected:
    void OnClear() override;
    bool SupportsValidation() const override { return true; }

private:
    std::optional<std::unordered_map<std::string, BundleLibItem*>> _bundlesByName;
};

}  // namespace vornhald::library
