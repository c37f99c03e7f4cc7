#pragma once

#include "content/library/ILibrarySettings.h"
#include "content/library/ITargetingService.h"
#include "player/SettingsController.h"
#include "player/storage/GamePrefsStorage.h"
#include "player/storage/GameStorageController.h"
#include "scopes/LibrarySettings.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace testsupport {

// No audience rule passes, which keeps the player out of A/B tests.
class NoTargeting : public kestrune::ITargetingService {
public:
    bool IsPassed(const std::optional<std::vector<kestrune::ResponseTargeting>>&) override {
        return false;
    }
};

// The settings as the game library reads them.
using LibrarySettings = kestrune::LibrarySettings;

// The game storage with a fixed test key.
inline std::shared_ptr<kestrune::GameStorageController> MakeTestGameStorage() {
    return std::make_shared<kestrune::GameStorageController>(
        std::make_shared<kestrune::GamePrefsStorage>(
            "00112233445566778899aabbccddeeff", std::vector<std::uint8_t>{1, 2, 3, 4, 5, 6, 7, 8}));
}

}  // namespace testsupport
