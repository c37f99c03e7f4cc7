/*
 * Drop item for a number of card slots; 9, the value of EDropType::SLOT, is both kind and id.
 */
#pragma once

#include <cstdint>

#include "content/drops/DropItem.h"

namespace kestrune {

// Card slots.
class SlotDropItem : public DropItem {
public:
    explicit SlotDropItem(std::int32_t count) : DropItem(9, 9, count) {}

    void GetSmallPreview(UiFactory& uiFactory, SpriteDone onDone) override;
    void GetBigPreview(UiFactory& uiFactory, SpriteDone onDone) override;
};

}  // namespace kestrune
