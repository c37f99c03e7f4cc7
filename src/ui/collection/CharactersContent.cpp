/*
 * Keeps a scrolling grid of cells in step with the player's cards, free slots, slot offers and row
 * fillers, and a second strip with the cards that are burning. Init must come before Load; Load
 * builds the cells and subscribes to the characters controller, whose events then add, remove or
 * refresh cells. One selected card at a time may have its additional panel open, during which the
 * grid's own layout is switched off. Slot purchases change the number of places, which decides
 * cell size and column count. Callbacks and coroutines hold a Ref to the grid and test it, since
 * they may outlive it.
 */
#include "ui/collection/CharactersContent.h"

#include "app/analytics/AllFightButtonEvent.h"
#include "app/analytics/AnalyticsService.h"
#include "content/library/ArenaLibrary.h"
#include "content/library/CharacterLibrary.h"
#include "content/library/ControlLibrary.h"
#include "content/library/LocaleLibrary.h"
#include "content/library/LocaleText.h"
#include "content/library/ShopLibrary.h"
#include "content/library/ShopTypeLibrary.h"
#include "content/ui/UiFactory.h"
#include "core/tweens/DebugTweenShortcutExtensions.h"
#include "platform/engine/core/BindFields.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/input/Touch.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/layout/GridLayoutGroup.h"
#include "platform/engine/ui/layout/LayoutElement.h"
#include "platform/engine/ui/layout/LayoutRebuilder.h"
#include "platform/engine/ui/layout/VerticalLayoutGroup.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "player/CharactersController.h"
#include "player/LocalData.h"
#include "player/PlayerController.h"
#include "player/ServerData.h"
#include "ui/bets/IBattleGameController.h"
#include "ui/buttons/IconTextStateBtn.h"
#include "ui/collection/CharacterAddItem.h"
#include "ui/collection/CharacterBurnItem.h"
#include "ui/collection/CharacterEmptyItem.h"
#include "ui/collection/CharacterItem.h"
#include "ui/collection/CharacterLockItem.h"
#include "ui/collection/ICollectionTutorial.h"
#include "ui/collection/ICollectionWindows.h"
#include "ui/framework/ParallaxController.h"
#include "ui/framework/ParallaxImage.h"
#include "ui/framework/ScreensManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace kestrune::ui {
namespace {

using Dbg = vornhald::debugging::tweens::DebugTweenShortcutExtensions;
using Content = CharacterItem::StateShowAdditionalContent;

constexpr int kSmallColumns = 3;
constexpr int kBigColumns = 2;
constexpr float kScrollDuration = 0.2f;

// World corners: 0 bottom-left, 1 top-left.
constexpr int kBottomLeft = 0;
constexpr int kTopLeft = 1;

// The test is the same as places >= CountCollection, the exact opposite of the one for big cells.
// Small cells therefore go with three columns and big cells with two; change both together.
int Columns(int places) {
    return places > CharactersContent::CountCollection - 1 ? kSmallColumns : kBigColumns;
}

// Sort key for slot offers, read from the first price entry. An offer with no price counts as 0
// and so sorts to the front.
std::int32_t FirstDiamonds(const ShopLibItem& item) {
    return item.price.empty() ? 0 : item.price.front().data.currency1;
}

}  // namespace

void CharactersContent::RegisterComponent() {
    engine::ComponentRegistry::Register<CharactersContent>("CharactersContent");
}

// The all-fight button stays hidden unless the control settings ask for it, also when they are not
// loaded. UpdateStateAllFightBtn leaves a hidden button alone.
void CharactersContent::Init(Services services) {
    _services = std::move(services);
    const ControlLibrary* control = ControlLibrary::Instance();
    const ControlClient* client = control != nullptr ? control->Client() : nullptr;
    _allFightBtn->gameObject()->SetActive(client != nullptr && client->showAllFightBtn);
}

std::vector<CollectionItem*> CharactersContent::Items() const {
    std::vector<CollectionItem*> items;
    for (const engine::Ref<CollectionItem>& item : _items)
        if (item) items.push_back(item.get());
    return items;
}

// The cast of an empty Ref gives null, so cells already destroyed are left out along with those of
// other types. The result is a separate list, which lets callers remove cells from _items while
// walking it.
template <class T>
std::vector<T*> CharactersContent::ItemsOf() const {
    std::vector<T*> items;
    for (const engine::Ref<CollectionItem>& item : _items)
        if (auto* typed = dynamic_cast<T*>(item.get())) items.push_back(typed);
    return items;
}

// Places are the player's slots plus the slot offers on show. Cards are not added, because they
// occupy slots: 5 slots with 3 cards and 1 offer make 6 places.
int CharactersContent::CountAllItems() const {
    const int slots = _services.player ? _services.player->GetSlots() : 0;
    return slots + static_cast<int>(_dataShowAddItems.size());
}

int CharactersContent::ColumnCount() const { return Columns(CountAllItems()); }

bool CharactersContent::IsCurrentItemSizeBig() const { return CountAllItems() < CountCollection; }

// Picks the template by the present number of places, so slots and offers must be settled before
// any cell is made. Returns null without a factory, when no object was created, or when the object
// lacks the wanted component; the callers skip the cell in that case.
template <class T>
T* CharactersContent::Create(const char* bigTemplate, const char* smallTemplate) {
    if (!_services.uiFactory) return nullptr;
    std::shared_ptr<engine::GameObject> object = _services.uiFactory->CreateComponent(
        IsCurrentItemSizeBig() ? bigTemplate : smallTemplate, _contentPlace.get());
    return object ? object->GetComponent<T>() : nullptr;
}

// Also runs again on a grid that already has cells. The steps below reuse the cells that still fit
// and add or drop the rest, so a repeated call does not double them.
void CharactersContent::Load() {
    if (const LocaleLibrary* library = LocaleLibrary::Instance()) {
        if (const LocaleLibData* locale = library->Locale()) {
            _collectionTitle->SetText(locale->screen.collection.title);
            _burnTitle->SetText(locale->screen.collection.burn.title);
            _burnDescription->SetText(locale->screen.collection.burn.description);
        }
    }
    _needUpdateStateAllFightBtn = true;
    // An open panel is closed first, which puts the selected card back at its old index and turns
    // the grid layout on again before cells are added or sorted.
    UpdateSelectCharacterItemShowAddPanel(true, false);
    // Offers count as places, so they have to be chosen before ResizeLayout reads the count.
    CheckDataAddItems();
    // A changed cell size means the present cells came from the other template. They are thrown
    // away and the steps below build them all again.
    if (ResizeLayout()) ClearAllItems();
    TryAddNewCharacterItems();
    TryDeleteOldCharacterItems();
    UpdateEmptyItems();
    ShowAddItems();
    UpdateBurnContent();
    // Started and not awaited: the rest of Load goes on while leftover cells of the strip play
    // their burn animation.
    TryBurnItems(engine::Ref<CharactersContent>(this)).Forget();
    ShowLockItems();
    SortItems();
    AttachListeners();
    // Position 1 is the top of the list.
    _scrollRect->SetVerticalNormalizedPosition(1.0f);
    if (_parallaxController) {
        _parallaxController->Init(_services.player, _services.settings);
        _parallaxController->Activate();
    }
}

// Runs on each change of the controller's data. The order follows Load: size first, then cards,
// then the cells that depend on the number of cards, and sorting last. Offers are not picked again
// here; that happens in Load and after a purchase.
void CharactersContent::OnDataChanged() {
    if (ResizeLayout()) ClearAllItems();
    TryAddNewCharacterItems();
    TryDeleteOldCharacterItems();
    UpdateStateItems();
    UpdateEmptyItems();
    UpdateBurnContent();
    ShowAddItems();
    ShowLockItems();
    SortItems();
}

