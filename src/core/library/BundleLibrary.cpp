/*
 * Finds bundles by title without regard to letter case and reports bundles with a missing file or
 * CRC. The first lookup builds an index of pointers to the library's items, and OnClear discards
 * it so that the next lookup builds a new one.
 */
#include "core/library/BundleLibrary.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include <fmt/format.h>

#include "core/logging/Debug.h"

namespace vornhald::library {

namespace {

std::string ToLower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

}  // namespace

BundleLibrary::BundleLibrary() : BaseItemListLibrary("bundle", false) {}

BundleLibItem* BundleLibrary::GetBundleByName(std::string_view bundleName, bool nullAllowed) {
    if (bundleName.empty()) throw std::runtime_error("bundleName is not defined");
    if (!_bundlesByName) {
        auto& byName = _bundlesByName.emplace();
        // Titles that differ only in letter case share a key, and the item enumerated last wins.
        for (auto& item : EnumerateItems()) byName[ToLower(item.title)] = &item;
    }
    const auto found = _bundlesByName->find(ToLower(bundleName));
    if (found != _bundlesByName->end()) return found->second;
    if (nullAllowed) return nullptr;
    throw std::runtime_error("Bundle lib item with name '" + std::string(bundleName) +
                             "' not found!");
}

bool BundleLibrary::TestItemIsValid(BundleLibItem& item) {
    const auto& file = item.bundleFile();
    if (file.binary.empty() || file.crc == "undefined") {
        vornhald::debugging::Debug::LogError(fmt::format("Бандл id: {0} - нет файла!", item.id));
    }
    // One bundle can log both errors: the empty record from an unmatched variant has neither
    // binary nor CRC, and "undefined" meets both conditions.
    if (file.crc.empty() || file.crc == "undefined") {
        vornhald::debugging::Debug::LogError(fmt::format("Бандл id: {0} - неверный CRC!", item.id));
    }
    return true;
}

void BundleLibrary::OnClear() { _bundlesByName.reset(); }

}  // namespace vornhald::library
