/*
 * Keeps the inventory cells in step with the modifiers controller and orders them by the counts
 * they display, which may lag behind the real ones. Load builds the missing cells, BeforeShow
 * settles what went down while hidden, and Show subscribes to changes and lets the cells animate
 * up to the live counts. From then on a change runs through OnModifierChanged, which creates,
 * animates, lowers or removes one cell and sorts again. A tap carries just the modifier id, so the
 * record is looked up anew before the info window opens and again before anything is destroyed.
 */
#include "ui/collection/InventoryContent.h"

#include "content/library/ModifierLibItem.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/prefabs/Instantiate.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/layout/LayoutRebuilder.h"
#include "player/ModifiersController.h"
#include "ui/collection/InventoryItem.h"
#include "ui/framework/WindowsManager.h"
#include "ui/rewards/ModifierViewParts.h"

#include <algorithm>
#include <string>
#include <utility>

namespace kestrune::ui {

void InventoryContent::RegisterComponent() {
    engine::ComponentRegistry::Register<InventoryContent>("InventoryContent");
}

// Stores plain pointers without taking ownership, so these objects must outlive their use here.
// Without a modifiers controller no cells are built and nothing is subscribed; without a windows
// manager a tap does nothing.
void InventoryContent::Init(UiFactory* uiFactory, ScreensManager* screensManager,
                            WindowsManager* windowsManager,
                            kestrune::GameController* gameController,
                            kestrune::ModifiersController* modifiersController) {
    _uiFactory = uiFactory;
    _screensManager = screensManager;
    _windowsManager = windowsManager;
    _gameController = gameController;
    _modifiersController = modifiersController;
}

// Can run more than once: Clear leaves the existing cells in place, and the FindItem test below
// keeps a modifier from getting a second one.
void InventoryContent::Load(Action onItemUseClick) {
    Clear();
    _onItemUseClick = std::move(onItemUseClick);
    if (_modifiersController == nullptr) return;
    // Ids first: creating cells reads the list, which nothing changes meanwhile.
    std::vector<ModifiersData::Modifier> owned = _modifiersController->GetModifiers();
    for (const ModifiersData::Modifier& modifier : owned) {
        if (!ModifierViewParts::Find(modifier.Id)) {
            engine::Log::Error("В либе нет модификатора с id=" + std::to_string(modifier.Id));
            continue;
        }
        // An entry with neither whole modifiers nor parts gets no cell, so the controller's list
        // can be longer than _items.
        if (modifier.Count == 0 && modifier.PartsCount == 0) continue;
        if (FindItem(modifier.Id) != nullptr) continue;
        InventoryItem* item = CreateItem(modifier.Id);
        // Zero temp counts make the whole amount look newly received. A new modifier with Count 2
        // then counts 1, 2 when Show starts the animations.
        if (item != nullptr && modifier.IsNew) item->SetTempData(0, 0);
    }
    SortModifiers();
}

void InventoryContent::BeforeShow() {
    if (_modifiersController != nullptr) {
        std::vector<ModifiersData::Modifier>& owned = _modifiersController->GetModifiers();
        // A differing size is just a cheap hint that cells may have to go. Entries that were given
        // no cell also make the sizes differ, and the scan then finds nothing to remove.
        if (owned.size() != _items.size()) {
            // The cells are gathered first because RemoveItem erases from _items, which would
            // invalidate the loop over it.
            std::vector<InventoryItem*> gone;
            for (const engine::Ref<InventoryItem>& item : _items) {
                if (item && _modifiersController->GetModifier(item->ModifierId()) == nullptr) {
                    gone.push_back(item.get());
                }
            }
            for (InventoryItem* item : gone) RemoveItem(item);
        }
        for (const engine::Ref<InventoryItem>& item : _items) {
            if (!item) continue;
            const ModifiersData::Modifier* real = _modifiersController->GetModifier(item->ModifierId());
            // Only a drop is applied here, without animation. With 5 shown and 3 real the cell
            // jumps to 3; with 2 shown and 4 real it stays at 2, and Show animates the two
            // received.
            if (real != nullptr && item->TempCount() > real->Count) {
                item->SetTempData(real->Count, real->PartsCount);
                item->UpdateTextCount();
            }
        }
    }
    SortModifiers();
    if (_scrollRect) _scrollRect->SetVerticalNormalizedPosition(1.0f);
    gameObject()->SetActive(true);
}

void InventoryContent::Show() {
    // A cell whose temp counts already match the live record returns at once from
    // ShowAnimationProgress, so just the changed ones move.
    AttachListeners();
    for (const engine::Ref<InventoryItem>& item : _items) {
        if (item) item->ShowAnimationProgress();
    }
}

// Changes are not followed while hidden; the next BeforeShow and Show catch up on the existing
// cells.
void InventoryContent::BeforeHide() {
    DetachListeners();
    for (const engine::Ref<InventoryItem>& item : _items) {
        if (item) item->BeforeHide();
    }
}

void InventoryContent::Hide() { gameObject()->SetActive(false); }

// Stops the subscription and the cells' animations but keeps the cells themselves in _items.
void InventoryContent::Clear() {
    DetachListeners();
    for (const engine::Ref<InventoryItem>& item : _items) {
        if (item) item->Clear();
    }
}

void InventoryContent::AttachListeners() {
    // Disposing first keeps this at one subscription, however often it is called.
    DetachListeners();
    if (_modifiersController == nullptr) return;
    _changedSubscription = _modifiersController->OnModifierOnDataChanged.Subscribe(
        [this](std::int32_t modifierId) { OnModifierChanged(modifierId); });
}

void InventoryContent::DetachListeners() { _changedSubscription.Dispose(); }

engine::Ref<engine::RectTransform> InventoryContent::GetRectTransform() {
    return gameObject()->GetComponent<engine::RectTransform>();
}

// The subscription's callback captures this, so it must be gone before the object is.
void InventoryContent::OnDestroy() { DetachListeners(); }

InventoryItem* InventoryContent::FindItem(std::int32_t modifierId) const {
    for (const engine::Ref<InventoryItem>& item : _items) {
        if (item && item->ModifierId() == modifierId) return item.get();
    }
    return nullptr;
}

// Needs a modifiers controller: Load tests for it, and OnModifierChanged runs from that
// controller's own event. Returns null when the modifier, the template, the factory or the
// prefab's InventoryItem component is missing.
InventoryItem* InventoryContent::CreateItem(std::int32_t modifierId) {
    const ModifiersData::Modifier* modifier = _modifiersController->GetModifier(modifierId);
    if (modifier == nullptr || !_itemTemplate || _uiFactory == nullptr) return nullptr;
    std::shared_ptr<engine::GameObject> object = engine::Instantiate(*_itemTemplate, _contentPlace.get());
    auto* item = object->GetComponent<InventoryItem>();
    if (item == nullptr) return nullptr;
    item->Init(*_uiFactory, *modifier, _modifiersController);
    // Passes on the id alone, so the click handler does not depend on the record still being
    // there.
    item->AddListener([this](const ModifiersData::Modifier& tapped) { OnItemClick(tapped.Id); });
    _items.emplace_back(item);
    return item;
}

void InventoryContent::RemoveItem(InventoryItem* item) {
    // The object lives on until the end of the frame, so its click handler and tweens are stopped
    // now.
    item->RemoveListener();
    item->Clear();
    // Drops empty references along the way. The raw pointer stays usable below because the object
    // has not been destroyed yet.
    std::erase_if(_items, [item](const engine::Ref<InventoryItem>& kept) {
        return !kept || kept.get() == item;
    });
    // Out of the layout now; the object itself goes at the end of the frame.
    item->gameObject()->SetActive(false);
    engine::Object::Destroy(static_cast<engine::Object*>(item->gameObject()));
    if (_contentRectTransform) {
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(_contentRectTransform.get());
    }
}

// Ranks by the temp counts, that is by what the cells show, so a cell still counting up keeps its
// old rank until its animation ends and a later sort runs. The order goes to the sibling indices;
// _items itself stays in creation order.
void InventoryContent::SortModifiers() {
    std::vector<InventoryItem*> order;
    for (const engine::Ref<InventoryItem>& item : _items) {
        if (item) order.push_back(item.get());
    }
    struct Key {
        bool isNew;
        std::int32_t count;
        std::int32_t parts;
        std::int32_t rarity;
        std::string title;
    };
    auto keyOf = [](InventoryItem* item) {
        const auto& lib = item->ModifierLib();
        return Key{item->IsNew(), item->TempCount(), item->TempPartsCount(),
                   lib ? lib->rarity : 0, lib ? lib->title : std::string()};
    };
    // Full ties keep their creation order. For example, a new cell with count 1 precedes an old
    // one with count 9, and among old cells count 2 with no parts precedes count 1 with 8 parts.
    std::stable_sort(order.begin(), order.end(), [&keyOf](InventoryItem* a, InventoryItem* b) {
        const Key x = keyOf(a);
        const Key y = keyOf(b);
        if (x.isNew != y.isNew) return x.isNew;
        if (x.count != y.count) return x.count > y.count;
        if (x.parts != y.parts) return x.parts > y.parts;
        if (x.rarity != y.rarity) return x.rarity > y.rarity;
        return x.title < y.title;
    });
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i]->transform()->SetSiblingIndex(static_cast<int>(i));
    }
    for (InventoryItem* item : order) item->SetShaded(false);
    for (InventoryItem* item : order) {
        // Dims a cell that holds parts but no whole modifier, such as count 0 with 3 parts. A new
        // one stays bright although its temp count starts at 0.
        if (item->TempCount() <= 0 && item->TempPartsCount() >= 0 && !item->IsNew()) {
            item->SetShaded(true);
        }
    }
}

