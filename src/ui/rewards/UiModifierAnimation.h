#pragma once

#include "content/library/EModifierRarityType.h"
#include "ui/rewards/ModifierViewParts.h"
#include "ui/rewards/UiDropBaseAnim.h"
#include "ui/widgets/RarityLooks.h"

#include <cstdint>
#include <memory>

namespace engine {
class Slider;
class Sprite;
}  // namespace engine

namespace kestrune {
class ModifierLibItem;
}

namespace kestrune::ui {

class UiFactory;

// The large view of a modifier or of modifier parts: title, icon, the frame, bar, rarity icon,
// back and effects of its rarity, and the whole count or the parts count with its bar.
//
// Template fields: those of the base, "_modifierRect", "_icon", "_title", "_count",
// "_partsCount", "_partsProgressbar", "_border", "_progressbar", "_rarityIcon", and one record
// per rarity, "_commonRarity", "_rareRarity", "_legendaryRarity", "_epicRarity",
// "_seasonRarity", each with ".RarityType", ".Border", ".Progressbar", ".Icon", ".Back"
// (sprites), ".FxStar" and ".Glow" (effect objects).
class UiModifierAnimation : public UiDropBaseAnim {
public:
    // The small views' look of a rarity with the back and effects of the large one.
    struct RarityContent : ModifierViewParts::RarityContent, RarityEffects {
        void Bind(FlatRecord& record);
    };

    static void RegisterComponent();

    // Title, rarity, icon (when the modifier's bundle hands it over) and description of the
    // modifier record; a missing record leaves the view as it was.
    void Load(UiFactory& uiFactory, std::int32_t modifierId);
    void SetCount(std::int32_t count);
    void SetPartsCount(std::int32_t count);
    void Show(Action onDone) override;
    void Hide(Action onDone) override;

    void Bind(engine::Binder& binder) override;

protected:
    void ResetDataShowAnim() override;
    void ResetDataHideAnim() override;

private:
    Parts AnimatedParts();

    engine::Ref<engine::RectTransform> _modifierRect;
    ModifierViewParts::CountedView _view;
    ModifierRarityLooks<RarityContent> _rarityLooks;
};

}  // namespace kestrune::ui
