/*
 * Gives a coin price its icon, returned directly rather than through a callback.
 */
#include "content/drops/Currency2PriceItem.h"

#include "content/ui/UiFactory.h"

namespace kestrune {

std::shared_ptr<engine::Sprite> Currency2PriceItem::GetPreview(UiFactory& uiFactory) {
    return uiFactory.GetSprite("currency2_72x72");
}

}  // namespace kestrune
