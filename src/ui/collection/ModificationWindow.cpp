/*
 * Lets the player put owned modifiers into the slots of a card and then spends them to start its
 * mutation. Preload must come first, since Load reads the controllers and the rarity row it
 * stores; Load builds the icons, cells and slots, and AttachListeners then wires the cells that
 * Load made. A tap on a cell or a filled slot changes the slot, _usedMods and the shown count
 * together, and UpdateModifyBtn redraws price, time and button from _usedMods. The player's
 * modifiers and money are touched only in OnModifyBtnClick.
 */
#include "ui/collection/ModificationWindow.h"

#include "app/analytics/AnalyticsService.h"
#include "app/analytics/CharModificationEvent.h"
#include "app/analytics/OpenModifierTabEvent.h"
#include "content/drops/Price.h"
#include "content/library/CharRarityLibItem.h"
#include "content/library/CharRarityLibrary.h"
#include "content/library/CharacterLibrary.h"
#include "content/library/ControlLibrary.h"
#include "content/library/LocaleLibrary.h"
#include "content/library/ModifierLibItem.h"
#include "content/ui/UiFactory.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/prefabs/Instantiate.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/RectTransformUtility.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/layout/LayoutRebuilder.h"
#include "player/CharactersController.h"
#include "player/GameController.h"
#include "player/ModifiersController.h"
#include "server/game/TimeUtil.h"
#include "ui/bubbles/MutagenBubble.h"
#include "ui/buttons/DummyBtn.h"
#include "ui/buttons/TextBtn.h"
#include "ui/cards/CharacterLoader.h"
#include "ui/collection/IModificationTutorial.h"
#include "ui/collection/IModificationWindows.h"
#include "ui/collection/InventoryItem.h"
#include "ui/collection/SlotItem.h"
#include "ui/framework/ICollectionsScreen.h"
#include "ui/framework/ScreensManager.h"
#include "ui/rewards/CardPicture.h"
#include "ui/rewards/ModifierViewParts.h"
#include "ui/rewards/UiPrice.h"
#include "ui/widgets/LightAnimation.h"
#include "ui/windows/WindowPicture.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace kestrune::ui {
namespace {

// The topmost rect above the transform: the main canvas the window lies on.
engine::RectTransform* RootRect(engine::Transform* transform) {
    // Each rect found on the way up replaces the one before, so the last one kept is the highest.
    // Plain transforms in between are skipped, and the result is null if the chain holds no rect.
    engine::RectTransform* root = nullptr;
    for (engine::Transform* at = transform; at != nullptr; at = at->parent()) {
        if (auto* rect = dynamic_cast<engine::RectTransform*>(at)) root = rect;
    }
    return root;
}

engine::Vector2 ToCanvas(engine::RectTransform* canvas, engine::Vector3 world) {
    // Goes from world to screen and then into the local space of the canvas, both times with a
    // null camera. Without a canvas the screen point itself is the result.
    const engine::Vector2 screen = engine::RectTransformUtility::WorldToScreenPoint(nullptr, world);
    engine::Vector2 local{screen.x, screen.y};
    if (canvas != nullptr) {
        engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(canvas, screen, nullptr,
                                                                          local);
    }
    return local;
}

}  // namespace

void ModificationWindow::RegisterComponent() {
    engine::ComponentRegistry::Register<ModificationWindow>("ModificationWindow");
}

