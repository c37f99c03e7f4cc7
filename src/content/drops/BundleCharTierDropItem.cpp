/*
 * Shows a tier's cards by the card back of the tier's rarity, with the same picture for both
 * preview sizes.
 */
#include "content/drops/BundleCharTierDropItem.h"

#include <utility>

#include "content/drops/DropPreviews.h"

namespace kestrune {

BundleCharTierDropItem::BundleCharTierDropItem(std::int32_t charTierId, std::int32_t min,
                                               std::int32_t max)
    : BundleDropItem(charTierId, min, max) {
    // Set in the body because the BundleDropItem constructor takes no type and passes 0 to
    // DropItem.
    type = 15;
}

void BundleCharTierDropItem::GetSmallPreview(UiFactory& uiFactory, SpriteDone onDone) {
    DropPreviews::BackIcon(uiFactory, DropPreviews::CharTierRarity(id), onDone);
}

void BundleCharTierDropItem::GetBigPreview(UiFactory& uiFactory, SpriteDone onDone) {
    GetSmallPreview(uiFactory, std::move(onDone));
}

}  // namespace kestrune
