/*
 * Lets the player pick the cards for a boss fight, keeping the deck in DungeonController and only
 * mirroring it in the list and the slots. Init stores the services, connects the listeners and
 * builds the views. A tap on a card, a delete or a reset changes the deck first and then runs
 * LoadSelectedItems, UpdateList and UpdateButtons, which read the new deck back. Mods counts
 * arriving later refresh the attack value of a single card. Fight and close are passed on to the
 * callbacks given to Init, and Clear disconnects the panel and destroys the views it made.
 */
#include "ui/dungeons/ChooseCardsPanel.h"

#include "content/library/DungeonElementLibrary.h"
#include "content/library/DungeonLibrary.h"
#include "content/library/LocaleLibrary.h"
#include "core/logging/Debug.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/prefabs/Instantiate.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/layout/LayoutRebuilder.h"
#include "player/CharactersController.h"
#include "ui/buttons/DummyBtn.h"
#include "ui/buttons/TextBtn.h"
#include "ui/dungeons/CardListItem.h"
#include "ui/dungeons/CardSelectedItem.h"
#include "ui/dungeons/DungeonController.h"
#include "ui/dungeons/UiElement.h"
#include "ui/framework/WindowsManager.h"

#include <fmt/format.h>

namespace kestrune::ui {
namespace {

using vornhald::debugging::Debug;

// The element id of the card, or 0 when it has none.
std::int32_t ElementIdOf(const CharactersData::Character& card) {
    // 0 also comes back when the library itself is missing; LoadList then logs and skips every
    // card, so the list stays empty.
    DungeonElementLibrary* elements = DungeonElementLibrary::Instance();
    const DungeonElementLibItem* element =
        elements != nullptr ? elements->GetByCharacterId(card.LibId) : nullptr;
    return element != nullptr ? element->id : 0;
}

template <class T>
void DestroyViews(std::vector<engine::Ref<T>>& views) {
    for (const auto& view : views) {
        // The view is one component of an instantiated object, so the object is what has to be
        // destroyed; clearing the vector afterwards drops the references to the destroyed views.
        if (view) engine::Object::Destroy(view->gameObject());
    }
    views.clear();
}

// The template's layout group arranges what is active under `place` at the next layout pass.
void MarkLayout(engine::Transform* place) {
    if (place == nullptr) return;
    if (auto* rect = place->gameObject()->GetComponent<engine::RectTransform>())
        engine::LayoutRebuilder::MarkLayoutForRebuild(rect);
}

}  // namespace

void ChooseCardsPanel::RegisterComponent() {
    engine::ComponentRegistry::Register<ChooseCardsPanel>("ChooseCardsPanel");
}

void ChooseCardsPanel::Init(ScreensManager* screensManager, WindowsManager* windowsManager,
                            DungeonController* dungeonController,
                            CharactersController* charactersController, std::int32_t dungeonId,
                            Action onFightClick, Action onCloseClick) {
    _screensManager = screensManager;
    _windowsManager = windowsManager;
    _dungeonController = dungeonController;
    _charactersController = charactersController;
    _dungeonId = dungeonId;
    DungeonLibrary* dungeons = DungeonLibrary::Instance();
    _currentDungeon = dungeons != nullptr ? dungeons->GetItem(dungeonId) : nullptr;
    _onFightClick = std::move(onFightClick);
    _onCloseClick = std::move(onCloseClick);
    // Connected before the loads, so a mods count announced while LoadList runs is not missed; a
    // card whose entry is not yet in the list is simply not found.
    AttachListeners();
    const LocaleLibrary* library = LocaleLibrary::Instance();
    if (const LocaleLibData* locale = library != nullptr ? library->Locale() : nullptr)
        _fightBtn->SetText(locale->dungeons.battle.fightBtn);
    LoadBoss();
    LoadList();
    LoadSelectedItems();
    UpdateButtons();
}

void ChooseCardsPanel::Show() { gameObject()->SetActive(true); }

void ChooseCardsPanel::Hide() {
    gameObject()->SetActive(false);
    Clear();
}

// Hide and OnDestroy both come here, so it can run twice; the second time the vectors are already
// empty. The slots are bound from the template rather than instantiated by the panel, so they are
// left standing.
void ChooseCardsPanel::Clear() {
    DetachListeners();
    DestroyViews(_listCards);
    DestroyViews(_elements);
}

void ChooseCardsPanel::AttachListeners() {
    // Init may run again on the same panel; a button left connected would then call its handler
    // twice per tap.
    DetachListeners();
    const auto listen = [this](BaseBtn* button, void (ChooseCardsPanel::*handler)()) {
        if (button == nullptr) return;
        _listeners.emplace_back(button,
                                button->AddListener([this, handler] { (this->*handler)(); }));
    };
    listen(_closeBtn.get(), &ChooseCardsPanel::OnCloseClick);
    listen(_fightBtn.get(), &ChooseCardsPanel::OnFightClick);
    listen(_resetBtn.get(), &ChooseCardsPanel::OnResetClick);
    listen(_infoBtn.get(), &ChooseCardsPanel::OnInfoClick);
    listen(_lookBtn.get(), &ChooseCardsPanel::OnLookClick);
    if (_dungeonController != nullptr) {
        _modsCountSubscription = _dungeonController->OnModsCountGet.Subscribe(
            [this](const std::string& cardId) { OnModsCountGet(cardId); });
    }
}

void ChooseCardsPanel::DetachListeners() {
    for (auto& [button, handle] : _listeners) {
        if (button) button->RemoveListener(handle);
    }
    _listeners.clear();
    _modsCountSubscription.Dispose();
}

void ChooseCardsPanel::LoadBoss() {
    // Cleared before the early returns, so a missing battle does not leave the elements of an
    // earlier boss on show.
    DestroyViews(_elements);
    const auto* battle = _dungeonController != nullptr ? _dungeonController->CurrentBattle.get()
                                                       : nullptr;
    if (battle == nullptr || !battle->BossLib) {
        _bossName->SetText("");
        return;
    }
    _bossName->SetText(battle->BossLib->title);
    if (!_elementTemplate) return;
    // The model shuffled this very list when it made the battle: the order of its first pass.
    for (const auto& attack : battle->BossLib->attacks) {
        auto object = engine::Instantiate(*_elementTemplate, _elementsPlace.get());
        auto* element = object ? object->GetComponent<UiElement>() : nullptr;
        if (element == nullptr) continue;
        element->Load(attack.element, attack.power);
        _elements.emplace_back(element);
    }
    MarkLayout(_elementsPlace.get());
}

void ChooseCardsPanel::LoadList() {
    DestroyViews(_listCards);
    if (_charactersController == nullptr || _dungeonController == nullptr ||
        !_cardListItemTemplate)
        return;
    // A copy: a handler may change the collection while the list is made.
    const std::vector<Character> cards = _charactersController->GetCollectionItems();
    for (const Character& card : cards) {
        const std::int32_t elementId = ElementIdOf(card);
        // 0 is ElementIdOf's sign for no element; the card is left out and the rest of the list
        // still loads.
        if (elementId == 0) {
            Debug::LogError(fmt::format("character id={0} not have element", card.LibId));
            continue;
        }
        auto object = engine::Instantiate(*_cardListItemTemplate, _cardsListContent.get());
        auto* item = object ? object->GetComponent<CardListItem>() : nullptr;
        if (item == nullptr) continue;
        item->Load(
            card, [this](const Character& tapped) { OnCardClick(tapped); },
            [this](const Character& tapped) { OnRecoveryClick(tapped); });
        item->LoadElement(elementId,
                          _dungeonController->GetCharacterAttackValue(card, _dungeonId, false));
        item->LoadHp(_dungeonController->GetMaxCharacterHp(card));
        // Load has just reset both flags, so the deck and rest states are applied after it. A card
        // already in the deck still gets an entry, only deactivated, so that UpdateList can bring
        // it back when it leaves the deck.
        item->SetSelected(_dungeonController->InDeck(card.Id));
        item->SetResting(_dungeonController->GetCharacterRestTime(card.Id));
        _listCards.emplace_back(item);
    }
    MarkLayout(_cardsListContent.get());
}

void ChooseCardsPanel::LoadSelectedItems() {
    if (_dungeonController == nullptr) return;
    const auto& deck = _dungeonController->GetDeck();
    for (std::size_t i = 0; i < _selectedItems.size(); ++i) {
        CardSelectedItem* slot = _selectedItems[i].get();
        if (slot == nullptr) continue;
        // Slot i shows deck[i]: with two cards in the deck, slots 0 and 1 are loaded and slots 2
        // to 4 are emptied.
        if (i < deck.size()) {
            const auto& deckCard = deck[i];
            // Init comes first because it empties the slot and would hide what the loads show.
            slot->Init([this](CardSelectedItem& deleted) { OnDeleteClick(deleted); });
            slot->LoadData(deckCard.Character);
            slot->LoadElement(ElementIdOf(deckCard.Character), deckCard.Attack);
            slot->LoadHp(_dungeonController->GetMaxCharacterHp(deckCard.Character));
        } else {
            slot->RemoveListener();
            slot->SetEmpty();
        }
    }
}

// Refreshes the existing entries instead of rebuilding them, so the entry whose tap led here is
// not destroyed during its own callback.
void ChooseCardsPanel::UpdateList() {
    if (_dungeonController == nullptr) return;
    for (const auto& item : _listCards) {
        if (!item) continue;
        const std::string& id = item->Data().Id;
        item->SetSelected(_dungeonController->InDeck(id));
        item->SetResting(_dungeonController->GetCharacterRestTime(id));
    }
    MarkLayout(_cardsListContent.get());
}

void ChooseCardsPanel::UpdateButtons() {
    // An empty deck hides the reset button but leaves the fight button in place, disabled.
    const bool hasCards = _dungeonController != nullptr && !_dungeonController->GetDeck().empty();
    _resetBtn->gameObject()->SetActive(hasCards);
    if (hasCards) {
        _fightBtn->SetNormalState();
    } else {
        _fightBtn->SetDisableState(true);
    }
}

void ChooseCardsPanel::OnCardClick(const Character& card) {
    if (_dungeonController == nullptr) return;
    // At size 4 one more card is added; at size 5 the deck is full and the tap is ignored.
    if (_dungeonController->GetDeck().size() >= MaxDeckSize) return;
    _dungeonController->AddToDeck(card);
    LoadSelectedItems();
    UpdateList();
    UpdateButtons();
}

void ChooseCardsPanel::OnRecoveryClick(const Character& card) {
    if (_windowsManager == nullptr) return;
    // The recovery window calls back later, when the panel may be gone: the lambda holds a Ref it
    // can test instead of a raw this, and its own copy of the card.
    engine::Ref<ChooseCardsPanel> self(this);
    _windowsManager->ShowDungeonRecovery(
        _screensManager, _dungeonController, card, _dungeonId, [self, card] {
            ChooseCardsPanel* panel = self.get();
            if (panel == nullptr || panel->_dungeonController == nullptr) return;
            panel->_dungeonController->ForceRecoveryCharacter(card);
            // Rest is shown only in the list, so the slots and the buttons are not reloaded.
            panel->UpdateList();
        });
}

void ChooseCardsPanel::OnDeleteClick(CardSelectedItem& slot) {
    if (_dungeonController == nullptr) return;
    // The slot was emptied before this call but still holds its card in _data, which tells the
    // model what to remove.
    _dungeonController->RemoveFromDeck(slot.Data());
    LoadSelectedItems();
    UpdateList();
    UpdateButtons();
}

void ChooseCardsPanel::OnResetClick() {
    if (_dungeonController == nullptr) return;
    // The slots' cards, taken before the deck changes under them.
    std::vector<Character> cards;
    for (const auto& deckCard : _dungeonController->GetDeck()) cards.push_back(deckCard.Character);
    for (const Character& card : cards) _dungeonController->RemoveFromDeck(card);
    LoadSelectedItems();
    UpdateList();
    UpdateButtons();
}

void ChooseCardsPanel::OnModsCountGet(const std::string& cardId) {
    if (_dungeonController == nullptr) return;
    for (const auto& item : _listCards) {
        if (!item || item->Data().Id != cardId) continue;
        item->LoadElement(ElementIdOf(item->Data()), _dungeonController->GetCharacterAttackValue(
                                                         item->Data(), _dungeonId, false));
        break;
    }
    const auto& deck = _dungeonController->GetDeck();
    // The deck size bounds the loop because an emptied slot keeps its last card: with two cards in
    // the deck, slot 2 could still match cardId, and LoadElement would switch its element view on
    // again.
    for (std::size_t i = 0; i < _selectedItems.size() && i < deck.size(); ++i) {
        CardSelectedItem* slot = _selectedItems[i].get();
        if (slot == nullptr || slot->Data().Id != cardId) continue;
        slot->LoadElement(ElementIdOf(slot->Data()), _dungeonController->GetCharacterAttackValue(
                                                         slot->Data(), _dungeonId, false));
        break;
    }
}

void ChooseCardsPanel::OnInfoClick() {
    if (_windowsManager != nullptr) _windowsManager->ShowDungeonInfo(nullptr);
}

void ChooseCardsPanel::OnLookClick() {
    if (_windowsManager == nullptr || _dungeonController == nullptr) return;
    const auto* battle = _dungeonController->CurrentBattle.get();
    if (battle == nullptr || !battle->BossLib) return;
    _windowsManager->ShowDungeonBossInfo(battle->BossLib->id, nullptr);
}

void ChooseCardsPanel::OnFightClick() {
    // The callback shows the fight: keep it past the clear.
    const Action onFight = _onFightClick;
    // Hiding after the callback instead would clear the panel again if the callback had set it up
    // anew.
    Hide();
    if (onFight) onFight();
}

void ChooseCardsPanel::OnCloseClick() {
    // Unlike a fight, a close does not hide the panel here; that is left to the callback, which is
    // copied so that it survives a change to the panel while it runs.
    const Action onClose = _onCloseClick;
    if (onClose) onClose();
}

TextBtn* ChooseCardsPanel::FightButton() const { return _fightBtn.get(); }

engine::ScrollRect* ChooseCardsPanel::CardsScrollRect() const { return _cardScrollRect.get(); }

// The button listeners and the subscription capture this panel, so they must be gone before it is.
void ChooseCardsPanel::OnDestroy() { Clear(); }

void ChooseCardsPanel::Bind(engine::Binder& binder) {
    binder.Reference("_closeBtn", _closeBtn);
    binder.Reference("_resetBtn", _resetBtn);
    binder.Reference("_infoBtn", _infoBtn);
    binder.Reference("_lookBtn", _lookBtn);
    binder.Reference("_fightBtn", _fightBtn);
    binder.Reference("_bossName", _bossName);
    binder.Reference("_elementsPlace", _elementsPlace);
    binder.Asset("_elementTemplate", _elementTemplate);
    // The order of these references is the deck order, since slots and deck cards are matched by
    // index.
    binder.References("_selectedItems", _selectedItems);
    binder.Reference("_cardScrollRect", _cardScrollRect);
    binder.Reference("_cardsListContent", _cardsListContent);
    binder.Asset("_cardListItemTemplate", _cardListItemTemplate);
}

}  // namespace kestrune::ui