void ModificationWindow::Preload(const std::string& characterId,
                                 kestrune::CharactersController* charactersController,
                                 kestrune::ModifiersController* modifiersController,
                                 kestrune::GameController* gameController,
                                 std::shared_ptr<UiFactory> uiFactory,
                                 ScreensManager* screensManager,
                                 IModificationTutorial* tutorialController,
                                 IModificationWindows* windows) {
    _characterId = characterId;
    _charactersController = charactersController;
    _modifiersController = modifiersController;
    _gameController = gameController;
    _uiFactory = std::move(uiFactory);
    _screensManager = screensManager;
    _tutorialController = tutorialController;
    _windows = windows;
    // Reset before the early returns below, so that a second Preload with an unknown card doesn't
    // keep the row of the previous one. A null row later means no price, a duration of 0 and just
    // the first slot.
    _charRarityLibItem = nullptr;
    const kestrune::CharactersData::Character* character = Character();
    if (character == nullptr) return;
    CharacterLibrary* cards = CharacterLibrary::Instance();
    CharRarityLibrary* rarities = CharRarityLibrary::Instance();
    const CharacterLibItem* card = cards != nullptr ? cards->GetItem(character->LibId) : nullptr;
    if (card == nullptr || rarities == nullptr) return;
    _charRarityLibItem = rarities->GetItemByType(card->Rarity());
}

const kestrune::CharactersData::Character* ModificationWindow::Character() const {
    return _charactersController != nullptr ? _charactersController->GetCharacter(_characterId)
                                            : nullptr;
}

void ModificationWindow::Load() {
    Window::Load();
    // Stays false until ShowAnimationComplete, so code that waits for the window can't take a
    // loaded one for a ready one.
    _isReadyForInteraction = false;
    if (const LocaleLibData* locale = WindowPicture::Locale()) {
        const auto& texts = locale->windows.modification;
        _selectedTitle->SetText(texts.selectedTitle);
        _inventoryTitle->SetText(texts.inventoryTitle);
        _modifyBtn->SetText(texts.modifyBtn);
        _cancelBtn->SetText(locale->shared.buttons.cancel);
        _modTitle->SetText(texts.currentModsTitle);
        _mutagenBubble->Load(texts.bubbleDescription);
    }
    _lightAnimationModify->Init();
    _lightAnimationModify->Show();

    const kestrune::CharactersData::Character* character = Character();
    if (character != nullptr) {
        const std::string image =
            character->CurrentGeneration ? character->CurrentGeneration->Image : std::string();
        CardPicture::Load(*_characterLoader, _charImage, *_age, image, character->Age);
    }

    InitCurrentModifiers();
    InitInventory();
    InitSlots();
    // Nothing is placed yet, so this first call hides price and time and also hides the light
    // animation that was shown above.
    UpdateModifyBtn();

    if (AnalyticsService) {
        AnalyticsService->LogEvent(
            OpenModifierTabEvent(character, PlayerController.get(), SettingsController.get()));
    }

    if (_tutorialController != nullptr) {
        // Three cases: if no tutorial plays and the last finished step was the send step, the
        // select trigger fires at once; if the send step is still playing, it fires when that step
        // completes; otherwise nothing happens.
        if (!_tutorialController->IsPlaying()) {
            if (_tutorialController->LastFinishedStepTrigger() == TriggerSendToModify) {
                _tutorialController->ActivateTrigger(TriggerSelectModifiers);
            }
        } else if (_tutorialController->PlayingStepTrigger() == TriggerSendToModify) {
            _stepCompleted = _tutorialController->OnStepCompleted().Subscribe(
                [this](std::int32_t stepId) {
                    // Completed steps that belong to another trigger are ignored, and the
                    // subscription goes on waiting.
                    if (_tutorialController->GetTriggerIdByStepId(stepId) != TriggerSendToModify) {
                        return;
                    }
                    _stepCompleted.Dispose();
                    _tutorialController->ActivateTrigger(TriggerSelectModifiers);
                });
        }
    }
}

