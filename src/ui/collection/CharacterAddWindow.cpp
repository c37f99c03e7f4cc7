/*
 * Shows the window's texts and turns its three buttons into closing it, opening the shop or
 * opening the daily quests. Preload supplies the screens manager that the last two need; without
 * it they just close the window. The base window's Load and Bind run before this class's own part.
 */
#include "ui/collection/CharacterAddWindow.h"

#include "content/library/LocaleLibrary.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/ui/Text.h"
#include "ui/buttons/DummyBtn.h"
#include "ui/buttons/IconTextBtn.h"
#include "ui/collection/CardWindowPicture.h"
#include "ui/framework/ScreensManager.h"

namespace kestrune::ui {

void CharacterAddWindow::RegisterComponent() {
    engine::ComponentRegistry::Register<CharacterAddWindow>("CharacterAddWindow");
}

void CharacterAddWindow::Preload(ScreensManager* screensManager) {
    _screensManager = screensManager;
}

void CharacterAddWindow::Load() {
    Window::Load();
    const LocaleLibData* locale = CardWindowPicture::Locale();
    // Without locale texts the labels and button captions keep what they had.
    if (locale == nullptr) return;
    _title->SetText(locale->windows.characterAdd.title);
    _description->SetText(locale->windows.characterAdd.description);
    _shopBtn->Load(locale->bottomPanel.shop);
    _rewardsBtn->Load(locale->bottomPanel.achievements);
}

void CharacterAddWindow::OnShopClick() {
    // The window is told to hide before the screen switches, and it hides even when there is no
    // manager to switch with.
    Hide(nullptr);
    if (_screensManager != nullptr) {
        _screensManager->SwitchToShop(SlideDirection::None, PaymantPlace::Manual,
                                      ShopAssortmentType::Default);
    }
}

void CharacterAddWindow::OnRewardsClick() {
    Hide(nullptr);
    if (_screensManager != nullptr) _screensManager->SwitchToDailyQuest(SlideDirection::None);
}

void CharacterAddWindow::Bind(engine::Binder& binder) {
    Window::Bind(binder);
    binder.Reference("_title", _title);
    binder.Reference("_description", _description);
    binder.Reference("_closeBtn", _closeBtn);
    binder.Reference("_shopBtn", _shopBtn);
    binder.Reference("_rewardsBtn", _rewardsBtn);
}

void CharacterAddWindow::AttachListeners() {
    // The handlers capture the bare window pointer, so they must be detached before the window is
    // destroyed. Attach and detach have to alternate, because each attach overwrites the three
    // stored handles.
    _closeHandle = _closeBtn->AddListener([this] { Hide(nullptr); });
    _shopHandle = _shopBtn->AddListener([this] { OnShopClick(); });
    _rewardsHandle = _rewardsBtn->AddListener([this] { OnRewardsClick(); });
}

void CharacterAddWindow::DetachListeners() {
    _closeBtn->RemoveListener(_closeHandle);
    _shopBtn->RemoveListener(_shopHandle);
    _rewardsBtn->RemoveListener(_rewardsHandle);
}

}  // namespace kestrune::ui
