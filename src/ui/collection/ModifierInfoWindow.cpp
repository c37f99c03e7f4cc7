/*
 * Shows one modifier stack with its look, owned count and parts progress, and leads on to using
 * it, destroying it or visiting the shop. Preload copies the stack, keeps the callbacks and sets
 * the button states; Load then fills the view and reports an analytics event. Both read the stack
 * through Current, which refreshes the copy from the controller when it can. The buttons must
 * already be bound when Preload runs, because it changes them directly.
 */
#include "ui/collection/ModifierInfoWindow.h"

#include "app/analytics/AnalyticsService.h"
#include "app/analytics/ModifierEvent.h"
#include "content/library/LocaleLibrary.h"
#include "content/library/ModifierLibItem.h"
#include "content/library/ModifierRarityLibrary.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/layout/LayoutRebuilder.h"
#include "player/ModifiersController.h"
#include "ui/buttons/DummyBtn.h"
#include "ui/buttons/IconTextBtn.h"
#include "ui/buttons/StateBtn.h"
#include "ui/buttons/TextBtn.h"
#include "ui/cards/RarityLabel.h"
#include "ui/framework/ScreensManager.h"
#include "ui/framework/WindowsManager.h"
#include "ui/rewards/ModifierViewParts.h"
#include "ui/windows/WindowPicture.h"

#include <string>
#include <utility>

