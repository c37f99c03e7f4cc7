/*
 * Both functions scan the text once from left to right, copying the stretch before each match into
 * fresh strings, so the results do not depend on the lifetime of the views passed in.
 */
#include "content/library/LocaleText.h"

namespace kestrune {

std::string LocaleText::Replace(std::string_view text, std::string_view token,
                                std::string_view value) {
    // find() matches an empty token at `from` each time and `from` would not advance, so the loop
    // would never end.
    if (token.empty()) return std::string(text);
    std::string replaced;
    replaced.reserve(text.size());
    std::size_t from = 0;
    for (auto at = text.find(token); at != std::string_view::npos; at = text.find(token, from)) {
        replaced.append(text.substr(from, at - from)).append(value);
        from = at + token.size();
    }
    return replaced.append(text.substr(from));
}

std::vector<std::string> LocaleText::Variants(std::string_view text) {
    std::vector<std::string> variants;
    std::size_t from = 0;
    for (auto at = text.find(VARIANT_SEPARATOR); at != std::string_view::npos;
         at = text.find(VARIANT_SEPARATOR, from)) {
        variants.emplace_back(text.substr(from, at - from));
        from = at + 1;
    }
    // The rest after the last separator is added even when empty: "a||b" gives "a", "" and "b",
    // and "a|" gives "a" and "".
    variants.emplace_back(text.substr(from));
    return variants;
}

}  // namespace kestrune
