/*
 * Lets the player choose how many copies of one modifier to destroy and shows what that number
 * pays out. Preload stores the callback and controllers and looks up the library records; Load
 * then fills the texts and icons, builds the reward lines and sets the starting count. The minus
 * and plus handlers move one shared count, from which the count label, the confirm button and the
 * reward lines are redrawn. Confirming hands the id and count to the stored callback, opens the
 * reward window and hides this one. Preload must run before Load, which reads the records it
 * found.
 */
#include "ui/collection/ModifierDestroyWindow.h"

#include "content/drops/BundleDropItem.h"
#include "content/drops/DropItem.h"
#include "content/drops/Drops.h"
#include "content/library/ControlLibrary.h"
#include "content/library/LocaleLibrary.h"
#include "content/library/ModifierLibItem.h"
#include "content/library/ModifierRarityLibrary.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/BindFields.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/prefabs/Instantiate.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/layout/LayoutRebuilder.h"
#include "player/GameController.h"
#include "player/ModifiersController.h"
#include "server/game/EDropPlace.h"
#include "ui/buttons/DummyBtn.h"
#include "ui/buttons/IconColorStateBtn.h"
#include "ui/buttons/TextBtn.h"
#include "ui/framework/WindowsManager.h"
#include "ui/rewards/ModifierViewParts.h"
#include "ui/rewards/UiDrop.h"
#include "ui/windows/WindowPicture.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace kestrune::ui {

void ModifierDestroyWindow::RegisterComponent() {
    engine::ComponentRegistry::Register<ModifierDestroyWindow>("ModifierDestroyWindow");
}

void ModifierDestroyWindow::Preload(std::shared_ptr<UiFactory> uiFactory,
                                    kestrune::GameController* gameController,
                                    kestrune::ModifiersController* modifiersController,
                                    std::int32_t modifierId, DestroyClick onDestroyClick) {
    _uiFactory = std::move(uiFactory);
    // Both controllers are borrowed as raw pointers, so they have to outlive the window; a null
    // one is tolerated where they are used.
    _gameController = gameController;
    _modifiersController = modifiersController;
    _modifierId = modifierId;
    _onDestroyClick = std::move(onDestroyClick);
    _modifierLib = ModifierViewParts::Find(modifierId);
    ModifierRarityLibrary* rarities = ModifierRarityLibrary::Instance();
    // This record supplies the drop list. It stays null when the modifier or the rarity library is
    // missing, and ShowDrop then builds no lines.
    _modifierRarityLibItem = _modifierLib && rarities != nullptr
                                 ? rarities->GetItemByType(_modifierLib->Rarity())
                                 : nullptr;
    if (CurrentModifier() == nullptr) {
        engine::Log::Warning("dont have modifier with id = " + std::to_string(modifierId));
    }
}

// Asks the controller on each call instead of keeping a pointer, so OnPlus compares against the
// stack as it is at that press.
const ModifiersData::Modifier* ModifierDestroyWindow::CurrentModifier() const {
    return _modifiersController != nullptr ? _modifiersController->GetModifier(_modifierId)
                                           : nullptr;
}

std::int32_t ModifierDestroyWindow::MaxCount() const {
    const ControlLibrary* library = ControlLibrary::Instance();
    const ControlClient* client = library != nullptr ? library->Client() : nullptr;
    // A library without the setting sets no limit of its own: the stack is the limit.
    if (client == nullptr || client->destroyModifierMaxCount <= 0) {
        // The largest value makes std::min in OnPlus fall back to the stack: 7 copies without a
        // setting give a limit of 7, with a setting of 5 a limit of 5.
        return std::numeric_limits<std::int32_t>::max();
    }
    return client->destroyModifierMaxCount;
}

void ModifierDestroyWindow::Load() {
    Window::Load();
    SetText();
    SetIcons();
    // The order matters: ShowDrop fills _rewardDatas, and ShowDestroyCountModifier then rewrites
    // those lines for the real starting count, which may be higher than 1.
    ShowDrop(1);
    ShowDestroyCountModifier();
}

void ModifierDestroyWindow::SetText() {
    const LocaleLibData* locale = WindowPicture::Locale();
    if (locale != nullptr) {
        _title->SetText(locale->windows.modifierDestroy.title);
        _description->SetText(locale->windows.modifierDestroy.description);
        _cancelBtn->SetText(locale->shared.buttons.cancel);
    }
    if (_modifierLib) _nameModifier->SetText(_modifierLib->title);
}

void ModifierDestroyWindow::SetIcons() {
    if (!_modifierLib) return;
    if (_uiFactory) ModifierViewParts::LoadIcon(*_uiFactory, *_modifierLib, _imageModifier);
    // A rarity without a record leaves the border sprite of the template in place.
    if (const RarityContent* record = _rarityLooks.Pick(_modifierLib->Rarity())) {
        _borderModifier->SetSprite(record->Border);
    }
}

