/*
 * Shows one character card at a time in a snapping carousel, with its texts, win and loss counts,
 * modifier slots and action buttons. Init supplies the controllers, Preload picks the list and
 * creates one item per card, and Load hides the carousel until its layout is ready and the
 * requested card is centred. From then on each centring event goes through OnItemCentered, which
 * refreshes everything that depends on the card. Items and list entries are matched by index, and
 * Clear tears down items, tweens and pending layout listeners.
 */
#include "ui/collection/CharacterInfoScreen.h"

#include "app/UiScaler.h"
#include "app/analytics/AnalyticsService.h"
#include "app/analytics/CharZoomEvent.h"
#include "app/analytics/OpenCharTabEvent.h"
#include "content/cache/CacheContainer.h"
#include "content/cache/CharacterJson.h"
#include "content/cache/FileCacheLayer.h"
#include "content/cache/Ktx.h"
#include "content/library/CharRarityLibrary.h"
#include "content/library/CharacterLibrary.h"
#include "content/library/ControlLibrary.h"
#include "content/library/LocaleLibrary.h"
#include "content/library/ModifierLibrary.h"
#include "content/ui/UiFactory.h"
#include "core/logging/Debug.h"
#include "core/tweens/DOVirtualDbg.h"
#include "core/tweens/DebugTweenShortcutExtensions.h"
#include "platform/engine/core/BindFields.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/prefabs/Instantiate.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/HorizontalScrollSnap.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/layout/HorizontalLayoutGroup.h"
#include "platform/engine/ui/layout/LayoutRebuilder.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "player/CharactersController.h"
#include "player/LocalData.h"
#include "player/ModifiersController.h"
#include "player/PlayerController.h"
#include "player/SettingsController.h"
#include "server/game/GameRequestController.h"
#include "ui/bubbles/IconAndTextBubble.h"
#include "ui/bubbles/TextBubble.h"
#include "ui/buttons/DummyBtn.h"
#include "ui/buttons/StateBtn.h"
#include "ui/buttons/TextBtn.h"
#include "ui/collection/CardWindowPicture.h"
#include "ui/collection/ICharacterInfoWindows.h"
#include "ui/collection/InfoCharacterItem.h"
#include "ui/collection/SlotItem.h"
#include "ui/framework/ParallaxController.h"
#include "ui/framework/ParallaxImage.h"
#include "ui/framework/ScreensManager.h"
#include "ui/framework/WindowsManager.h"
#include "ui/widgets/LightAnimation.h"

#include <fmt/format.h>

#include <utility>

