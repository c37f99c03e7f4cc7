/*
 * Shows a card's generations as a snapping row and keeps the arrows, buttons and modifier slots in
 * step with the centred one. Load lays out the row, starts a new showing token and asks the game
 * controller for the history; the answer runs through OnHistory, CreateItems and OnItemCentered.
 * From then on the scroll snap calls OnItemCentered, and the button handlers act on the item it
 * selected. Init and Preload must come before Load, because they supply the controllers and the
 * card id it reads. Clear drops the token first, so an answer that arrives afterwards is ignored.
 */
#include "ui/collection/CharacterLogScreen.h"

#include "app/analytics/AnalyticsService.h"
#include "app/analytics/CharLogEvent.h"
#include "content/drops/Drops.h"
#include "content/library/LocaleLibrary.h"
#include "content/ui/UiFactory.h"
#include "core/logging/Debug.h"
#include "core/tweens/DebugTweenShortcutExtensions.h"
#include "platform/engine/core/BindFields.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/prefabs/Instantiate.h"
#include "platform/engine/ui/HorizontalScrollSnap.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/layout/HorizontalLayoutGroup.h"
#include "player/CharactersController.h"
#include "player/PlayerController.h"
#include "player/SettingsController.h"
#include "player/ShareController.h"
#include "server/responses/CharHistoryResponse.h"
#include "ui/buttons/DummyBtn.h"
#include "ui/buttons/ShareBtn.h"
#include "ui/collection/CardGameController.h"
#include "ui/collection/CardShareReward.h"
#include "ui/collection/CardWindowPicture.h"
#include "ui/collection/CharacterLogItem.h"
#include "ui/collection/SlotItem.h"
#include "ui/framework/ParallaxController.h"
#include "ui/framework/ParallaxImage.h"
#include "ui/framework/ScreensManager.h"
#include "ui/framework/WindowsManager.h"

