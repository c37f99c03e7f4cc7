/*
 * Turns the text form of a fault into a Fault and back. Parse takes off the count, picks the kind
 * and leaves its number to Number for the range check; ToString writes the same form, so what it
 * prints for a parsed fault can be parsed again.
 */
#include "Fault.h"

#include <charconv>
#include <stdexcept>

namespace kestrune::devserver {
namespace {

// The whole text has to be one number within low and high, both included: for "5x" from_chars
// stops at the x, `end` falls short and the text is refused. `whole` only serves the message.
int Number(std::string_view text, std::string_view whole, int low, int high) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size() || value < low ||
        value > high)
        throw std::invalid_argument("bad fault '" + std::string(whole) + "'");
    return value;
}

}  // namespace

Fault Fault::Parse(std::string_view text) {
    // The count comes off first: "code:17*1" is parsed as "code:17", then gets times 1. A second
    // star ends up in the count and fails there, and "*0" is refused because 0 means no limit.
    if (const std::size_t star = text.find('*'); star != std::string_view::npos) {
        Fault counted = Parse(text.substr(0, star));
        counted.times = Number(text.substr(star + 1), text, 1, 1000000);
        return counted;
    }
    const std::size_t colon = text.find(':');
    const std::string_view kind = text.substr(0, colon);
    const std::string_view value =
        colon == std::string_view::npos ? std::string_view() : text.substr(colon + 1);
    // Tells "cut" from "cut:", which both have an empty value; the second is refused.
    const bool hasValue = colon != std::string_view::npos;
    if (kind == "http" && hasValue) return {Kind::HttpStatus, Number(value, text, 400, 599)};
    if (kind == "code" && hasValue)
        return {Kind::ErrorCode, Number(value, text, -1000000, 1000000)};
    if (kind == "delay" && hasValue) return {Kind::Delay, Number(value, text, 0, 600000)};
    if (kind == "cut" && !hasValue) return {Kind::CutBody, 0};
    if (kind == "malformed" && !hasValue) return {Kind::MalformedJson, 0};
    if (kind == "types" && !hasValue) return {Kind::WrongTypes, 0};
    throw std::invalid_argument("bad fault '" + std::string(text) +
                                "' (http:STATUS, cut, malformed, code:N, types, delay:MS, "
                                "each with an optional *TIMES)");
}

std::string Fault::ToString() const {
    if (times > 0) {
        // With its count cleared the copy skips this branch, so the recursion ends after one step.
        Fault every = *this;
        every.times = 0;
        return every.ToString() + "*" + std::to_string(times);
    }
    switch (kind) {
        case Kind::HttpStatus: return "http:" + std::to_string(value);
        case Kind::CutBody: return "cut";
        case Kind::MalformedJson: return "malformed";
        case Kind::ErrorCode: return "code:" + std::to_string(value);
        case Kind::WrongTypes: return "types";
        case Kind::Delay: return "delay:" + std::to_string(value);
    }
    return "?";
}

}  // namespace kestrune::devserver
