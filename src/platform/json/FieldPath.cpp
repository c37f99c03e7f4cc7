#include "platform/json/FieldPath.h"

namespace json::detail {

// Recursion writes the parents first; an index adds no dot, so "tiers" followed by index 2 gives
// "tiers[2]".
std::string FieldPath::ToString() const {
    std::string text = parent_ ? parent_->ToString() : std::string();
    if (isIndex_) return text + '[' + std::to_string(index_) + ']';
    if (parent_) text += '.';
    return text.append(key_);
}

}  // namespace json::detail
