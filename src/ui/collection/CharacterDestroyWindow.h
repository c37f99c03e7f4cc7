#pragma once

#include "platform/engine/core/Ref.h"
#include "player/CharactersData.h"
#include "ui/buttons/BaseBtn.h"
#include "ui/framework/Window.h"

#include <memory>
#include <vector>

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace kestrune {
class CharacterLibItem;
class CharRarityLibItem;
}  // namespace kestrune

namespace kestrune::ui {

class CharacterLoader;
class DummyBtn;
class IRewardGameController;
class ScreensManager;
class TextBtn;
class UiDrop;
class UiFactory;

// Asks to confirm destroying a card and previews what the destruction gives back: the rarity's
// base reward plus its per-level reward times the card's level, the currencies last as one
// merged entry each. Confirming hands over to the destroy reward window, which sends the
// destroy request; when that closes, the collection shows and the reward flies into the HUD.
//
// Template fields: those of Window; "_title", "_description", "_closeBtn", "_destroyBtn",
// "_cancelBtn", "_lookBtn", "_characterImage", "_characterLoader", "_dropsLayout" (the reward
// views' parent), "_dropTemplate" (a UiDrop kept inactive), "_age".
class CharacterDestroyWindow : public Window {
public:
    static constexpr const char* TemplateName = "CharacterDestroy";

    static void RegisterComponent();

    void Preload(const CharactersData::Character& character,
                 std::shared_ptr<IRewardGameController> gameController,
                 ScreensManager* screensManager, std::shared_ptr<UiFactory> uiFactory,
                 bool isCharacterBurn, Action onDestroyClick);

    void Load() override;
    void Dispose() override;
    void Bind(engine::Binder& binder) override;

protected:
    void AttachListeners() override;
    void DetachListeners() override;

private:
    void LoadDrops();
    UiDrop* CreateDropView();
    void OnDestroyClick();

    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Text> _description;
    engine::Ref<DummyBtn> _closeBtn;
    engine::Ref<TextBtn> _destroyBtn;
    engine::Ref<TextBtn> _cancelBtn;
    engine::Ref<DummyBtn> _lookBtn;
    engine::Ref<engine::Image> _characterImage;
    engine::Ref<CharacterLoader> _characterLoader;
    engine::Ref<engine::Transform> _dropsLayout;
    engine::Ref<UiDrop> _dropTemplate;
    engine::Ref<engine::Text> _age;

    CharactersData::Character _character;
    std::shared_ptr<IRewardGameController> _gameController;
    ScreensManager* _screensManager = nullptr;
    std::shared_ptr<UiFactory> _uiFactory;
    const CharacterLibItem* _charLib = nullptr;
    const CharRarityLibItem* _charRarity = nullptr;
    std::vector<engine::Ref<UiDrop>> _dropItems;
    bool _characterBurn = false;
    Action _onDestroyClick;

    BaseBtn::ListenerHandle _closeHandle = 0;
    BaseBtn::ListenerHandle _destroyHandle = 0;
    BaseBtn::ListenerHandle _cancelHandle = 0;
    BaseBtn::ListenerHandle _lookHandle = 0;
};

}  // namespace kestrune::ui
