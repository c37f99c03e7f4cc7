#pragma once

#include <string>
#include <vector>

namespace kestrune::ui {

// The message of a share: one of the alternatives of a locale text, separated by "|", picked
// uniformly at random, then a line break and the link.
class ShareMessage {
public:
    static std::string Build(const std::string& messages, const std::string& link);
    // The pieces between the "|"; empty pieces stay, a text without "|" is one piece.
    static std::vector<std::string> Alternatives(const std::string& messages);
};

}  // namespace kestrune::ui
