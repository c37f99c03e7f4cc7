/*
 * Makes the same call as LanguageTargetingHandler, on the same list, but with a final true, which
 * asks that the system language match none of the names.
 */
#include "player/targeting/NotLanguageTargetingHandler.h"

#include "core/device/EngineSystemInfo.h"
#include "player/targeting/TargetingText.h"

namespace kestrune {

std::pair<bool, bool> NotLanguageTargetingHandler::Handle(const ResponseTargeting& targeting) {
    return TargetingText::AnyEqualsIgnoreCase(
        targeting.data.systemLanguage,
        &ResponseTargeting::TargetingData::TargetingSystemLanguage::systemLanguage,
        vornhald::device::EngineSystemInfo::SystemLanguage(), true);
}

}  // namespace kestrune