void ModificationWindow::InitCurrentModifiers() {
    const kestrune::CharactersData::Character* character = Character();
    // Copied by value, so a missing character or generation simply gives an empty list and the
    // loops below do nothing.
    const std::vector<std::int32_t> mods =
        character != nullptr && character->CurrentGeneration ? character->CurrentGeneration->Mods
                                                             : std::vector<std::int32_t>();
    const std::size_t n = mods.size();
    // Splits the icons over two rows: up to 2 stay in the first, 3 become 2 + 1, 4 become 2 + 2, 5
    // become 3 + 2. Anything beyond the first three goes to the second row, so 7 become 3 + 4.
    const std::size_t firstRow = n < 3 ? n : (n <= 4 ? 2 : 3);
    if (n < 3) _secondLine->gameObject()->SetActive(false);
    for (std::size_t i = 0; i < n; ++i) {
        engine::Transform* row = i < firstRow ? _firstLine.get() : _secondLine.get();
        engine::Image* icon = engine::Instantiate(*_modIconTemplate, row);
        // The template image is inactive and so is its copy, which has to be switched on to be
        // seen.
        icon->gameObject()->SetActive(true);
        // From four icons on, every icon gets the small size, those in the first row too.
        if (n >= 4) {
            if (auto* rect = icon->gameObject()->GetComponent<engine::RectTransform>()) {
                rect->SetSizeDelta(_smallSize);
            }
        }
        if (_uiFactory) {
            // An id without a library entry still takes its place in the row; it just keeps the
            // picture of the template.
            if (std::shared_ptr<ModifierLibItem> lib = ModifierViewParts::Find(mods[i])) {
                ModifierViewParts::LoadIcon(*_uiFactory, *lib, icon);
            }
        }
        _currentMods.emplace_back(icon);
    }
}

void ModificationWindow::InitSlots() {
    if (!_slotTemplate) return;
    auto makeSlot = [this]() -> SlotItem* {
        std::shared_ptr<engine::GameObject> object =
            engine::Instantiate(*_slotTemplate, _slotsContent.get());
        auto* slot = object->GetComponent<SlotItem>();
        if (slot != nullptr && _uiFactory) slot->Init(*_uiFactory);
        return slot;
    };
    // The first slot needs no entry in slotLevel: it is open from level 1 for every card. The
    // levels in the rarity row therefore start with the second slot.
    if (SlotItem* first = makeSlot()) {
        first->SetEmpty();
        first->SetTextLvlOpened(1);
        _slots.emplace_back(first);
    }
    const ControlLibrary* control = ControlLibrary::Instance();
    const ControlClient* client = control != nullptr ? control->Client() : nullptr;
    const std::int32_t slotsMaxCount = client != nullptr ? client->slotsMaxCount : 0;
    // Gives the reference below an empty list to bind to when there is no rarity row, so it must
    // live as long as the reference.
    const std::vector<std::int32_t> noLevels;
    const std::vector<std::int32_t>& slotLevel =
        _charRarityLibItem != nullptr ? _charRarityLibItem->slotLevel : noLevels;
    // One level is expected for each slot after the first. Both sides are widened to a signed
    // type, because a slotsMaxCount of 0 gives -1, which an unsigned comparison would turn into a
    // huge number. A mismatch is only logged, and the window goes on with the slots it can build.
    if (static_cast<std::int64_t>(slotsMaxCount) - 1 != static_cast<std::int64_t>(slotLevel.size())) {
        engine::Log::Error("slotLevel.Length = " + std::to_string(slotLevel.size()) +
                           " in charRarity, slotsMaxCount = " + std::to_string(slotsMaxCount));
    }
    const kestrune::CharactersData::Character* character = Character();
    const std::int32_t level = character != nullptr ? character->Level : 0;
    // Slots without an opening level in the rarity row are left out.
    const std::size_t further =
        std::min(static_cast<std::size_t>(std::max(slotsMaxCount - 1, 0)), slotLevel.size());
    // Example: slotsMaxCount 4 and levels {5, 10} give min(3, 2) = 2 further slots, three in all.
    // For a card of level 7 the second slot is empty and the third is locked. A card exactly at
    // the opening level gets the slot open.
    for (std::size_t i = 0; i < further; ++i) {
        SlotItem* slot = makeSlot();
        if (slot == nullptr) continue;
        slot->SetTextLvlOpened(slotLevel[i]);
        if (level < slotLevel[i]) {
            slot->SetLock();
        } else {
            slot->SetEmpty();
        }
        _slots.emplace_back(slot);
    }
}

