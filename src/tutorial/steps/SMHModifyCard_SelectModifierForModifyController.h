#pragma once

#include "core/types/Event.h"
#include "platform/engine/core/Ref.h"
#include "tutorial/steps/ShowMeHowObjectController.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace tween {
class Sequence;
}

namespace kestrune {

namespace ui {
class DummyBtn;
class InventoryItem;
class ModificationWindow;
class SlotItem;
class TextBtn;
class WindowsManager;
}  // namespace ui

// Modify a card, third step, in the modification window: the hand visits the inventory's
// modifiers while a slot is free, one more modifier can be paid and copies are left; then it
// moves to the Modify button (locked until then) and the inventory is locked. The Modify tap
// ends the step.
class SMHModifyCard_SelectModifierForModifyController final : public ShowMeHowObjectController {
public:
    SMHModifyCard_SelectModifierForModifyController(ui::WindowsManager* windowsManager);

    std::vector<engine::GameObject*> EnumerateNeededGuiObjectsForAction() override;
    void Dispose() override;

protected:
    bool PerformLoad(const std::string& param) override;
    void PerformShowHand(Done onDone) override;
    void PerformHideHand() override;
    void PerformStartActionTracking() override;
    void PerformStopActionTracking() override;

private:
    bool Collect();
    void ShowAnimationSelectModifier();
    void KillSeqShowAnimationSelectModifier();
    void OnInventoryClick();
    bool KeepsPointingAtInventory() const;
    void MoveHandToModify();
    void OnModifyClick();
    void SetInventoryScrolling(bool isActive);
    void DetachInventoryButtons(bool unlock);

    ui::WindowsManager* _windowsManager = nullptr;
    engine::Ref<ui::ModificationWindow> _modificationWindow;
    std::vector<engine::Ref<engine::RectTransform>> _areaTapRects;
    const std::vector<engine::Ref<ui::InventoryItem>>* _inventoryItems = nullptr;
    const std::vector<engine::Ref<ui::SlotItem>>* _slots = nullptr;
    const std::vector<std::int32_t>* _usedMods = nullptr;
    std::vector<engine::Ref<ui::DummyBtn>> _inventoryButtons;
    std::vector<engine::Ref<ui::BaseBtn>> _allButtons;
    engine::Ref<ui::TextBtn> _modifyBtn;
    engine::Ref<engine::ScrollRect> _scrollRect;
    std::shared_ptr<tween::Sequence> _showAnimationSelectModifierSequence;
    std::vector<ButtonListener> _inventoryListeners;
    ButtonListener _modifyListener;
    vornhald::Subscription _usedModsAdd;
};

}  // namespace kestrune
