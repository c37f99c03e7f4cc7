#pragma once

#include "content/drops/Price.h"
#include "platform/engine/core/Ref.h"
#include "player/CharactersData.h"
#include "ui/buttons/BaseBtn.h"
#include "ui/framework/Window.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace engine {
class Animator;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace kestrune {
class GameController;
class ShopLibItem;
}  // namespace kestrune

namespace kestrune::ui {

class CharacterLoader;
class DummyBtn;
class DungeonController;
class INotEnoughWindows;
class PriceBtn;
class ScreensManager;
class UiElement;
class UiFactory;
class XpProgressbar;

// The instant paid recovery of a card resting after a dungeon fight: the card spent and the
// card restored side by side, the time its rest has left (device clock, counted down every
// frame) and the price. Bought, onApply runs and the window hides; short of money, the
// not-enough window opens and its shop action closes this one. The close button only hides it.
//
// Template fields: those of Window; the references "_title", "_description", "_closeBtn",
// "_okBtn" (a PriceBtn), "_loader" (the purchase spinner, with an Animator), "_fromImage",
// "_fromLoader", "_leftAge", "_leftElement", "_leftHpProgressbar", "_timer",
// "_timerDescription", "_toImage", "_toLoader", "_rightAge", "_rightElement",
// "_rightHpProgressbar".
class DungeonRecoveryWindow : public Window {
public:
    static constexpr const char* TemplateName = "DungeonRecovery";

    static void RegisterComponent();

    void Preload(std::shared_ptr<UiFactory> uiFactory, kestrune::GameController* gameController,
                 ScreensManager* screensManager, DungeonController* dungeonController,
                 const CharactersData::Character& character, std::int32_t dungeonId,
                 Action onApply);
    void SetNotEnoughWindows(INotEnoughWindows* notEnoughWindows);
    void Load() override;
    // The rest's time left, "hh:mm:ss", never below 0.
    void UpdateTimer();
    void CheckPrice();
    void OnApplyBtnClick();
    void OnCloseBtnClick();
    // The analytics record of the bought recovery.
    void LogResurrection();
    void Dispose() override;

    void Bind(engine::Binder& binder) override;

protected:
    void AttachListeners() override;
    void DetachListeners() override;
    void Update() override;

private:
    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Text> _description;
    engine::Ref<DummyBtn> _closeBtn;
    engine::Ref<PriceBtn> _okBtn;
    engine::Ref<engine::GameObject> _loader;
    engine::Ref<engine::Image> _fromImage;
    engine::Ref<CharacterLoader> _fromLoader;
    engine::Ref<engine::Text> _leftAge;
    engine::Ref<UiElement> _leftElement;
    engine::Ref<XpProgressbar> _leftHpProgressbar;
    engine::Ref<engine::Text> _timer;
    engine::Ref<engine::Text> _timerDescription;
    engine::Ref<engine::Image> _toImage;
    engine::Ref<CharacterLoader> _toLoader;
    engine::Ref<engine::Text> _rightAge;
    engine::Ref<UiElement> _rightElement;
    engine::Ref<XpProgressbar> _rightHpProgressbar;

    std::shared_ptr<UiFactory> _uiFactory;
    kestrune::GameController* _gameController = nullptr;
    ScreensManager* _screensManager = nullptr;
    DungeonController* _dungeonController = nullptr;
    INotEnoughWindows* _notEnoughWindows = nullptr;
    CharactersData::Character _character;
    std::int32_t _dungeonId = 0;
    // A purchase waits for its answer.
    bool _buying = false;
    Action _onApply;
    std::int32_t _restingEndTimestamp = 0;
    const ShopLibItem* _shopLibItem = nullptr;
    Price _price;
    std::vector<std::pair<engine::Ref<BaseBtn>, BaseBtn::ListenerHandle>> _listeners;
};

}  // namespace kestrune::ui
