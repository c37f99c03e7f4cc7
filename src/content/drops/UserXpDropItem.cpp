/*
 * Gives the same 100x100 experience sprite for the small and the big preview, calling the callback
 * before returning.
 */
#include "content/drops/UserXpDropItem.h"

#include "content/ui/UiFactory.h"

namespace kestrune {

void UserXpDropItem::GetSmallPreview(UiFactory& uiFactory, SpriteDone onDone) {
    onDone(uiFactory.GetSprite("user_xp_100x100"));
}

void UserXpDropItem::GetBigPreview(UiFactory& uiFactory, SpriteDone onDone) {
    onDone(uiFactory.GetSprite("user_xp_100x100"));
}

}  // namespace kestrune
