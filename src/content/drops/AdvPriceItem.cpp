/*
 * Takes the preview from the UI factory by a fixed sprite name, whatever the count.
 */
#include "content/drops/AdvPriceItem.h"

#include "content/ui/UiFactory.h"

namespace kestrune {

std::shared_ptr<engine::Sprite> AdvPriceItem::GetPreview(UiFactory& uiFactory) {
    return uiFactory.GetSprite("adv_icon_128x128");
}

}  // namespace kestrune
