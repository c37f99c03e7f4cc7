#pragma once

#include <cstdint>
#include <string>

#include "content/drops/DropItem.h"

namespace kestrune {

// One dropped card of a character.
class CardDropItem : public DropItem {
public:
    CardDropItem(std::int32_t libId, std::string image, std::int32_t age);

    // Both: the back icon of the character's rarity.
    void GetSmallPreview(UiFactory& uiFactory, SpriteDone onDone) override;
    void GetBigPreview(UiFactory& uiFactory, SpriteDone onDone) override;

    std::string Image;
    std::int32_t Age = 0;
};

}  // namespace kestrune
