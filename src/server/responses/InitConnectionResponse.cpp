/*
 * Splits the "|"-separated hints text into a list, keeping order and empty pieces.
 */
#include "server/responses/InitConnectionResponse.h"

namespace kestrune {

std::vector<std::string> InitConnectionResponse::InitControlData::GetHints() const {
    std::vector<std::string> result;
    // Without this exit an empty text would give one empty hint instead of none.
    if (hints.empty()) return result;
    std::size_t start = 0;
    while (true) {
        const auto bar = hints.find('|', start);
        // For "a|b", `bar` is 1, then npos; the huge count left by npos makes substr stop at the
        // end of the text.
        result.push_back(hints.substr(start, bar - start));
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    return result;
}

}  // namespace kestrune
