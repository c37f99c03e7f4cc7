/*
 * Shows a dropped card by the back icon of its character's rarity; the image and age it carries
 * play no part in the preview.
 */
#include "content/drops/CardDropItem.h"

#include <utility>

#include "content/drops/DropPreviews.h"

namespace kestrune {

// Each item is one card, so its value starts at 1.
CardDropItem::CardDropItem(std::int32_t libId, std::string image, std::int32_t age)
    : DropItem(6, libId, 1), Image(std::move(image)), Age(age) {}

void CardDropItem::GetSmallPreview(UiFactory& uiFactory, SpriteDone onDone) {
    DropPreviews::BackIcon(uiFactory, DropPreviews::CharacterRarity(id), onDone);
}

void CardDropItem::GetBigPreview(UiFactory& uiFactory, SpriteDone onDone) {
    GetSmallPreview(uiFactory, std::move(onDone));
}

}  // namespace kestrune
