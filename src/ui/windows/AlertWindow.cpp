/*
 * Fills a one-button message window and routes its buttons and the back key into a single close
 * path, OnCloseBtnClick, which hides the window with the callback stored by Preload. Preload must
 * run before the window is used, since it supplies the texts, that callback and the analytics
 * place. The place decides whether the open and close events are logged at all.
 */
#include "ui/windows/AlertWindow.h"

#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Text.h"
#include "ui/buttons/DummyBtn.h"
#include "ui/buttons/TextBtn.h"
#include "ui/windows/PopUpAnalytics.h"

#include <utility>

namespace kestrune::ui {

void AlertWindow::RegisterComponent() {
    engine::ComponentRegistry::Register<AlertWindow>("AlertWindow");
}

void AlertWindow::Preload(const std::string& title, const std::string& description,
                          const std::string& btnText, Action onClose, PopUpPlace place) {
    _title->SetText(title);
    _description->SetText(description);
    _btnText->SetText(btnText);
    _onClose = std::move(onClose);
    _place = place;
    // None marks an alert that is not tracked; Hide makes the same test, so both events are logged
    // or neither is.
    if (_place != PopUpPlace::None) {
        PopUpAnalytics::Log(AnalyticsService.get(), PopUpStatus::Open, _place,
                            PlayerController.get(), SettingsController.get());
    }
}

void AlertWindow::SetActiveCloseBtn(bool isShowCloseBtn) {
    _closeBtn->gameObject()->SetActive(isShowCloseBtn);
}

void AlertWindow::SetCloseByHider(bool closeByHider) { _closeByHider = closeByHider; }

// Passes on only the action it is given: a direct call with another action does not run _onClose.
// The close event is logged once the base call returns, not from the completion.
void AlertWindow::Hide(Action onDone) {
    Window::Hide(std::move(onDone));
    // On every call, also one the base ignores during an animation.
    if (_place != PopUpPlace::None) {
        PopUpAnalytics::Log(AnalyticsService.get(), PopUpStatus::Close, _place,
                            PlayerController.get(), SettingsController.get());
    }
}

// Follows the same flag that SetCloseByHider sets, so a false there makes the back key do nothing.
void AlertWindow::GoBack() {
    if (CloseByHider()) OnCloseBtnClick();
}

void AlertWindow::Bind(engine::Binder& binder) {
    Window::Bind(binder);
    binder.Reference("_title", _title);
    binder.Reference("_description", _description);
    binder.Reference("_closeBtn", _closeBtn);
    binder.Reference("_btn", _btn);
    binder.Reference("_btnText", _btnText);
}

// The handles are kept because DetachListeners can remove a listener only by its handle.
void AlertWindow::AttachListeners() {
    _closeBtnHandle = _closeBtn->AddListener([this] { OnCloseBtnClick(); });
    _btnHandle = _btn->AddListener([this] { OnCloseBtnClick(); });
}

void AlertWindow::DetachListeners() {
    _closeBtn->RemoveListener(_closeBtnHandle);
    _btn->RemoveListener(_btnHandle);
}

// Hands over a copy, so _onClose stays set until the next Preload.
void AlertWindow::OnCloseBtnClick() { Hide(_onClose); }

}  // namespace kestrune::ui
