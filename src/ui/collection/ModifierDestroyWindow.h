#pragma once

#include "core/types/Event.h"
#include "platform/engine/core/Ref.h"
#include "player/ModifiersData.h"
#include "ui/buttons/BaseBtn.h"
#include "ui/framework/Window.h"
#include "ui/rewards/ModifierViewParts.h"
#include "ui/widgets/RarityLooks.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Image;
class Prefab;
class RectTransform;
class Sprite;
class Text;
}  // namespace engine

namespace kestrune {
class DropItem;
class GameController;
class ModifierLibItem;
class ModifierRarityLibItem;
class ModifiersController;
}  // namespace kestrune

namespace kestrune::ui {

class DummyBtn;
class IconColorStateBtn;
class TextBtn;
class UiDrop;
class UiFactory;

// Chooses how many of a modifier stack to destroy, with the reward for that many. The confirm
// button tells the caller the choice once and opens the destroy reward window, which sends the
// request; the stack itself changes only through the caller and the server.
//
// Template fields: those of the window, "_title", "_description", "_closeBtn", "_destroyBtn",
// "_cancelBtn", "_nameModifier", "_imageModifier", "_borderModifier", "_minusBtn",
// "_plusBtn" (both optional: a template without them logs "buttons is null"),
// "_countDestroyModifier", "_dropLayoutRect", "_dropTemplate" (the UiDrop prefab), and the
// records "_commonRarity" .. "_seasonRarity" (".Border").
class ModifierDestroyWindow : public Window {
public:
    static constexpr const char* TemplateName = "ModifierDestroy";

    using RarityContent = ModifierViewParts::RarityBorder;
    struct RewardData {
        std::shared_ptr<DropItem> Item;
        engine::Ref<UiDrop> Line;
    };
    using DestroyClick = std::function<void(std::int32_t modifierId, std::int32_t count)>;

    static void RegisterComponent();

    void Preload(std::shared_ptr<UiFactory> uiFactory, kestrune::GameController* gameController,
                 kestrune::ModifiersController* modifiersController, std::int32_t modifierId,
                 DestroyClick onDestroyClick);
    void Load() override;
    void Dispose() override;
    void Bind(engine::Binder& binder) override;

    std::int32_t DestroyCount() const { return _currentShowDestroyCountModifier; }
    // The count text of a reward for that many modifiers.
    static std::string CountText(const DropItem& item, std::int32_t count);

protected:
    void AttachListeners() override;
    void DetachListeners() override;

private:
    const ModifiersData::Modifier* CurrentModifier() const;
    std::int32_t MaxCount() const;
    void SetText();
    void SetIcons();
    void ShowDrop(std::int32_t countModifier);
    void ShowDestroyCountModifier();
    void UpdateShowDestroyCountModifier();
    void UpdateShowReward(std::int32_t count);
    void OnMinus();
    void OnPlus();
    void OnDestroyBtnClick();

    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Text> _description;
    engine::Ref<DummyBtn> _closeBtn;
    engine::Ref<TextBtn> _destroyBtn;
    engine::Ref<TextBtn> _cancelBtn;
    engine::Ref<engine::Text> _nameModifier;
    engine::Ref<engine::Image> _imageModifier;
    engine::Ref<engine::Image> _borderModifier;
    engine::Ref<IconColorStateBtn> _minusBtn;
    engine::Ref<IconColorStateBtn> _plusBtn;
    engine::Ref<engine::Text> _countDestroyModifier;
    engine::Ref<engine::RectTransform> _dropLayoutRect;
    std::shared_ptr<engine::Prefab> _dropTemplate;
    ModifierRarityLooks<RarityContent> _rarityLooks;

    std::shared_ptr<UiFactory> _uiFactory;
    kestrune::GameController* _gameController = nullptr;
    kestrune::ModifiersController* _modifiersController = nullptr;
    std::int32_t _modifierId = 0;
    std::int32_t _currentShowDestroyCountModifier = 1;
    DestroyClick _onDestroyClick;
    bool _confirmed = false;
    std::shared_ptr<ModifierLibItem> _modifierLib;
    const ModifierRarityLibItem* _modifierRarityLibItem = nullptr;
    std::vector<engine::Ref<UiDrop>> _dropItems;
    std::vector<RewardData> _rewardDatas;
    BaseBtn::ListenerHandle _closeHandle = 0;
    BaseBtn::ListenerHandle _destroyHandle = 0;
    BaseBtn::ListenerHandle _cancelHandle = 0;
    vornhald::Subscription _minusDown;
    vornhald::Subscription _minusHeld;
    vornhald::Subscription _plusDown;
    vornhald::Subscription _plusHeld;
};

}  // namespace kestrune::ui