void ModificationWindow::InitInventory() {
    if (_modifiersController == nullptr || !_inventoryItemTemplate || !_uiFactory) return;
    // A copy: the cells keep their own records, and nothing here changes the list.
    const std::vector<ModifiersData::Modifier> owned = _modifiersController->GetModifiers();
    for (const ModifiersData::Modifier& modifier : owned) {
        // Kinds the player has used up get no cell.
        if (modifier.Count <= 0) continue;
        std::shared_ptr<engine::GameObject> object =
            engine::Instantiate(*_inventoryItemTemplate, _inventoryContent.get());
        auto* item = object->GetComponent<InventoryItem>();
        if (item == nullptr) continue;
        // The null controller makes the cell keep the record passed here. Its shown count can then
        // fall with each placed modifier while the player's list stays unchanged.
        item->Init(*_uiFactory, modifier, nullptr);
        _inventoryList.emplace_back(item);
    }
}

engine::ScrollRect* ModificationWindow::InventoryScrollRect() const {
    return _inventoryScrollRect.get();
}

TextBtn* ModificationWindow::ModifyBtn() const { return _modifyBtn.get(); }

bool ModificationWindow::IsPaymentModificationCount(std::int32_t countPayment) const {
    // Without a rarity row or game controller the answer is false, the same as for a price that
    // can't be paid. Callers that got true may therefore use both pointers untested.
    if (_charRarityLibItem == nullptr || _gameController == nullptr) return false;
    // The price is asked for the whole number of modifiers at once, not summed up one by one.
    const Price price(_charRarityLibItem->GetAllPriceDataInCurrency2(countPayment));
    std::string currencyId;
    return _gameController->CheckPrice(price, currencyId);
}

void ModificationWindow::UpdateModifyBtn() {
    // _usedMods holds one entry per filled slot, repeated ids included, so its size is the number
    // of modifiers to pay for.
    const std::int32_t k = static_cast<std::int32_t>(_usedMods.size());
    _modifyPrice->gameObject()->SetActive(k > 0);
    _modifyTime->gameObject()->SetActive(k > 0);
    const bool payable = k > 0 && IsPaymentModificationCount(k);
    const engine::Color color = payable ? _normalStatePriceColor : _disableStatePriceColor;
    if (payable) {
        _modifyBtn->SetNormalState();
        _lightAnimationModify->Show();
    } else {
        // The disabled look without a lock: a tap still answers.
        _modifyBtn->SetDisableState(false);
        _lightAnimationModify->Hide();
    }
    // Depends on the rarity row alone: placing more modifiers changes the price but not the time.
    const std::int32_t duration =
        _charRarityLibItem != nullptr ? _charRarityLibItem->modificationDuration : 0;
    _modifyTime->SetText(kestrune::TimeUtil::GetShortTimeInHoursAndMin(duration, false, 2) + ",");
    _modifyTime->SetColor(color);
    Price shown;
    if (_charRarityLibItem != nullptr) {
        // The displayed price comes from GetAllModificationPriceInCurrency2, while the check and
        // the payment use GetAllPriceDataInCurrency2. A change to how one is obtained needs a look
        // at the other.
        shown = Price(std::vector<PriceData>{_charRarityLibItem->GetAllModificationPriceInCurrency2(k)});
    }
    if (_uiFactory) _modifyPrice->Load(shown, *_uiFactory, 2);
    _modifyPriceText->SetColor(color);
    // The price and time just written can have other widths than before, so the row is laid out
    // now, after all the texts are set.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(_priceContent.get());
}

