/*
 * Draws the picture for a range of modifiers of one tier. Both preview sizes share one helper,
 * which turns the tier id into a rarity and the rarity into a sprite name.
 */
#include "content/drops/BundleModifierTierDropItem.h"

#include <fmt/format.h>

#include "content/drops/DropPreviews.h"
#include "content/ui/UiFactory.h"

namespace kestrune {

BundleModifierTierDropItem::BundleModifierTierDropItem(std::int32_t modifierTierId,
                                                       std::int32_t min, std::int32_t max)
    : BundleDropItem(modifierTierId, min, max) {
    // The base constructor takes no kind, so it is set here.
    type = 14;
}

void BundleModifierTierDropItem::GetSmallPreview(UiFactory& uiFactory, SpriteDone onDone) {
    Preview(uiFactory, "85x85", onDone);
}

void BundleModifierTierDropItem::GetBigPreview(UiFactory& uiFactory, SpriteDone onDone) {
    Preview(uiFactory, "221x221", onDone);
}

void BundleModifierTierDropItem::Preview(UiFactory& uiFactory, const char* size,
                                         const SpriteDone& onDone) {
    const auto rarity = DropPreviews::ModifierTierRarity(id);
    // Without a rarity no sprite name can be built, so the callback gets null.
    if (!rarity) {
        onDone(nullptr);
        return;
    }
    // Rarity 3 at the small size asks for "modifier_rarity_3_85x85".
    onDone(uiFactory.GetSprite(fmt::format("modifier_rarity_{0}_{1}", *rarity, size)));
}

}  // namespace kestrune
