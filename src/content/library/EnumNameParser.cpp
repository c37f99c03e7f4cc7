/*
 * Turns an enumeration name or a decimal number into its integer. Parse trims the text, sends
 * whatever begins with a digit or a sign to ParseNumber, and looks up the rest in the caller's
 * table, where the first match wins. Failures end in ThrowNotFound, which quotes the text as it
 * was before trimming.
 */
#include "content/library/EnumNameParser.h"

#include <cctype>
#include <charconv>
#include <stdexcept>
#include <string>

namespace kestrune {

namespace {

bool IsBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

// Reads the first character unchecked, so the text must not be empty; Parse rules that out
// beforehand.
bool LooksNumeric(std::string_view text) {
    const char first = text.front();
    return std::isdigit(static_cast<unsigned char>(first)) != 0 || first == '-' || first == '+';
}

[[noreturn]] void ThrowNotFound(std::string_view text) {
    throw std::invalid_argument("Requested value '" + std::string(text) + "' was not found.");
}

std::int32_t ParseNumber(std::string_view text, std::string_view original) {
    std::string_view digits = text;
    // std::from_chars accepts a leading minus but no plus, so "+7" is read as "7".
    if (digits.front() == '+') digits.remove_prefix(1);
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The end check rejects leftovers, as in "12abc"; a number beyond 32 bits arrives as an error
    // code.
    if (error != std::errc{} || end != digits.data() + digits.size()) ThrowNotFound(original);
    return value;
}

}  // namespace

std::int32_t EnumNameParser::Parse(std::string_view text, std::span<const Name> names) {
    const std::string_view trimmed = Trim(text);
    if (trimmed.empty()) ThrowNotFound(text);
    if (LooksNumeric(trimmed)) return ParseNumber(trimmed, text);
    for (const auto& name : names) {
        if (EqualsIgnoringCase(trimmed, name.text)) return name.value;
    }
    ThrowNotFound(text);
}

}  // namespace kestrune
