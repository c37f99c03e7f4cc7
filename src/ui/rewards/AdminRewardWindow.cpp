/*
 * Shows a one-button notice: Preload fills in the texts and stores the callback, a tap passes that
 * callback to Hide, and Dispose drops it. Bind has to come before Preload, which uses the text and
 * button references without a check.
 */
#include "ui/rewards/AdminRewardWindow.h"

#include "content/library/LocaleLibrary.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/ui/Text.h"
#include "ui/buttons/TextBtn.h"

#include <utility>

namespace kestrune::ui {

void AdminRewardWindow::RegisterComponent() {
    engine::ComponentRegistry::Register<AdminRewardWindow>("AdminRewardWindow");
}

void AdminRewardWindow::Preload(const std::string& title, const std::string& description,
                                Action openNowClickCallback) {
    _title->SetText(title);
    _description->SetText(description);
    const LocaleLibrary* library = LocaleLibrary::Instance();
    const LocaleLibData* texts = library != nullptr ? library->Locale() : nullptr;
    // The title and description come from the caller, but the button's label comes from the
    // current locale and is blank without one.
    _openBtn->SetText(texts != nullptr ? texts->windows.adminReward.openBtn : "");
    _openNowClickCallback = std::move(openNowClickCallback);
    _closeByHider = false;
}

void AdminRewardWindow::Dispose() {
    Window::Dispose();
    // Letting go of the callback also frees whatever it captured.
    _openNowClickCallback = nullptr;
}

void AdminRewardWindow::Bind(engine::Binder& binder) {
    Window::Bind(binder);
    binder.Reference("_title", _title);
    binder.Reference("_description", _description);
    binder.Reference("_openBtn", _openBtn);
}

void AdminRewardWindow::AttachListeners() {
    _openBtnHandle = _openBtn->AddListener([this] { Hide(_openNowClickCallback); });
}

void AdminRewardWindow::DetachListeners() { _openBtn->RemoveListener(_openBtnHandle); }

}  // namespace kestrune::ui
