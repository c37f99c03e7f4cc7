/*
 * Hands an energy sprite to the callback before returning: the 92x92 one for the small preview,
 * the 228x228 one for the big.
 */
#include "content/drops/EnergyDropItem.h"

#include "content/ui/UiFactory.h"

namespace kestrune {

void EnergyDropItem::GetSmallPreview(UiFactory& uiFactory, SpriteDone onDone) {
    onDone(uiFactory.GetSprite("energy_92x92"));
}

void EnergyDropItem::GetBigPreview(UiFactory& uiFactory, SpriteDone onDone) {
    onDone(uiFactory.GetSprite("energy_228x228"));
}

}  // namespace kestrune
