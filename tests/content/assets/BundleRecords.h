/*
 * Builds a BundleLibItem in memory, so that loader tests need no library document.
 */
#pragma once

#include "core/library/BundleLibItem.h"

#include <fmt/format.h>

#include <cstdint>
#include <memory>
#include <string>

namespace vornhald::assets::testing {

// A bundle record as the game library document gives it, after its PostLoad.
inline std::unique_ptr<library::BundleLibItem> BundleRecord(std::int32_t id, std::string binary,
                                                            std::uint32_t version = 1,
                                                            std::uint32_t crc = 0) {
    auto record = std::make_unique<library::BundleLibItem>();
    record->id = id;
    record->title = "bundle" + std::to_string(id);
    record->file.binary = std::move(binary);
    record->file.version = version;
    // The CRC is kept as hex text without padding, so 0xAB12 gives AB12, while 0 gives the word
    // undefined in place of a number.
    record->file.crc = crc == 0 ? "undefined" : fmt::format("{:X}", crc);
    // PostLoad comes last, when the fields are filled.
    record->PostLoad();
    return record;
}

}  // namespace vornhald::assets::testing