namespace kestrune::ui {
namespace {

using vornhald::debugging::Debug;
using Dbg = vornhald::debugging::tweens::DebugTweenShortcutExtensions;

// Opacity of an arrow that has an item to move to; an arrow with nowhere to go fades to 0 instead.
constexpr float kArrowAlpha = 0.4f;
constexpr float kArrowFade = 0.1f;

}  // namespace

void CharacterLogScreen::RegisterComponent() {
    engine::ComponentRegistry::Register<CharacterLogScreen>("CharacterLogScreen");
}

// The four shared controllers are kept alive by this screen, but the share controller is held as a
// plain pointer, so its owner must keep it alive while the screen can still use it.
void CharacterLogScreen::Init(std::shared_ptr<CharactersController> charactersController,
                              std::shared_ptr<PlayerController> playerController,
                              std::shared_ptr<SettingsController> settingsController,
                              std::shared_ptr<AnalyticsService> analyticsService,
                              ShareController* shareController) {
    _charactersController = std::move(charactersController);
    _playerController = std::move(playerController);
    _settingsController = std::move(settingsController);
    _analyticsService = std::move(analyticsService);
    _shareController = shareController;
}

void CharacterLogScreen::Preload(const std::string& characterId) { _characterId = characterId; }

void CharacterLogScreen::Load() {
    Screen::Load();
    const LocaleLibData* locale = CardWindowPicture::Locale();
    if (locale != nullptr) _slotsTitle->SetText(locale->screen.characterLog.slotsTitle);
    _shareBtn->Init();
    LoadShareDrop();

    const auto* screenRect = dynamic_cast<const engine::RectTransform*>(transform());
    const float width = screenRect != nullptr ? screenRect->rect().width : 0.0f;
    // Half the spare width on each side lets the first and last items reach the centre of the
    // screen. The cast drops the fraction before the integer division: a width of 1080 and an item
    // of 601.5 leave 478.5, then 478, so the margin is 239.
    const int margin = static_cast<int>(width - _itemTemplate->Width()) / 2;
    engine::RectOffset padding = _itemsContent->padding();
    padding.left = margin;
    padding.right = margin;
    padding.top = 0;
    padding.bottom = 0;
    _itemsContent->SetPadding(padding);

    // A controller given through SetGameController is left in place. Otherwise one is made on the
    // first Load and reused, since Clear does not reset it.
    if (!_gameController)
        _gameController = std::make_shared<CardGameController>(GameController.get());
    // Only the lifetime of this object matters, not the number in it. Replacing it expires the
    // weak copies held by earlier requests, and it has to exist before CreateData takes a weak
    // copy of its own.
    _showing = std::make_shared<int>(0);
    CreateData();

    const CharactersData::Character* card =
        _charactersController ? _charactersController->GetCharacter(_characterId) : nullptr;
    if (_analyticsService) {
        _analyticsService->LogEvent(
            CharLogEvent(card, _playerController.get(), _settingsController.get()));
    }
    // The parallax controller is an optional template field, so each use of it in this class tests
    // the reference first.
    if (ParallaxController* parallax = _parallaxController.get()) {
        parallax->Init(_playerController, _settingsController);
        parallax->Activate();
    }
}

// Keeps the reward for the card's share so that OnShareClick can pass it on later. Load calls this
// after initialising the share button, which is handed over here as well.
void CharacterLogScreen::LoadShareDrop() {
    _shareDrops = CardShareReward::Load(_shareController, _characterId, UiFactory.get(), _shareBtn);
}

// Requests the history only for a card that has a current generation, because OnHistory needs that
// id to decide which item goes last. On the early return no request is made and the row stays
// empty.
void CharacterLogScreen::CreateData() {
    const CharactersData::Character* card =
        _charactersController ? _charactersController->GetCharacter(_characterId) : nullptr;
    if (card == nullptr || !card->CurrentGeneration) {
        Debug::LogError("CharacterLogScreen-CreateData-CurrentGeneration is null");
        return;
    }
    // The answer may come after the screen is destroyed or after it has moved on to another
    // showing. The Ref covers the first case and the token the second. The token must be captured
    // weakly: a shared copy would keep it alive, and the expiry test would never succeed.
    const engine::Ref<CharacterLogScreen> self(this);
    const std::weak_ptr<int> showing = _showing;
    _gameController->GetModificationsInfo(card->Generations,
                                          [self, showing](const CharHistoryResponse& response) {
                                              CharacterLogScreen* screen = self.get();
                                              if (screen == nullptr || showing.expired()) return;
                                              screen->OnHistory(response);
                                          });
}

// Looks the card up again instead of relying on the state at request time, then copies the
// generations with the current one moved to the end. An answer of A, C, B with C current becomes
// A, B, C. If several entries carry the current id, only the last of them is kept.
void CharacterLogScreen::OnHistory(const CharHistoryResponse& response) {
    const CharactersData::Character* card =
        _charactersController ? _charactersController->GetCharacter(_characterId) : nullptr;
    if (card == nullptr || !card->CurrentGeneration || !response.modifications) return;
    const std::string& currentId = card->CurrentGeneration->Id;
    const ResponseGeneration* current = nullptr;
    for (const ResponseGeneration& generation : *response.modifications) {
        if (generation.id == currentId) {
            current = &generation;
        } else {
            _data.push_back(generation);
        }
    }
    // The pointer refers to an element of the response, not of _data, so the push_backs above
    // cannot invalidate it.
    if (current != nullptr) _data.push_back(*current);
    CreateItems();
    if (_items.empty()) {
        Debug::LogError("CharacterLogScreen-Load-targetItem is null");
        return;
    }
    // Selects the first item directly, so the item states, arrows and slots are set without
    // waiting for a scroll event. ShowAnimationComplete later scrolls on to the last item.
    OnItemCentered(dynamic_cast<engine::RectTransform*>(_items.front()->transform()), 0);
}

// Adds one item for each entry of _data in the same order, so an index reported by the scroll snap
// fits both lists. Items are only appended here, as the data is in OnHistory, so Clear must empty
// both lists between showings.
void CharacterLogScreen::CreateItems() {
    for (const ResponseGeneration& generation : _data) {
        CharacterLogItem* item = engine::Instantiate(*_itemTemplate, _itemsContent->transform());
        item->gameObject()->SetActive(true);
        // The click handlers carry no generation. They read _selectedItem when clicked, which
        // works because an item offers its buttons only while it is centred.
        item->Load(
            _charactersController.get(), generation, [this] { OnRevertBtnClick(); },
            [this] { OnLookBtnClick(); });
        _items.emplace_back(item);
        if (ParallaxController* parallax = _parallaxController.get()) parallax->Add(item->Image());
    }
}

void CharacterLogScreen::ShowAnimationComplete() {
    Screen::ShowAnimationComplete();
    _scrollSnap->SmoothScrollToItem(static_cast<int>(_items.size()) - 1);
}

// Runs for each centring event and once directly from OnHistory; the rect is ignored and the index
// alone decides. With an empty row every index is out of range, so an event that comes before the
// history does nothing.
void CharacterLogScreen::OnItemCentered(engine::RectTransform*, int index) {
    const int count = static_cast<int>(_items.size());
    if (index < 0 || index >= count) return;
    _selectedItem = _items[index];
    for (int i = 0; i < count; ++i) {
        if (i == index) {
            // The last item gets no revert button: with four items, indexes 0 to 2 show it and
            // index 3 does not.
            _items[i]->SetMainState(index < count - 1);
        } else {
            _items[i]->SetMinorState();
        }
    }
    // With three items, index 0 fades the left arrow out and the right one to 0.4, index 1 shows
    // both, and index 2 shows only the left. A single item shows neither.
    Dbg::DOFadeDbg(_leftArrowImage.get(), "CharacterLogScreen :: OnItemCentered (1)",
                   index <= 0 ? 0.0f : kArrowAlpha, kArrowFade);
    Dbg::DOFadeDbg(_rightArrowImage.get(), "CharacterLogScreen :: OnItemCentered (2)",
                   index < count - 1 ? kArrowAlpha : 0.0f, kArrowFade);

    // The slots belong to the item that was centred before, so they are all removed and built
    // anew. A slot already destroyed elsewhere reads as null and is skipped.
    for (const engine::Ref<SlotItem>& slot : _slots) {
        if (SlotItem* live = slot.get()) {
            live->Dispose();
            engine::Object::Destroy(live->gameObject());
        }
    }
    _slots.clear();
    // A generation without a modifier list counts as having an empty one, which leaves the slot
    // area empty.
    const std::vector<std::int32_t> mods =
        _selectedItem->Data().modifiers.value_or(std::vector<std::int32_t>{});
    for (const std::int32_t modifierId : mods) {
        SlotItem* slot = engine::Instantiate(*_slotTemplate, _slotsPlace.get());
        slot->gameObject()->SetActive(true);
        if (UiFactory) slot->Init(*UiFactory);
        slot->SetModifier(modifierId, nullptr);
        _slots.emplace_back(slot);
    }
}

void CharacterLogScreen::HideArrows() {
    Dbg::DOFadeDbg(_leftArrowImage.get(), "CharacterLogScreen :: HideArrows (1)", 0.0f, kArrowFade);
    Dbg::DOFadeDbg(_rightArrowImage.get(), "CharacterLogScreen :: HideArrows (2)", 0.0f,
                   kArrowFade);
}

// Nothing is reverted here; this only opens the confirmation for the centred generation. The card
// is looked up at click time, since no pointer to it is stored between calls.
void CharacterLogScreen::OnRevertBtnClick() {
    CharacterLogItem* item = _selectedItem.get();
    const CharactersData::Character* card =
        _charactersController ? _charactersController->GetCharacter(_characterId) : nullptr;
    if (item == nullptr || card == nullptr || !WindowsManager) return;
    WindowsManager->ShowCharacterLogConfirm(*card, item->Data(), ScreensManager);
}

// Combines the picture of the centred generation with the card's present record, so the two may
// differ in age.
void CharacterLogScreen::OnLookBtnClick() {
    CharacterLogItem* item = _selectedItem.get();
    const CharactersData::Character* card =
        _charactersController ? _charactersController->GetCharacter(_characterId) : nullptr;
    if (item == nullptr || card == nullptr || !WindowsManager) return;
    WindowsManager->ShowCharacterPreview(item->Data().image, *card, nullptr);
}

void CharacterLogScreen::OnShareClick() {
    const CharactersData::Character* card =
        _charactersController ? _charactersController->GetCharacter(_characterId) : nullptr;
    if (card == nullptr || _shareController == nullptr) return;
    const engine::Ref<CharacterLogScreen> self(this);
    // The callback may run after the screen is gone, hence the Ref instead of a plain this.
    _shareController->ShareCharacterDone(*card, _shareDrops, SharePlace, [self] {
        CharacterLogScreen* screen = self.get();
        if (screen == nullptr || screen->_shareController == nullptr) return;
        // While the card can still earn the reward, the drops and their display stay. Once it
        // cannot, the drops are released so that the next share passes none.
        if (screen->_shareController->CanCharacterGetDrop(screen->_characterId)) return;
        screen->_shareDrops = nullptr;
        screen->_shareBtn->HideDrop();
    });
}

void CharacterLogScreen::OnBackClick() {
    if (ScreensManager != nullptr) {
        ScreensManager->SwitchToCharacterInfo(_characterId, false, SlideDirection::None);
    }
}

// Not a pure query: calling it already asks for the switch to the card's information page.
bool CharacterLogScreen::CanGoBack() {
    OnBackClick();
    return true;
}

// Each handler captures this, so the handles are stored for DetachListeners to remove. The four
// buttons and the scroll snap are used without a null test and must be bound before this runs.
void CharacterLogScreen::AttachListeners() {
    const auto add = [this](BaseBtn* button, BaseBtn::Action action) {
        _buttonHandles.emplace_back(button, button->AddListener(std::move(action)));
    };
    add(_leftArrow.get(), [this] { _scrollSnap->SmoothScrollToPreviousItem(); });
    add(_rightArrow.get(), [this] { _scrollSnap->SmoothScrollToNextItem(); });
    add(_shareBtn.get(), [this] { OnShareClick(); });
    add(_backBtn.get(), [this] { OnBackClick(); });
    _centeredHandle = _scrollSnap->onItemCentered().AddListener(
        [this](engine::RectTransform* rect, int index) { OnItemCentered(rect, index); });
}

void CharacterLogScreen::DetachListeners() {
    for (const auto& [button, handle] : _buttonHandles) {
        if (button != nullptr) button->RemoveListener(handle);
    }
    // Emptying the list keeps a second detach from removing the same handles again.
    _buttonHandles.clear();
    if (_scrollSnap) _scrollSnap->onItemCentered().RemoveListener(_centeredHandle);
}

void CharacterLogScreen::Clear() {
    // Goes first, so that no history answer can add items to a row that is being taken down.
    _showing.reset();
    for (const engine::Ref<CharacterLogItem>& item : _items) {
        if (CharacterLogItem* live = item.get()) engine::Object::Destroy(live->gameObject());
    }
    _items.clear();
    _data.clear();
    // With no selection, the revert and look handlers return at once.
    _selectedItem = nullptr;
    if (ParallaxController* parallax = _parallaxController.get()) {
        parallax->Deactivate();
        // CreateItems gave the parallax controller the images of the items destroyed above, so its
        // list is cleared along with them.
        parallax->Clear();
    }
    Screen::Clear();
}

void CharacterLogScreen::Bind(engine::Binder& binder) {
    Screen::Bind(binder);
    binder.Reference("_backBtn", _backBtn);
    binder.Reference("_shareBtn", _shareBtn);
    binder.Reference("_itemTemplate", _itemTemplate);
    binder.Reference("_itemsContent", _itemsContent);
    binder.Reference("_scrollSnap", _scrollSnap);
    binder.Reference("_leftArrow", _leftArrow);
    binder.Reference("_rightArrow", _rightArrow);
    binder.Reference("_leftArrowImage", _leftArrowImage);
    binder.Reference("_rightArrowImage", _rightArrowImage);
    binder.Reference("_slotsTitle", _slotsTitle);
    binder.Reference("_slotTemplate", _slotTemplate);
    binder.Reference("_slotsPlace", _slotsPlace);
    engine::BindFields::OptionalReference(binder, "_parallaxController", _parallaxController);
}

}  // namespace kestrune::ui
