/*
 * Supplies the diamond pictures of a reward, 72x72 for the small preview and 228x228 for the big
 * one.
 */
#include "content/drops/Currency1DropItem.h"

#include "content/ui/UiFactory.h"

namespace kestrune {

void Currency1DropItem::GetSmallPreview(UiFactory& uiFactory, SpriteDone onDone) {
    onDone(uiFactory.GetSprite("currency1_72x72"));
}

void Currency1DropItem::GetBigPreview(UiFactory& uiFactory, SpriteDone onDone) {
    onDone(uiFactory.GetSprite("currency1_228x228"));
}

}  // namespace kestrune
