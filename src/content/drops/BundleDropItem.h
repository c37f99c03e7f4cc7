#pragma once

#include <cstdint>
#include <string>

#include "content/drops/DropItem.h"

namespace kestrune {

// A reward given as a range; made only as one of its kinds.
class BundleDropItem : public DropItem {
public:
    // Not implemented for a plain range: throws std::logic_error.
    void GetSmallPreview(UiFactory& uiFactory, SpriteDone onDone) override;
    void GetBigPreview(UiFactory& uiFactory, SpriteDone onDone) override;

    // Sets the bounds and the range text again.
    void SetRange(std::int32_t min, std::int32_t max);

    std::int32_t Min = 0;
    std::int32_t Max = 0;
    // "5" when both bounds are 5, "5-10" otherwise.
    std::string Count;

protected:
    BundleDropItem(std::int32_t itemId, std::int32_t min, std::int32_t max);
};

}  // namespace kestrune
