/*
 * Shows one of two long legal texts with a single button that closes the window. Preload has to
 * run before Load, since the flag it stores picks both the heading and the body. Bind has to run
 * before Load and the listeners, which use the bound widgets without a null check.
 */
#include "ui/windows/TermOfUseWindow.h"

#include "content/library/LocaleLibrary.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/ui/Text.h"
#include "ui/buttons/TextBtn.h"

#include <utility>

namespace kestrune::ui {

void TermOfUseWindow::RegisterComponent() {
    engine::ComponentRegistry::Register<TermOfUseWindow>("TermOfUseWindow");
}

void TermOfUseWindow::Preload(Action onClose, bool isPrivacyPolicy) {
    _onClose = std::move(onClose);
    _isPrivacyPolicy = isPrivacyPolicy;
}

void TermOfUseWindow::Load() {
    const LocaleLibrary* library = LocaleLibrary::Instance();
    const LocaleLibData* locale = library != nullptr ? library->Locale() : nullptr;
    // Without a locale the labels keep what the template gave them; the confirm button does not
    // depend on the texts.
    if (locale == nullptr) return;
    const auto& texts = locale->windows.privacyPolicy;
    _title->SetText(_isPrivacyPolicy ? texts.privacyPolicyBtn : texts.termOfUseBtn);
    _textContent->SetText(_isPrivacyPolicy ? texts.privacyPolicyText : texts.termOfUseText);
    _confirmBtn->SetText(texts.okBtn);
}

void TermOfUseWindow::Bind(engine::Binder& binder) {
    Window::Bind(binder);
    binder.Reference("_title", _title);
    binder.Reference("_textContent", _textContent);
    binder.Reference("_confirmBtn", _confirmBtn);
}

void TermOfUseWindow::AttachListeners() {
    _confirmHandle = _confirmBtn->AddListener([this] { ConfirmBtnClick(); });
}

void TermOfUseWindow::DetachListeners() { _confirmBtn->RemoveListener(_confirmHandle); }

void TermOfUseWindow::ConfirmBtnClick() { Hide(_onClose); }

}  // namespace kestrune::ui