// Refreshes the first cell with this id and stops. An id without a cell is ignored.
void CharactersContent::OnCharacterDataChanged(const std::string& id) {
    for (CharacterItem* cell : ItemsOf<CharacterItem>()) {
        if (cell->Id() != id) continue;
        cell->UpdateState(true);
        return;
    }
}

// Returns true when the cell size differs from the one in force, and both callers then clear the
// cells. The comparison has to come before the new size is set, or it would never find a change.
bool CharactersContent::ResizeLayout() {
    const int places = CountAllItems();
    const engine::Vector2 size = places < CountCollection ? _bigItemSize : _smallItemSize;
    const bool changed = _gridLayoutGroup->cellSize() != size;
    _gridLayoutGroup->SetCellSize(size);
    _gridLayoutGroup->SetConstraintCount(Columns(places));
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(_mainContentTransform.get());
    return changed;
}

void CharactersContent::ClearAllItems() {
    for (const engine::Ref<CollectionItem>& item : _items)
        if (item) item->Clear();
    _items.clear();
}

// The cell leaves the list before it is cleared, so nothing that walks _items meets a cleared
// cell. The pointer must not be null.
void CharactersContent::RemoveItem(CollectionItem* item) {
    std::erase_if(_items,
                  [item](const engine::Ref<CollectionItem>& held) { return held.get() == item; });
    item->Clear();
}

// Makes cells for cards that have none. With cells for A and C and cards A, B and C, only B gets a
// new one. A matched cell is taken out of the working list, so it answers for one card only.
void CharactersContent::TryAddNewCharacterItems() {
    if (!_services.characters) return;
    std::vector<CharacterItem*> unmatched = ItemsOf<CharacterItem>();
    // The list may change while a card's finished modification is applied below: walk the ids.
    std::vector<std::string> ids;
    for (const CharactersData::Character& card : _services.characters->GetCollectionItems())
        ids.push_back(card.Id);
    for (const std::string& id : ids) {
        const auto held = std::find_if(unmatched.begin(), unmatched.end(),
                                       [&id](CharacterItem* cell) { return cell->Id() == id; });
        if (held != unmatched.end()) {
            unmatched.erase(held);
            continue;
        }
        // Looked up afresh by id, since an earlier round of the loop may have changed the
        // collection; a card that has gone meanwhile is skipped.
        const CharactersData::Character* card = _services.characters->GetCharacter(id);
        if (card == nullptr) continue;
        CharacterLibrary* library = CharacterLibrary::Instance();
        // A card unknown to the library is logged and gets no cell, and the loop goes on with the
        // others.
        if (library == nullptr || library->GetItem(card->LibId) == nullptr) {
            engine::Log::Error(fmt::format("В либе нет карты с id={0}", card->LibId));
            continue;
        }
        auto* cell = Create<CharacterItem>(CharacterItemBigTemplate, CharacterItemSmallTemplate);
        if (cell == nullptr) continue;
        if (_parallaxController)
            if (auto* picture = cell->gameObject()->GetComponentInChildren<ParallaxImage>(true))
                _parallaxController->Add(picture);
        const CharactersLocalData::Character* local =
            _services.characters->GetLocalCharacter(id, true);
        // Without an old picture there is nothing to animate from: the finished modification
        // is applied at once.
        if (local != nullptr && local->NeedApplyUp && local->OldGeneration.Image.empty())
            _services.characters->ApplyModification(id);

        const engine::Ref<CharactersContent> self(this);
        // Turns a handler that takes an id into a callback that takes a card. Only the id is
        // passed on, so the handlers look up the card's present data themselves instead of relying
        // on the clicked record.
        const auto byId = [self](void (CharactersContent::*handler)(const std::string&)) {
            return [self, handler](const CharactersData::Character& clicked) {
                if (CharactersContent* grid = self.get()) (grid->*handler)(clicked.Id);
            };
        };
        CharacterItem::Callbacks callbacks;
        callbacks.onClick = [self](CharacterItem& clicked) {
            if (CharactersContent* grid = self.get()) grid->OnItemClick(clicked);
        };
        callbacks.onArena = byId(&CharactersContent::OnArenaClick);
        callbacks.onUpgrade = byId(&CharactersContent::OnUpgradeClick);
        callbacks.onInfo = byId(&CharactersContent::OnInfoClick);
        callbacks.onWatch = byId(&CharactersContent::OnWatchClick);
        callbacks.onMutation = byId(&CharactersContent::OnMutationClick);
        // The cell gets the controller and the id, not the card found above, whose data
        // ApplyModification may just have changed.
        cell->Init(*_services.characters, id, std::move(callbacks));
        _items.emplace_back(cell);
    }
}

// The reverse of TryAddNewCharacterItems: removes cells whose card has left the collection. Each
// matched id is struck off, so a second cell with the same id counts as stale too. For cells A, A,
// B and the single card A, the second A and B are removed.
void CharactersContent::TryDeleteOldCharacterItems() {
    if (!_services.characters) return;
    std::vector<std::string> unmatched;
    for (const CharactersData::Character& card : _services.characters->GetCollectionItems())
        unmatched.push_back(card.Id);
    std::vector<CharacterItem*> stale;
    for (CharacterItem* cell : ItemsOf<CharacterItem>()) {
        const auto card = std::find(unmatched.begin(), unmatched.end(), cell->Id());
        if (card != unmatched.end()) {
            unmatched.erase(card);
            continue;
        }
        stale.push_back(cell);
    }
    for (CharacterItem* cell : stale) RemoveItem(cell);
}

// The new cell goes to the end of _items and is returned so that the caller can place it among its
// siblings. Null means no cell was made and nothing was added.
CharacterEmptyItem* CharactersContent::CreateEmptyItem() {
    auto* cell = Create<CharacterEmptyItem>(EmptyItemBigTemplate, EmptyItemSmallTemplate);
    if (cell == nullptr) return nullptr;
    const engine::Ref<CharactersContent> self(this);
    cell->Init([self] {
        if (CharactersContent* grid = self.get()) grid->OnEmptyClick();
    });
    _items.emplace_back(cell);
    return cell;
}

// Matches the empty cells to the slots without a card. With 5 slots, 3 cards and 1 empty cell,
// free is 1 and one cell is added. With 5 slots, 5 cards and 2 empty cells, free is -2 and both
// are removed. The second loop is bounded by the number of empty cells, so a player with more
// cards than slots does not run it past the list.
void CharactersContent::UpdateEmptyItems() {
    const int slots = _services.player ? _services.player->GetSlots() : 0;
    const int cards = _services.characters
                          ? static_cast<int>(_services.characters->GetCollectionItems().size())
                          : 0;
    const std::vector<CharacterEmptyItem*> empty = ItemsOf<CharacterEmptyItem>();
    const int free = slots - (cards + static_cast<int>(empty.size()));
    for (int i = 0; i < free; ++i) CreateEmptyItem();
    for (int i = 0; i < -free && i < static_cast<int>(empty.size()); ++i) RemoveItem(empty[i]);
}

