/*
 * Gives shop items their common behaviour: tap reporting, locking, the busy indicator and
 * visibility tracking. A buy tap starts the indicator and passes Data to the handler set by
 * AddListener; Unlock later stops the indicator again. Update compares this frame's visibility
 * with the last one, switches the gathered particle effects on a change, and calls OnUpdate only
 * while the item is on screen. Data and UiFactory have to be set before Load, either by Init or by
 * the owner.
 */
#include "ui/shop/ShopBaseItem.h"

#include "app/UiRectUtil.h"
#include "core/library/BaseLibItem.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/animation/ParticleSystem.h"
#include "platform/engine/core/BindFields.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/ui/RectTransform.h"
#include "ui/buttons/DummyBtn.h"

#include <utility>

namespace kestrune::ui {

void ShopBaseItem::RegisterComponent() {
    engine::ComponentRegistry::Register<ShopBaseItem>("ShopBaseItem");
}

void ShopBaseItem::Init(std::shared_ptr<ui::UiFactory> uiFactory,
                        std::shared_ptr<const Record> data) {
    UiFactory = std::move(uiFactory);
    Data = std::move(data);
    Load();
}

void ShopBaseItem::AddListener(ClickHandler onClick) {
    _onClick = std::move(onClick);
    // The handle remembers one registration only, so each AddListener needs its RemoveListener
    // before the next one.
    _buttonHandle = _button->AddListener([this] { OnClick(); });
    if (_iconBtn) _iconHandle = _iconBtn->AddListener([this] { OnIconButtonClick(); });
}

void ShopBaseItem::RemoveListener() {
    _onClick = nullptr;
    _button->RemoveListener(_buttonHandle);
    if (_iconBtn) _iconBtn->RemoveListener(_iconHandle);
}

void ShopBaseItem::OnClick() {
    // The indicator starts before the handler runs, because the handler may refuse the purchase
    // and unlock the item at once. In the other order the indicator would start after that unlock
    // and keep running.
    TrobberPlay();
    if (_onClick && Data) _onClick(*Data);
}

void ShopBaseItem::SetCollected(bool) {}

void ShopBaseItem::Lock() { _button->Lock(); }

void ShopBaseItem::Unlock() {
    _button->Unlock();
    TrobberStop();
}

void ShopBaseItem::BecameVisible() {
    for (const auto& particle : _particles) {
        if (particle) particle->SetActive(true);
    }
}

void ShopBaseItem::BecameInvisible() {
    for (const auto& particle : _particles) {
        if (particle) particle->SetActive(false);
    }
}

void ShopBaseItem::OnIconButtonClick() {
    if (Data && IconButtonClick.HasSubscribers()) IconButtonClick.Raise(*Data);
}

void ShopBaseItem::TrobberPlay() {
    // Without an indicator nothing is recorded, so IsTrobberPlay stays false for such items.
    if (!_trobber) return;
    _trobber->gameObject()->SetActive(true);
    _trobber->SetEnabled(true);
    _trobber->Play("Start", 0, 0.0f);
    _isTrobberPlay = true;
}

void ShopBaseItem::TrobberStop() {
    if (!_trobber) return;
    _trobber->SetEnabled(false);
    _trobber->gameObject()->SetActive(false);
    _isTrobberPlay = false;
}

void ShopBaseItem::Bind(engine::Binder& binder) {
    binder.Reference("_button", _button);
    engine::BindFields::OptionalReference(binder, "_iconBtn", _iconBtn);
    engine::BindFields::OptionalReference(binder, "_trobber", _trobber);
}

void ShopBaseItem::Update() {
    auto* rect = dynamic_cast<engine::RectTransform*>(transform());
    const bool visible =
        rect != nullptr && UiRectUtil::IsVisibleFrom(*rect, engine::Camera::main());
    // Acts on changes only. IsVisible starts false, so BecameInvisible first runs after the item
    // has been seen once. An item that has just appeared also gets its OnUpdate in the same frame.
    if (visible != IsVisible) {
        if (!visible) {
            BecameInvisible();
            IsVisible = false;
            return;
        }
        BecameVisible();
        IsVisible = true;
    }
    if (visible) OnUpdate();
}

void ShopBaseItem::OnDestroy() {
    // Guards against a second OnDestroy only; a direct call of Dispose does not set the flag, so
    // overrides must bear being called twice.
    if (_disposed) return;
    _disposed = true;
    Dispose();
}

void ShopBaseItem::GatherParticles() {
    // Cleared first, so that a repeated Load does not list the same effects twice.
    _particles.clear();
    for (engine::ParticleSystem* particle :
         gameObject()->GetComponentsInChildren<engine::ParticleSystem>(true)) {
        _particles.emplace_back(particle->gameObject());
    }
}

void ShopBaseItem::MoveTrobberUnder(engine::GameObject& parent) {
    if (_trobber) _trobber->transform()->SetParent(parent.transform(), false);
}

}  // namespace kestrune::ui
