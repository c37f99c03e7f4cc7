/*
 * Compares the device's system language with the criterion's list through
 * TargetingText::AnyEqualsIgnoreCase, whose last argument, false, asks for a match rather than its
 * absence.
 */
#include "player/targeting/LanguageTargetingHandler.h"

#include "core/device/EngineSystemInfo.h"
#include "player/targeting/TargetingText.h"

namespace kestrune {

std::pair<bool, bool> LanguageTargetingHandler::Handle(const ResponseTargeting& targeting) {
    return TargetingText::AnyEqualsIgnoreCase(
        targeting.data.systemLanguage,
        &ResponseTargeting::TargetingData::TargetingSystemLanguage::systemLanguage,
        vornhald::device::EngineSystemInfo::SystemLanguage(), false);
}

}  // namespace kestrune
