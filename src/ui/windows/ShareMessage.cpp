/*
 * Splits a text into its alternatives and joins a random one with the link; Alternatives returns
 * at least one piece for any text, so Build has something to pick from.
 */
#include "ui/windows/ShareMessage.h"

#include "player/ArrayUtil.h"

namespace kestrune::ui {

std::vector<std::string> ShareMessage::Alternatives(const std::string& messages) {
    std::vector<std::string> pieces;
    std::string::size_type start = 0;
    for (;;) {
        const std::string::size_type bar = messages.find('|', start);
        if (bar == std::string::npos) {
            // What follows the last bar is a piece too: "a|b|" gives "a", "b" and an empty piece.
            pieces.push_back(messages.substr(start));
            return pieces;
        }
        pieces.push_back(messages.substr(start, bar - start));
        start = bar + 1;
    }
}

std::string ShareMessage::Build(const std::string& messages, const std::string& link) {
    const std::string piece = ArrayUtil::GetRandomElement(Alternatives(messages)).value_or("");
    return piece + "\n" + link;
}

}  // namespace kestrune::ui