void InventoryContent::OnModifierChanged(std::int32_t modifierId) {
    const ModifiersData::Modifier* modifier = _modifiersController->GetModifier(modifierId);
    InventoryItem* item = FindItem(modifierId);
    if (modifier == nullptr && item == nullptr) return;
    if (modifier != nullptr && item == nullptr) {
        if (ModifierViewParts::Find(modifierId)) {
            item = CreateItem(modifierId);
            if (item != nullptr) {
                // Starts from zero, so the first arrival is animated as well.
                item->SetTempData(0, 0);
                item->ShowAnimationProgress();
            }
        }
    } else if (modifier != nullptr) {
        // The temp count moves up only when the animation ends. If 2 are shown and a third, then a
        // fourth arrives during the animation, the second change still sees 2 and starts over with
        // both steps.
        if (modifier->Count > item->TempCount()) {
            item->transform()->SetAsFirstSibling();
            item->ShowAnimationProgress();
        } else if (modifier->Count < item->TempCount()) {
            // A lower count is set directly, since the count animation only runs upwards.
            item->SetTempData(modifier->Count, modifier->PartsCount);
            item->UpdateTextCount();
        } else if (modifier->PartsCount != item->TempPartsCount()) {
            item->ShowAnimationProgress();
        }
    } else {
        // The remaining case: a cell is there but its modifier has left the controller.
        RemoveItem(item);
    }
    SortModifiers();
}

