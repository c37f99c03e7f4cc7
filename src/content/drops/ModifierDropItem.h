/*
 * Drop item for whole modifiers: the kind is fixed at 4 (EDropType::MODIFIERS), while the id tells
 * which modifier and picks its icon.
 */
#pragma once

#include <cstdint>

#include "content/drops/DropItem.h"

namespace kestrune {

// Whole modifiers of one kind.
class ModifierDropItem : public DropItem {
public:
    ModifierDropItem(std::int32_t modifierId, std::int32_t count)
        : DropItem(4, modifierId, count) {}

    void GetSmallPreview(UiFactory& uiFactory, SpriteDone onDone) override;
    void GetBigPreview(UiFactory& uiFactory, SpriteDone onDone) override;
};

}  // namespace kestrune
