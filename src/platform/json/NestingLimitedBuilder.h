#pragma once

#include <cstddef>
#include <string>

#include "platform/json/Value.h"

namespace json {

// The deepest nesting of arrays and objects that reading accepts, in text and in CBOR. Our own
// documents nest about ten levels deep; walking a tree (reading it into records, copying,
// writing it) recurses once per level, so an unbounded depth would let a damaged file overflow
// the stack instead of raising a parse error.
inline constexpr std::size_t kMaxNestingDepth = 256;

namespace detail {

// Builds the document tree from the parser's events, as the library's own builder does, and
// raises ParseError when arrays and objects nest deeper than kMaxNestingDepth. The CBOR reader
// recurses per level, so the check has to stop it before it descends.
class NestingLimitedBuilder {
public:
    using number_integer_t = Value::number_integer_t;
    using number_unsigned_t = Value::number_unsigned_t;
    using number_float_t = Value::number_float_t;
    using string_t = Value::string_t;
    using binary_t = Value::binary_t;

    // `format` names the input in the error ("JSON", "CBOR").
    NestingLimitedBuilder(Value& root, std::string format);

    bool null() { return builder_.null(); }
    bool boolean(bool value) { return builder_.boolean(value); }
    bool number_integer(number_integer_t value) { return builder_.number_integer(value); }
    bool number_unsigned(number_unsigned_t value) { return builder_.number_unsigned(value); }
    bool number_float(number_float_t value, const string_t& text) {
        return builder_.number_float(value, text);
    }
    bool string(string_t& value) { return builder_.string(value); }
    bool binary(binary_t& value) { return builder_.binary(value); }
    bool start_object(std::size_t elements);
    bool key(string_t& value) { return builder_.key(value); }
    bool end_object();
    bool start_array(std::size_t elements);
    bool end_array();

    template <class Exception>
    bool parse_error(std::size_t position, const std::string& token, const Exception& error) {
        return builder_.parse_error(position, token, error);
    }

private:
    void Enter();

    nlohmann::detail::json_sax_dom_parser<Value> builder_;
    std::string format_;
    std::size_t depth_ = 0;
};

}  // namespace detail

}  // namespace json