void ModificationWindow::OnInventoryItemClick(std::int32_t modifierId) {
    auto cell = std::find_if(_inventoryList.begin(), _inventoryList.end(),
                             [modifierId](const engine::Ref<InventoryItem>& item) {
                                 return item && item->ModifierId() == modifierId;
                             });
    // The shown count is the limit, not the owned one. With a cell showing 2, two taps fill two
    // slots and bring it to 0, and a third tap ends here.
    if (cell == _inventoryList.end() || (*cell)->TempCount() <= 0) return;
    auto slot = std::find_if(_slots.begin(), _slots.end(), [](const engine::Ref<SlotItem>& s) {
        return s && s->State() == SlotItem::EState::Empty;
    });
    // The first empty slot in order is taken; locked and filled ones are passed over. With none
    // left the tap changes nothing.
    if (slot == _slots.end()) return;
    (*slot)->SetModifier(modifierId, [this](SlotItem& tapped, std::int32_t id) {
        OnSlotClick(tapped, id);
    });
    // The same id may be added several times, once for each slot it fills.
    _usedMods.push_back(modifierId);
    // Listeners run before the cell count and the button are updated: they find the new id in
    // UsedMods but still see the old TempCount.
    OnUsedModsAdd.Raise();
    for (const engine::Ref<InventoryItem>& item : _inventoryList) {
        if (item && item->ModifierId() == modifierId) item->UpdateDataCount(-1);
    }
    UpdateModifyBtn();
}

void ModificationWindow::OnSlotClick(SlotItem& slot, std::int32_t modifierId) {
    // The slot is emptied in place and the others don't move up, so the gap is the next one filled
    // if no earlier slot is empty.
    slot.SetEmpty();
    auto used = std::find(_usedMods.begin(), _usedMods.end(), modifierId);
    // Erases a single entry, because other slots may hold the same id: {7, 9, 7} without one 7
    // becomes {9, 7}. Equal ids make it irrelevant which of them goes.
    if (used != _usedMods.end()) _usedMods.erase(used);
    // Gives back the one that OnInventoryItemClick took, so shown count plus placed entries stays
    // constant for each id.
    for (const engine::Ref<InventoryItem>& item : _inventoryList) {
        if (item && item->ModifierId() == modifierId) item->UpdateDataCount(1);
    }
    UpdateModifyBtn();
}