// Decides which slot offer the add cell sells. Without a shop library or slot offers the present
// list stays as it is.
void CharactersContent::CheckDataAddItems() {
    ShopLibrary* shop = ShopLibrary::Instance();
    if (shop == nullptr) return;
    std::vector<ShopLibItem*> offers = shop->GetItemsByType(ShopTypeLibrary::CharSlot);
    if (offers.empty()) return;
    // Cheapest first by diamonds. The stable sort keeps the shop's own order among offers of equal
    // price.
    std::stable_sort(offers.begin(), offers.end(), [](const ShopLibItem* a, const ShopLibItem* b) {
        return FirstDiamonds(*a) < FirstDiamonds(*b);
    });

    const auto& purchases = _services.player
                                ? _services.player->ServerData().ShopPurchase.shopPurchase
                                : std::vector<ShopPurchaseData::ShopPurchaseItem>{};
    if (!purchases.empty()) {
        // Once something has been bought, a new offer is picked only when the list is empty, so
        // OnShopBuy must erase the bought one before calling this. For offers 1, 2 and 3 in price
        // order with 1 bought, the pick is 2.
        if (_dataShowAddItems.empty()) {
            const auto bought = [&purchases](const ShopLibItem* offer) {
                return std::any_of(purchases.begin(), purchases.end(),
                                   [offer](const auto& p) { return p.libId == offer->id; });
            };
            const auto next = std::find_if_not(offers.begin(), offers.end(), bought);
            // With every slot bought the dearest offer stays on sale.
            _dataShowAddItems.push_back(next != offers.end() ? **next : *offers.back());
        }
    } else {
        const ShopLibItem& cheapest = *offers.front();
        const bool other =
            std::any_of(_dataShowAddItems.begin(), _dataShowAddItems.end(),
                        [&cheapest](const ShopLibItem& shown) { return shown.id != cheapest.id; });
        if (_dataShowAddItems.empty() || other) _dataShowAddItems.push_back(cheapest);
    }
    // The last offer in the list is the current one; OnShopBuy and the strip read the same end of
    // the list.
    if (_services.player && !_dataShowAddItems.empty())
        _services.player->UpdateCurrentSlotPrice(_dataShowAddItems.back().price);
}

// The factory can be dereferenced below because Create returns null without one.
CharacterAddItem* CharactersContent::CreateAddItem(const ShopLibItem& offer) {
    auto* cell = Create<CharacterAddItem>(AddItemBigTemplate, AddItemSmallTemplate);
    if (cell == nullptr) return nullptr;
    const engine::Ref<CharactersContent> self(this);
    cell->Init(offer, *_services.uiFactory, [self](const ShopLibItem& clicked) {
        if (CharactersContent* grid = self.get()) grid->OnAddClick(clicked);
    });
    _items.emplace_back(cell);
    return cell;
}

// A single existing add cell is enough to leave the grid alone. OnShopBuy updates that cell in
// place when the offer changes.
void CharactersContent::ShowAddItems() {
    if (!_dataShowAddItems.empty() && !ItemsOf<CharacterAddItem>().empty()) return;
    for (const ShopLibItem& offer : _dataShowAddItems) CreateAddItem(offer);
}

// Fills the last row with lock cells. With 7 places in 3 columns one cell stands in the last row,
// so 2 locks are wanted; with 6 places the row is full and the wanted number is 0. Surplus locks
// are removed.
void CharactersContent::ShowLockItems() {
    const int places = CountAllItems();
    const int columns = Columns(places);
    const std::vector<CharacterLockItem*> locks = ItemsOf<CharacterLockItem>();
    const int wanted = places % columns == 0 ? 0 : columns - places % columns;
    const int have = static_cast<int>(locks.size());
    for (int i = have; i < wanted; ++i) {
        if (auto* cell = Create<CharacterLockItem>(LockItemBigTemplate, LockItemSmallTemplate))
            _items.emplace_back(cell);
    }
    for (int i = 0; i < have - wanted; ++i) RemoveItem(locks[i]);
}

// Each pass sends its cells to the end, so the order of the passes gives the order on screen:
// cards, empty slots, offers, locks. Card cells are not touched and keep their relative order. The
// order of _items does not change.
void CharactersContent::SortItems() {
    for (CharacterEmptyItem* cell : ItemsOf<CharacterEmptyItem>())
        cell->transform()->SetAsLastSibling();
    for (CharacterAddItem* cell : ItemsOf<CharacterAddItem>())
        cell->transform()->SetAsLastSibling();
    for (CharacterLockItem* cell : ItemsOf<CharacterLockItem>())
        cell->transform()->SetAsLastSibling();
}

// The selected card's panel comes first, because a change of state may change its buttons or end
// the selection.
void CharactersContent::UpdateStateItems() {
    if (CharacterItem* selected = SelectCharacter()) UpdateAddativePanelState(*selected);
    for (CharacterItem* cell : ItemsOf<CharacterItem>()) cell->UpdateState(false);
    UpdateStateAllFightBtn();
}

// The object is activated before the refresh, so the cells and the all-fight button are updated on
// a visible grid.
void CharactersContent::Show() {
    gameObject()->SetActive(true);
    UpdateStateItems();
}

void CharactersContent::Hide() { gameObject()->SetActive(false); }

engine::Ref<engine::RectTransform> CharactersContent::GetRectTransform() {
    return engine::Ref<engine::RectTransform>(gameObject()->GetComponent<engine::RectTransform>());
}

// The flag makes repeated calls harmless, as Load may run several times without a detach in
// between. Without a characters controller nothing is attached, the button included, and the flag
// stays false so that a later call can still do it.
void CharactersContent::AttachListeners() {
    if (_listening || !_services.characters) return;
    _listening = true;
    const engine::Ref<CharactersContent> self(this);
    _onCharacterDataChanged =
        _services.characters->OnCharacterDataChanged.Subscribe([self](const std::string& id) {
            if (CharactersContent* grid = self.get()) grid->OnCharacterDataChanged(id);
        });
    _onDataChanged = _services.characters->OnInternalDataChanged().Subscribe([self] {
        if (CharactersContent* grid = self.get()) grid->OnDataChanged();
    });
    _onCharacterBurned =
        _services.characters->OnCharacterBurned.Subscribe([self](const std::string& id) {
            if (CharactersContent* grid = self.get()) grid->OnCharactersBurned(id);
        });
    _allFightHandle = _allFightBtn->AddListener([self] {
        if (CharactersContent* grid = self.get()) grid->OnAllFightBtnClick();
    });
}

void CharactersContent::DetachListeners() {
    // The handle is valid only after an attach, hence the test of the flag before it is reset
    // below.
    if (_listening && _allFightBtn) _allFightBtn->RemoveListener(_allFightHandle);
    _listening = false;
    _onCharacterDataChanged = vornhald::Subscription();
    _onDataChanged = vornhald::Subscription();
    _onCharacterBurned = vornhald::Subscription();
}

// Stops whatever could still call into the grid or move it: listeners, parallax, the strip's
// closing sequence and the scroll tween. The panel is closed as well, but the cells stay in _items
// for the next Load to reuse.
void CharactersContent::Clear() {
    DetachListeners();
    if (_parallaxController) _parallaxController->Deactivate();
    KillHideBurnCardsContent();
    if (_tweenScrollRectVertical) _tweenScrollRectVertical->Kill();
    _tweenScrollRectVertical = nullptr;
    UpdateSelectCharacterItemShowAddPanel(true, false);
}

// Limited to cutting off callbacks and tweens. The panel is not closed here, since that would
// touch cells and layouts that are going away too.
void CharactersContent::OnDestroy() {
    DetachListeners();
    if (_tweenScrollRectVertical) _tweenScrollRectVertical->Kill();
    _tweenScrollRectVertical = nullptr;
    KillHideBurnCardsContent();
}

void CharactersContent::SetActiveScrollRect(bool isActive) { _scrollRect->SetEnabled(isActive); }

// Shrinks the scroll area relative to its present size, so calls add up: from 0, a value of 120
// gives -120 and a further 30 gives -150. A value of 0 is no offset but a reset of the size to 0.
void CharactersContent::OffsetScrollView(float value) {
    engine::Vector2 size = _scrollRectTransform->sizeDelta();
    size.y = value == 0.0f ? 0.0f : size.y - value;
    _scrollRectTransform->SetSizeDelta(size);
}

engine::ScrollRect* CharactersContent::ScrollRect() const { return _scrollRect.get(); }

// Relies on Load and OnDataChanged adding card cells before the other kinds, so that a card, if
// there is one, comes first in a freshly built list. Throws when the list is empty or starts with
// another kind of cell; callers must have a card in the grid.
CharacterItem* CharactersContent::GetTutorCharacterItem() const {
    if (_items.empty()) throw std::runtime_error("_items is empty");
    auto* cell = dynamic_cast<CharacterItem*>(_items.front().get());
    if (cell == nullptr) throw std::logic_error("the first cell of the grid is not a card cell");
    return cell;
}

