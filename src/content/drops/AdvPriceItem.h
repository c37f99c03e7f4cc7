#pragma once

#include <cstdint>
#include <memory>

#include "content/drops/PriceItem.h"

namespace kestrune {

// Adverts to watch.
class AdvPriceItem : public PriceItem {
public:
    explicit AdvPriceItem(std::int32_t count = 0) : PriceItem(ADV, count) {}

    // The sprite "adv_icon_128x128".
    std::shared_ptr<engine::Sprite> GetPreview(UiFactory& uiFactory) override;
};

}  // namespace kestrune
