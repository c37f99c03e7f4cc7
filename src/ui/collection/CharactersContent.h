#pragma once

#include "content/library/ShopLibItem.h"
#include "core/types/Event.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Script.h"
#include "platform/engine/core/UIEvent.h"
#include "platform/engine/math/Vector2.h"
#include "platform/tasks/Task.h"
#include "ui/collection/ICollectionContent.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Binder;
class GameObject;
class GridLayoutGroup;
class LayoutElement;
class RectTransform;
class ScrollRect;
class Text;
class VerticalLayoutGroup;
}  // namespace engine

namespace tween {
class Sequence;
class Tween;
}

namespace kestrune {
class AnalyticsService;
class CharactersController;
class ModifiersController;
class PlayerController;
class SaveBurningCardOffersController;
class SettingsController;
}  // namespace kestrune

namespace kestrune::ui {

class CharacterAddItem;
class CharacterBurnItem;
class CharacterEmptyItem;
class CharacterItem;
class CharacterLockItem;
class CollectionItem;
class IBattleGameController;
class ICollectionTutorial;
class IconTextStateBtn;
class ICollectionWindows;
class ParallaxController;
class ScreensManager;
class UiFactory;

// The characters tab of the collections page: the player's card slots as a grid of cells, one
// card cell per card of the collection, an empty cell per owned slot without a card, an add
// cell per card-slot offer on sale and lock cells that fill the last row. Fewer than five places
// take the big cells in two columns, more the small cells in three. A tap on a card selects it
// and opens its button panel below the cell, over the next row: the grid is frozen meanwhile
// (its layout off, the selected cell drawn later so that its panel lies above its neighbours).
//
// The grid keeps its cells across visits and brings them in line with the player's records on
// every Load and whenever the characters controller reports a change.
//
// Above the grid stands the strip of burning cards (temporary cards whose time runs out), with
// a small add cell after them while a slot is on sale; the collection title shows exactly when
// the strip does. The all-fight button sends every free card to battle, each into the arena it
// last went to.
class CharactersContent : public engine::Script, public ICollectionContent {
public:
    // Below this many places the grid uses the big cells.
    static constexpr int CountCollection = 5;

    // The templates of the cells.
    static constexpr const char* CharacterItemBigTemplate = "CharacterItemBig";
    static constexpr const char* CharacterItemSmallTemplate = "CharacterItemSmall";
    static constexpr const char* AddItemBigTemplate = "CharacterAddItemBig";
    static constexpr const char* AddItemSmallTemplate = "CharacterAddItemSmall";
    static constexpr const char* EmptyItemBigTemplate = "CharacterEmptyItemBig";
    static constexpr const char* EmptyItemSmallTemplate = "CharacterEmptyItemSmall";
    static constexpr const char* LockItemBigTemplate = "CharacterLockItemBig";
    static constexpr const char* LockItemSmallTemplate = "CharacterLockItemSmall";
    static constexpr const char* BurnItemTemplate = "CharacterBurnItem";

    struct Services {
        ScreensManager* screensManager = nullptr;
        ICollectionWindows* windows = nullptr;
        // Starts the all-fight button's battles.
        IBattleGameController* battles = nullptr;
        std::shared_ptr<CharactersController> characters;
        std::shared_ptr<UiFactory> uiFactory;
        std::shared_ptr<PlayerController> player;
        std::shared_ptr<SettingsController> settings;
        ICollectionTutorial* tutorial = nullptr;
        AnalyticsService* analytics = nullptr;
        ModifiersController* modifiers = nullptr;
        SaveBurningCardOffersController* saveBurningCardOffers = nullptr;
        // The application's main canvas, in whose units positions are compared; the grid's own
        // canvas when null.
        engine::RectTransform* mainCanvas = nullptr;
    };

    // The selected card: its cell and its sibling index before and while it is selected.
    struct SelectCharacterItem {
        int IndexFrom = -1;
        int IndexTo = -1;
        engine::Ref<CharacterItem> ItemFrom;
    };

    static void RegisterComponent();

    void Init(Services services);
    // Brings the grid in line with the player's records.
    void Load();

    void Clear() override;
    void AttachListeners() override;
    void DetachListeners() override;
    // Activates the view and refreshes the cells.
    void Show() override;
    void Hide() override;
    engine::Ref<engine::RectTransform> GetRectTransform() override;

    // Scrolling on or off (tutorial).
    void SetActiveScrollRect(bool isActive);
    // The scroll view's height offset becomes 0 for 0, else its current value minus `value`.
    void OffsetScrollView(float value);
    // The live cells in list order.
    std::vector<CollectionItem*> Items() const;
    // The burning strip's cells in list order: burning cells, at most one add cell.
    std::vector<CollectionItem*> BurnItems() const;
    // Moves the first burning card of the strip into the collection: its cell hides and goes;
    // when only the add cell is left, that hides too and the strip collapses.
    void MoveCharBurnInCollection();
    // The strip's collapse: the title and the grid settle into the place the strip leaves,
    // then `onDone`. A running collapse is killed first.
    void HideBurnCardsContent(std::function<void()> onDone);
    // The all-fight button, disabled and locked while a tutorial step plays.
    void LockAllFightBtnForTutor();
    IconTextStateBtn* AllFightBtn() const;
    engine::ScrollRect* ScrollRect() const;
    // The first cell as a card cell. Throws std::runtime_error "_items is empty" without cells
    // and std::logic_error when the first cell is no card cell.
    CharacterItem* GetTutorCharacterItem() const;
    // The selected cell, or null.
    CharacterItem* SelectCharacter() const;
    // Scrolls so that the cell's panel lies inside the viewport.
    void CheckViewCharacterItem(CharacterItem& item);