CharacterItem* CharactersContent::SelectCharacter() const {
    return _selectCharacterItemShowAddPanel.ItemFrom.get();
}

// ---- Selection and the additional panel ----

void CharactersContent::OnItemClick(CharacterItem& item) {
    engine::Log::Warning("CharacterItem Click");
    if (!_services.characters) return;
    const std::string id = item.Id();
    const CharactersData::Character* card = _services.characters->GetCharacter(id);
    const CharactersLocalData::Character* local = _services.characters->GetLocalCharacter(id, true);
    if (card == nullptr) return;

    // A card being modified, or whose finished modification has not been applied yet, opens the
    // progress window instead of a panel, whatever its other state.
    if ((local != nullptr && local->NeedApplyUp) || card->State == ECharState::Modification) {
        if (_services.windows)
            _services.windows->ShowCharacterMutationProgress(_services.screensManager,
                                                             *_services.characters, *card);
        return;
    }
    switch (card->State) {
        case ECharState::Battle: {
            // A search start time above 0 means the battle is still looking for an opponent, so
            // there is nothing to watch yet and the panel offers information alone.
            const bool searching = local != nullptr && local->BattleSearchStartTime > 0;
            ShowPanelFor(item, false,
                         static_cast<int>(searching ? Content::Info : Content::InfoAndWatch));
            return;
        }
        case ECharState::Recovery:
            ShowPanelFor(item, false, static_cast<int>(Content::Info));
            return;
        case ECharState::Collection:
            ShowPanelFor(item, false, static_cast<int>(Content::InfoAndToArenaAndMutation));
            return;
        // In the remaining states the panel opens with the content it already has; the 0 is
        // ignored because keepContent is true.
        default: ShowPanelFor(item, true, 0); return;
    }
}

// A tap on the card that is already selected goes down the closing path. A tap on another card
// closes the old panel first, which restores the sibling order; the index of the new card, read in
// PreparedSelectCharacterItem, would otherwise be that of a shuffled grid.
void CharactersContent::ShowPanelFor(CharacterItem& item, bool keepContent, int content) {
    if (CharacterItem* selected = SelectCharacter()) {
        if (selected->Id() == item.Id()) {
            UpdateSelectCharacterItemShowAddPanel(true, true);
            return;
        }
        UpdateSelectCharacterItemShowAddPanel(true, false);
    }
    PreparedSelectCharacterItem(item);
    if (!keepContent) item.InitStateShowAdditionalPanel(static_cast<Content>(content));
    item.ShowAdditionalPanel();
}

// Measures in the canvas's own space, so that differences are in the units that layout heights
// use. Without a canvas the world y is returned as it is.
float CharactersContent::CanvasY(const engine::RectTransform& rect, int corner) const {
    const engine::Vector3 world = rect.GetWorldCorners()[static_cast<std::size_t>(corner)];
    if (_services.mainCanvas != nullptr)
        return _services.mainCanvas->InverseTransformPoint(world).y;
    return world.y;
}

// Freezes the grid around the card whose panel is about to open and records how to undo it.
// UpdateSelectCharacterItemShowAddPanel is the counterpart that puts everything back, and it
// depends on the indices stored here.
void CharactersContent::PreparedSelectCharacterItem(CharacterItem& item) {
    SelectCharacterItem& selection = _selectCharacterItemShowAddPanel;
    const int index = item.transform()->GetSiblingIndex();
    selection.ItemFrom = engine::Ref<CharacterItem>(&item);
    selection.IndexFrom = index;

    _contentCharlayoutElement->SetEnabled(true);
    // The height is pinned to what the grid takes up now, because the grid's own layout is
    // switched off next. With it off, a change of sibling index no longer makes the cells swap
    // places on screen.
    _contentCharlayoutElement->SetPreferredHeight(_gridLayoutGroupRect->rect().height);
    _gridLayoutGroup->SetEnabled(false);

    const int columns = ColumnCount();
    // With a full row of cells after it, the card moves that many places later among its siblings:
    // in 3 columns, index 1 becomes 4. IndexFrom keeps the 1 for the way back.
    if (index + columns < static_cast<int>(_items.size())) {
        item.transform()->SetSiblingIndex(index + columns);
        selection.IndexTo = index + columns;
        engine::LayoutRebuilder::MarkLayoutForRebuild(_gridLayoutGroupRect.get());
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(_gridLayoutGroupRect.get());
        return;
    }

    // Too few cells follow, so the card keeps its index. Equal indices tell the closing code that
    // there is no move to undo.
    selection.IndexFrom = index;
    selection.IndexTo = index;
    engine::RectTransform* panel = item.AdditionalContentRect();
    if (panel == nullptr) return;
    // Negative when the panel's bottom edge lies below that of the content. For example, -40 in 3
    // columns makes the pinned height grow by 120; zero or more needs no extra room.
    const float overflow =
        CanvasY(*panel, kBottomLeft) - CanvasY(*_mainContentTransform, kBottomLeft);
    if (overflow >= 0.0f) return;
    // The overflow times the column count keeps the panel clear of the grid's end.
    _contentCharlayoutElement->SetPreferredHeight(_contentCharlayoutElement->preferredHeight() +
                                                  std::fabs(overflow) *
                                                      static_cast<float>(columns));
    // An earlier scroll is stopped first so that two tweens do not drive the same scroll position.
    // The new one runs to 0, the bottom of the list, where the extra room was added.
    if (_tweenScrollRectVertical) _tweenScrollRectVertical->Kill();
    _tweenScrollRectVertical = Dbg::DOVerticalNormalizedPosDbg(
        _scrollRect.get(), "CharactersContent:: OnItemClick", 0.0f, kScrollDuration, false);
}

// Closes the panel and undoes PreparedSelectCharacterItem. With isSameCard set, a card whose panel
// is already closed makes the call return early. The shown callers pass true for
// isHideArenaContent.
void CharactersContent::UpdateSelectCharacterItemShowAddPanel(bool isHideArenaContent,
                                                              bool isSameCard) {
    SelectCharacterItem& selection = _selectCharacterItemShowAddPanel;
    CharacterItem* item = selection.ItemFrom.get();
    if (item == nullptr) {
        selection = SelectCharacterItem{};
        return;
    }
    _gridLayoutGroup->SetEnabled(false);
    if (isHideArenaContent) {
        if (isSameCard && !item->IsShownAdditionalPanel()) return;
        item->ForceHideAdditionalPanel();
    }
    // The old index has to be back before the grid layout is enabled, or the card would be laid
    // out in the cell it was moved to. Equal indices mean that it never moved.
    if (selection.IndexFrom != selection.IndexTo)
        item->transform()->SetSiblingIndex(selection.IndexFrom);
    _gridLayoutGroup->SetEnabled(true);
    _contentCharlayoutElement->SetEnabled(false);
    // A value of -1 withdraws the pinned height, so the grid's own size counts again.
    _contentCharlayoutElement->SetPreferredHeight(-1.0f);
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(_gridLayoutGroupRect.get());
    engine::LayoutRebuilder::MarkLayoutForRebuild(_gridLayoutGroupRect.get());
    // Cleared last, as the index and the card are needed up to here.
    selection = SelectCharacterItem{};
}

