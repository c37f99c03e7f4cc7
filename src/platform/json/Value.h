#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace json {

// The general flavour: a document tree whose objects keep their keys in insertion order.
//
// A type joins it through converters: `to_json(json::Value&, const T&)` and
// `from_json(const json::Value&, T&)` declared in the type's own namespace. Records declared
// with JSON_FIELDS get both, so a record can sit inside a general document.
using Value = nlohmann::ordered_json;

// Writes a floating-point number as raw JSON number text, for writers that need another
// number form than the default shortest round-trip one. The text must be a valid JSON number.
using FloatWriter = std::function<std::string(double)>;

// Parses one JSON value; anything but whitespace after it is an error, and so is nesting deeper
// than kMaxNestingDepth (NestingLimitedBuilder.h). Raises ParseError.
Value Parse(std::string_view text);

// Compact text (no spaces or line breaks). Ill-formed UTF-8 in strings is written as U+FFFD.
std::string Dump(const Value& value);

// Compact text with every floating-point number written by `writeFloat`.
std::string Dump(const Value& value, const FloatWriter& writeFloat);

// Indented text, four spaces per level.
std::string DumpPretty(const Value& value);

}  // namespace json
