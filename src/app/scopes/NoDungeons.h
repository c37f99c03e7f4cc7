#pragma once

#include "player/IDungeonController.h"

namespace kestrune {

// The dungeons while the client has none: nothing is asked of the server, and a wait for the
// cards' modification counts ends at once.
class NoDungeons final : public IDungeonController {
public:
    void GetDungeonsInfo() override {}
    void GetCharsModsCount(std::function<void()> onDone) override {
        if (onDone) onDone();
    }
    void AddModsToChar(const std::string&, std::int32_t) override {}
};

}  // namespace kestrune