// Brings an open selection in line with the card's present state. The choice of content repeats
// that of OnItemClick, so a state added there belongs here as well. A card that can no longer be
// found ends with no content and is deselected.
void CharactersContent::UpdateAddativePanelState(CharacterItem& item) {
    if (!_services.characters) return;
    const CharactersData::Character* card = _services.characters->GetCharacter(item.Id());
    const CharactersLocalData::Character* local =
        _services.characters->GetLocalCharacter(item.Id(), true);
    Content content = Content::None;
    if (card != nullptr) {
        if (card->State == ECharState::Collection) {
            content = Content::InfoAndToArenaAndMutation;
        } else if (card->State == ECharState::Battle) {
            content = local != nullptr && local->BattleSearchStartTime > 0 ? Content::Info
                                                                           : Content::InfoAndWatch;
        } else if (card->State == ECharState::Recovery) {
            content = Content::Info;
        }
    }
    if (content == Content::None) {
        // A card in a state without a panel leaves the selection.
        UpdateSelectCharacterItemShowAddPanel(true, false);
        return;
    }
    item.InitStateShowAdditionalPanel(content);
    SelectCharacterItem& selection = _selectCharacterItemShowAddPanel;
    // The card goes back to its original index before it is prepared again, since the preparation
    // reads the current one. Without this each refresh would push it a row further: in 3 columns
    // from 1 to 4, then to 7.
    if (selection.IndexFrom != selection.IndexTo)
        item.transform()->SetSiblingIndex(selection.IndexFrom);
    PreparedSelectCharacterItem(item);
}

// Closes the open panel when a press ends anywhere on the screen.
void CharactersContent::LateUpdate() {
    // Taps of this frame have been handled by now, so a tap on the selected card or a panel
    // button acts before the release closes the panel.
    CharacterItem* selected = SelectCharacter();
    if (selected == nullptr || !selected->IsShownAdditionalPanel()) return;
    // The touch count is tested before touch 0 is read, as there may be no touch at all. Further
    // fingers are ignored.
    const bool released = engine::Input::GetMouseButtonUp(0) ||
                          (engine::Input::touchCount() > 0 &&
                           engine::Input::GetTouch(0).phase == engine::TouchPhase::Ended);
    if (!released) return;
    // While a tutorial is playing the panel stays open whatever is tapped, so its steps can point
    // at the panel's buttons.
    if (_services.tutorial != nullptr && _services.tutorial->IsPlaying()) return;
    UpdateSelectCharacterItemShowAddPanel(true, false);
}

// Works out a scroll position that brings the card's panel towards the visible area and sets it
// without a tween. Nothing happens when a part is missing or the content has no height, which also
// rules out a division by zero.
void CharactersContent::CheckViewCharacterItem(CharacterItem& item) {
    engine::RectTransform* panel = item.AdditionalContentRect();
    engine::RectTransform* viewport = _scrollRect->viewport();
    engine::RectTransform* content = _scrollRect->content();
    if (panel == nullptr || viewport == nullptr || content == nullptr) return;
    const auto viewportCorners = viewport->GetWorldCorners();
    const auto panelCorners = panel->GetWorldCorners();
    const float height = content->sizeDelta().y;
    if (height <= 0.0f) return;
    float position = _scrollRect->verticalNormalizedPosition();

    float d = panelCorners[kTopLeft].y - viewportCorners[kTopLeft].y;
    // The panel sticks out above the viewport, so the position rises towards 1. A gap of 300 with
    // a content height of 2000 gives 0.15 and turns 0.5 into 0.65; results of 1 or more are cut to
    // 1.
    if (d > 0.0f) {
        d /= height;
        position = d >= 1.0f || position + d >= 1.0f ? 1.0f : position + d;
    }
    d = panelCorners[kBottomLeft].y - viewportCorners[kBottomLeft].y;
    // The same towards the bottom, with 0 as the limit. It starts from the position already
    // corrected above, so for a panel taller than the viewport both corrections apply.
    if (d < 0.0f) {
        d = std::fabs(d) / height;
        position = d >= 1.0f || position - d <= 0.0f ? 0.0f : position - d;
    }
    _scrollRect->SetVerticalNormalizedPosition(position);
}

// ---- Taps ----

void CharactersContent::OnInfoClick(const std::string& id) {
    // The second argument is false for a card of the collection; OnBurnItemClick passes true for
    // one in the strip.
    if (_services.screensManager != nullptr)
        _services.screensManager->SwitchToCharacterInfo(id, false, SlideDirection::Left);
}

void CharactersContent::OnWatchClick(const std::string& id) {
    if (_services.windows != nullptr && _services.characters)
        _services.windows->ShowBattle(id, *_services.characters);
}

// Opens the same progress window as a tap on a card that is being modified, with the card's data
// read at the time of the tap. A card that is gone is ignored.
void CharactersContent::OnUpgradeClick(const std::string& id) {
    if (_services.windows == nullptr || !_services.characters) return;
    if (const CharactersData::Character* card = _services.characters->GetCharacter(id))
        _services.windows->ShowCharacterMutationProgress(_services.screensManager,
                                                         *_services.characters, *card);
}

void CharactersContent::OnMutationClick(const std::string& id) {
    if (_services.windows == nullptr || !_services.characters || _services.modifiers == nullptr)
        return;
    _services.windows->ShowModification(id, *_services.characters, *_services.modifiers,
                                        _services.screensManager);
}

void CharactersContent::OnArenaClick(const std::string& id) {
    if (_services.windows == nullptr || !_services.characters) return;
    const CharactersData::Character* card = _services.characters->GetCharacter(id);
    if (card == nullptr) return;
    // The chooser calls back once an arena was chosen; the all-fight button follows it there.
    const engine::Ref<CharactersContent> self(this);
    const auto onArenaItemClick = [self] {
        if (CharactersContent* grid = self.get()) grid->OnSelectedArena();
    };
    ICollectionTutorial* tutorial = _services.tutorial;
    // Outside a tutorial the normal chooser opens. During one, only the two steps below open a
    // chooser of their own; at any other step the tap has no effect.
    if (tutorial == nullptr || !tutorial->IsPlaying()) {
        _services.windows->ShowSelectArena(*card, *_services.characters, onArenaItemClick);
        return;
    }
    const auto type = tutorial->CurrentTutorType();
    const std::int32_t trigger = tutorial->PlayingStepTrigger();
    if (type == ICollectionTutorial::TutorType::ShowMeHow &&
        trigger == ICollectionTutorial::SMHSendCardToBattle_TutorialStepSendToArenaClickArenaBtn) {
        _services.windows->ShowSelectArenaTutorialShowMeHow(*card, *_services.characters,
                                                            onArenaItemClick);
    } else if (type == ICollectionTutorial::TutorType::Common &&
               trigger == ICollectionTutorial::TutorialStepCharacterAdditionalContent) {
        // This variant takes no callback, so OnSelectedArena does not follow from here.
        _services.windows->ShowSelectArenaTutorialCommon(*card, *_services.characters);
    }
}

void CharactersContent::OnEmptyClick() {
    if (_services.windows != nullptr) _services.windows->ShowCharacterAdd(_services.screensManager);
}

void CharactersContent::OnAddClick(const ShopLibItem& offer) {
    if (_services.windows == nullptr) return;
    const engine::Ref<CharactersContent> self(this);
    // The first callback reports a completed purchase by offer id and leads to OnShopBuy. The
    // second locks the add cells, which OnShopBuy unlocks again once it has given them the next
    // offer.
    _services.windows->ShowSlotBuy(
        _services.screensManager, _services.analytics, offer,
        [self](std::int32_t id) {
            if (CharactersContent* grid = self.get()) grid->OnShopBuy(id);
        },
        [self] {
            if (CharactersContent* grid = self.get()) grid->OnOkCanBuyClick();
        });
}

void CharactersContent::OnOkCanBuyClick() {
    const std::vector<CharacterAddItem*> adds = ItemsOf<CharacterAddItem>();
    if (!adds.empty()) adds.front()->Lock();
    // The strip's add cell offers the same slot.
    if (_burnItems.size() < 2) return;
    for (const engine::Ref<CollectionItem>& cell : _burnItems) {
        if (auto* add = dynamic_cast<CharacterAddItem*>(cell.get())) {
            add->Lock();
            return;
        }
    }
}

