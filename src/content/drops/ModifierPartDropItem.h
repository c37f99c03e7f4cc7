#pragma once

#include <cstdint>

#include "content/drops/DropItem.h"

namespace kestrune {

// Parts towards a modifier of one kind.
class ModifierPartDropItem : public DropItem {
public:
    ModifierPartDropItem(std::int32_t modifierId, std::int32_t count)
        : DropItem(7, modifierId, count) {}

    void GetSmallPreview(UiFactory& uiFactory, SpriteDone onDone) override;
    void GetBigPreview(UiFactory& uiFactory, SpriteDone onDone) override;
};

}  // namespace kestrune
