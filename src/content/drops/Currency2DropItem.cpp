/*
 * Supplies the coin pictures of a reward, 72x72 for the small preview and 228x228 for the big one.
 */
#include "content/drops/Currency2DropItem.h"

#include "content/ui/UiFactory.h"

namespace kestrune {

void Currency2DropItem::GetSmallPreview(UiFactory& uiFactory, SpriteDone onDone) {
    onDone(uiFactory.GetSprite("currency2_72x72"));
}

void Currency2DropItem::GetBigPreview(UiFactory& uiFactory, SpriteDone onDone) {
    onDone(uiFactory.GetSprite("currency2_228x228"));
}

}  // namespace kestrune
