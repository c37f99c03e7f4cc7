#pragma once

#include <string>

namespace kestrune::support {

// The game's way to support: a mail to the help desk with the player's and the build's facts.
class GameFeedback {
public:
    // The player's stored locale and id; the loading state sets them once the social profile is
    // set up.
    static void Init(std::string locale, std::string playerId);
    // Opens the device's mail app with the support mail; the body starts with `mailBodyPrefix`.
    static void Open(const std::string& mailBodyPrefix);
    // Forgets the player's facts, for the whole process.
    static void Reset();

private:
    static inline std::string locale;
    static inline std::string playerId;
};

}  // namespace kestrune::support
