/*
 * Finds a character's element by scanning the character list of one element after another; no
 * index is kept, so every call searches afresh.
 */
#include "content/library/DungeonElementLibrary.h"

#include <algorithm>

namespace kestrune {

DungeonElementLibItem* DungeonElementLibrary::GetByCharacterId(std::int32_t characterId) {
    for (auto& element : EnumerateItems()) {
        const bool carries =
            std::any_of(element.chars.begin(), element.chars.end(),
                        [&](const auto& entry) { return entry.char_ == characterId; });
        if (carries) return &element;
    }
    return nullptr;
}

}  // namespace kestrune
