/*
 * Looks for the build's external platform name in the criterion's list by exact comparison; a list
 * that is absent or empty means the criterion does not apply.
 */
#include "player/targeting/PlatformTargetingHandler.h"

#include <string>

#include "core/device/OperatingSystem.h"

namespace kestrune {

std::pair<bool, bool> PlatformTargetingHandler::Handle(const ResponseTargeting& targeting) {
    const auto& list = targeting.data.platform;
    if (!list || list->empty()) return {false, false};
    const std::string code = vornhald::device::OperatingSystem::ExternalPlatformName();
    for (const auto& entry : *list) {
        if (entry.platform == code) return {true, true};
    }
    return {true, false};
}

}  // namespace kestrune
