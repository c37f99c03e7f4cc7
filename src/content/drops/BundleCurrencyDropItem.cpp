/*
 * Finds the currency's icon by a sprite name built from the id and the wanted size.
 */
#include "content/drops/BundleCurrencyDropItem.h"

#include <fmt/format.h>

#include "content/ui/UiFactory.h"

namespace kestrune {

BundleCurrencyDropItem::BundleCurrencyDropItem(std::int32_t currencyId, std::int32_t min,
                                               std::int32_t max)
    : BundleDropItem(currencyId, min, max) {
    type = 13;
}

void BundleCurrencyDropItem::GetSmallPreview(UiFactory& uiFactory, SpriteDone onDone) {
    // For id 2 the name is "currency2_72x72". The action runs before this method returns and must
    // not be empty.
    onDone(uiFactory.GetSprite(fmt::format("currency{0}_72x72", id)));
}

void BundleCurrencyDropItem::GetBigPreview(UiFactory& uiFactory, SpriteDone onDone) {
    onDone(uiFactory.GetSprite(fmt::format("currency{0}_100x100", id)));
}

}  // namespace kestrune
