#pragma once

#include "content/library/EModifierRarityType.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Script.h"
#include "platform/engine/math/Vector3.h"

#include <cstdint>
#include <memory>

namespace engine {
class Binder;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace kestrune {
class ModifierLibItem;
}

namespace kestrune::ui {
class UiFactory;
}

namespace kestrune::ui::mutation {

// One modifier of a mutation in the progress and rollback windows: its icon, title, a
// background by rarity and a mark for a modifier that will be lost. The evolve animation reads
// the icons and their positions to fly copies of them. Not the modifier slot of the collection
// (ui::SlotItem).
//
// Template fields: the references "_title", "_image", "_loseImage", "_bg"; the sprites
// "_commonRarity.Border", "_rareRarity.Border", "_legendaryRarity.Border", "_epicRarity.Border".
class SlotItem : public engine::Script {
public:
    // A background by rarity.
    struct RarityBorder {
        std::shared_ptr<engine::Sprite> Border;
    };

    static constexpr const char* TemplateName = "MutationSlotItem";

    static void RegisterComponent();

    // The factory must outlive the slot's icon request.
    void Load(UiFactory& uiFactory, std::int32_t modId);
    void ShowIconLose();
    // Null while the icon has not arrived.
    std::shared_ptr<engine::Sprite> GetIcon() const;
    engine::Vector3 GetPositionIcon() const;
    void HideIcon();
    void ShowIcon();
    // Of the loaded modifier; 0 before Load or for a modifier the library lacks.
    EModifierRarityType Rarity() const;

    void Bind(engine::Binder& binder);

private:
    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Image> _image;
    engine::Ref<engine::Image> _loseImage;
    engine::Ref<engine::Image> _bg;
    RarityBorder _commonRarity;
    RarityBorder _rareRarity;
    RarityBorder _legendaryRarity;
    RarityBorder _epicRarity;
    UiFactory* _uiFactory = nullptr;
    std::shared_ptr<ModifierLibItem> _modifierLib;
};

}  // namespace kestrune::ui::mutation