    // The card tap.
    void OnItemClick(CharacterItem& item);
    // Places the cell as the selection.
    void PreparedSelectCharacterItem(CharacterItem& item);
    // Closes the selection.
    void UpdateSelectCharacterItemShowAddPanel(bool isHideArenaContent, bool isSameCard);
    // Refreshes the selected cell's panel.
    void UpdateAddativePanelState(CharacterItem& item);

    // The slot offers on sale.
    const std::vector<ShopLibItem>& ShownAddItems() const { return _dataShowAddItems; }
    // Places: card slots owned plus offers on sale.
    int CountAllItems() const;

    void Bind(engine::Binder& binder);

protected:
    void LateUpdate() override;
    void OnDestroy() override;

private:
    bool ResizeLayout();
    void ClearAllItems();
    void TryAddNewCharacterItems();
    void TryDeleteOldCharacterItems();
    void UpdateEmptyItems();
    void CheckDataAddItems();
    void ShowAddItems();
    void ShowLockItems();
    void SortItems();
    void UpdateStateItems();
    void OnDataChanged();
    void OnCharacterDataChanged(const std::string& id);
    void RemoveItem(CollectionItem* item);
    template <class T>
    std::vector<T*> ItemsOf() const;
    template <class T>
    T* Create(const char* bigTemplate, const char* smallTemplate);
    CharacterEmptyItem* CreateEmptyItem();
    CharacterAddItem* CreateAddItem(const ShopLibItem& offer);
    int ColumnCount() const;
    bool IsCurrentItemSizeBig() const;
    // The y of a world corner of the rectangle in the main canvas's units.
    float CanvasY(const engine::RectTransform& rect, int corner) const;
    void ShowPanelFor(CharacterItem& item, bool keepContent, int content);

    void OnInfoClick(const std::string& id);
    void OnWatchClick(const std::string& id);
    void OnUpgradeClick(const std::string& id);
    void OnMutationClick(const std::string& id);
    void OnArenaClick(const std::string& id);
    void OnEmptyClick();
    void OnAddClick(const ShopLibItem& offer);
    void OnOkCanBuyClick();
    void OnShopBuy(std::int32_t id);

    // The burning strip and the all-fight button.
    void UpdateBurnContent();
    void SetBurnContentActive(bool isActive);
    static tasks::Task<void> TryBurnItems(engine::Ref<CharactersContent> self);
    static tasks::Task<void> BurnItem(engine::Ref<CharactersContent> self, std::string characterId);
    void OnCharactersBurned(const std::string& characterId);
    void OnBurnItemClick(const std::string& characterId);
    void UpdateDataAddItemInBurn(const ShopLibItem& offer);
    void UpdateShowAddItemInBurn();
    void RemoveBurnItem(CollectionItem* item);
    void KillHideBurnCardsContent();
    void UpdateStateAllFightBtn();
    void OnAllFightBtnClick();
    void OnSelectedArena();

    engine::Ref<engine::RectTransform> _mainContentTransform;
    engine::Ref<engine::GridLayoutGroup> _gridLayoutGroup;
    engine::Ref<engine::RectTransform> _gridLayoutGroupRect;
    engine::Ref<engine::VerticalLayoutGroup> _verticalLayoutGroup;
    engine::Ref<engine::RectTransform> _contentPlace;
    engine::Ref<engine::RectTransform> _scrollRectTransform;
    engine::Ref<engine::ScrollRect> _scrollRect;
    engine::Ref<engine::LayoutElement> _contentCharlayoutElement;
    engine::Vector2 _bigItemSize{340.0f, 500.0f};
    engine::Vector2 _smallItemSize{220.0f, 330.0f};
    engine::Ref<engine::GameObject> _collectionTitleContent;
    engine::Ref<engine::Text> _collectionTitle;
    engine::Ref<ParallaxController> _parallaxController;
    engine::Ref<engine::GameObject> _burnCardsContent;
    engine::Ref<engine::Text> _burnTitle;
    engine::Ref<engine::Text> _burnDescription;
    engine::Ref<engine::RectTransform> _burnItemsContentPlace;
    engine::Ref<engine::GameObject> _glow;
    engine::Ref<IconTextStateBtn> _allFightBtn;

    Services _services;
    std::vector<engine::Ref<CollectionItem>> _items;
    std::vector<ShopLibItem> _dataShowAddItems;
    SelectCharacterItem _selectCharacterItemShowAddPanel;
    std::shared_ptr<tween::Tween> _tweenScrollRectVertical;
    std::vector<engine::Ref<CollectionItem>> _burnItems;
    std::shared_ptr<tween::Sequence> _sequenceHideBurnCardsContent;
    std::vector<engine::Ref<CharacterItem>> _trySendCharacterItemsToArena;
    int _countTrySendFight = 0;
    bool _isAllFightBtnClick = false;
    bool _needUpdateStateAllFightBtn = true;
    bool _listening = false;
    bool _isMovingBurnCard = false;
    vornhald::Subscription _onCharacterDataChanged;
    vornhald::Subscription _onDataChanged;
    vornhald::Subscription _onCharacterBurned;
    engine::UIEvent<>::Handle _allFightHandle{};
};

}  // namespace kestrune::ui
