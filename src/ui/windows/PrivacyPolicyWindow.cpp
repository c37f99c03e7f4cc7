/*
 * Fills its labels from the current locale and routes three buttons: two open a further text
 * window, the third hides this one with the callback that Preload stored. ConfirmBtnClick is the
 * one place here that calls Hide. The light animation is initialised in Load, then shown and
 * hidden together with the listeners.
 */
#include "ui/windows/PrivacyPolicyWindow.h"

#include "content/library/LocaleLibrary.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/ui/Text.h"
#include "ui/buttons/TextBtn.h"
#include "ui/framework/WindowsManager.h"
#include "ui/widgets/LightAnimation.h"

#include <utility>

namespace kestrune::ui {

void PrivacyPolicyWindow::RegisterComponent() {
    engine::ComponentRegistry::Register<PrivacyPolicyWindow>("PrivacyPolicyWindow");
}

void PrivacyPolicyWindow::Preload(Action onClose) {
    _onClose = std::move(onClose);
    // Loading waits for the confirm button's callback; a tap beside the window must not end
    // the window without it.
    _closeByHider = false;
}

void PrivacyPolicyWindow::Load() {
    const LocaleLibrary* library = LocaleLibrary::Instance();
    // Either the library or its locale may be absent; the labels then keep their present texts.
    // The animation is initialised outside this test, so it does not depend on the locale.
    if (const LocaleLibData* locale = library != nullptr ? library->Locale() : nullptr) {
        const auto& texts = locale->windows.privacyPolicy;
        _title->SetText(texts.title);
        _privacy->SetText(texts.description);
        _termOfUseBtn->SetText(texts.termOfUseBtn);
        _privacyPolicyBtn->SetText(texts.privacyPolicyBtn);
        _confirmBtn->SetText(texts.confirmBtn);
    }
    _lightAnimation->Init();
}

// The empty body matters: removing the override would bring back the base class's handling of the
// back key.
void PrivacyPolicyWindow::GoBack() {}

void PrivacyPolicyWindow::OnSwipe(Swipe) {}

void PrivacyPolicyWindow::Bind(engine::Binder& binder) {
    Window::Bind(binder);
    binder.Reference("_title", _title);
    binder.Reference("_privacy", _privacy);
    binder.Reference("_termOfUseBtn", _termOfUseBtn);
    binder.Reference("_privacyPolicyBtn", _privacyPolicyBtn);
    binder.Reference("_confirmBtn", _confirmBtn);
    binder.Reference("_lightAnimation", _lightAnimation);
}

void PrivacyPolicyWindow::AttachListeners() {
    _termOfUseHandle = _termOfUseBtn->AddListener([this] { OpenTermOfUse(); });
    _privacyPolicyHandle = _privacyPolicyBtn->AddListener([this] { OpenPrivacyPolicy(); });
    _confirmHandle = _confirmBtn->AddListener([this] { ConfirmBtnClick(); });
    _lightAnimation->Show();
}

// Removes by handle what AttachListeners added and stops the animation it started, so a change to
// one method needs its counterpart in the other.
void PrivacyPolicyWindow::DetachListeners() {
    _termOfUseBtn->RemoveListener(_termOfUseHandle);
    _privacyPolicyBtn->RemoveListener(_privacyPolicyHandle);
    _confirmBtn->RemoveListener(_confirmHandle);
    _lightAnimation->Hide();
}

// The flag selects the text, false for the terms of use and true for the privacy policy. No
// callback is passed, as this window has nothing to do when the other closes.
void PrivacyPolicyWindow::OpenTermOfUse() { WindowsManager->ShowTermOfUseWindow(nullptr, false); }

void PrivacyPolicyWindow::OpenPrivacyPolicy() {
    WindowsManager->ShowTermOfUseWindow(nullptr, true);
}

void PrivacyPolicyWindow::ConfirmBtnClick() { Hide(_onClose); }

}  // namespace kestrune::ui
