#include "platform/json/Cbor.h"

#include <string>

#include "platform/json/ParseError.h"

namespace json {

std::vector<std::uint8_t> ToCbor(const Value& value) { return Value::to_cbor(value); }

Value FromCbor(std::span<const std::uint8_t> bytes) {
    try {
        return Value::from_cbor(bytes.begin(), bytes.end(), true, true,
                                Value::cbor_tag_handler_t::error);
    } catch (const Value::exception& error) {
        throw ParseError("invalid CBOR: " + ParseError::WithoutExceptionId(error.what()));
    }
}

}  // namespace json
