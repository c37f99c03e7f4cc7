/*
 * Forwards the parser's events to the library's builder while counting the arrays and objects
 * still open.
 */
#include "platform/json/NestingLimitedBuilder.h"

#include <utility>

#include "platform/json/ParseError.h"

namespace json::detail {

// The true makes the inner builder throw on a parse error, which Parse catches and rewords.
NestingLimitedBuilder::NestingLimitedBuilder(Value& root, std::string format)
    : builder_(root, true), format_(std::move(format)) {}

void NestingLimitedBuilder::Enter() {
    // Level 256 passes; level 257 throws before the inner builder sees it.
    if (++depth_ <= kMaxNestingDepth) return;
    throw ParseError("invalid " + format_ + ": arrays and objects nest deeper than " +
                     std::to_string(kMaxNestingDepth) + " levels");
}

bool NestingLimitedBuilder::start_object(std::size_t elements) {
    Enter();
    return builder_.start_object(elements);
}

bool NestingLimitedBuilder::end_object() {
    --depth_;
    return builder_.end_object();
}

bool NestingLimitedBuilder::start_array(std::size_t elements) {
    Enter();
    return builder_.start_array(elements);
}

bool NestingLimitedBuilder::end_array() {
    --depth_;
    return builder_.end_array();
}

}  // namespace json::detail