void ModificationWindow::OnModifyBtnClick() {
    const std::int32_t k = static_cast<std::int32_t>(_usedMods.size());
    // The button also takes taps in its disabled look, so both reasons for that look are answered
    // here: nothing placed shows the bubble, and a price that can't be paid opens the coins
    // window.
    if (k == 0) {
        _mutagenBubble->Show();
        return;
    }
    if (!IsPaymentModificationCount(k)) {
        if (_windows != nullptr) {
            // The coins window may call back after this window has gone, so the callback holds a
            // Ref and tests it instead of using a bare this.
            engine::Ref<ModificationWindow> self(this);
            _windows->ShowNotEnoughCoins(_screensManager, [self] {
                if (self) self->Hide(nullptr);
            });
        }
        return;
    }
    // From here on the work uses this copy, so the removal, the log and the start of the mutation
    // all see the same list.
    const std::vector<std::int32_t> mods = _usedMods;
    if (_modifiersController != nullptr) {
        // One piece is removed per entry, so {7, 7} takes two of modifier 7.
        for (std::int32_t id : mods) _modifiersController->RemoveModifier(id, 1);
    }
    // The rarity row and the game controller are not null here, because the payment check above
    // returns false without them.
    const Price price(_charRarityLibItem->GetAllPriceDataInCurrency2(k));
    _gameController->PayPrice(price);
    _gameController->ShowLogCharModifyWriteOff("charModify", mods, _characterId);
    // front() needs a filled list, which the return for k == 0 ensures.
    engine::Log::Warning("OnModifyBtnClick. mod id=" + std::to_string(mods.front()));
    _gameController->StartCharacterModify(_characterId, mods);
    if (AnalyticsService) {
        // Sent after the start, so Character() is looked up when the mutation has already been
        // requested.
        AnalyticsService->LogEvent(CharModificationEvent(ModificationTimerStatus::Start,
                                                         Character(), &price, nullptr,
                                                         PlayerController.get(),
                                                         SettingsController.get()));
    }
    // What the hide may take with it.
    IModificationWindows* windows = _windows;
    IModificationTutorial* tutorial = _tutorialController;
    ScreensManager* screensManager = _screensManager;
    kestrune::CharactersController* characters = _charactersController;
    const std::string characterId = _characterId;
    Hide(nullptr);
    // Fetched again by id, so the progress window gets the record as it stands after the start. If
    // it is gone, only the progress window is skipped and the switch of screens below still
    // happens.
    const kestrune::CharactersData::Character* character =
        characters != nullptr ? characters->GetCharacter(characterId) : nullptr;
    if (windows != nullptr && character != nullptr) {
        // During the tutorial's select step the progress window is opened in its tutorial form.
        if (tutorial != nullptr && tutorial->IsPlaying() &&
            tutorial->PlayingStepTrigger() == TriggerSelectModifiers) {
            windows->ShowCharacterMutationProgressTutorialShowMeHow(screensManager, characters,
                                                                    *character);
        } else {
            windows->ShowCharacterMutationProgress(screensManager, characters, *character);
        }
    }
    if (screensManager != nullptr) {
        screensManager->SwitchToCollections(SlideDirection::None,
                                            ICollectionsScreen::ECollectionTab::Characters);
    }
}

void ModificationWindow::CheckViewInventoryItem(const InventoryItem& item) {
    engine::ScrollRect* scroll = _inventoryScrollRect.get();
    engine::RectTransform* cell = item.ItemRectTransform();
    if (scroll == nullptr || cell == nullptr || scroll->viewport() == nullptr ||
        scroll->content() == nullptr) {
        return;
    }
    // All four edges are brought into the space of the topmost rect, so that their differences can
    // be compared directly. Y grows upwards there.
    engine::RectTransform* canvas = RootRect(transform());
    // Corners: 0 bottom left, 1 top left.
    const auto viewportCorners = scroll->viewport()->GetWorldCorners();
    const auto cellCorners = cell->GetWorldCorners();
    const engine::Vector2 viewportTop = ToCanvas(canvas, viewportCorners[1]);
    const engine::Vector2 viewportBottom = ToCanvas(canvas, viewportCorners[0]);
    const engine::Vector2 cellTop = ToCanvas(canvas, cellCorners[1]);
    const engine::Vector2 cellBottom = ToCanvas(canvas, cellCorners[0]);
    const float contentHeight = scroll->content()->rect().height;
    // The height is the divisor below, so an empty content has to leave here.
    if (contentHeight <= 0.0f) return;

    // Positive when the top of the cell lies above the top of the viewport. With a content height
    // of 1000 and an overhang of 150 the step is 0.15, and a position of 0.5 becomes 0.65; the
    // result is held at 1, the top end.
    const float up = cellTop.y - viewportTop.y;
    if (up > 0.0f) {
        const float delta = up / contentHeight;
        const float position = scroll->verticalNormalizedPosition();
        scroll->SetVerticalNormalizedPosition(delta >= 1.0f || position + delta >= 1.0f
                                                  ? 1.0f
                                                  : position + delta);
    }
    // The mirror case for the lower edge, held at 0, the bottom end: an overhang of 250 in 1000
    // gives 0.25, and from 0.1 the position stops at 0. The edges were measured before any
    // scrolling, but the position is read anew, so for a cell that sticks out on both sides this
    // step starts from what the first one set.
    const float down = cellBottom.y - viewportBottom.y;
    if (down < 0.0f) {
        const float delta = std::fabs(down) / contentHeight;
        const float position = scroll->verticalNormalizedPosition();
        scroll->SetVerticalNormalizedPosition(delta >= 1.0f || position - delta <= 0.0f
                                                  ? 0.0f
                                                  : position - delta);
    }
}

