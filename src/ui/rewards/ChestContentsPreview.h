#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kestrune {
class DropItem;
class Drops;
}  // namespace kestrune

namespace kestrune::ui {

// One item of a chest contents preview: its count text and the drop item whose small preview
// is its icon.
struct BubbleEntry {
    std::string text;
    std::shared_ptr<DropItem> icon;
};

// How a reward description becomes the items of the chest contents bubble. The guaranteed
// drops come every time, plus one of the random alternatives: each kind shows the smallest and
// the largest amount that can come out ("{0}" when they are equal, else "{0}-{1}"). When not
// every alternative holds a kind, the smallest amount is the guaranteed one alone (0 without).
// The tier views work on the sets' own range objects; callers build the sets for each preview.
class ChestContentsPreview {
public:
    // "5" or "0-5".
    static std::string Text(std::int32_t min, std::int32_t max);
    // A copy whose plain currency amounts became ranges (added to a range it already has).
    static Drops PreparedDrops(const Drops& drops);
    // Guaranteed drops only; the texts are the counts themselves.
    static std::vector<BubbleEntry> CreateItems(Drops& drops);
    // Prepared alternatives only.
    static std::vector<BubbleEntry> CreateItemsRandom(std::vector<Drops>& randomDrops);
    // Guaranteed drops plus one of the prepared alternatives.
    static std::vector<BubbleEntry> CreateItemsGuaranteedAndRandom(Drops& drops,
                                                                   std::vector<Drops>& randomDrops);
};

}  // namespace kestrune::ui
