/*
 * Shows a notice with texts from the locale and leads on to a follow-up once it closes. Preload
 * stores that follow-up and fills the labels, so Bind must have resolved them by then. Both
 * buttons end in Hide, which gives the base class one callback made of the caller's and the stored
 * one. AttachListeners keeps the handles that DetachListeners needs to take the same listeners off
 * again.
 */
#include "ui/rewards/RestorePurchaseWindow.h"

#include "content/library/LocaleLibrary.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/ui/Text.h"
#include "ui/buttons/DummyBtn.h"
#include "ui/buttons/TextBtn.h"

#include <utility>

namespace kestrune::ui {

void RestorePurchaseWindow::RegisterComponent() {
    engine::ComponentRegistry::Register<RestorePurchaseWindow>("RestorePurchaseWindow");
}

void RestorePurchaseWindow::Preload(Action onClose) {
    // Stored ahead of the locale check, so that closing still leads on when no texts are loaded.
    _onClose = std::move(onClose);
    // Only the window's own buttons (and the back key) take the notice away.
    _closeByHider = false;
    const LocaleLibrary* library = LocaleLibrary::Instance();
    const LocaleLibData* locale = library != nullptr ? library->Locale() : nullptr;
    if (locale == nullptr) return;
    const auto& texts = locale->windows.restorePurchase;
    _title->SetText(texts.title);
    _description->SetText(texts.description);
    _btnText->SetText(texts.okBtn);
}

void RestorePurchaseWindow::Hide(Action onDone) {
    // The base ignores a hide while an animation runs; the callback then stays for the hide
    // that goes through.
    Window::Hide([onClose = _onClose, onDone = std::move(onDone)] {
        // The caller of the hide hears of it before the follow-up starts. Either callback may be
        // empty; the buttons pass none.
        if (onDone) onDone();
        if (onClose) onClose();
    });
}

void RestorePurchaseWindow::Bind(engine::Binder& binder) {
    Window::Bind(binder);
    binder.Reference("_title", _title);
    binder.Reference("_description", _description);
    binder.Reference("_closeBtn", _closeBtn);
    binder.Reference("_btn", _btn);
    binder.Reference("_btnText", _btnText);
}

void RestorePurchaseWindow::AttachListeners() {
    _closeBtnHandle = _closeBtn->AddListener([this] { Hide(nullptr); });
    _btnHandle = _btn->AddListener([this] { Hide(nullptr); });
}

void RestorePurchaseWindow::DetachListeners() {
    _closeBtn->RemoveListener(_closeBtnHandle);
    _btn->RemoveListener(_btnHandle);
}

}  // namespace kestrune::ui
