#pragma once

#include <cstdint>

#include "content/drops/BundleDropItem.h"

namespace kestrune {

// A currency range; the id is the currency (1 or 2).
class BundleCurrencyDropItem : public BundleDropItem {
public:
    BundleCurrencyDropItem(std::int32_t currencyId, std::int32_t min, std::int32_t max);

    void GetSmallPreview(UiFactory& uiFactory, SpriteDone onDone) override;
    void GetBigPreview(UiFactory& uiFactory, SpriteDone onDone) override;
};

}  // namespace kestrune
