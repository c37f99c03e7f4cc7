#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/json/Cbor.h"

namespace vornhald::storage {

// Records (types declared with JSON_FIELDS) to bytes and back. The bytes are the record's
// document in CBOR; they are meant for this program's own round trips, not for exchange.
class IO {
public:
    template <json::detail::Record T>
    static std::vector<std::uint8_t> ToByteArray(const T& obj) {
        return json::ToCbor(obj);
    }

    // Raises json::ParseError for bytes that are no document and json::TypeError for a
    // document that does not fit T.
    template <json::detail::Record T>
    static T FromByteArray(std::span<const std::uint8_t> byteArray) {
        return json::FromCbor<T>(byteArray);
    }
};

}  // namespace vornhald::storage
