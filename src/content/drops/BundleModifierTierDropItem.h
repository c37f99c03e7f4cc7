#pragma once

#include <cstdint>

#include "content/drops/BundleDropItem.h"

namespace kestrune {

// A range of modifiers of one tier.
class BundleModifierTierDropItem : public BundleDropItem {
public:
    BundleModifierTierDropItem(std::int32_t modifierTierId, std::int32_t min, std::int32_t max);

    void GetSmallPreview(UiFactory& uiFactory, SpriteDone onDone) override;
    void GetBigPreview(UiFactory& uiFactory, SpriteDone onDone) override;

private:
    // "modifier_rarity_<rarity of the first modifier>_<size>".
    void Preview(UiFactory& uiFactory, const char* size, const SpriteDone& onDone);
};

}  // namespace kestrune
