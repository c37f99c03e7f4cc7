/*
 * Shows a two-way question and passes the chosen action to Hide instead of calling it directly, so
 * the action follows the hiding. Preload stores both actions before any button can use them. The
 * back key takes the close path, so it never confirms.
 */
#include "ui/dungeons/DungeonCancelAlertWindow.h"

#include "content/library/LocaleLibrary.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/ui/Text.h"
#include "ui/buttons/DummyBtn.h"
#include "ui/buttons/TextBtn.h"

namespace kestrune::ui {

void DungeonCancelAlertWindow::RegisterComponent() {
    engine::ComponentRegistry::Register<DungeonCancelAlertWindow>("DungeonCancelAlertWindow");
}

void DungeonCancelAlertWindow::Preload(Action onOk, Action onClose) {
    _onOk = std::move(onOk);
    _onClose = std::move(onClose);
}

void DungeonCancelAlertWindow::Load() {
    Window::Load();
    const LocaleLibrary* library = LocaleLibrary::Instance();
    const LocaleLibData* locale = library != nullptr ? library->Locale() : nullptr;
    // Without a locale, all three texts keep what they had; the buttons don't depend on it.
    if (locale == nullptr) return;
    const auto& texts = locale->dungeons.cancelWindow;
    _title->SetText(texts.title);
    _description->SetText(texts.description);
    _btnText->SetText(texts.okBtn);
}

void DungeonCancelAlertWindow::OnOkBtnClick() { Hide(_onOk); }

void DungeonCancelAlertWindow::OnCloseBtnClick() { Hide(_onClose); }

void DungeonCancelAlertWindow::GoBack() { OnCloseBtnClick(); }

void DungeonCancelAlertWindow::AttachListeners() {
    // Both buttons are stored as BaseBtn references beside their handles, so one list can hold the
    // two button types and DetachListeners needs no case for each.
    _listeners.emplace_back(engine::Ref<BaseBtn>(_closeBtn.get()),
                            _closeBtn->AddListener([this] { OnCloseBtnClick(); }));
    _listeners.emplace_back(engine::Ref<BaseBtn>(_btn.get()),
                            _btn->AddListener([this] { OnOkBtnClick(); }));
}

void DungeonCancelAlertWindow::DetachListeners() {
    for (auto& [button, handle] : _listeners) {
        // A reference may be empty by now; its handle is then just dropped. Clearing the list
        // keeps a second detach from removing the same handles again.
        if (button) button->RemoveListener(handle);
    }
    _listeners.clear();
}

void DungeonCancelAlertWindow::Bind(engine::Binder& binder) {
    Window::Bind(binder);
    binder.Reference("_title", _title);
    binder.Reference("_description", _description);
    binder.Reference("_closeBtn", _closeBtn);
    binder.Reference("_btn", _btn);
    binder.Reference("_btnText", _btnText);
}

}  // namespace kestrune::ui
