/*
 * Declares the reward item for an amount of coins, whose kind and id are both 2, leaving only the
 * count to the caller.
 */
#pragma once

#include <cstdint>

#include "content/drops/DropItem.h"

namespace kestrune {

// Coins.
class Currency2DropItem : public DropItem {
public:
    explicit Currency2DropItem(std::int32_t count) : DropItem(2, 2, count) {}

    void GetSmallPreview(UiFactory& uiFactory, SpriteDone onDone) override;
    void GetBigPreview(UiFactory& uiFactory, SpriteDone onDone) override;
};

}  // namespace kestrune