std::string ModifierDestroyWindow::CountText(const DropItem& item, std::int32_t count) {
    // A bundle pays a range, so both ends are scaled: Min 2 and Max 5 for 3 modifiers read "6-15".
    // Equal ends collapse to one number, so Min and Max of 4 read "12". Other items scale their
    // single value, 10 becoming "30".
    if (const auto* range = dynamic_cast<const BundleDropItem*>(&item)) {
        const std::int32_t min = range->Min * count;
        const std::int32_t max = range->Max * count;
        if (min == max) return std::to_string(min);
        return std::to_string(min) + "-" + std::to_string(max);
    }
    return std::to_string(item.value * count);
}

void ModifierDestroyWindow::ShowDrop(std::int32_t countModifier) {
    if (_modifierRarityLibItem == nullptr || !_dropTemplate) return;
    const Drops drops(_modifierRarityLibItem->drop);
    // The list lives only for this call; the shared pointers stored in _rewardDatas keep the items
    // alive for later count changes.
    for (const std::shared_ptr<DropItem>& item : drops.GetAllDropItems()) {
        if (!item) continue;
        std::shared_ptr<engine::GameObject> object =
            engine::Instantiate(*_dropTemplate, _dropLayoutRect.get());
        engine::Ref<UiDrop> line = object->GetComponent<UiDrop>();
        if (!line) continue;
        const std::string text = CountText(*item, countModifier);
        if (_uiFactory) {
            // The callback holds its own copies of the line and text, so it stays valid if the
            // sprite arrives after this loop has ended. It tests the line because that may be gone
            // by then.
            item->GetSmallPreview(*_uiFactory, [line, text](std::shared_ptr<engine::Sprite> sprite) {
                if (line) line->Load(std::move(sprite), text);
            });
        }
        // The line goes into two lists: _dropItems is what Dispose destroys, while _rewardDatas
        // pairs it with its item so that UpdateShowReward can recompute the text.
        _dropItems.push_back(line);
        _rewardDatas.push_back(RewardData{item, line});
    }
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(_dropLayoutRect.get());
}

void ModifierDestroyWindow::ShowDestroyCountModifier() {
    const ModifiersData::Modifier* modifier = CurrentModifier();
    if (modifier == nullptr) {
        engine::Log::Warning("currentModifier is null");
        return;
    }
    const bool hasButtons = _minusBtn && _plusBtn;
    if (!hasButtons) engine::Log::Warning("buttons is null");
    const ControlLibrary* library = ControlLibrary::Instance();
    const ControlClient* client = library != nullptr ? library->Client() : nullptr;
    const bool startAtMax = client != nullptr && client->showMaxCountModifier;
    if (startAtMax) {
        // std::clamp needs an upper bound no lower than the lower one, which std::max ensures.
        // With a limit of 5, a stack of 8 starts at 5, a stack of 3 at 3 and an empty stack at 1.
        _currentShowDestroyCountModifier = std::clamp(modifier->Count, 1, std::max(1, MaxCount()));
        if (_plusBtn) _plusBtn->SetDisableState(true);
    } else {
        // Starting at the bottom leaves nothing to subtract, so minus begins disabled, just as
        // plus does when the count starts at the top.
        _currentShowDestroyCountModifier = 1;
        if (_minusBtn) _minusBtn->SetDisableState(true);
    }
    // One copy leaves no choice, so both buttons go off whichever branch ran above.
    if (modifier->Count == 1) {
        if (_minusBtn) _minusBtn->SetDisableState(true);
        if (_plusBtn) _plusBtn->SetDisableState(true);
    }
    UpdateShowDestroyCountModifier();
}

void ModifierDestroyWindow::UpdateShowDestroyCountModifier() {
    const std::string count = std::to_string(_currentShowDestroyCountModifier);
    _countDestroyModifier->SetText(count);
    const LocaleLibData* locale = WindowPicture::Locale();
    const std::string label = locale != nullptr ? locale->windows.modifierDestroy.destroyBtn : "";
    _destroyBtn->SetText(label + " " + count);
    UpdateShowReward(_currentShowDestroyCountModifier);
}

// Texts are computed from the unscaled item values each time, so repeated changes do not compound.
// The layout is rebuilt afterwards because a longer number can change the width of a line.
void ModifierDestroyWindow::UpdateShowReward(std::int32_t count) {
    for (const RewardData& reward : _rewardDatas) {
        if (reward.Item && reward.Line) reward.Line->SetText(CountText(*reward.Item, count));
    }
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(_dropLayoutRect.get());
}

// Stops at 1, so a confirm never asks for zero. Going from 2 to 1 enables plus, since there is
// room above again, and then disables minus.
void ModifierDestroyWindow::OnMinus() {
    if (_currentShowDestroyCountModifier <= 1) return;
    --_currentShowDestroyCountModifier;
    if (_plusBtn) _plusBtn->SetNormalState();
    UpdateShowDestroyCountModifier();
    if (_currentShowDestroyCountModifier == 1 && _minusBtn) _minusBtn->SetDisableState(true);
}