// Moves the grid from the offer just bought to the next one without a full reload, unless the cell
// size changes. Ignored while the grid is hidden, and for an id that is not on offer, so a
// repeated report of one purchase does nothing unless that offer is on sale again.
void CharactersContent::OnShopBuy(std::int32_t id) {
    if (!gameObject()->activeInHierarchy()) return;
    const auto bought = std::find_if(_dataShowAddItems.begin(), _dataShowAddItems.end(),
                                     [id](const ShopLibItem& offer) { return offer.id == id; });
    if (bought == _dataShowAddItems.end()) return;
    _dataShowAddItems.erase(bought);
    CheckDataAddItems();

    const std::vector<CharacterAddItem*> adds = ItemsOf<CharacterAddItem>();
    if (!adds.empty()) {
        CharacterAddItem* add = adds.front();
        // The slot just bought, while no burning card waits for it.
        if (_burnItems.empty()) {
            if (CharacterEmptyItem* empty = CreateEmptyItem())
                empty->transform()->SetAsLastSibling();
        }
        // The add cell is reused for the next offer: its old data is reset, it gets the new offer
        // and is unlocked. It is then sent to the end, because the empty cell created above was
        // placed last and belongs in front of it.
        if (!_dataShowAddItems.empty()) {
            add->ResetDataItem();
            const engine::Ref<CharactersContent> self(this);
            add->Init(_dataShowAddItems.back(), *_services.uiFactory,
                      [self](const ShopLibItem& clicked) {
                          if (CharactersContent* grid = self.get()) grid->OnAddClick(clicked);
                      });
            add->UnLock();
            add->transform()->SetAsLastSibling();
            UpdateDataAddItemInBurn(_dataShowAddItems.back());
        } else {
            // Nothing is left to sell, so the add cell disappears from the grid and from the
            // strip.
            RemoveItem(add);
            UpdateShowAddItemInBurn();
        }
        const std::vector<CharacterLockItem*> locks = ItemsOf<CharacterLockItem>();
        if (!locks.empty()) {
            // The new empty cell takes up a place in the last row, so one lock cell makes way for
            // it. The remaining locks go behind the add cell.
            if (!_dataShowAddItems.empty()) RemoveItem(locks.front());
            for (CharacterLockItem* lock : ItemsOf<CharacterLockItem>())
                lock->transform()->SetAsLastSibling();
            if (_dataShowAddItems.empty()) return;
        } else {
            // Without locks the row was full, and the additional place starts a new one. Going
            // from 6 to 7 places in 3 columns calls for 2 locks.
            ShowLockItems();
        }
    }
    const engine::Vector2 size = IsCurrentItemSizeBig() ? _bigItemSize : _smallItemSize;
    // The additional place may carry the grid over the limit between big and small cells. The
    // cells then need the other template, so everything is loaded again; Load attaches the
    // listeners detached here.
    if (size != _gridLayoutGroup->cellSize()) {
        DetachListeners();
        Load();
        Show();
    }
}

// ---- The burning strip ----

std::vector<CollectionItem*> CharactersContent::BurnItems() const {
    std::vector<CollectionItem*> items;
    for (const engine::Ref<CollectionItem>& item : _burnItems)
        if (item) items.push_back(item.get());
    return items;
}

// The collection's title is needed only to separate the grid from the strip above it, so both are
// switched together.
void CharactersContent::SetBurnContentActive(bool isActive) {
    _burnCardsContent->SetActive(isActive);
    _collectionTitleContent->SetActive(isActive);
}

void CharactersContent::RemoveBurnItem(CollectionItem* item) {
    std::erase_if(_burnItems,
                  [item](const engine::Ref<CollectionItem>& held) { return held.get() == item; });
    item->Clear();
}

// Matches the strip to the cards that are burning: drops cells whose card no longer burns, adds
// missing ones and keeps an add cell at the end. Skipped while MoveCharBurnInCollection is handing
// a card over.
void CharactersContent::UpdateBurnContent() {
    if (!_services.characters || _isMovingBurnCard) return;
    // Cells whose view went (a burn animation ended) leave the list.
    std::erase_if(_burnItems, [](const engine::Ref<CollectionItem>& held) { return !held; });
    const std::vector<CharactersData::Character>& burning = _services.characters->GetBurnItems();
    const auto isBurning = [&burning](const std::string& id) {
        return std::any_of(burning.begin(), burning.end(),
                           [&id](const CharactersData::Character& card) { return card.Id == id; });
    };
    // Collected first and removed afterwards. The add cell is not a burn cell and so is never
    // counted as gone.
    std::vector<CollectionItem*> gone;
    for (CollectionItem* item : BurnItems())
        if (dynamic_cast<CharacterBurnItem*>(item) != nullptr && !isBurning(item->Id()))
            gone.push_back(item);
    for (CollectionItem* item : gone) RemoveBurnItem(item);

    std::vector<std::string> ids;
    for (const CharactersData::Character& card : burning) ids.push_back(card.Id);
    for (const std::string& id : ids) {
        // Read again for each id, so a cell added in an earlier round is seen and an id that
        // occurs twice gets one cell.
        const std::vector<CollectionItem*> shown = BurnItems();
        if (std::any_of(shown.begin(), shown.end(),
                        [&id](CollectionItem* item) { return item->Id() == id; }))
            continue;
        if (!_services.uiFactory) break;
        std::shared_ptr<engine::GameObject> object =
            _services.uiFactory->CreateComponent(BurnItemTemplate, _burnItemsContentPlace.get());
        auto* cell = object ? object->GetComponent<CharacterBurnItem>() : nullptr;
        if (cell == nullptr) continue;
        const engine::Ref<CharactersContent> self(this);
        cell->Init(
            *_services.characters, id,
            [self](const CharactersData::Character& card) {
                if (CharactersContent* grid = self.get()) grid->OnBurnItemClick(card.Id);
            },
            _services.saveBurningCardOffers);
        _burnItems.emplace_back(cell);
    }

    // A strip with cells also offers a slot, since a burning card needs one to be kept. An
    // existing add cell is moved to the end if new cards were placed behind it; otherwise one is
    // made, with the small template whatever the size of the grid.
    if (!_burnItems.empty()) {
        CharacterAddItem* add = nullptr;
        for (CollectionItem* item : BurnItems())
            if ((add = dynamic_cast<CharacterAddItem*>(item)) != nullptr) break;
        if (add != nullptr) {
            engine::Transform* place = _burnItemsContentPlace.get();
            if (add->transform()->GetSiblingIndex() != place->childCount() - 1)
                add->transform()->SetAsLastSibling();
        } else if (!_dataShowAddItems.empty() && _services.uiFactory) {
            std::shared_ptr<engine::GameObject> object = _services.uiFactory->CreateComponent(
                AddItemSmallTemplate, _burnItemsContentPlace.get());
            if (auto* cell = object ? object->GetComponent<CharacterAddItem>() : nullptr) {
                const engine::Ref<CharactersContent> self(this);
                cell->Init(_dataShowAddItems.back(), *_services.uiFactory,
                           [self](const ShopLibItem& clicked) {
                               if (CharactersContent* grid = self.get()) grid->OnAddClick(clicked);
                           });
                _burnItems.emplace_back(cell);
                cell->transform()->SetAsLastSibling();
            }
        }
    }
    // One add cell on its own does not keep the strip open; it takes a burning card or at least
    // two cells.
    SetBurnContentActive(!burning.empty() || _burnItems.size() > 1);
}

