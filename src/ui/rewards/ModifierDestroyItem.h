#pragma once

#include "ui/rewards/DestroyItem.h"
#include "ui/rewards/ModifierViewParts.h"
#include "ui/widgets/RarityLooks.h"

#include <cstdint>
#include <memory>

namespace engine {
class GameObject;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace kestrune {
class ModifierLibItem;
}

namespace kestrune::ui {

class UiFactory;

// The tile of modifiers being destroyed: the modifier's name, icon and the frame of its
// rarity; it flies in to scale 2.2, then shakes and fades.
//
// Template fields: those of the base, "_nameModifier", "_imageModifier", "_borderModifier",
// "_commonRarity", "_rareRarity", "_legendaryRarity", "_epicRarity", "_seasonRarity" (each with
// ".Border", a sprite), "_fxIdle", "_smoke", "_hitGlow", "_edge", "_point" (effect objects).
class ModifierDestroyItem : public DestroyItem {
public:
    using RarityContent = ModifierViewParts::RarityBorder;

    static void RegisterComponent();

    std::int32_t Id() const { return _modifierId; }
    // Null until loaded, and for a modifier the library does not hold.
    const std::shared_ptr<ModifierLibItem>& GetModifierLibItem() const { return _modifierLib; }

    void Load(UiFactory& uiFactory, std::int32_t modifierId);
    void Show(Action onDone) override;
    void ShowDestroy(Action onDone) override;

    void Bind(engine::Binder& binder) override;

protected:
    void ShowFXIdle() override;
    void HideFxIdle() override;
    void ShowFxDestroy() override;
    void HideFxDestroy() override;

private:
    void SetDestroyFx(bool on);

    engine::Ref<engine::Text> _nameModifier;
    engine::Ref<engine::Image> _imageModifier;
    engine::Ref<engine::Image> _borderModifier;
    ModifierRarityLooks<RarityContent> _rarityLooks;
    engine::Ref<engine::GameObject> _fxIdle;
    engine::Ref<engine::GameObject> _smoke;
    engine::Ref<engine::GameObject> _hitGlow;
    engine::Ref<engine::GameObject> _edge;
    engine::Ref<engine::GameObject> _point;
    UiFactory* _uiFactory = nullptr;
    std::int32_t _modifierId = 0;
    std::shared_ptr<ModifierLibItem> _modifierLib;
};

}  // namespace kestrune::ui
