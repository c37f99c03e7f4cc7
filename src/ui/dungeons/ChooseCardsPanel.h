#pragma once

#include "core/types/Event.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Script.h"
#include "player/CharactersData.h"
#include "ui/buttons/BaseBtn.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Binder;
class Prefab;
class ScrollRect;
class Text;
class Transform;
}  // namespace engine

namespace kestrune {
class CharactersController;
class DungeonLibItem;
}  // namespace kestrune

namespace kestrune::ui {

class CardListItem;
class CardSelectedItem;
class DummyBtn;
class DungeonController;
class ScreensManager;
class TextBtn;
class UiElement;
class WindowsManager;

// The deck choice before a boss fight: the boss's name and the elements and powers of its
// attacks, the player's cards that carry an element (in collection order) and five deck slots.
// It edits the battle's deck in the dungeon model directly; the deck holds at most five cards.
// A resting card offers its paid recovery instead. The fight button is enabled once the deck
// holds a card.
//
// Template fields: the references "_closeBtn", "_resetBtn", "_infoBtn", "_lookBtn" (DummyBtns),
// "_fightBtn" (a TextBtn), "_bossName", "_elementsPlace", "_selectedItems" (the five
// CardSelectedItems, in order), "_cardScrollRect", "_cardsListContent"; the assets
// "_elementTemplate" (a UiElement template) and "_cardListItemTemplate" (a CardListItem
// template).
class ChooseCardsPanel : public engine::Script {
public:
    using Action = std::function<void()>;
    using Character = CharactersData::Character;

    static constexpr std::size_t MaxDeckSize = 5;

    static void RegisterComponent();

    // Connects the listeners, names the fight button, then loads the boss, the list, the slots
    // and the buttons. The services must outlive the panel's showing (until Clear).
    void Init(ScreensManager* screensManager, WindowsManager* windowsManager,
              DungeonController* dungeonController, CharactersController* charactersController,
              std::int32_t dungeonId, Action onFightClick, Action onCloseClick);
    void Show();
    // Deactivates the panel and clears it.
    void Hide();
    // Disconnects the listeners and destroys the list entries and the boss element views.
    void Clear();

    // Hooks of the show-me-how scenario.
    const std::vector<engine::Ref<CardListItem>>& CardListItems() const { return _listCards; }
    TextBtn* FightButton() const;
    engine::ScrollRect* CardsScrollRect() const;
    const std::vector<engine::Ref<CardSelectedItem>>& SelectedItems() const {
        return _selectedItems;
    }

    void Bind(engine::Binder& binder);

protected:
    void OnDestroy() override;

private:
    void AttachListeners();
    void DetachListeners();
    void LoadBoss();
    void LoadList();
    void LoadSelectedItems();
    void UpdateList();
    void UpdateButtons();
    void OnCardClick(const Character& card);
    void OnRecoveryClick(const Character& card);
    void OnDeleteClick(CardSelectedItem& slot);
    void OnResetClick();
    void OnModsCountGet(const std::string& cardId);
    void OnInfoClick();
    void OnLookClick();
    void OnFightClick();
    void OnCloseClick();

    engine::Ref<DummyBtn> _closeBtn;
    engine::Ref<DummyBtn> _resetBtn;
    engine::Ref<DummyBtn> _infoBtn;
    engine::Ref<DummyBtn> _lookBtn;
    engine::Ref<TextBtn> _fightBtn;
    engine::Ref<engine::Text> _bossName;
    engine::Ref<engine::Transform> _elementsPlace;
    std::shared_ptr<engine::Prefab> _elementTemplate;
    std::vector<engine::Ref<CardSelectedItem>> _selectedItems;
    engine::Ref<engine::ScrollRect> _cardScrollRect;
    engine::Ref<engine::Transform> _cardsListContent;
    std::shared_ptr<engine::Prefab> _cardListItemTemplate;

    ScreensManager* _screensManager = nullptr;
    WindowsManager* _windowsManager = nullptr;
    DungeonController* _dungeonController = nullptr;
    CharactersController* _charactersController = nullptr;
    std::int32_t _dungeonId = 0;
    const DungeonLibItem* _currentDungeon = nullptr;
    Action _onFightClick;
    Action _onCloseClick;

    std::vector<engine::Ref<CardListItem>> _listCards;
    std::vector<engine::Ref<UiElement>> _elements;
    std::vector<std::pair<engine::Ref<BaseBtn>, BaseBtn::ListenerHandle>> _listeners;
    vornhald::Subscription _modsCountSubscription;
};

}  // namespace kestrune::ui
