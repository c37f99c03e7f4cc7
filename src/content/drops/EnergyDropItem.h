/*
 * Drop item for an amount of energy; 3, the value of EDropType::ENERGY, is passed as both kind and
 * id.
 */
#pragma once

#include <cstdint>

#include "content/drops/DropItem.h"

namespace kestrune {

// Energy.
class EnergyDropItem : public DropItem {
public:
    explicit EnergyDropItem(std::int32_t count) : DropItem(3, 3, count) {}

    void GetSmallPreview(UiFactory& uiFactory, SpriteDone onDone) override;
    void GetBigPreview(UiFactory& uiFactory, SpriteDone onDone) override;
};

}  // namespace kestrune
