#include "platform/json/Cbor.h"

#include <string>
#include <string_view>

#include "platform/json/ParseError.h"

namespace json {
namespace {

// nlohmann prefixes its messages with "[json.exception.parse_error.110] "; the id means nothing
// to our readers.
std::string WithoutExceptionId(const char* what) {
    std::string_view text(what);
    if (!text.starts_with("[json.exception.")) return std::string(text);
    const auto end = text.find("] ");
    if (end == std::string_view::npos) return std::string(text);
    return std::string(text.substr(end + 2));
}

}  // namespace

std::vector<std::uint8_t> ToCbor(const Value& value) { return Value::to_cbor(value); }

Value FromCbor(std::span<const std::uint8_t> bytes) {
    try {
        return Value::from_cbor(bytes.begin(), bytes.end(), true, true,
                                Value::cbor_tag_handler_t::error);
    } catch (const Value::exception& error) {
        throw ParseError("invalid CBOR: " + WithoutExceptionId(error.what()));
    }
}

}  // namespace json
