/*
 * Asks a question and turns a button click or the back key into a Hide that carries one of two
 * stored callbacks. Preload writes the texts and callbacks into the already bound window, and the
 * listeners and GoBack then choose between OK and cancel. The _isExitWindow flag decides both
 * whether analytics are logged and which answer the back key gives.
 */
#include "ui/windows/ConfirmWindow.h"

#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/ui/Text.h"
#include "ui/buttons/DummyBtn.h"
#include "ui/buttons/TextBtn.h"
#include "ui/windows/PopUpAnalytics.h"

#include <utility>

namespace kestrune::ui {

void ConfirmWindow::RegisterComponent() {
    engine::ComponentRegistry::Register<ConfirmWindow>("ConfirmWindow");
}

void ConfirmWindow::Preload(const std::string& title, const std::string& description,
                            const std::string& okBtnText, const std::string& cancelBtnText,
                            Action okCallback, Action cancelCallback, bool isExitWindow) {
    // Writes straight into the labels, so Bind must have run by now.
    _title->SetText(title);
    _description->SetText(description);
    _okBtnText->SetText(okBtnText);
    _cancelBtnText->SetText(cancelBtnText);
    _okCallback = std::move(okCallback);
    _cancelCallback = std::move(cancelCallback);
    // Hide and GoBack read this flag later: it is what pairs the Open record below with a Close.
    _isExitWindow = isExitWindow;
    if (_isExitWindow) {
        PopUpAnalytics::Log(AnalyticsService.get(), PopUpStatus::Open, PopUpPlace::Exit,
                            PlayerController.get(), SettingsController.get());
    }
}

void ConfirmWindow::SetCloseByHider(bool closeByHider) { _closeByHider = closeByHider; }

// A direct call from outside gives no answer by itself: the stored callbacks take part only when
// the click handlers pass them in as onDone.
void ConfirmWindow::Hide(Action onDone) {
    Window::Hide(std::move(onDone));
    if (_isExitWindow) {
        PopUpAnalytics::Log(AnalyticsService.get(), PopUpStatus::Close, PopUpPlace::Exit,
                            PlayerController.get(), SettingsController.get());
    }
}

void ConfirmWindow::GoBack() {
    if (!CloseByHider()) return;
    // On the exit question OK is the answer that continues, so going back passes _okCallback; on
    // an ordinary question it passes _cancelCallback.
    if (_isExitWindow) {
        OnOkBtnClick();
    } else {
        OnCloseBtnClick();
    }
}

void ConfirmWindow::Bind(engine::Binder& binder) {
    Window::Bind(binder);
    binder.Reference("_title", _title);
    binder.Reference("_description", _description);
    binder.Reference("_closeBtn", _closeBtn);
    binder.Reference("_okBtn", _okBtn);
    binder.Reference("_cancelBtn", _cancelBtn);
    binder.Reference("_okBtnText", _okBtnText);
    binder.Reference("_cancelBtnText", _cancelBtnText);
}

void ConfirmWindow::AttachListeners() {
    _closeBtnHandle = _closeBtn->AddListener([this] { OnCloseBtnClick(); });
    _okBtnHandle = _okBtn->AddListener([this] { OnOkBtnClick(); });
    _cancelBtnHandle = _cancelBtn->AddListener([this] { OnCloseBtnClick(); });
}

void ConfirmWindow::DetachListeners() {
    _closeBtn->RemoveListener(_closeBtnHandle);
    _okBtn->RemoveListener(_okBtnHandle);
    _cancelBtn->RemoveListener(_cancelBtnHandle);
}

// Passes a copy as onDone and leaves running it to Window::Hide, instead of calling it here.
void ConfirmWindow::OnOkBtnClick() { Hide(_okCallback); }

void ConfirmWindow::OnCloseBtnClick() { Hide(_cancelCallback); }

}  // namespace kestrune::ui
