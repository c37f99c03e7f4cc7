/*
 * Shows an energy cost with the sprite of the small energy drop preview.
 */
#include "content/drops/EnergyPriceItem.h"

#include "content/ui/UiFactory.h"

namespace kestrune {

std::shared_ptr<engine::Sprite> EnergyPriceItem::GetPreview(UiFactory& uiFactory) {
    return uiFactory.GetSprite("energy_92x92");
}

}  // namespace kestrune
