#pragma once

#include "content/library/EModifierRarityType.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class Binder;
class Image;
class Sprite;
class Slider;
class Text;
}  // namespace engine

namespace kestrune {
class ModifierLibItem;
}

namespace kestrune::ui {

// What the modifier views (the large one, the small one and the offer item) share: the rarity
// record of a modifier and the whole-or-parts count.
class ModifierViewParts {
public:
    // The look of one rarity in the small views: ".RarityType" (a tag for the template; nothing
    // reads it), ".Border", ".Progressbar", ".Icon" (sprites).
    struct RarityContent {
        EModifierRarityType RarityType = EModifierRarityType::Common;
        std::shared_ptr<engine::Sprite> Border;
        std::shared_ptr<engine::Sprite> Progressbar;
        std::shared_ptr<engine::Sprite> Icon;
    };

    static void BindRecord(engine::Binder& binder, const std::string& key, RarityContent& record);

    // The record of that rarity among the five, or null for a value outside them.
    template <class Record>
    static Record* Pick(EModifierRarityType rarity, Record& common, Record& rare, Record& epic,
                        Record& legendary, Record& season) {
        switch (rarity) {
            case EModifierRarityType::Common: return &common;
            case EModifierRarityType::Rare: return &rare;
            case EModifierRarityType::Epic: return &epic;
            case EModifierRarityType::Legendary: return &legendary;
            case EModifierRarityType::Season: return &season;
        }
        return nullptr;
    }

    // "+<count>" on the count label alone; the parts text, slider and rarity icon hidden.
    static void SetCount(std::int32_t count, engine::Text& countLabel, engine::Text& partsCount,
                         engine::Slider& progressbar, engine::Image& rarityIcon);
    // "+<count>" on the parts label, the slider at count / the modifier's parts (kept as it was
    // without a library record), the slider and the rarity icon shown; the count label hidden.
    static void SetPartsCount(std::int32_t count, const ModifierLibItem* modifier,
                              engine::Text& countLabel, engine::Text& partsCount,
                              engine::Slider& progressbar, engine::Image& rarityIcon);
};

}  // namespace kestrune::ui
