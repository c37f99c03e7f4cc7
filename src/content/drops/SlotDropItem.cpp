/*
 * Gives the same 78x78 slot sprite for the small and the big preview, calling the callback before
 * returning.
 */
#include "content/drops/SlotDropItem.h"

#include "content/ui/UiFactory.h"

namespace kestrune {

void SlotDropItem::GetSmallPreview(UiFactory& uiFactory, SpriteDone onDone) {
    onDone(uiFactory.GetSprite("slot_icon_78x78"));
}

void SlotDropItem::GetBigPreview(UiFactory& uiFactory, SpriteDone onDone) {
    onDone(uiFactory.GetSprite("slot_icon_78x78"));
}

}  // namespace kestrune
