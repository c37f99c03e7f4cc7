/*
 * Writes booleans and lists as the text used in request arguments. The three list writers share
 * Join, which places the brackets and commas, while a lambda from each appends one element.
 */
#include "server/requests/RequestArgumentFormat.h"

namespace kestrune {

namespace {

// write appends to text itself, so each list form decides only how one element looks.
template <class T, class Write>
std::string Join(const std::vector<T>& values, Write write) {
    std::string text = "[";
    for (std::size_t i = 0; i < values.size(); ++i) {
        // A comma goes before each element but the first: {4, 7} gives "[4,7]".
        if (i > 0) text += ',';
        write(text, values[i]);
    }
    return text + "]";
}

}  // namespace

std::string RequestArgumentFormat::Bool(bool value) { return value ? "true" : "false"; }

std::string RequestArgumentFormat::IntList(const std::vector<std::int32_t>& values) {
    return Join(values,
                [](std::string& text, std::int32_t value) { text += std::to_string(value); });
}

std::string RequestArgumentFormat::QuotedList(const std::vector<std::string>& values) {
    return Join(values, [](std::string& text, const std::string& value) {
        text += '"';
        text += value;
        text += '"';
    });
}

std::string RequestArgumentFormat::BareList(const std::vector<std::string>& values) {
    return Join(values, [](std::string& text, const std::string& value) { text += value; });
}

}  // namespace kestrune
