#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kestrune {

// Text comparisons of the list criteria.
class TargetingText {
public:
    // ASCII letters lower-cased.
    static std::string ToLower(const std::string& text);
    static bool EqualsIgnoreCase(const std::string& a, const std::string& b);

    // Whether `value` equals, ignoring case, the text that `field` names in some entry of
    // `list` (or, when `negate`, in none). A list without entries does not apply.
    template <class TEntry>
    static std::pair<bool, bool> AnyEqualsIgnoreCase(const std::optional<std::vector<TEntry>>& list,
                                                     std::string TEntry::*field,
                                                     const std::string& value, bool negate) {
        if (!list || list->empty()) return {false, false};
        bool found = false;
        for (const auto& entry : *list) {
            if (EqualsIgnoreCase(entry.*field, value)) {
                found = true;
                break;
            }
        }
        return {true, negate ? !found : found};
    }
};

}  // namespace kestrune