// Clears a strip that is left over when no card is burning any more. The Ref is taken by value so
// that it lives in the coroutine, which may resume after the grid has been destroyed.
tasks::Task<void> CharactersContent::TryBurnItems(engine::Ref<CharactersContent> self) {
    CharactersContent* grid = self.get();
    if (grid == nullptr || !grid->_services.characters) co_return;
    // While cards are still burning the strip is in use and UpdateBurnContent looks after it.
    if (!grid->_services.characters->GetBurnItems().empty()) co_return;
    if (grid->_burnItems.empty()) {
        grid->SetBurnContentActive(false);
        co_return;
    }
    grid->SetBurnContentActive(true);
    // A copy, because the list may change during the waits below.
    const std::vector<engine::Ref<CollectionItem>> cells = grid->_burnItems;
    for (const engine::Ref<CollectionItem>& cell : cells) {
        if (!cell) continue;
        if (auto* burn = dynamic_cast<CharacterBurnItem*>(cell.get())) {
            // The cells burn one after another, each waiting for the one before. The grid may go
            // away during the wait, hence the test that follows.
            co_await burn->Burn();
            if (!self) co_return;
        } else {
            cell->Clear();
        }
    }
    grid = self.get();
    if (grid == nullptr) co_return;
    grid->_burnItems.clear();
    grid->SetBurnContentActive(false);
}

// The animation runs on its own, and the event's subscribers are not kept waiting for it.
void CharactersContent::OnCharactersBurned(const std::string& characterId) {
    BurnItem(engine::Ref<CharactersContent>(this), characterId).Forget();
}

// Plays the burn animation of one card and then removes the card for good. The id is taken by
// value, since a reference to the event's argument could be dead after the wait.
tasks::Task<void> CharactersContent::BurnItem(engine::Ref<CharactersContent> self,
                                              std::string characterId) {
    CharactersContent* grid = self.get();
    if (grid == nullptr) co_return;
    engine::Ref<CharacterBurnItem> cell;
    for (CollectionItem* item : grid->BurnItems()) {
        if (item->Id() != characterId) continue;
        // Empty if the cell with this id is not a burn cell. The animation and the removal are
        // then skipped and the strip is just refreshed.
        cell = engine::Ref<CharacterBurnItem>(dynamic_cast<CharacterBurnItem*>(item));
        break;
    }
    if (cell) {
        co_await cell->Burn();
        // The plain pointer must be fetched again after the wait, because the grid may have been
        // destroyed in the meantime.
        grid = self.get();
        if (grid == nullptr) co_return;
        std::erase_if(grid->_burnItems, [&cell](const engine::Ref<CollectionItem>& held) {
            return !held || held.get() == static_cast<CollectionItem*>(cell.get());
        });
        // The controller forgets the card only after its animation. Removed earlier, it would make
        // a refresh of the strip take the cell away in the middle of it.
        if (grid->_services.characters)
            grid->_services.characters->RemoveBurnCharacter(characterId);
    }
    grid->UpdateBurnContent();
}

void CharactersContent::OnBurnItemClick(const std::string& characterId) {
    if (_services.screensManager != nullptr)
        _services.screensManager->SwitchToCharacterInfo(characterId, true, SlideDirection::Left);
}

// Follows a purchase when another offer is available. In a strip of several cells the add cell
// gets the new offer and is unlocked. If the add cell is the only one left, it is cleared and the
// strip closes.
void CharactersContent::UpdateDataAddItemInBurn(const ShopLibItem& offer) {
    if (_burnItems.empty()) return;
    if (_burnItems.size() > 1) {
        for (CollectionItem* item : BurnItems()) {
            auto* add = dynamic_cast<CharacterAddItem*>(item);
            if (add == nullptr) continue;
            add->ResetDataItem();
            const engine::Ref<CharactersContent> self(this);
            add->Init(offer, *_services.uiFactory, [self](const ShopLibItem& clicked) {
                if (CharactersContent* grid = self.get()) grid->OnAddClick(clicked);
            });
            add->UnLock();
            return;
        }
        return;
    }
    CollectionItem* only = _burnItems.front().get();
    if (only == nullptr || dynamic_cast<CharacterAddItem*>(only) == nullptr) return;
    only->Clear();
    _burnItems.clear();
    SetBurnContentActive(false);
}

// Follows a purchase when no offer remains: the add cell goes, and the strip closes if that was
// its last cell.
void CharactersContent::UpdateShowAddItemInBurn() {
    if (_burnItems.empty()) return;
    for (CollectionItem* item : BurnItems()) {
        if (dynamic_cast<CharacterAddItem*>(item) == nullptr) continue;
        RemoveBurnItem(item);
        break;
    }
    if (_burnItems.empty()) SetBurnContentActive(false);
}

// Takes the first burn cell of the strip and moves its card into the collection, then lets the
// cell fade from the strip. Does nothing when no burn cell is there.
void CharactersContent::MoveCharBurnInCollection() {
    CharacterBurnItem* burn = nullptr;
    for (CollectionItem* item : BurnItems())
        if ((burn = dynamic_cast<CharacterBurnItem*>(item)) != nullptr) break;
    if (burn == nullptr) return;
    // The card joining the collection refreshes the grid at once; the strip's cells are the
    // move's to animate, so the strip's refresh sits that one out.
    if (_services.characters) {
        _isMovingBurnCard = true;
        _services.characters->MoveBurnCharacterToCollection(burn->Id());
        _isMovingBurnCard = false;
    }
    // The cell leaves the list before its hide animation starts, so a refresh during the animation
    // neither counts nor clears it. The callback clears it at the end.
    std::erase_if(_burnItems, [burn](const engine::Ref<CollectionItem>& held) {
        return held.get() == static_cast<CollectionItem*>(burn);
    });
    const engine::Ref<CharactersContent> self(this);
    const engine::Ref<CharacterBurnItem> cell(burn);
    burn->Hide([self, cell] {
        if (cell) cell->Clear();
        if (CharactersContent* grid = self.get())
            engine::LayoutRebuilder::MarkLayoutForRebuild(grid->_mainContentTransform.get());
    });

    // Goes on only if the add cell is all that remains. It is hidden as well, and after that the
    // whole strip closes.
    if (_burnItems.size() != 1) return;
    auto* add = dynamic_cast<CharacterAddItem*>(_burnItems.front().get());
    if (add == nullptr) return;
    _burnItems.clear();
    const engine::Ref<CharacterAddItem> addCell(add);
    add->Hide([self, addCell] {
        if (addCell) addCell->Clear();
        CharactersContent* grid = self.get();
        if (grid == nullptr) return;
        grid->HideBurnCardsContent([self] {
            if (CharactersContent* done = self.get()) {
                done->_collectionTitleContent->SetActive(false);
                engine::LayoutRebuilder::MarkLayoutForRebuild(done->_mainContentTransform.get());
            }
        });
        // The strip goes at once, while the collection's title stays until the sequence is over,
        // because the sequence moves it.
        grid->_burnCardsContent->SetActive(false);
    });
}

void CharactersContent::KillHideBurnCardsContent() {
    if (_sequenceHideBurnCardsContent) _sequenceHideBurnCardsContent->Kill();
    _sequenceHideBurnCardsContent = nullptr;
}

