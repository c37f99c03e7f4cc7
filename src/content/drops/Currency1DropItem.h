/*
 * Declares the reward item for an amount of diamonds, whose kind and id are both 1, leaving only
 * the count to the caller.
 */
#pragma once

#include <cstdint>

#include "content/drops/DropItem.h"

namespace kestrune {

// Diamonds.
class Currency1DropItem : public DropItem {
public:
    explicit Currency1DropItem(std::int32_t count) : DropItem(1, 1, count) {}

    void GetSmallPreview(UiFactory& uiFactory, SpriteDone onDone) override;
    void GetBigPreview(UiFactory& uiFactory, SpriteDone onDone) override;
};

}  // namespace kestrune
