/*
 * Shows energy as a count with its maximum and runs the countdown to the next point. Init must
 * come before Load, which subscribes to the controller's two change events and to screen switches.
 * Both energy events end in ShowCount, which also decides whether Update has work to do. Update in
 * turn asks the controller to restore energy, and the events raised by that lead back to
 * ShowCount.
 */
#include "ui/hud/EnergyPanel.h"

#include "core/utils/TimeUtil.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Sequence.h"
#include "player/EnergyController.h"
#include "ui/buttons/DummyBtn.h"
#include "ui/framework/ScreensManager.h"
#include "ui/hud/CounterPulse.h"

#include <algorithm>
#include <string>
#include <utility>

namespace kestrune::ui {

void EnergyPanel::RegisterComponent() {
    engine::ComponentRegistry::Register<EnergyPanel>("EnergyPanel");
}

void EnergyPanel::Init(ScreensManager* screensManager, EnergyController* energyController) {
    _screensManager = screensManager;
    _energyController = energyController;
}

void EnergyPanel::Load(Action onBtnClick) {
    _onBtnClick = std::move(onBtnClick);
    _subscriptions.clear();
    if (_screensManager != nullptr) {
        _subscriptions.push_back(_screensManager->OnSwitch.Subscribe(
            [this](ScreenType type) { OnSwitchScreens(type); }));
    }
    _subscriptions.push_back(
        _energyController->OnFakeChanged.Subscribe([this] { OnEnergyFakeChangeHandler(); }));
    // Both events are needed: this one writes the real count, the one above writes the count that
    // follows the reward icons. The last event raised decides what the label shows.
    _subscriptions.push_back(
        _energyController->OnInternalDataChanged().Subscribe([this] { OnEnergyChangeHandler(); }));
    _button->RemoveAllListeners();
    _button->AddListener([this] { OnBtnClick(); });
    // This first call fills the label and also sets _needUpdateTimer; until then Update returns at
    // once.
    OnEnergyChangeHandler();
}

void EnergyPanel::OnEnergyChangeHandler() { ShowCount(_energyController->Count()); }

void EnergyPanel::OnEnergyFakeChangeHandler() { ShowCount(_energyController->FakeCount()); }

void EnergyPanel::OnSwitchScreens(ScreenType type) {
    if (type == ScreenType::Tutorial1 || type == ScreenType::Tutorial2) {
        Hide();
    } else {
        Show();
    }
}

void EnergyPanel::Show() { gameObject()->SetActive(true); }

void EnergyPanel::Hide() { gameObject()->SetActive(false); }

void EnergyPanel::Lock() { _button->Lock(); }

void EnergyPanel::Unlock() { _button->Unlock(); }

engine::Transform* EnergyPanel::GetTransformFinishHudAnim() { return _pointEndHudAnimation.get(); }

void EnergyPanel::ShowEffect() {
    // Icons can land in quick succession, so several pulses may be listed at once; only the ended
    // ones are removed.
    std::erase_if(_pulses, [](const auto& pulse) { return !pulse->IsActive(); });
    _pulses.push_back(CounterPulse::Play(_icoEffect.get(), _sparkles.get()));
}

void EnergyPanel::Bind(engine::Binder& binder) {
    binder.Reference("_count", _count);
    binder.Reference("_button", _button);
    binder.Reference("_timerGroup", _timerGroup);
    binder.Reference("_time", _time);
    binder.Reference("_pointEndHudAnimation", _pointEndHudAnimation);
    binder.Reference("_sparkles", _sparkles);
    binder.Reference("_icoEffect", _icoEffect);
}

void EnergyPanel::PerformDispose() { _subscriptions.clear(); }

void EnergyPanel::Update() {
    // The flag is a cached answer from the last ShowCount, so a full counter costs one test per
    // frame.
    if (!_needUpdateTimer || _energyController == nullptr) return;
    // Adding energy raises the change events, which refresh the label and the timer box.
    _energyController->TryRestoreEnergy();
    // The time is read after the restore, so it belongs to the point now being waited for. A
    // negative remainder, such as -2, is shown as 0.
    const int seconds = std::max(0, _energyController->GetTimeToAutoIncrement(false));
    // Minutes and seconds only: an hour or more shows its minutes and seconds.
    _time->SetText(vornhald::utils::TimeUtil::SecondsToTime(seconds, false, false, true, true));
}

void EnergyPanel::OnDestroy() {
    for (const auto& pulse : _pulses) pulse->Kill();
    _pulses.clear();
}

// The count may be the real or the displayed one, but the timer looks at the controller alone.
// With 5 of 5 real energy and 3 displayed, the text is "3/5" and the timer box is off.
void EnergyPanel::ShowCount(int count) {
    _count->SetText(std::to_string(count) + "/" + std::to_string(_energyController->Max()));
    // Whether the timer runs follows the real energy, also for the displayed count.
    _needUpdateTimer = !_energyController->IsFull();
    _timerGroup->gameObject()->SetActive(_needUpdateTimer);
}

void EnergyPanel::OnBtnClick() {
    if (_onBtnClick) _onBtnClick();
}

}  // namespace kestrune::ui