// Animates the title and the grid into the room the strip leaves. A sequence still running is
// stopped first, so that two never move the same objects.
void CharactersContent::HideBurnCardsContent(std::function<void()> onDone) {
    KillHideBurnCardsContent();
    if (_glow) _glow->SetActive(false);
    // One rebuild with the vertical layout on brings everything to its proper place. The layout is
    // then switched off, since it would otherwise override the positions the tweens set.
    _verticalLayoutGroup->SetEnabled(true);
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(_mainContentTransform.get());
    _verticalLayoutGroup->SetEnabled(false);

    auto* title = dynamic_cast<engine::RectTransform*>(_collectionTitleContent->transform());
    engine::RectTransform* grid = _contentPlace.get();
    // One step of the settle: the title and the grid, each to its y, with the next two labels.
    struct Step {
        float at;
        float titleY;
        float gridY;
        float duration;
    };
    // Each step starts where the one before ends, for example 0.17 + 0.068 = 0.238, and the whole
    // takes 0.357 seconds. The title goes to -75, dips to -101, returns, rises to -69 and settles
    // at -75. The grid stays 125 below it at every target, so the two move as one block.
    constexpr Step kSteps[] = {{0.0f, -75.0f, -200.0f, 0.17f},
                               {0.17f, -101.0f, -226.0f, 0.068f},
                               {0.238f, -75.0f, -200.0f, 0.051f},
                               {0.289f, -69.0f, -194.0f, 0.034f},
                               {0.323f, -75.0f, -200.0f, 0.034f}};
    const std::string label = "CharactersContent :: HideBurnCardsContent";
    auto sequence = tween::Sequence::Create();
    // Two tweens per step take two numbers, so the labels run from 1 to 10.
    int number = 1;
    for (const Step& step : kSteps) {
        sequence->Insert(step.at, Dbg::DOAnchorPosYDbg(title, fmt::format("{} ({})", label, number),
                                                       step.titleY, step.duration));
        sequence->Insert(step.at,
                         Dbg::DOAnchorPosYDbg(grid, fmt::format("{} ({})", label, number + 1),
                                              step.gridY, step.duration));
        number += 2;
    }
    const engine::Ref<CharactersContent> self(this);
    // The glow, switched off at the start, returns when the first movement ends, 0.17 seconds in.
    sequence->InsertCallback(kSteps[1].at, [self] {
        if (CharactersContent* content = self.get(); content && content->_glow)
            content->_glow->SetActive(true);
    });
    sequence->AppendCallback([self] {
        if (CharactersContent* content = self.get())
            content->_verticalLayoutGroup->SetEnabled(true);
    });
    // The member is cleared before onDone runs, so the callback finds no sequence in progress.
    // onDone is called even if the grid is gone and must check that for itself.
    sequence->OnComplete([self, onDone = std::move(onDone)] {
        if (CharactersContent* content = self.get())
            content->_sequenceHideBurnCardsContent = nullptr;
        if (onDone) onDone();
    });
    _sequenceHideBurnCardsContent = sequence;
}

// ---- The all-fight button ----

IconTextStateBtn* CharactersContent::AllFightBtn() const { return _allFightBtn.get(); }

void CharactersContent::LockAllFightBtnForTutor() { _allFightBtn->SetDisableState(true); }

// Collects the cards that can be sent to battle and shows their number on the button. Skipped when
// the button is hidden or while OnAllFightBtnClick is sending cards.
void CharactersContent::UpdateStateAllFightBtn() {
    if (!_allFightBtn->gameObject()->activeSelf() || !_needUpdateStateAllFightBtn) return;
    _countTrySendFight = 0;
    _trySendCharacterItemsToArena.clear();
    if (_services.characters) {
        for (CharacterItem* cell : ItemsOf<CharacterItem>()) {
            const CharactersData::Character* card = _services.characters->GetCharacter(cell->Id());
            if (card == nullptr || card->State != ECharState::Collection) continue;
            const CharactersLocalData::Character* local =
                _services.characters->GetLocalCharacter(cell->Id(), true);
            // Such a card still waits for its finished modification to be applied, so it is not
            // sent to fight.
            if (local != nullptr && local->NeedApplyUp) continue;
            _trySendCharacterItemsToArena.emplace_back(cell);
            ++_countTrySendFight;
        }
    }
    if (_countTrySendFight > 0) {
        _allFightBtn->SetNormalState();
        // Only a refresh that finds cards to send accepts the next tap.
        _isAllFightBtnClick = false;
    } else {
        _allFightBtn->SetDisableState(true);
    }
    const LocaleLibrary* library = LocaleLibrary::Instance();
    const LocaleLibData* locale = library != nullptr ? library->Locale() : nullptr;
    // The count replaces a placeholder in the localised text; without a locale the text is empty.
    _allFightBtn->Load(LocaleText::Replace(
        locale != nullptr ? locale->screen.collection.allFightBtn : std::string(),
        LocaleText::COUNT, std::to_string(_countTrySendFight)));
}

// Sends every collected card to the arena it fought in last. The first flag blocks a second tap,
// and the second keeps UpdateStateAllFightBtn from rebuilding the list while battles are being
// started.
void CharactersContent::OnAllFightBtnClick() {
    if (_isAllFightBtnClick) return;
    _isAllFightBtnClick = true;
    _needUpdateStateAllFightBtn = false;
    // Starting a battle changes the cards at once: walk the ids taken before.
    std::vector<std::string> ids;
    for (const engine::Ref<CharacterItem>& cell : _trySendCharacterItemsToArena)
        if (cell) ids.push_back(cell->Id());
    ArenaLibrary* arenas = ArenaLibrary::Instance();
    for (const std::string& id : ids) {
        if (_services.battles == nullptr || arenas == nullptr || !_services.characters) break;
        const CharactersLocalData::Character* local =
            _services.characters->GetLocalCharacter(id, true);
        // -1 stands for a card with no arena chosen so far or no local record; it takes the
        // fallback below.
        const std::int32_t arenaId = local != nullptr ? local->LastSelectedArenaId : -1;
        const ArenaLibItem* arena = arenaId != -1 ? arenas->GetItem(arenaId) : nullptr;
        // An arena gone from the library sends the card to the first Power arena as well.
        if (arena == nullptr) {
            const std::vector<ArenaLibItem*> power = arenas->GetItemsByType(EArenaType::Power);
            if (power.empty()) {
                engine::Log::Warning("CharactersContent: no Power arena to send the cards to");
                break;
            }
            arena = power.front();
        }
        _services.battles->StartBattle(id, *arena, nullptr);
    }
    // The sent cards are forgotten and updates are allowed again; the next refresh of the cells
    // collects a new list.
    _trySendCharacterItemsToArena.clear();
    _needUpdateStateAllFightBtn = true;
    if (_services.analytics != nullptr)
        _services.analytics->LogEvent(
            AllFightButtonEvent(_services.player.get(), _services.settings.get()));
}

// Runs after an arena was picked for a single card. That card may still be in the collected list,
// so the list and the number on the button are built again at once.
void CharactersContent::OnSelectedArena() {
    _trySendCharacterItemsToArena.clear();
    _needUpdateStateAllFightBtn = true;
    UpdateStateAllFightBtn();
}

// The names must match those in the template. The parallax controller and the glow are optional,
// which is why the code tests these two before using them.
void CharactersContent::Bind(engine::Binder& binder) {
    binder.Reference("_mainContentTransform", _mainContentTransform);
    binder.Reference("_gridLayoutGroup", _gridLayoutGroup);
    binder.Reference("_gridLayoutGroupRect", _gridLayoutGroupRect);
    binder.Reference("_verticalLayoutGroup", _verticalLayoutGroup);
    binder.Reference("_contentPlace", _contentPlace);
    binder.Reference("_scrollRectTransform", _scrollRectTransform);
    binder.Reference("_scrollRect", _scrollRect);
    binder.Reference("_contentCharlayoutElement", _contentCharlayoutElement);
    binder.Field("_bigItemSize", _bigItemSize);
    binder.Field("_smallItemSize", _smallItemSize);
    binder.Reference("_collectionTitleContent", _collectionTitleContent);
    binder.Reference("_collectionTitle", _collectionTitle);
    engine::BindFields::OptionalReference(binder, "_parallaxController", _parallaxController);
    binder.Reference("_burnCardsContent", _burnCardsContent);
    binder.Reference("_burnTitle", _burnTitle);
    binder.Reference("_burnDescription", _burnDescription);
    binder.Reference("_burnItemsContentPlace", _burnItemsContentPlace);
    engine::BindFields::OptionalReference(binder, "_glow", _glow);
    binder.Reference("_allFightBtn", _allFightBtn);
}

}  // namespace kestrune::ui