void ModifierDestroyWindow::OnPlus() {
    const ModifiersData::Modifier* modifier = CurrentModifier();
    if (modifier == nullptr) return;
    // The smaller of the owned count and the configured maximum wins. With 7 owned and a maximum
    // of 5, the press from 4 to 5 disables plus, and further presses return at the check below.
    const std::int32_t limit = std::min(modifier->Count, MaxCount());
    if (_currentShowDestroyCountModifier >= limit) return;
    ++_currentShowDestroyCountModifier;
    if (_minusBtn) _minusBtn->SetNormalState();
    UpdateShowDestroyCountModifier();
    if (_currentShowDestroyCountModifier >= limit && _plusBtn) _plusBtn->SetDisableState(true);
}

void ModifierDestroyWindow::OnDestroyBtnClick() {
    // Once: a second tap during the hide destroys nothing more.
    if (_confirmed) return;
    _confirmed = true;
    // Taken once up front, so the log, the callback and the reward window get the same number.
    const std::int32_t count = _currentShowDestroyCountModifier;
    kestrune::GameController::ShowLogModifierDestroyWriteOff("modifierDestroy", _modifierId, count);
    // The member is emptied before the call, so the callback cannot be run again through it, and
    // the local copy keeps the function alive even if the member is cleared meanwhile.
    if (DestroyClick onDestroyClick = std::exchange(_onDestroyClick, nullptr)) {
        onDestroyClick(_modifierId, count);
    }
    if (WindowsManager != nullptr) {
        // Captures the controller rather than this, so the reward window's callback does not
        // depend on the window being hidden below. The controller must still exist when it runs.
        kestrune::GameController* gameController = _gameController;
        WindowsManager->ShowModifierDestroyReward(_modifierId, count, [gameController] {
            if (gameController != nullptr) {
                gameController->ShowFakeDrop(EDropPlace::RequestModifierDestroy);
            }
        });
    }
    Hide(nullptr);
}

void ModifierDestroyWindow::AttachListeners() {
    _closeHandle = _closeBtn->AddListener([this] { Hide(nullptr); });
    _destroyHandle = _destroyBtn->AddListener([this] { OnDestroyBtnClick(); });
    _cancelHandle = _cancelBtn->AddListener([this] { Hide(nullptr); });
    // Both events run the same single step. The bounds checks in OnMinus and OnPlus hold for each
    // event, so a long run of them cannot push the count out of range.
    if (_minusBtn) {
        _minusDown = _minusBtn->OnPointerDownEvent.Subscribe([this] { OnMinus(); });
        _minusHeld = _minusBtn->OnPressed.Subscribe([this] { OnMinus(); });
    }
    if (_plusBtn) {
        _plusDown = _plusBtn->OnPointerDownEvent.Subscribe([this] { OnPlus(); });
        _plusHeld = _plusBtn->OnPressed.Subscribe([this] { OnPlus(); });
    }
}

void ModifierDestroyWindow::DetachListeners() {
    _closeBtn->RemoveListener(_closeHandle);
    _destroyBtn->RemoveListener(_destroyHandle);
    _cancelBtn->RemoveListener(_cancelHandle);
    // Without the optional buttons these subscriptions were never assigned, so disposing an empty
    // one has to be harmless.
    _minusDown.Dispose();
    _minusHeld.Dispose();
    _plusDown.Dispose();
    _plusHeld.Dispose();
}

void ModifierDestroyWindow::Dispose() {
    Window::Dispose();
    // ShowDrop created these objects at run time, so the window destroys them itself. The lists
    // are cleared afterwards so that nothing refers to the destroyed lines.
    for (const engine::Ref<UiDrop>& line : _dropItems) {
        if (line) engine::Object::Destroy(static_cast<engine::Object*>(line->gameObject()));
    }
    _dropItems.clear();
    _rewardDatas.clear();
    // Releases whatever the callback captured when the window closes without a confirm.
    _onDestroyClick = nullptr;
}

void ModifierDestroyWindow::Bind(engine::Binder& binder) {
    Window::Bind(binder);
    binder.Reference("_title", _title);
    binder.Reference("_description", _description);
    binder.Reference("_closeBtn", _closeBtn);
    binder.Reference("_destroyBtn", _destroyBtn);
    binder.Reference("_cancelBtn", _cancelBtn);
    binder.Reference("_nameModifier", _nameModifier);
    binder.Reference("_imageModifier", _imageModifier);
    binder.Reference("_borderModifier", _borderModifier);
    // These two may stay empty, which is why every use of them tests first.
    engine::BindFields::OptionalReference(binder, "_minusBtn", _minusBtn);
    engine::BindFields::OptionalReference(binder, "_plusBtn", _plusBtn);
    binder.Reference("_countDestroyModifier", _countDestroyModifier);
    binder.Reference("_dropLayoutRect", _dropLayoutRect);
    binder.Asset("_dropTemplate", _dropTemplate);
    _rarityLooks.Bind(binder);
}

}  // namespace kestrune::ui
