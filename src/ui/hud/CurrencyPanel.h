#pragma once

#include "core/types/Event.h"
#include "platform/engine/core/Ref.h"
#include "ui/framework/ScreenType.h"
#include "ui/hud/Panel.h"
#include "ui/rewards/IDropReceiver.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Binder;
class GameObject;
class Image;
class Sprite;
class Text;
class Transform;
}  // namespace engine

namespace tween {
class Sequence;
}

namespace kestrune {
class MoneyController;
}

namespace kestrune::ui {

class DummyBtn;
class ScreensManager;

// A currency counter at the top of the HUD ("currency1" diamonds or "currency2" coins): it shows
// the displayed amount, which catches up with the real one as reward icons land on it, opens the
// shop on a tap and hides on the two tutorial pages.
//
// Template fields: "_count", "_button", "_pointEndHudAnimation", "_sparkles", "_icoEffect", and
// "_icon" with the two currencies' pictures "_currency1Icon" and "_currency2Icon" (one template
// serves both counters, so the currency id picks the picture).
class CurrencyPanel : public Panel, public IDropReceiver {
public:
    using Action = std::function<void(const std::string& currencyId)>;

    static void RegisterComponent();

    void Init(ScreensManager* screensManager, MoneyController* moneyController);
    // Once per session: the click handler, which is given the currency id.
    void Load(Action onBtnClick, const std::string& currencyId);

    // The real amount.
    void OnCountChange();
    // The displayed amount.
    void OnCountFakeChange();
    void OnSwitchScreens(ScreenType type);

    void Show();
    void Hide();
    void Lock();
    void Unlock();

    const std::string& CurrencyId() const { return _currencyId; }

    engine::Transform* GetTransformFinishHudAnim() override;
    void ShowEffect() override;

    void Bind(engine::Binder& binder);

protected:
    void OnDestroy() override;

private:
    void OnBtnClick();

    engine::Ref<engine::Text> _count;
    engine::Ref<DummyBtn> _button;
    engine::Ref<engine::Transform> _pointEndHudAnimation;
    engine::Ref<engine::GameObject> _sparkles;
    engine::Ref<engine::Image> _icoEffect;
    engine::Ref<engine::Image> _icon;
    std::shared_ptr<engine::Sprite> _currency1Icon;
    std::shared_ptr<engine::Sprite> _currency2Icon;
    ScreensManager* _screensManager = nullptr;
    MoneyController* _moneyController = nullptr;
    Action _onBtnClick;
    std::string _currencyId;
    std::vector<vornhald::Subscription> _subscriptions;
    std::vector<std::shared_ptr<tween::Sequence>> _pulses;
};

}  // namespace kestrune::ui
