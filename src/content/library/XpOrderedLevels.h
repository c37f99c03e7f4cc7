#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace kestrune {

// The level records of a level library ordered by rising `xp`, sorted once per loaded
// document and dropped whenever the library clears.
template <class TLevel>
class XpOrderedLevels {
public:
    const std::vector<TLevel*>& Get(std::span<TLevel> levels) {
        if (_orderedByXp) return *_orderedByXp;
        auto& ordered = _orderedByXp.emplace();
        ordered.reserve(levels.size());
        for (auto& level : levels) ordered.push_back(&level);
        std::stable_sort(ordered.begin(), ordered.end(),
                         [](const TLevel* a, const TLevel* b) { return a->xp < b->xp; });
        return ordered;
    }

    // The entry at `currentLevelId` counting from 0: with level ids 1 to N by rising xp, the
    // level after `currentLevelId`. Null past the last level; a negative id raises
    // std::out_of_range.
    TLevel* Next(std::span<TLevel> levels, std::int32_t currentLevelId) {
        if (currentLevelId < 0) {
            throw std::out_of_range("level id " + std::to_string(currentLevelId) + " is negative");
        }
        const auto& ordered = Get(levels);
        const auto index = static_cast<std::size_t>(currentLevelId);
        return index < ordered.size() ? ordered[index] : nullptr;
    }

    void Reset() { _orderedByXp.reset(); }

private:
    std::optional<std::vector<TLevel*>> _orderedByXp;
};

}  // namespace kestrune
