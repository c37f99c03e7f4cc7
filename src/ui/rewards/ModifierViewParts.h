#pragma once

#include "content/library/EModifierRarityType.h"
#include "platform/engine/core/Ref.h"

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
class FlatRecord;
class UiFactory;
}  // namespace kestrune::ui

namespace kestrune::ui {

// What the modifier views (the large one, the small one, the offer item, the inventory's item
// and the destroy views) share: the looks of a modifier's rarity and the whole-or-parts count.
// The views keep one look a rarity as ModifierRarityLooks.
class ModifierViewParts {
public:
    // The look of one rarity in the small views: ".RarityType" (a tag for the template; nothing
    // reads it), ".Border", ".Progressbar", ".Icon" (sprites).
    struct RarityContent {
        EModifierRarityType RarityType = EModifierRarityType::Common;
        std::shared_ptr<engine::Sprite> Border;
        std::shared_ptr<engine::Sprite> Progressbar;
        std::shared_ptr<engine::Sprite> Icon;

        void Bind(FlatRecord& record);
    };
    // The look of one rarity in the destroy views: ".Border" (a sprite).
    struct RarityBorder {
        std::shared_ptr<engine::Sprite> Border;

        void Bind(FlatRecord& record);
    };

    // The objects of a view that shows one modifier with its whole or parts count (the large
    // reward view and the small one), and the record shown.
    //
    // Template fields: "_icon", "_title", "_count", "_partsCount", "_partsProgressbar",
    // "_border", "_progressbar", "_rarityIcon".
    class CountedView {
    public:
        void Bind(engine::Binder& binder);
        // The record's title and icon (when its bundle hands it over), and the record kept for
        // the parts count; a missing record leaves the view as it was and gives null.
        const ModifierLibItem* Load(UiFactory& uiFactory, std::int32_t modifierId);
        // The rarity's look (see ModifierViewParts::ShowLook).
        void ShowLook(const RarityContent* look);
        void SetCount(std::int32_t count);
        void SetPartsCount(std::int32_t count);

    private:
        engine::Ref<engine::Image> _icon;
        engine::Ref<engine::Text> _title;
        engine::Ref<engine::Text> _count;
        engine::Ref<engine::Text> _partsCount;
        engine::Ref<engine::Slider> _partsProgressbar;
        engine::Ref<engine::Image> _border;
        engine::Ref<engine::Image> _progressbar;
        engine::Ref<engine::Image> _rarityIcon;
        std::shared_ptr<const ModifierLibItem> _modifierLib;
    };

    // The modifier record, sharing its document, or null (also without a modifier library).
    static std::shared_ptr<ModifierLibItem> Find(std::int32_t modifierId);
    // Puts the modifier's icon on `icon` when its bundle hands it over, whatever arrives (also
    // none), unless the image is gone by then.
    static void LoadIcon(UiFactory& uiFactory, ModifierLibItem& modifier,
                         const engine::Ref<engine::Image>& icon);

    // The look on the frame, the bar and the rarity icon; nothing without one.
    static void ShowLook(const RarityContent* look, engine::Image& border,
                         engine::Image& progressbar, engine::Image& rarityIcon);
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
