#pragma once

#include "platform/engine/core/Ref.h"
#include "player/ModifiersData.h"
#include "ui/buttons/BaseBtn.h"
#include "ui/framework/Window.h"
#include "ui/widgets/RarityLooks.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine {
class Image;
class RectTransform;
class Slider;
class Sprite;
class Text;
}  // namespace engine

namespace kestrune {
class GameController;
class ModifierLibItem;
class ModifiersController;
}  // namespace kestrune

namespace kestrune::ui {

class DummyBtn;
class IconTextBtn;
class RarityLabel;
class ScreensManager;
class StateBtn;
class TextBtn;
class UiFactory;

// One modifier stack of the inventory: icon, name, description, rarity, the owned count and the
// collected parts. Use hands back to the caller, destroy opens the destroy window, and a stack
// without modifiers offers the shop instead.
//
// Template fields: those of the window, "_name", "_description", "_titleRarity", "_image",
// "_rarity", "_closeBtn", "_useBtn", "_deleteBtn", "_shopBtn", "_borderModifier",
// "_progressCountModifier", "_iconRarityModifier", "_partsProgressbar", "_countModifier",
// "_partsModifier", "_horizontalLayoutGroupRect", and the records "_commonRarity",
// "_rareRarity", "_legendaryRarity", "_epicRarity", "_seasonRarity" (".Border",
// ".IconRarity", ".Progressbar").
class ModifierInfoWindow : public Window {
public:
    static constexpr const char* TemplateName = "ModifierInfo";

    struct RarityContent {
        std::shared_ptr<engine::Sprite> Border;
        std::shared_ptr<engine::Sprite> IconRarity;
        std::shared_ptr<engine::Sprite> Progressbar;

        void Bind(FlatRecord& record);
    };
    using DestroyClick = std::function<void(std::int32_t modifierId, std::int32_t count)>;

    static void RegisterComponent();

    void Preload(std::shared_ptr<UiFactory> uiFactory, kestrune::GameController* gameController,
                 ScreensManager* screensManager, kestrune::ModifiersController* modifiersController,
                 const ModifiersData::Modifier& modifier, Action onUseClick,
                 DestroyClick onDestroyClick);
    void Load() override;
    void Bind(engine::Binder& binder) override;

protected:
    void AttachListeners() override;
    void DetachListeners() override;

private:
    // The live stack when the controller still has it, else the one given.
    const ModifiersData::Modifier& Current();
    void CheckCountModifier();
    void OnUseClick();
    void OnDestroyClick();
    void OnShopClick();

    engine::Ref<engine::Text> _name;
    engine::Ref<engine::Text> _description;
    engine::Ref<engine::Text> _titleRarity;
    engine::Ref<engine::Image> _image;
    engine::Ref<RarityLabel> _rarity;
    engine::Ref<DummyBtn> _closeBtn;
    engine::Ref<TextBtn> _useBtn;
    engine::Ref<StateBtn> _deleteBtn;
    engine::Ref<IconTextBtn> _shopBtn;
    engine::Ref<engine::Image> _borderModifier;
    engine::Ref<engine::Image> _progressCountModifier;
    engine::Ref<engine::Image> _iconRarityModifier;
    engine::Ref<engine::Slider> _partsProgressbar;
    engine::Ref<engine::Text> _countModifier;
    engine::Ref<engine::Text> _partsModifier;
    engine::Ref<engine::RectTransform> _horizontalLayoutGroupRect;
    ModifierRarityLooks<RarityContent> _rarityLooks;

    std::shared_ptr<UiFactory> _uiFactory;
    kestrune::GameController* _gameController = nullptr;
    ScreensManager* _screensManager = nullptr;
    kestrune::ModifiersController* _modifiersController = nullptr;
    ModifiersData::Modifier _modifier;
    Action _onUseClick;
    DestroyClick _onDestroyClick;
    std::shared_ptr<ModifierLibItem> _modifierLib;
    BaseBtn::ListenerHandle _closeHandle = 0;
    BaseBtn::ListenerHandle _useHandle = 0;
    BaseBtn::ListenerHandle _deleteHandle = 0;
    BaseBtn::ListenerHandle _shopHandle = 0;
};

}  // namespace kestrune::ui
