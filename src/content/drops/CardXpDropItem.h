#pragma once

#include <cstdint>
#include <string>

#include "content/drops/DropItem.h"

namespace kestrune {

// Experience for one of the player's cards.
class CardXpDropItem : public DropItem {
public:
    CardXpDropItem(std::string cardId, std::int32_t count);

    void GetSmallPreview(UiFactory& uiFactory, SpriteDone onDone) override;
    void GetBigPreview(UiFactory& uiFactory, SpriteDone onDone) override;

    std::string CardId;
};

}  // namespace kestrune
