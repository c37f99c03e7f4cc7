#pragma once

#include <cstdint>

#include "content/drops/BundleDropItem.h"

namespace kestrune {

// A range of cards of one character tier; `value` counts tiers in the grouped view.
class BundleCharTierDropItem : public BundleDropItem {
public:
    BundleCharTierDropItem(std::int32_t charTierId, std::int32_t min, std::int32_t max);

    void GetSmallPreview(UiFactory& uiFactory, SpriteDone onDone) override;
    void GetBigPreview(UiFactory& uiFactory, SpriteDone onDone) override;
};

}  // namespace kestrune
