/*
 * Shows a fixed, localised notice and ends in the stored callback. Preload takes the callback and
 * fills the labels, and both buttons lead to OnCloseBtnClick, which starts the base hide.
 */
#include "ui/windows/BuyCancelAlertWindow.h"

#include "content/library/LocaleLibrary.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/ui/Text.h"
#include "ui/buttons/DummyBtn.h"
#include "ui/buttons/TextBtn.h"

#include <utility>

namespace kestrune::ui {

void BuyCancelAlertWindow::RegisterComponent() {
    engine::ComponentRegistry::Register<BuyCancelAlertWindow>("BuyCancelAlertWindow");
}

void BuyCancelAlertWindow::Preload(Action onClose) {
    // Stored before the locale is looked up, so the early return below still leaves a window that
    // closes with its callback.
    _onClose = std::move(onClose);
    const LocaleLibrary* library = LocaleLibrary::Instance();
    // Either the library or its locale can be null, and both cases end in the same return.
    const LocaleLibData* locale = library != nullptr ? library->Locale() : nullptr;
    if (locale == nullptr) return;
    const auto& texts = locale->windows.buyCancelAlert;
    _title->SetText(texts.title);
    _description->SetText(texts.description);
    _btnText->SetText(texts.okBtn);
}

void BuyCancelAlertWindow::Bind(engine::Binder& binder) {
    Window::Bind(binder);
    binder.Reference("_title", _title);
    binder.Reference("_description", _description);
    binder.Reference("_closeBtn", _closeBtn);
    binder.Reference("_btn", _btn);
    binder.Reference("_btnText", _btnText);
}

void BuyCancelAlertWindow::AttachListeners() {
    _closeBtnHandle = _closeBtn->AddListener([this] { OnCloseBtnClick(); });
    _btnHandle = _btn->AddListener([this] { OnCloseBtnClick(); });
}

// Needs the handles stored by AttachListeners, so it has to come after it.
void BuyCancelAlertWindow::DetachListeners() {
    _closeBtn->RemoveListener(_closeBtnHandle);
    _btn->RemoveListener(_btnHandle);
}

// The qualified call goes straight to the base version, bypassing any override in a derived class.
// It passes a copy, so _onClose remains set.
void BuyCancelAlertWindow::OnCloseBtnClick() { Window::Hide(_onClose); }

}  // namespace kestrune::ui