namespace kestrune::ui {

// Binds the three sprites of one rarity together, so Load can apply border, progress bar and icon
// from a single picked record.
void ModifierInfoWindow::RarityContent::Bind(FlatRecord& record) {
    record.Asset("Border", Border)
        .Asset("IconRarity", IconRarity)
        .Asset("Progressbar", Progressbar);
}

void ModifierInfoWindow::RegisterComponent() {
    engine::ComponentRegistry::Register<ModifierInfoWindow>("ModifierInfoWindow");
}

void ModifierInfoWindow::Preload(std::shared_ptr<UiFactory> uiFactory,
                                 kestrune::GameController* gameController,
                                 ScreensManager* screensManager,
                                 kestrune::ModifiersController* modifiersController,
                                 const ModifiersData::Modifier& modifier, Action onUseClick,
                                 DestroyClick onDestroyClick) {
    _uiFactory = std::move(uiFactory);
    _gameController = gameController;
    _screensManager = screensManager;
    _modifiersController = modifiersController;
    // Stored by value, so the window does not depend on the lifetime of the caller's object and
    // still has counts to show if the controller no longer holds the stack.
    _modifier = modifier;
    _onUseClick = std::move(onUseClick);
    _onDestroyClick = std::move(onDestroyClick);
    _modifierLib = ModifierViewParts::Find(modifier.Id);
    // Has to follow the assignments above, since Current reads both the controller and the stored
    // stack.
    CheckCountModifier();
}

// The live stack is written back into _modifier, so if the controller later drops it, the last
// counts seen are returned. The reference points at that member, which means a later call can
// change the values an earlier caller is still reading.
const ModifiersData::Modifier& ModifierInfoWindow::Current() {
    if (_modifiersController != nullptr) {
        if (const ModifiersData::Modifier* live = _modifiersController->GetModifier(_modifier.Id)) {
            _modifier = *live;
        }
    }
    return _modifier;
}

// Use and shop exclude each other: a count of 0 shows the shop and disables delete, a count of 3
// shows use and enables delete. Both branches set all three buttons, so the result does not depend
// on their earlier state.
void ModifierInfoWindow::CheckCountModifier() {
    if (Current().Count <= 0) {
        _deleteBtn->SetDisableState(true);
        _useBtn->gameObject()->SetActive(false);
        _shopBtn->gameObject()->SetActive(true);
    } else {
        _deleteBtn->SetNormalState();
        _useBtn->gameObject()->SetActive(true);
        _shopBtn->gameObject()->SetActive(false);
    }
}

void ModifierInfoWindow::Load() {
    Window::Load();
    // Read again here, so the counts shown are those the controller holds at load time.
    const ModifiersData::Modifier& modifier = Current();
    const LocaleLibData* locale = WindowPicture::Locale();
    // Without a locale the template's own texts remain.
    if (locale != nullptr) {
        _titleRarity->SetText(locale->windows.modifierInfo.titleRarity);
        _useBtn->SetText(locale->windows.modifierInfo.useBtn);
        _shopBtn->Load(locale->windows.modifierInfo.shopBtn);
    }
    // A modifier the library does not hold keeps the template's look but for its counts.
    if (_modifierLib) {
        _name->SetText(_modifierLib->title);
        _description->SetText(_modifierLib->description);
        if (ModifierRarityLibrary* rarities = ModifierRarityLibrary::Instance()) {
            if (const ModifierRarityLibItem* rarity = rarities->GetItemByType(_modifierLib->Rarity())) {
                _rarity->SetRarity(*rarity);
            }
        }
        if (_uiFactory) ModifierViewParts::LoadIcon(*_uiFactory, *_modifierLib, _image);
        if (const RarityContent* record = _rarityLooks.Pick(_modifierLib->Rarity())) {
            _borderModifier->SetSprite(record->Border);
            _progressCountModifier->SetSprite(record->Progressbar);
            _iconRarityModifier->SetSprite(record->IconRarity);
        }
    }
    // Zero stands for a modifier the library does not hold and also guards the division below.
    // With 3 of 10 parts the label reads "3/10" and the bar gets 0.3; the casts are needed because
    // integer division would give 0. With zero parts the bar is set to 0.
    const std::int32_t parts = _modifierLib ? _modifierLib->parts : 0;
    _countModifier->SetText(std::to_string(modifier.Count));
    _partsModifier->SetText(std::to_string(modifier.PartsCount) + "/" + std::to_string(parts));
    _partsProgressbar->SetValue(parts > 0 ? static_cast<float>(modifier.PartsCount) /
                                                static_cast<float>(parts)
                                          : 0.0f);
    // Comes after the texts are set, so the row is measured with its final content.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(_horizontalLayoutGroupRect.get());
    // Sent on every Load with the same stack values that are on screen; a modifier unknown to the
    // library is reported with an empty title.
    if (AnalyticsService) {
        AnalyticsService->LogEvent(ModifierEvent(modifier, _modifierLib ? _modifierLib->title : "",
                                                 PlayerController.get(),
                                                 SettingsController.get()));
    }
}

void ModifierInfoWindow::AttachListeners() {
    // The lambdas capture this, so the handles are kept for DetachListeners to remove them while
    // the window still exists.
    _closeHandle = _closeBtn->AddListener([this] { Hide(nullptr); });
    _useHandle = _useBtn->AddListener([this] { OnUseClick(); });
    _deleteHandle = _deleteBtn->AddListener([this] { OnDestroyClick(); });
    _shopHandle = _shopBtn->AddListener([this] { OnShopClick(); });
}

void ModifierInfoWindow::DetachListeners() {
    _closeBtn->RemoveListener(_closeHandle);
    _useBtn->RemoveListener(_useHandle);
    _deleteBtn->RemoveListener(_deleteHandle);
    _shopBtn->RemoveListener(_shopHandle);
}

void ModifierInfoWindow::OnUseClick() {
    // The callback runs while the window is still up; without one, the button merely closes it.
    if (_onUseClick) _onUseClick();
    Hide(nullptr);
}

void ModifierInfoWindow::OnDestroyClick() {
    if (WindowsManager != nullptr) {
        // Nothing is destroyed at this point. The id, the controller and the callback are passed
        // on, and the callback expects a count that this window does not choose.
        WindowsManager->ShowModifierDestroy(_modifier.Id, _modifiersController, _onDestroyClick);
    }
    Hide(nullptr);
}

void ModifierInfoWindow::OnShopClick() {
    // Hides before switching screens, unlike the other two handlers, which act first. Without a
    // screens manager the button only closes the window.
    Hide(nullptr);
    if (_screensManager != nullptr) {
        _screensManager->SwitchToShop(SlideDirection::None, PaymantPlace::Manual,
                                      ShopAssortmentType::Default);
    }
}

// Load and the button code use these references without testing them, so a template has to supply
// them all, under exactly these names.
void ModifierInfoWindow::Bind(engine::Binder& binder) {
    Window::Bind(binder);
    binder.Reference("_name", _name);
    binder.Reference("_description", _description);
    binder.Reference("_titleRarity", _titleRarity);
    binder.Reference("_image", _image);
    binder.Reference("_rarity", _rarity);
    binder.Reference("_closeBtn", _closeBtn);
    binder.Reference("_useBtn", _useBtn);
    binder.Reference("_deleteBtn", _deleteBtn);
    binder.Reference("_shopBtn", _shopBtn);
    binder.Reference("_borderModifier", _borderModifier);
    binder.Reference("_progressCountModifier", _progressCountModifier);
    binder.Reference("_iconRarityModifier", _iconRarityModifier);
    binder.Reference("_partsProgressbar", _partsProgressbar);
    binder.Reference("_countModifier", _countModifier);
    binder.Reference("_partsModifier", _partsModifier);
    binder.Reference("_horizontalLayoutGroupRect", _horizontalLayoutGroupRect);
    // The rarity records have their own binding step, which must be done before Load picks one.
    _rarityLooks.Bind(binder);
}

}  // namespace kestrune::ui
