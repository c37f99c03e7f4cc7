/*
 * Drop item for an amount of player experience; 5, the value of EDropType::USER_XP, is passed as
 * both kind and id.
 */
#pragma once

#include <cstdint>

#include "content/drops/DropItem.h"

namespace kestrune {

// Player experience.
class UserXpDropItem : public DropItem {
public:
    explicit UserXpDropItem(std::int32_t count) : DropItem(5, 5, count) {}

    void GetSmallPreview(UiFactory& uiFactory, SpriteDone onDone) override;
    void GetBigPreview(UiFactory& uiFactory, SpriteDone onDone) override;
};

}  // namespace kestrune
