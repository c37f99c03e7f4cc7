/*
 * Keeps one currency's number on the HUD and forwards taps together with the currency id. Init
 * must come before Load, because Load subscribes through the managers stored there and reads the
 * first amount from the money controller. After that the controller's displayed-amount event
 * rewrites the label, and screen switches show or hide the whole object. Arrival pulses are kept
 * in a list so that they can be killed with the panel.
 */
#include "ui/hud/CurrencyPanel.h"

#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/BindFields.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Sequence.h"
#include "player/MoneyController.h"
#include "ui/buttons/DummyBtn.h"
#include "ui/framework/ScreensManager.h"
#include "ui/hud/CounterPulse.h"

#include <algorithm>
#include <utility>

namespace kestrune::ui {

void CurrencyPanel::RegisterComponent() {
    engine::ComponentRegistry::Register<CurrencyPanel>("CurrencyPanel");
}

void CurrencyPanel::Init(ScreensManager* screensManager, MoneyController* moneyController) {
    _screensManager = screensManager;
    _moneyController = moneyController;
}

void CurrencyPanel::Load(Action onBtnClick, const std::string& currencyId) {
    _onBtnClick = std::move(onBtnClick);
    _currencyId = currencyId;
    if (_icon) {
        // Every id other than "currency2" gets the first picture. A missing picture leaves the
        // template's sprite in place.
        const auto& picture = currencyId == "currency2" ? _currency2Icon : _currency1Icon;
        if (picture) _icon->SetSprite(picture);
    }
    // The old handles go before new ones are added, so a repeated Load holds one set and not two.
    _subscriptions.clear();
    if (_screensManager != nullptr) {
        _subscriptions.push_back(_screensManager->OnSwitch.Subscribe(
            [this](ScreenType type) { OnSwitchScreens(type); }));
    }
    if (_moneyController != nullptr) {
        _subscriptions.push_back(
            _moneyController->OnFakeChanged.Subscribe([this] { OnCountFakeChange(); }));
    }
    _button->RemoveAllListeners();
    _button->AddListener([this] { OnBtnClick(); });
    // The label starts from the real amount; the subscription above only reacts to changes of the
    // displayed one.
    OnCountChange();
}

void CurrencyPanel::OnCountChange() {
    _count->SetText(std::to_string(_moneyController->GetCount(_currencyId)));
}

void CurrencyPanel::OnCountFakeChange() {
    _count->SetText(std::to_string(_moneyController->GetFakeCount(_currencyId)));
}

void CurrencyPanel::OnSwitchScreens(ScreenType type) {
    if (type == ScreenType::Tutorial1 || type == ScreenType::Tutorial2) {
        Hide();
    } else {
        Show();
    }
}

void CurrencyPanel::Show() { gameObject()->SetActive(true); }

void CurrencyPanel::Hide() { gameObject()->SetActive(false); }

void CurrencyPanel::Lock() { _button->Lock(); }

void CurrencyPanel::Unlock() { _button->Unlock(); }

engine::Transform* CurrencyPanel::GetTransformFinishHudAnim() {
    return _pointEndHudAnimation.get();
}

void CurrencyPanel::ShowEffect() {
    // Finished pulses are dropped here, when a new one is about to start, so the list holds no
    // more than the running pulses and those that ended since the last call.
    std::erase_if(_pulses, [](const auto& pulse) { return !pulse->IsActive(); });
    _pulses.push_back(CounterPulse::Play(_icoEffect.get(), _sparkles.get()));
}

void CurrencyPanel::Bind(engine::Binder& binder) {
    binder.Reference("_count", _count);
    binder.Reference("_button", _button);
    binder.Reference("_pointEndHudAnimation", _pointEndHudAnimation);
    binder.Reference("_sparkles", _sparkles);
    binder.Reference("_icoEffect", _icoEffect);
    engine::BindFields::OptionalReference(binder, "_icon", _icon);
    binder.Asset("_currency1Icon", _currency1Icon);
    binder.Asset("_currency2Icon", _currency2Icon);
}

void CurrencyPanel::OnDestroy() {
    // The sequences animate objects of this panel, so they are stopped before it goes.
    for (const auto& pulse : _pulses) pulse->Kill();
    _pulses.clear();
}

void CurrencyPanel::OnBtnClick() {
    if (_onBtnClick) _onBtnClick(_currencyId);
}

}  // namespace kestrune::ui
