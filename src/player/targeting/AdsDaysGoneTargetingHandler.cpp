/*
 * Does not apply while either bound is -1; bounds of 5 and 2 still pass, as they are not compared.
 */
#include "player/targeting/AdsDaysGoneTargetingHandler.h"

namespace kestrune {

std::pair<bool, bool> AdsDaysGoneTargetingHandler::Handle(const ResponseTargeting& targeting) {
    const auto& range = targeting.data.adsDaysGone;
    if (range.min == UninitializedValue || range.max == UninitializedValue) return {false, false};
    return {true, true};
}

}  // namespace kestrune
