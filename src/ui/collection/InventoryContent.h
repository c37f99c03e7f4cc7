#pragma once

#include "core/types/Event.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Script.h"
#include "ui/collection/ICollectionContent.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {
class Binder;
class Prefab;
class RectTransform;
class ScrollRect;
class Transform;
}  // namespace engine

namespace kestrune {
class GameController;
class ModifiersController;
}  // namespace kestrune

namespace kestrune::ui {

class InventoryItem;
class ScreensManager;
class UiFactory;
class WindowsManager;

// The inventory tab of the collections page: one cell per modifier kind the player owns (or
// holds parts of), sorted new first, then by count, parts, rarity and title. While shown it
// follows the modifiers' changes with the cells' count animations; a tap opens the modifier's
// info window.
//
// Template fields: "_itemTemplate" (the InventoryItem prefab), "_contentPlace" (parent of the
// cells), "_contentRectTransform" (rebuilt after a cell goes), "_scrollRect".
class InventoryContent : public engine::Script, public ICollectionContent {
public:
    using Action = std::function<void()>;

    static void RegisterComponent();

    void Init(UiFactory* uiFactory, ScreensManager* screensManager, WindowsManager* windowsManager,
              kestrune::GameController* gameController,
              kestrune::ModifiersController* modifiersController);
    // Clear, then a cell per listed modifier, sorted.
    void Load(Action onItemUseClick);
    // Drops the cells of modifiers that went, lowers shown counts above the real ones, sorts,
    // scrolls to the top and shows the content.
    void BeforeShow();
    void BeforeHide();

    void Clear() override;
    void AttachListeners() override;
    void DetachListeners() override;
    void Show() override;
    void Hide() override;
    engine::Ref<engine::RectTransform> GetRectTransform() override;

    // The cells in creation order; the shown order is their sibling order.
    const std::vector<engine::Ref<InventoryItem>>& Items() const { return _items; }

    void Bind(engine::Binder& binder);

protected:
    void OnDestroy() override;

private:
    InventoryItem* FindItem(std::int32_t modifierId) const;
    InventoryItem* CreateItem(std::int32_t modifierId);
    void RemoveItem(InventoryItem* item);
    void SortModifiers();
    void OnModifierChanged(std::int32_t modifierId);
    void OnItemClick(std::int32_t modifierId);
    void OnDestroyClick(std::int32_t modifierId, std::int32_t count);

    std::shared_ptr<engine::Prefab> _itemTemplate;
    engine::Ref<engine::Transform> _contentPlace;
    engine::Ref<engine::RectTransform> _contentRectTransform;
    engine::Ref<engine::ScrollRect> _scrollRect;
    std::vector<engine::Ref<InventoryItem>> _items;
    UiFactory* _uiFactory = nullptr;
    ScreensManager* _screensManager = nullptr;
    WindowsManager* _windowsManager = nullptr;
    kestrune::GameController* _gameController = nullptr;
    kestrune::ModifiersController* _modifiersController = nullptr;
    Action _onItemUseClick;
    vornhald::Subscription _changedSubscription;
};

}  // namespace kestrune::ui
