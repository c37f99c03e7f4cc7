#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/json/Fields.h"

namespace vornhald::library {

// One file of an asset bundle. The default-constructed record is the empty record: "no file".
struct BundleLibItemFile {
    std::uint32_t version = 0;
    // Hexadecimal text of the bundle's CRC, or "undefined".
    std::string crc;
    // Path of the bundle file relative to the static content location.
    std::string binary;
    // Names of the bundles this one needs.
    std::vector<std::string> dependencies;
    std::uint32_t size = 0;
    // The asset variant this file is built for.
    std::string type;

    bool IsEmpty() const { return *this == BundleLibItemFile{}; }
    bool operator==(const BundleLibItemFile&) const = default;
};

JSON_FIELDS(BundleLibItemFile, version, crc, binary, dependencies, size, type)

}  // namespace vornhald::library
