/*
 * Shows card experience with one fixed 100x100 sprite at both sizes, whichever card it is for.
 */
#include "content/drops/CardXpDropItem.h"

#include <utility>

#include "content/ui/UiFactory.h"

namespace kestrune {

// Kind and id are both 11, so only CardId tells two items apart.
CardXpDropItem::CardXpDropItem(std::string cardId, std::int32_t count)
    : DropItem(11, 11, count), CardId(std::move(cardId)) {}

void CardXpDropItem::GetSmallPreview(UiFactory& uiFactory, SpriteDone onDone) {
    onDone(uiFactory.GetSprite("card_xp_100x100"));
}

void CardXpDropItem::GetBigPreview(UiFactory& uiFactory, SpriteDone onDone) {
    GetSmallPreview(uiFactory, std::move(onDone));
}

}  // namespace kestrune
