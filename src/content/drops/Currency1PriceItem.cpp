/*
 * Gives a diamond price its icon, returned directly rather than through a callback.
 */
#include "content/drops/Currency1PriceItem.h"

#include "content/ui/UiFactory.h"

namespace kestrune {

std::shared_ptr<engine::Sprite> Currency1PriceItem::GetPreview(UiFactory& uiFactory) {
    return uiFactory.GetSprite("currency1_72x72");
}

}  // namespace kestrune