namespace kestrune::ui {
namespace {

using vornhald::debugging::Debug;
using Dbg = vornhald::debugging::tweens::DebugTweenShortcutExtensions;

// Applied at each side of the main area in the wide layout, in the units of the rect offsets.
constexpr float kSideInset = 100.0f;
// Seconds between Load and the first attempt at centring.
constexpr float kInitialCentringDelay = 0.1f;
// Distance the win and loss counts travel below and above their resting height while they change.
constexpr float kStatsShift = 50.0f;
// Peak of the arrow pulse, as a factor on the x scale the arrow already has and as the plain y
// scale.
constexpr float kArrowScale = 1.3f;
constexpr std::int32_t kHackXpDrop = 5;
// The bubbles' place over a slot.
constexpr engine::Vector2 kBubblePosition{0.0f, 280.0f};
constexpr engine::Color kLockedBubbleColor{0.8862745f, 0.8235294f, 0.9921569f, 1.0f};

// Gives the state's text for the tab-opened analytics event, so changing a string here changes the
// logged data. The switch has no default, which lets a compiler that checks enum switches point
// out a newly added state; a value outside the enum falls through to the empty string.
const char* StateName(ECharState state) {
    switch (state) {
        case ECharState::Generation: return "Generation";
        case ECharState::Unused: return "Unused";
        case ECharState::Reserved: return "Reserved";
        case ECharState::Temp: return "Temp";
        case ECharState::Collection: return "Collection";
        case ECharState::Battle: return "Battle";
        case ECharState::Recovery: return "Recovery";
        case ECharState::Modification: return "Modification";
        case ECharState::Destroyed: return "Destroyed";
    }
    return "";
}

}  // namespace

void CharacterInfoScreen::RegisterComponent() {
    engine::ComponentRegistry::Register<CharacterInfoScreen>("CharacterInfoScreen");
}

// Must run before Preload, which takes the card list from the characters controller. The admin
// flag is read once here and handed to each item, so a later change in the player's rights isn't
// seen until Init runs again.
void CharacterInfoScreen::Init(std::shared_ptr<CharactersController> charactersController,
                               std::shared_ptr<ModifiersController> modifiersController,
                               std::shared_ptr<PlayerController> playerController,
                               std::shared_ptr<SettingsController> settingsController,
                               std::shared_ptr<AnalyticsService> analyticsService,
                               std::shared_ptr<UiScaler> uiScaler) {
    _charactersController = std::move(charactersController);
    _modifiersController = std::move(modifiersController);
    _playerController = std::move(playerController);
    _settingsController = std::move(settingsController);
    _analyticsService = std::move(analyticsService);
    _uiScaler = std::move(uiScaler);
    _isAdmin = _playerController && _playerController->IsAdmin();
}

// Length of one animation phase. Most animations here have two phases, out and back, so half of
// the scroll time less 0.05 s lets both finish just before the scroll does: a scroll of 0.35 s
// gives 0.15 s per phase, 0.3 s in total. The same 0.35 s is assumed when there is no scroll snap.
float CharacterInfoScreen::AnimTime() const {
    const float duration = _scrollSnap ? _scrollSnap->smoothScrollDuration() : 0.35f;
    return (duration - 0.05f) * 0.5f;
}

void CharacterInfoScreen::Preload(const std::string& characterId, bool isBurn) {
    _characterId = characterId;
    _isBurn = isBurn;
    // Reset first, so that without a controller the later steps see null and return instead of
    // using the previous list.
    _listCharacters = nullptr;
    if (_charactersController) {
        // Points at the controller's own list rather than a copy, so cards added or removed later
        // show through it while _items keeps its size. That is why indexes are checked against
        // both before use.
        _listCharacters = isBurn ? &_charactersController->GetBurnItems()
                                 : &_charactersController->GetCollectionItems();
    }
    const LocaleLibData* locale = CardWindowPicture::Locale();
    _setModifiersBtn->SetText(locale != nullptr ? locale->screen.characterInfo.modifyBtn : "");
    // Blanked so that the previous card's texts don't show before the first centring fills them.
    _name->SetText("");
    _description->SetText("");
    _winCount->SetText("");
    _loseCount->SetText("");
    if (_listCharacters == nullptr) return;
    for (std::size_t i = 0; i < _listCharacters->size(); ++i) {
        // Creates exactly one item per card in list order, since index i must mean the same card
        // in _items and in the list. Items are only appended here, so Clear has to run before
        // another Preload. They stay without card data until OnItemCentered loads the ones near
        // the centre.
        InfoCharacterItem* item = engine::Instantiate(*_itemTemplate, _itemsContent->transform());
        item->gameObject()->SetActive(true);
        // The callbacks hold a plain pointer to the screen, which relies on Clear destroying the
        // items before the screen goes away.
        item->Init(
            _charactersController.get(), _isBurn, _isAdmin, [this] { OnLookClick(); },
            [this] { OnHackExpClick(); }, [this] { OnBurnFinished(); });
        _items.emplace_back(item);
        if (ParallaxController* parallax = _parallaxController.get()) {
            parallax->Add(item->CharacterImage());
        }
    }
}

void CharacterInfoScreen::Load() {
    Screen::Load();
    // Drops the laid-out mark of an earlier opening, so InitialCentring waits for the layout of
    // the items just created.
    _scrollSnap->ClearContentLaidOut();
    if (ParallaxController* parallax = _parallaxController.get()) {
        parallax->Init(_playerController, _settingsController);
    }
    // Sets the side padding before the centring, because the padding decides where an item rests
    // when it is in the middle.
    AdjustResolution();
    _lightAnimationModify->Init();
    // Keeps the carousel invisible while it is still at the wrong position; InitialCentring turns
    // it visible once the requested card is in place.
    _scrollCanvasGroup->SetAlpha(0.0f);
    // A second Load within the delay would otherwise leave two centring calls pending.
    if (_initialCentring) _initialCentring->Kill();
    _initialCentring = vornhald::debugging::tweens::DOVirtualDbg::DelayedCall(
        "CharacterInfoScreen :: Load", kInitialCentringDelay, [this] { InitialCentring(); }, true);
}

// Brings the requested card to the middle and reveals the carousel. It may run twice: when the
// delay ends before the content is laid out, it subscribes to the layout event and returns, and
// the event calls it again to do the work.
void CharacterInfoScreen::InitialCentring() {
    if (!_scrollSnap->IsContentLaidOut()) {
        // The flag keeps a repeated early call from subscribing twice, which would lose the first
        // handle.
        if (!_waitingForLayout) {
            _waitingForLayout = true;
            _laidOutHandle =
                _scrollSnap->onContentLaidOut().AddListener([this] { InitialCentring(); });
        }
        return;
    }
    // The layout event is needed once only; staying subscribed would jump back to the first card
    // at each later layout.
    if (_waitingForLayout) {
        _scrollSnap->onContentLaidOut().RemoveListener(_laidOutHandle);
        _waitingForLayout = false;
    }
    if (_listCharacters == nullptr) return;
    // Finds the position of the id given to Preload. The first match wins, and -1 marks an id that
    // is no longer in the list.
    int index = -1;
    for (std::size_t i = 0; i < _listCharacters->size(); ++i) {
        if ((*_listCharacters)[i].Id == _characterId) {
            index = static_cast<int>(i);
            break;
        }
    }
    if (index < 0 || index >= static_cast<int>(_items.size())) return;
    _scrollSnap->GoToItem(index);
    // Called directly, so the card's details are filled without depending on the scroll snap to
    // raise its centred event for this jump.
    OnItemCentered(dynamic_cast<engine::RectTransform*>(_items[index]->transform()), index);
    Resize(index);
    _scrollCanvasGroup->SetAlpha(1.0f);
    const CharactersData::Character& card = (*_listCharacters)[index];
    if (_analyticsService) {
        _analyticsService->LogEvent(OpenCharTabEvent(
            StateName(card.State), &card, _playerController.get(), _settingsController.get()));
    }
    if (ParallaxController* parallax = _parallaxController.get()) parallax->Activate();
}

// Fits the screen to the current aspect ratio. It runs on Load and again whenever the scaler
// reports changed dimensions, so it sets absolute values instead of adding to the present ones.
void CharacterInfoScreen::AdjustResolution() {
    const bool wide = UiScaler::IsWide();
    const float inset = wide ? kSideInset : 0.0f;
    // In the wide layout the area is pulled in by 100 on both sides; the right offset is negative
    // because it is measured from the right anchor. Otherwise both offsets return to zero.
    _mainArea->SetOffsetMin({inset, 0.0f});
    _mainArea->SetOffsetMax({-inset, 0.0f});
    // Only the horizontal offsets change. They have the opposite sign to those of the main area,
    // so this rect reaches 100 beyond its anchors on each side, and its vertical offsets are kept
    // as read.
    const engine::Vector2 modifiersMin = _modifiersRect->offsetMin();
    const engine::Vector2 modifiersMax = _modifiersRect->offsetMax();
    _modifiersRect->SetOffsetMin({wide ? -kSideInset : 0.0f, modifiersMin.y});
    _modifiersRect->SetOffsetMax({wide ? kSideInset : 0.0f, modifiersMax.y});
    // Read after the offsets are set, since they change the width.
    const float width = _mainArea->rect().width;
    const float itemWidth = _itemTemplate->Width();
    // Half of the width an item leaves free goes to each side, which lets even the first and last
    // item reach the middle. With a width of 1000 and an item of 600, the margin is 200. The
    // difference is cut to a whole number before halving, so 401 left over also gives 200.
    const int margin =
        static_cast<int>(width - ((wide ? 2.0f * kSideInset : 0.0f) - 2.0f * inset) - itemWidth) /
        2;
    engine::RectOffset padding = _itemsContent->padding();
    padding.left = margin;
    padding.right = margin;
    padding.top = 0;
    padding.bottom = 0;
    _itemsContent->SetPadding(padding);
}

// Null when nothing is selected or when the selected item has no card data, so each click handler
// checks the result before acting.
CharactersData::Character* CharacterInfoScreen::SelectedCard() const {
    InfoCharacterItem* item = _selectedItem.get();
    return item != nullptr ? item->Data() : nullptr;
}

// Refreshes the whole screen for the card at the index. It is reached from the scroll snap's event
// and directly from InitialCentring. The rect isn't needed, as the index alone finds both the item
// and the card.
void CharacterInfoScreen::OnItemCentered(engine::RectTransform*, int index) {
    if (_listCharacters == nullptr || index < 0 || index >= static_cast<int>(_items.size()) ||
        index >= static_cast<int>(_listCharacters->size())) {
        return;
    }
    _selectedItem = _items[index];
    const int count = static_cast<int>(_items.size());
    // Only the centred item and its direct neighbours stay loaded, which bounds the memory the
    // pictures take however long the list is. With index 5 of 10, items 4 to 6 are loaded and the
    // others unloaded; with index 0, only items 0 and 1 are loaded.
    for (int i = 0; i < count; ++i) {
        if (i < index - 1 || i > index + 1) _items[i]->Unload();
    }
    for (int i = index - 1; i <= index + 1; ++i) {
        if (i >= 0 && i < count) _items[i]->Load((*_listCharacters)[i]);
    }
    const CharactersData::Character& card = (*_listCharacters)[index];
    // A first value from the list, shown at once; LoadDescription replaces it when the card's data
    // file provides a name.
    _name->SetText(card.Name);
    const LocaleLibData* locale = CardWindowPicture::Locale();
    if (locale != nullptr) {
        _winLabel->SetText(locale->screen.characterInfo.win);
        _loseLabel->SetText(locale->screen.characterInfo.lose);
    }
    LoadDescription(card);

    // The base picture is meant for cards with more than one generation, so a card with a single
    // one or none hides it.
    if (card.Generations.size() <= 1) {
        _basePicture->SetActive(false);
    } else if (card.BaseImage.empty()) {
        Debug::LogError("BaseImage for card id " + card.Id + " in empty!");
    } else {
        caching::FileCacheLayer::Create(caching::CacheContainer::Player)
            ->Fetch(card.BaseImage)
            .ApplyTo(_baseImage)
            .LoadAs<caching::Ktx>(engine::TextureWrapMode::Repeat);
        _basePicture->SetActive(true);
    }

    // Slots are disposed before they are filled again, so clicks and content of the previous card
    // don't carry over.
    ClearSlots();
    LoadSlots(card);
    CheckCharacterState(card);
    // The arrows disappear at the ends of the list: the left one at index 0, the right one at the
    // last item. A single card shows neither.
    _leftArrowImage->gameObject()->SetActive(index > 0);
    _rightArrowImage->gameObject()->SetActive(index < count - 1);
    Resize(index);
    AnimateStats(card);
}

// Loads the card's data in the player's language and writes name, age and description when it
// arrives. The result may come after the screen is gone, so the callback goes through a Ref and
// stops if that is null.
void CharacterInfoScreen::LoadDescription(const CharactersData::Character& card) {
    if (card.BaseImage.empty()) return;
    auto layer = caching::FileCacheLayer::Create(caching::CacheContainer::Player);
    const engine::Ref<CharacterInfoScreen> self(this);
    // Copied by value, because the card reference may no longer be valid when the callback runs.
    const std::int32_t age = card.Age;
    // The layer is captured weakly, since a shared pointer in its own callback would make the
    // layer keep itself alive. The callback is registered before LoadAs starts the load, so even
    // an immediate completion is noticed.
    layer->Fetch(card.BaseImage).OnComplete([self, age, weak = std::weak_ptr(layer)] {
        CharacterInfoScreen* screen = self.get();
        if (screen == nullptr) return;
        const auto live = weak.lock();
        const bool found = live && live->CharacterData;
        if (found) screen->_name->SetText(live->CharacterData->name);
        // If the data wasn't found, the age line still appears, followed by an empty line.
        screen->_description->SetText(CardWindowPicture::AgeText(age) + "\n" +
                                      (found ? live->CharacterData->description : ""));
        // Returns to the top, since the scroll position of a previous longer text would hide the
        // start of this one.
        if (screen->_descriptionScroll) {
            screen->_descriptionScroll->SetVerticalNormalizedPosition(1.0f);
        }
        // The text's height follows from its content, so the layout is brought up to date at once
        // instead of showing the old size first.
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(
            dynamic_cast<engine::RectTransform*>(screen->_description->transform()));
    });
    layer->LoadAs<caching::CharacterJson>(_settingsController ? _settingsController->Locale() : "");
}

// Disposes the slots' content but keeps the objects in _slots, where LoadSlots finds and reuses
// them for the next card.
void CharacterInfoScreen::ClearSlots() {
    for (const engine::Ref<SlotItem>& slot : _slots) {
        if (SlotItem* live = slot.get()) live->Dispose();
    }
}

// Shows the card's modifier slots. The number of slots comes from the control library and the
// levels that open them from the card's rarity. Slots that exist already are animated and
// refilled; the others are created from the template.
void CharacterInfoScreen::LoadSlots(const CharactersData::Character& card) {
    CharacterLibrary* characters = CharacterLibrary::Instance();
    const CharacterLibItem* libItem =
        characters != nullptr ? characters->GetItem(card.LibId) : nullptr;
    CharRarityLibrary* rarities = CharRarityLibrary::Instance();
    const CharRarityLibItem* rarity =
        rarities != nullptr
            ? rarities->GetItemByType(libItem != nullptr ? libItem->Rarity()
                                                         : ECharacterRarityType::Common)
            : nullptr;
    const std::vector<std::int32_t> slotLevel =
        rarity != nullptr ? rarity->slotLevel : std::vector<std::int32_t>{};
    const ControlLibrary* control = ControlLibrary::Instance();
    const ControlClient* client = control != nullptr ? control->Client() : nullptr;
    const int maxSlots = client != nullptr ? client->slotsMaxCount : 0;
    // The first slot needs no level, so the rarity should list one level fewer than there are
    // slots: 4 slots go with 3 levels. A mismatch is only logged; the loop follows the slot count,
    // and FillSlot checks the index before it reads a level.
    if (maxSlots != static_cast<int>(slotLevel.size()) + 1) {
        Debug::LogError(fmt::format("slotLevel.Length = {0} in charRarity, slotsMaxCount = {1}",
                                    slotLevel.size(), maxSlots));
    }
    const float time = AnimTime();
    const engine::Ref<CharacterInfoScreen> self(this);
    // A copy for the delayed callbacks, which may run after the list entry has moved or gone.
    const CharactersData::Character shown = card;
    for (int i = 0; i < maxSlots; ++i) {
        // Each slot starts 0.02 s after the one before, so the row changes as a wave: 0, 0.02,
        // 0.04 and so on.
        const float delay = static_cast<float>(i) / 50.0f;
        if (i < static_cast<int>(_slots.size()) && _slots[i]) {
            const engine::Ref<SlotItem> slot = _slots[i];
            // An existing slot hands its refill to the animation as a callback, which lets the old
            // content be replaced as part of the animation. Both the screen and the slot are
            // checked again at that point.
            slot->ShowAnim(time, delay, [self, slot, i, shown, slotLevel] {
                CharacterInfoScreen* screen = self.get();
                SlotItem* live = slot.get();
                if (screen != nullptr && live != nullptr)
                    screen->FillSlot(*live, i, shown, slotLevel);
            });
            continue;
        }
        SlotItem* slot = engine::Instantiate(*_slotTemplate, _slotsParent.get());
        slot->gameObject()->SetActive(true);
        if (UiFactory) slot->Init(*UiFactory);
        // A new slot has no old content to animate away, so it is filled directly before its first
        // animation.
        FillSlot(*slot, i, card, slotLevel);
        slot->InitAnim(time, delay);
        _slots.emplace_back(slot);
    }
}

// Chooses between modifier, lock and empty, in that order of priority. Take levels {5, 10}, a card
// at level 7 and one modifier: slot 0 shows the modifier, slot 1 is empty because 7 reaches 5, and
// slot 2 is locked and shows 10.
void CharacterInfoScreen::FillSlot(SlotItem& slot, int index, const CharactersData::Character& card,
                                   const std::vector<std::int32_t>& slotLevel) {
    const std::vector<std::int32_t> mods =
        card.CurrentGeneration ? card.CurrentGeneration->Mods : std::vector<std::int32_t>{};
    const int used = static_cast<int>(mods.size());
    const auto empty = [this, &slot] {
        // In the burning list an empty slot gets no click action, so modification can't be started
        // from there.
        if (_isBurn) {
            slot.SetEmpty();
        } else {
            slot.SetEmpty([this] { OnModifyClick(); });
        }
    };
    // The first slot has no entry in the level list, so it is never locked.
    if (index == 0 && used == 0) {
        empty();
    } else if (index < used) {
        slot.SetModifier(mods[index], [this](SlotItem& s, std::int32_t modifierId) {
            OnUsedSlotClick(s, modifierId);
        });
    } else if (index >= 1 && index - 1 < static_cast<int>(slotLevel.size()) &&
               card.Level < slotLevel[index - 1]) {
        slot.SetTextLvlOpened(slotLevel[index - 1]);
        slot.SetLock([this](SlotItem& s) { OnLockedSlotClick(s); });
    } else {
        empty();
    }
}

// Opens a bubble with the modifier's icon and title over the slot. The icon is delivered through a
// callback, so the bubble is filled and shown only then.
void CharacterInfoScreen::OnUsedSlotClick(SlotItem& slot, std::int32_t modifierId) {
    if (!UiFactory) return;
    auto* bubble = UiFactory->CreateIconAndTextBubble<IconAndTextBubble>(slot.transform());
    ModifierLibrary* modifiers = ModifierLibrary::Instance();
    ModifierLibItem* libItem = modifiers != nullptr ? modifiers->GetItem(modifierId) : nullptr;
    if (bubble == nullptr || libItem == nullptr) return;
    // The bubble may be destroyed before the icon arrives; the Ref turns null in that case. The
    // title is copied so the callback doesn't depend on the library item.
    const engine::Ref<IconAndTextBubble> shown(bubble);
    const std::string title = libItem->title;
    UiFactory->GetModifierIcon(*libItem, [shown, title](std::shared_ptr<engine::Sprite> icon) {
        IconAndTextBubble* live = shown.get();
        if (live == nullptr || !icon) return;
        live->Load(std::move(icon), title, kBubblePosition);
        live->Show();
    });
}

void CharacterInfoScreen::OnLockedSlotClick(SlotItem& slot) {
    if (!UiFactory) return;
    auto* bubble = UiFactory->CreateTextBubble<TextBubble>(slot.transform());
    if (bubble == nullptr) return;
    const LocaleLibData* locale = CardWindowPicture::Locale();
    // Without a locale the bubble still opens, with no text.
    bubble->Load(locale != nullptr ? locale->screen.characterInfo.slotLockDescription : "",
                 kBubblePosition);
    bubble->SetColor(kLockedBubbleColor);
    bubble->Show();
}

// An entry can remain with a count of zero, so a list that isn't empty doesn't yet mean the player
// owns a modifier.
bool CharacterInfoScreen::HasModifiers() const {
    if (!_modifiersController) return false;
    for (const ModifiersData::Modifier& modifier : _modifiersController->GetModifiers()) {
        if (modifier.Count > 0) return true;
    }
    return false;
}

// Sets the destroy, log and modify buttons from the card's state. The states that enable
// destroying and modifying match those that OnDestroyClick and OnModifyClick accept, so a change
// here needs the same change there.
void CharacterInfoScreen::CheckCharacterState(const CharactersData::Character& card) {
    const bool single = _listCharacters != nullptr && _listCharacters->size() == 1;
    const CharactersLocalData::Character* local =
        _charactersController ? _charactersController->GetLocalCharacter(card.Id, false) : nullptr;
    const auto modifyOff = [this] {
        _setModifiersBtn->SetDisableState(true);
        _lightAnimationModify->Hide();
    };
    // Where modifying is possible, the light effect and the normal button state appear only if the
    // player owns a modifier. Without one the button is set with false, unlike in modifyOff, and
    // OnModifyClick leads to the chest purchase.
    const auto modifyByModifiers = [this] {
        if (HasModifiers()) {
            _lightAnimationModify->Show();
            _setModifiersBtn->SetNormalState();
        } else {
            _lightAnimationModify->Hide();
            _setModifiersBtn->SetDisableState(false);
        }
    };
    // The last card in the list can't be destroyed from here. Only this button state enforces
    // that; OnDestroyClick checks just the card's state.
    const auto destroyUnlessSingle = [this, single] {
        if (single) {
            _banishBtn->SetDisableState(true);
        } else {
            _banishBtn->SetNormalState();
        }
    };
    switch (card.State) {
        case ECharState::Temp:
            _banishBtn->SetNormalState();
            _logBtn->SetDisableState(true);
            modifyOff();
            return;
        case ECharState::Collection:
            destroyUnlessSingle();
            // While the local record has NeedApplyUp set, the log and modify buttons are off. A
            // card without a local record counts as not having it set.
            if (local != nullptr && local->NeedApplyUp) {
                _logBtn->SetDisableState(true);
                modifyOff();
            } else {
                _logBtn->SetNormalState();
                modifyByModifiers();
            }
            return;
        // A recovering card can be modified and its log read, but it can't be destroyed.
        case ECharState::Recovery:
            _banishBtn->SetDisableState(true);
            _logBtn->SetNormalState();
            modifyByModifiers();
            return;
        case ECharState::Modification:
            _banishBtn->SetDisableState(true);
            _logBtn->SetDisableState(true);
            modifyOff();
            return;
        // Covers the remaining states, Battle among them: only the log is available.
        default:
            _banishBtn->SetDisableState(true);
            _logBtn->SetNormalState();
            modifyOff();
            return;
    }
}

// Gives the item at the index the main look and the others the minor one, over one phase of
// AnimTime. Unloaded items are included, so they already have the right size when scrolled into
// view.
void CharacterInfoScreen::Resize(int index) {
    const float time = AnimTime();
    for (int i = 0; i < static_cast<int>(_items.size()); ++i) {
        if (i == index) {
            _items[i]->SetMainState(time);
        } else {
            _items[i]->SetMinorState(time);
        }
    }
}

// Swaps the win and loss counts with a drop and fade, and fades the description out and in. The
// counts change in the middle of their sequence, while they are invisible.
void CharacterInfoScreen::AnimateStats(const CharactersData::Character& card) {
    const float time = AnimTime();
    // The resting positions are read below, so the layout has to be final before that.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(_statsLayout.get());
    // A killed sequence can leave its text anywhere along the way. Putting it back to height 0
    // keeps the next run from taking that place as its resting height, which would make the counts
    // drift with fast scrolling.
    if (_winCountSeq || _loseCountSeq) {
        if (_winCountSeq) _winCountSeq->Kill();
        if (_loseCountSeq) _loseCountSeq->Kill();
        for (engine::Text* text : {_winCount.get(), _loseCount.get()}) {
            const engine::Vector3 position = text->transform()->localPosition();
            text->transform()->SetLocalPosition({position.x, 0.0f, 0.0f});
        }
    }
    // With a resting height of 0 and a shift of 50, the text sinks to -50 while fading out, takes
    // the new value and jumps to 50 unseen, then sinks back to 0 while fading in.
    const auto count = [time](engine::Text* text, std::int32_t value, const char* label) {
        const float y0 = text->transform()->localPosition().y;
        const engine::Ref<engine::Text> ref(text);
        auto sequence = tween::Sequence::Create();
        sequence->Append(Dbg::DOLocalMoveYDbg(text->transform(), label, y0 - kStatsShift, time));
        sequence->Join(Dbg::DOFadeDbg(text, label, 0.0f, time));
        // The text is held through a Ref, as it may be destroyed while the first phase runs.
        sequence->AppendCallback([ref, value, y0] {
            engine::Text* live = ref.get();
            if (live == nullptr) return;
            live->SetText(std::to_string(value));
            const engine::Vector3 position = live->transform()->localPosition();
            live->transform()->SetLocalPosition({position.x, y0 + kStatsShift, position.z});
        });
        sequence->Append(Dbg::DOLocalMoveYDbg(text->transform(), label, y0, time));
        sequence->Join(Dbg::DOFadeDbg(text, label, 1.0f, time));
        return sequence;
    };
    _winCountSeq = count(_winCount.get(), card.Win, "CharacterInfoScreen :: AnimateStats (1)");
    _loseCountSeq = count(_loseCount.get(), card.Lose, "CharacterInfoScreen :: AnimateStats (2)");
    // The description only fades here. Its text is set by LoadDescription whenever the data
    // arrives, independent of this sequence.
    if (_descriptionSeq) _descriptionSeq->Kill();
    _descriptionSeq = tween::Sequence::Create();
    _descriptionSeq->Append(
        Dbg::DOFadeDbg(_description.get(), "CharacterInfoScreen :: AnimateStats (3)", 0.0f, time));
    _descriptionSeq->Append(
        Dbg::DOFadeDbg(_description.get(), "CharacterInfoScreen :: AnimateStats (4)", 1.0f, time));
}

// Pulses the pressed arrow: it grows and takes the pressed colour, then returns to its size and
// the normal colour, one AnimTime each way.
void CharacterInfoScreen::AnimateArrow(bool left) {
    std::shared_ptr<tween::Sequence>& sequence = left ? _leftArrowSeq : _rightArrowSeq;
    engine::Image* image = left ? _leftArrowImage.get() : _rightArrowImage.get();
    float& scaleX = left ? _leftArrowScaleX : _rightArrowScaleX;
    // Finishing a running pulse first puts the arrow back to its resting scale. Without this,
    // quick clicks would read an enlarged scale as the resting one, and the arrow would grow with
    // each click.
    if (sequence && sequence->IsActive()) sequence->Complete();
    scaleX = image->transform()->localScale().x;
    const float time = AnimTime();
    const char* label = left ? "CharacterInfoScreen :: AnimateArrow (left)"
                             : "CharacterInfoScreen :: AnimateArrow (right)";
    sequence = tween::Sequence::Create();
    // The x scale is multiplied rather than replaced, which keeps the sign of a mirrored arrow: -1
    // goes to -1.3 and back to -1. The y scale rests at 1.
    sequence->Append(Dbg::DOScaleXDbg(image->transform(), label, kArrowScale * scaleX, time));
    sequence->Join(Dbg::DOScaleYDbg(image->transform(), label, kArrowScale, time));
    sequence->Join(Dbg::DOColorDbg(image, label, _pressedColor, time));
    sequence->Append(Dbg::DOScaleXDbg(image->transform(), label, scaleX, time));
    sequence->Join(Dbg::DOScaleYDbg(image->transform(), label, 1.0f, time));
    sequence->Join(Dbg::DOColorDbg(image, label, _normalColor, time));
}

void CharacterInfoScreen::OnBackClick() {
    if (ScreensManager != nullptr) {
        ScreensManager->SwitchToCollections(SlideDirection::Right,
                                            ICollectionsScreen::ECollectionTab::Characters);
    }
}

// Opens the confirmation for a card in the Temp or Collection state and an alert for other states.
// The state is checked again because it may have changed since the button was last updated.
void CharacterInfoScreen::OnDestroyClick() {
    CharactersData::Character* card = SelectedCard();
    if (card == nullptr || !WindowsManager) return;
    if (card->State == ECharState::Temp || card->State == ECharState::Collection) {
        WindowsManager->ShowCharacterDestroy(*card, ScreensManager, _isBurn, nullptr);
        return;
    }
    WindowsManager->ShowAlert("Not available",
                              "Sorry, you can't delete a character while in combat or in an "
                              "modification state",
                              "OK", nullptr, PopUpPlace::None);
}

// Reached from the modify button and from empty slots. The state is checked first, then the stock:
// a player without modifiers is led to the chest purchase, and only one who has some gets the
// modification window.
void CharacterInfoScreen::OnModifyClick() {
    CharactersData::Character* card = SelectedCard();
    if (card == nullptr || !WindowsManager) return;
    if (card->State != ECharState::Collection && card->State != ECharState::Recovery) {
        WindowsManager->ShowAlert("Not available",
                                  "Sorry, you cannot modify a character while it is in combat or "
                                  "in modification state",
                                  "OK", nullptr, PopUpPlace::None);
        return;
    }
    if (!HasModifiers()) {
        WindowsManager->ShowChestBuy(ScreensManager, nullptr);
        return;
    }
    if (_windows != nullptr) {
        _windows->ShowModification(card->Id, _charactersController.get(),
                                   _modifiersController.get(), ScreensManager);
    }
}

void CharacterInfoScreen::OnLogClick() {
    CharactersData::Character* card = SelectedCard();
    if (card != nullptr && ScreensManager != nullptr) {
        ScreensManager->SwitchToCharacterLog(card->Id, SlideDirection::None);
    }
}

// Opens the large preview and logs the zoom. The picture belongs to the current generation, so a
// card without one is only reported in the log.
void CharacterInfoScreen::OnLookClick() {
    InfoCharacterItem* item = _selectedItem.get();
    CharactersData::Character* card = item != nullptr ? item->Data() : nullptr;
    if (card == nullptr || !card->CurrentGeneration) {
        VH_LOG_WARNING(fmt::format(
            "SelectedItem = {0}; SelectedItem.Data = {1}; CurrentGeneration = {2}", item == nullptr,
            card == nullptr, card == nullptr || !card->CurrentGeneration));
        return;
    }
    if (WindowsManager) {
        WindowsManager->ShowCharacterPreview(card->CurrentGeneration->Image, *card, nullptr);
    }
    if (_analyticsService) {
        _analyticsService->LogEvent(
            CharZoomEvent(card, _playerController.get(), _settingsController.get()));
    }
}

void CharacterInfoScreen::OnHackExpClick() {
    CharactersData::Character* card = SelectedCard();
    GameRequestController* requests = GameRequestController::Instance();
    if (card == nullptr || requests == nullptr) return;
    // The callback uses nothing of the screen, so it may run after the screen has closed.
    requests->UserHackDropsRequest(kHackXpDrop, card->Id, [](bool done) {
        if (!done) VH_LOG_WARNING("Hack failed");
    });
}

// Called by an item when its burning ends. It hides the window on top, whichever that is, before
// opening the burn window.
void CharacterInfoScreen::OnBurnFinished() {
    if (!WindowsManager) return;
    if (Window* top = WindowsManager->CurrentWindow()) top->Hide(nullptr);
    // The card may have left the burning list already, when the server's burn came first.
    InfoCharacterItem* item = _selectedItem.get();
    if (item == nullptr) return;
    const CharactersData::Character* card = item->Data();
    // The data the item last loaded stands in when the card is gone from the list, so the window
    // still gets a card to show.
    WindowsManager->ShowCharacterBurn(ScreensManager, card != nullptr ? *card : item->LoadedData());
}

void CharacterInfoScreen::OnSwipe(Swipe direction) {
    Screen::OnSwipe(direction);
    if (ScreensManager == nullptr) return;
    // Each screen slides in the direction of the swipe: right leads to the shop, left to the bet
    // screen.
    if (direction == Swipe::Right) {
        ScreensManager->SwitchToShop(SlideDirection::Right, PaymantPlace::Manual,
                                     ShopAssortmentType::Default);
    } else if (direction == Swipe::Left) {
        ScreensManager->SwitchToBet(SlideDirection::Left);
    }
}

// Does the navigation itself instead of only answering, so calling it has the same effect as the
// back button.
bool CharacterInfoScreen::CanGoBack() {
    OnBackClick();
    return true;
}

void CharacterInfoScreen::AttachListeners() {
    // Keeps each button together with its handle, so DetachListeners can undo them all in one loop
    // and a new button needs only one line here.
    const auto add = [this](BaseBtn* button, BaseBtn::Action action) {
        _buttonHandles.emplace_back(button, button->AddListener(std::move(action)));
    };
    add(_leftArrow.get(), [this] {
        // The scroll is started first and the arrow pulses alongside it; the card's details change
        // when the scroll snap reports the new item as centred.
        _scrollSnap->SmoothScrollToPreviousItem();
        AnimateArrow(true);
    });
    add(_rightArrow.get(), [this] {
        _scrollSnap->SmoothScrollToNextItem();
        AnimateArrow(false);
    });
    add(_backBtn.get(), [this] { OnBackClick(); });
    add(_banishBtn.get(), [this] { OnDestroyClick(); });
    add(_setModifiersBtn.get(), [this] { OnModifyClick(); });
    add(_logBtn.get(), [this] { OnLogClick(); });
    add(_infoBtn.get(), [this] {
        if (_windows != nullptr) _windows->ShowCharacterInfoMiniTutorial();
    });
    _centeredHandle = _scrollSnap->onItemCentered().AddListener(
        [this](engine::RectTransform* rect, int index) { OnItemCentered(rect, index); });
    _moveStartedHandle = _scrollSnap->onMoveStarted().AddListener([](int) {});
    if (_uiScaler) {
        // The callback holds a plain pointer to the screen, so the subscription must be disposed
        // in DetachListeners before the screen goes away.
        _scalerSubscription =
            _uiScaler->OnRectDimensionsChanged.Subscribe([this] { AdjustResolution(); });
    }
}

void CharacterInfoScreen::DetachListeners() {
    for (const auto& [button, handle] : _buttonHandles) {
        if (button != nullptr) button->RemoveListener(handle);
    }
    _buttonHandles.clear();
    // The scroll snap can be destroyed before the screen during teardown, hence the check.
    if (_scrollSnap) {
        _scrollSnap->onItemCentered().RemoveListener(_centeredHandle);
        _scrollSnap->onMoveStarted().RemoveListener(_moveStartedHandle);
    }
    _scalerSubscription.Dispose();
}

// Releases what Preload and Load set up, so the screen can be opened again with another card or
// list. It copes with objects that are already destroyed.
void CharacterInfoScreen::Clear() {
    for (const engine::Ref<InfoCharacterItem>& item : _items) {
        if (InfoCharacterItem* live = item.get()) {
            // The item releases its own content before its object is destroyed.
            live->Clear();
            engine::Object::Destroy(live->gameObject());
        }
    }
    _items.clear();
    _selectedItem = nullptr;
    // Includes the delayed centring call, which would otherwise run on the emptied item list if
    // the screen closed within its 0.1 s.
    for (std::shared_ptr<tween::Sequence>* sequence :
         {&_loseCountSeq, &_winCountSeq, &_descriptionSeq, &_leftArrowSeq, &_rightArrowSeq,
          &_initialCentring}) {
        if (*sequence) (*sequence)->Kill();
        sequence->reset();
    }
    // Needed when the screen closes before the layout was ever ready, as InitialCentring then had
    // no chance to unsubscribe.
    if (_waitingForLayout && _scrollSnap) {
        _scrollSnap->onContentLaidOut().RemoveListener(_laidOutHandle);
        _waitingForLayout = false;
    }
    ClearSlots();
    if (_lightAnimationModify) _lightAnimationModify->Dispose();
    if (ParallaxController* parallax = _parallaxController.get()) {
        parallax->Deactivate();
        parallax->Clear();
    }
    // The base class comes last, after the screen's own parts are released.
    Screen::Clear();
}

// Connects the template's fields to the members by name, so each string has to match the template
// exactly. The two arrow colours are plain values and use Field instead of Reference.
void CharacterInfoScreen::Bind(engine::Binder& binder) {
    Screen::Bind(binder);
    binder.Reference("_mainArea", _mainArea);
    binder.Reference("_itemTemplate", _itemTemplate);
    binder.Reference("_itemsContent", _itemsContent);
    binder.Reference("_scrollSnap", _scrollSnap);
    binder.Reference("_scrollCanvasGroup", _scrollCanvasGroup);
    binder.Reference("_leftArrow", _leftArrow);
    binder.Reference("_rightArrow", _rightArrow);
    binder.Reference("_leftArrowImage", _leftArrowImage);
    binder.Reference("_rightArrowImage", _rightArrowImage);
    binder.Field("_normalColor", _normalColor);
    binder.Field("_pressedColor", _pressedColor);
    binder.Reference("_statsLayout", _statsLayout);
    binder.Reference("_name", _name);
    binder.Reference("_winLabel", _winLabel);
    binder.Reference("_loseLabel", _loseLabel);
    binder.Reference("_winCount", _winCount);
    binder.Reference("_loseCount", _loseCount);
    binder.Reference("_description", _description);
    binder.Reference("_descriptionScroll", _descriptionScroll);
    binder.Reference("_infoBtn", _infoBtn);
    binder.Reference("_basePicture", _basePicture);
    binder.Reference("_baseImage", _baseImage);
    binder.Reference("_modifiersRect", _modifiersRect);
    binder.Reference("_slotTemplate", _slotTemplate);
    binder.Reference("_slotsParent", _slotsParent);
    binder.Reference("_banishBtn", _banishBtn);
    binder.Reference("_logBtn", _logBtn);
    binder.Reference("_backBtn", _backBtn);
    binder.Reference("_setModifiersBtn", _setModifiersBtn);
    binder.Reference("_lightAnimationModify", _lightAnimationModify);
    // The parallax controller is optional in the template, which is why it is tested for null
    // wherever it is used.
    engine::BindFields::OptionalReference(binder, "_parallaxController", _parallaxController);
}

}  // namespace kestrune::ui