void InventoryContent::OnItemClick(std::int32_t modifierId) {
    if (_windowsManager == nullptr || _modifiersController == nullptr) return;
    const ModifiersData::Modifier* modifier = _modifiersController->GetModifier(modifierId);
    if (modifier == nullptr) return;
    _windowsManager->ShowModifierInfo(
        _screensManager, _modifiersController, *modifier,
        [this] {
            // The handler is read when the button is used, so one set by a later Load takes effect
            // in an open window too.
            if (_onItemUseClick) _onItemUseClick();
        },
        [this](std::int32_t id, std::int32_t count) { OnDestroyClick(id, count); });
}

// Touches no cell itself; the display follows through OnModifierChanged or the next BeforeShow.
void InventoryContent::OnDestroyClick(std::int32_t modifierId, std::int32_t count) {
    if (modifierId == 0 || _modifiersController == nullptr) return;
    // Looked up again because the modifier may have gone while the window was open.
    const ModifiersData::Modifier* modifier = _modifiersController->GetModifier(modifierId);
    if (modifier == nullptr) {
        engine::Log::Warning("dont have modifier with id = " + std::to_string(modifierId));
        return;
    }
    // With count 0 the entry holds nothing but parts, and those are left alone.
    if (modifier->Count > 0) _modifiersController->RemoveModifier(modifierId, count);
}

void InventoryContent::Bind(engine::Binder& binder) {
    binder.Asset("_itemTemplate", _itemTemplate);
    binder.Reference("_contentPlace", _contentPlace);
    binder.Reference("_contentRectTransform", _contentRectTransform);
    binder.Reference("_scrollRect", _scrollRect);
}

}  // namespace kestrune::ui
