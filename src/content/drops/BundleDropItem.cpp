/*
 * Holds a drop whose amount is a range and keeps its display text in step with the bounds;
 * previews are left to derived classes.
 */
#include "content/drops/BundleDropItem.h"

#include <fmt/format.h>

#include <stdexcept>

namespace kestrune {

BundleDropItem::BundleDropItem(std::int32_t itemId, std::int32_t min, std::int32_t max)
    : DropItem(0, itemId, 0) {
    SetRange(min, max);
}

void BundleDropItem::SetRange(std::int32_t min, std::int32_t max) {
    Min = min;
    Max = max;
    // The text is rebuilt with the bounds: 5 and 5 give "5", 5 and 10 give "5-10".
    Count = min == max ? std::to_string(min) : fmt::format("{0}-{1}", min, max);
}

void BundleDropItem::GetSmallPreview(UiFactory&, SpriteDone) {
    throw std::logic_error("BundleDropItem.GetSmallPreview is not implemented");
}

void BundleDropItem::GetBigPreview(UiFactory&, SpriteDone) {
    throw std::logic_error("BundleDropItem.GetBigPreview is not implemented");
}

}  // namespace kestrune
