/*
 * Parses text into a document tree and writes trees back as text. Reading goes through the
 * depth-limiting builder, and library exceptions leave as ParseError. Writing uses the library's
 * own dump, unless a FloatWriter is given: then the tree is walked here, so that floats can take
 * another form.
 */
#include "platform/json/Value.h"

#include "platform/json/NestingLimitedBuilder.h"
#include "platform/json/ParseError.h"

namespace json {

namespace {

// The library's default handler throws on ill-formed UTF-8; this one substitutes, so a bad string
// cannot abort a dump.
constexpr auto kLenientUtf8 = Value::error_handler_t::replace;

void DumpScalar(std::string& out, const Value& value) {
    out += value.dump(-1, ' ', false, kLenientUtf8);
}

void DumpWithFloats(std::string& out, const Value& value, const FloatWriter& writeFloat) {
    switch (value.type()) {
        case Value::value_t::object: {
            out += '{';
            bool first = true;
            for (auto member = value.begin(); member != value.end(); ++member) {
                if (!first) out += ',';
                first = false;
                // Wrapping the key in a Value gives it the quotes and escapes of a JSON string.
                DumpScalar(out, Value(member.key()));
                out += ':';
                DumpWithFloats(out, member.value(), writeFloat);
            }
            out += '}';
            return;
        }
        case Value::value_t::array: {
            out += '[';
            bool first = true;
            for (const auto& element : value) {
                if (!first) out += ',';
                first = false;
                DumpWithFloats(out, element, writeFloat);
            }
            out += ']';
            return;
        }
        // Integers are separate types and take the default branch, so writeFloat never sees them.
        case Value::value_t::number_float: out += writeFloat(value.get<double>()); return;
        default: DumpScalar(out, value); return;
    }
}

}  // namespace

Value Parse(std::string_view text) {
    try {
        Value document;
        detail::NestingLimitedBuilder builder(document, "JSON");
        // The builder's own nesting ParseError is not a Value::exception and passes the catch
        // unchanged.
        Value::sax_parse(text.begin(), text.end(), &builder);
        return document;
    } catch (const Value::exception& error) {
        throw ParseError("invalid JSON: " + ParseError::WithoutExceptionId(error.what()));
    }
}

std::string Dump(const Value& value) { return value.dump(-1, ' ', false, kLenientUtf8); }

std::string Dump(const Value& value, const FloatWriter& writeFloat) {
    if (!writeFloat) return Dump(value);
    std::string out;
    DumpWithFloats(out, value, writeFloat);
    return out;
}

std::string DumpPretty(const Value& value) { return value.dump(4, ' ', false, kLenientUtf8); }

}  // namespace json
