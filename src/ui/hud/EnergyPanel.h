#pragma once

#include "core/types/Event.h"
#include "platform/engine/core/Ref.h"
#include "ui/framework/ScreenType.h"
#include "ui/hud/Panel.h"
#include "ui/rewards/IDropReceiver.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class Binder;
class CanvasGroup;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace tween {
class Sequence;
}

namespace kestrune {
class EnergyController;
}

namespace kestrune::ui {

class DummyBtn;
class ScreensManager;

// The energy counter at the top of the HUD: "count/max" and, while energy is below its maximum,
// the time to the next point. While it is shown and not full it also drives the regeneration,
// so ticks that fell due while it was hidden are applied on its first frame back.
//
// Template fields: "_count", "_button", "_timerGroup", "_time", "_pointEndHudAnimation",
// "_sparkles", "_icoEffect".
class EnergyPanel : public Panel, public IDropReceiver {
public:
    using Action = std::function<void()>;

    static void RegisterComponent();

    void Init(ScreensManager* screensManager, EnergyController* energyController);
    // Once per session.
    void Load(Action onBtnClick);

    // The real energy changed.
    void OnEnergyChangeHandler();
    // The displayed energy changed.
    void OnEnergyFakeChangeHandler();
    void OnSwitchScreens(ScreenType type);

    void Show();
    void Hide();
    void Lock();
    void Unlock();

    engine::Transform* GetTransformFinishHudAnim() override;
    void ShowEffect() override;

    void Bind(engine::Binder& binder);

protected:
    void PerformDispose() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ShowCount(int count);
    void OnBtnClick();

    engine::Ref<engine::Text> _count;
    engine::Ref<DummyBtn> _button;
    engine::Ref<engine::CanvasGroup> _timerGroup;
    engine::Ref<engine::Text> _time;
    engine::Ref<engine::Transform> _pointEndHudAnimation;
    engine::Ref<engine::GameObject> _sparkles;
    engine::Ref<engine::Image> _icoEffect;
    ScreensManager* _screensManager = nullptr;
    EnergyController* _energyController = nullptr;
    Action _onBtnClick;
    bool _needUpdateTimer = false;
    std::vector<vornhald::Subscription> _subscriptions;
    std::vector<std::shared_ptr<tween::Sequence>> _pulses;
};

}  // namespace kestrune::ui
