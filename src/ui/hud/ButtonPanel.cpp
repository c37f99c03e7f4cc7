/*
 * Passes taps on one button to the action given to Load. The stored listener handle lets a second
 * Load or a dispose take off exactly the listener that this panel added.
 */
#include "ui/hud/ButtonPanel.h"

#include "platform/engine/core/Binder.h"
#include "platform/engine/core/GameObject.h"
#include "ui/buttons/DummyBtn.h"

#include <utility>

namespace kestrune::ui {

void ButtonPanel::Load(Action onBtnClick) {
    _onBtnClick = std::move(onBtnClick);
    if (_listener) _button->RemoveListener(*_listener);
    _listener = _button->AddListener([this] { OnBtnClick(); });
}

void ButtonPanel::Show() { gameObject()->SetActive(true); }

void ButtonPanel::Hide() { gameObject()->SetActive(false); }

void ButtonPanel::Lock() { _button->Lock(); }

void ButtonPanel::Unlock() { _button->Unlock(); }

void ButtonPanel::Bind(engine::Binder& binder) { binder.Reference("_button", _button); }

void ButtonPanel::PerformDispose() {
    // OnDestroy comes here as well, so this can run twice; the cleared handle turns the second
    // pass into a no-op.
    if (_listener && _button) _button->RemoveListener(*_listener);
    _listener.reset();
}

void ButtonPanel::OnDestroy() { PerformDispose(); }

void ButtonPanel::OnBtnClick() {
    if (_onBtnClick) _onBtnClick();
}

}  // namespace kestrune::ui
