#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "player/targeting/ITargetingHandler.h"

namespace kestrune {

class PlayerController;

// The registration time within the `registerDateInterval` dates, both ends included. A date
// reads as "yyyy-MM-dd[ HH:mm[:ss]]" (or with a "T" before the time), or as
// "MM/dd/yyyy[ HH:mm[:ss]]"; a trailing "Z" or "+hh:mm"/"-hh:mm" converts it to universal
// time, a date without one is taken as universal time already. A date that reads as none of
// these fails the criterion.
class RegisterDateIntervalTargetingHandler : public ITargetingHandler {
public:
    explicit RegisterDateIntervalTargetingHandler(const PlayerController& playerController);

    std::pair<bool, bool> Handle(const ResponseTargeting& targeting) override;

    // Milliseconds since 1970-01-01 00:00 UTC, or none.
    static std::optional<std::int64_t> ParseMilliseconds(const std::string& text);

private:
    const PlayerController& _playerController;
};

}  // namespace kestrune
