#pragma once

#include "content/drops/Drops.h"
#include "content/drops/Price.h"
#include "platform/engine/core/Ref.h"
#include "ui/buttons/BaseBtn.h"
#include "ui/framework/Window.h"
#include "ui/rewards/RewardSummary.h"
#include "ui/rewards/SmallRewardRows.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace kestrune {
class GameController;
class ShopLibItem;
}  // namespace kestrune

namespace kestrune::ui {

class DummyBtn;
class INotEnoughWindows;
class PriceBtn;
class ScreensManager;
class UiFactory;

// The deck fell: the title, a description, the rewards given (none from the battle screen) and a
// paid replay of the same boss. A tap anywhere (once) hides the title and the rewards; onClose
// then runs (when set) and the window hides. The replay asks for confirmation first; bought, it
// runs onReplay and hides the window.
//
// Template fields: those of Window and SmallRewardRows; the references "_title",
// "_titleRect", "_description", "_tapText", "_button" (the full-window tap area), "_replayBtn"
// (a PriceBtn).
class DungeonLoseWindow : public Window {
public:
    static constexpr const char* TemplateName = "DungeonLose";

    static void RegisterComponent();

    void Preload(std::shared_ptr<UiFactory> uiFactory, ScreensManager* screensManager,
                 kestrune::GameController* gameController, std::int32_t dungeonId,
                 std::int32_t bossId, Action onClose, Action onReplay, Drops drops,
                 std::string place);
    // Where a short purse sends the player (may be null: nothing opens).
    void SetNotEnoughWindows(INotEnoughWindows* notEnoughWindows);
    void Load() override;
    // The replay's price on its button: disabled look (still tappable) when it cannot be paid.
    void CheckPrice();
    void OnClick();
    // The back key, the dim layer and a downward swipe are the tap, while it is awaited (not
    // while the replay is being confirmed or bought).
    void GoBack() override;
    void OnReplayClick();
    void OnCloseBtnClick();
    void Dispose() override;

    const Price& ReplayPrice() const { return _price; }

    void Bind(engine::Binder& binder) override;

protected:
    void AttachListeners() override;
    void DetachListeners() override;

private:
    // The confirmation said yes: pay and buy, or send the player to the shop.
    void Buy();

    engine::Ref<engine::Text> _title;
    engine::Ref<engine::RectTransform> _titleRect;
    engine::Ref<engine::Text> _description;
    engine::Ref<engine::Text> _tapText;
    engine::Ref<DummyBtn> _button;
    engine::Ref<PriceBtn> _replayBtn;
    SmallRewardRows _rows;
    RewardSummary _summary{"DungeonLoseWindow"};
    std::shared_ptr<UiFactory> _uiFactory;
    ScreensManager* _screensManager = nullptr;
    kestrune::GameController* _gameController = nullptr;
    INotEnoughWindows* _notEnoughWindows = nullptr;
    std::int32_t _dungeonId = 0;
    std::int32_t _bossId = 0;
    Drops _drops;
    Action _onClose;
    Action _onReplay;
    const ShopLibItem* _shopLibItem = nullptr;
    Price _price;
    std::vector<std::pair<engine::Ref<BaseBtn>, BaseBtn::ListenerHandle>> _listeners;
};

}  // namespace kestrune::ui