void ModificationWindow::AttachListeners() {
    // The handles are kept so that DetachListeners can take off exactly these listeners and leave
    // those added by others.
    _closeHandle = _closeBtn->AddListener([this] { Hide(nullptr); });
    _cancelHandle = _cancelBtn->AddListener([this] { Hide(nullptr); });
    _modifyHandle = _modifyBtn->AddListener([this] { OnModifyBtnClick(); });
    // Covers the cells present now; one added to the list later would not react to taps until the
    // listeners are attached again.
    for (const engine::Ref<InventoryItem>& item : _inventoryList) {
        if (!item) continue;
        item->AddListener(
            [this](const ModifiersData::Modifier& modifier) { OnInventoryItemClick(modifier.Id); });
    }
}

void ModificationWindow::DetachListeners() {
    _closeBtn->RemoveListener(_closeHandle);
    _cancelBtn->RemoveListener(_cancelHandle);
    _modifyBtn->RemoveListener(_modifyHandle);
    for (const engine::Ref<InventoryItem>& item : _inventoryList) {
        if (item) item->RemoveListener();
    }
}

void ModificationWindow::ShowAnimationComplete() {
    // Set before the event, so that a handler asking IsReadyForInteraction already gets true.
    _isReadyForInteraction = true;
    ReadyForInteractionEvent.Raise();
}

void ModificationWindow::Hide(Action onDone) {
    Window::Hide(std::move(onDone));
    _isReadyForInteraction = false;
}

void ModificationWindow::Dispose() {
    if (_lightAnimationModify) _lightAnimationModify->Dispose();
    Window::Dispose();
    _isReadyForInteraction = false;
    // The callback of this subscription uses the window, so it must not outlive it: a tutorial
    // step finishing later would otherwise call into a window that is gone.
    _stepCompleted.Dispose();
}

void ModificationWindow::Bind(engine::Binder& binder) {
    // The base binds the template fields that belong to every window; the names below have to
    // match those in the template.
    Window::Bind(binder);
    binder.Reference("_closeBtn", _closeBtn);
    binder.Reference("_charImage", _charImage);
    binder.Reference("_modTitle", _modTitle);
    binder.Reference("_firstLine", _firstLine);
    binder.Reference("_secondLine", _secondLine);
    binder.Reference("_modIconTemplate", _modIconTemplate);
    binder.Field("_smallSize", _smallSize);
    binder.Reference("_age", _age);
    binder.Reference("_characterLoader", _characterLoader);
    binder.Reference("_inventoryScrollRect", _inventoryScrollRect);
    binder.Reference("_inventoryTitle", _inventoryTitle);
    binder.Asset("_inventoryItemTemplate", _inventoryItemTemplate);
    binder.Reference("_inventoryContent", _inventoryContent);
    binder.Reference("_selectedTitle", _selectedTitle);
    binder.Asset("_slotTemplate", _slotTemplate);
    binder.Reference("_slotsContent", _slotsContent);
    binder.Reference("_modifyBtn", _modifyBtn);
    binder.Reference("_cancelBtn", _cancelBtn);
    binder.Reference("_priceContent", _priceContent);
    binder.Reference("_modifyTime", _modifyTime);
    binder.Reference("_modifyPriceText", _modifyPriceText);
    binder.Reference("_modifyPrice", _modifyPrice);
    binder.Field("_normalStatePriceColor", _normalStatePriceColor);
    binder.Field("_disableStatePriceColor", _disableStatePriceColor);
    binder.Reference("_lightAnimationModify", _lightAnimationModify);
    binder.Reference("_mutagenBubble", _mutagenBubble);
}

}  // namespace kestrune::ui
