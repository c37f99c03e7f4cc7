/*
 * Turns a document tree into CBOR bytes and back, reporting the library's own exceptions on
 * reading as ParseError.
 */
#include "platform/json/Cbor.h"

#include <string>

#include "platform/json/NestingLimitedBuilder.h"
#include "platform/json/ParseError.h"

namespace json {

std::vector<std::uint8_t> ToCbor(const Value& value) { return Value::to_cbor(value); }

Value FromCbor(std::span<const std::uint8_t> bytes) {
    try {
        // Tags are refused: the reader's default tag handling raises on them.
        Value document;
        detail::NestingLimitedBuilder builder(document, "CBOR");
        // The last argument asks for strict reading: bytes left over after the first item are an
        // error.
        Value::sax_parse(bytes.begin(), bytes.end(), &builder, Value::input_format_t::cbor, true);
        return document;
    } catch (const Value::exception& error) {
        throw ParseError("invalid CBOR: " + ParseError::WithoutExceptionId(error.what()));
    }
}

}  // namespace json
