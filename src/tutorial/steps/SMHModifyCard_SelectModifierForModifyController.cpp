/*
 * Collect fills the cached state from the modification window once LoadTopWindow provides it, and
 * from then on the step has two phases. In the first the hand loops over the inventory, and each
 * inventory tap asks KeepsPointingAtInventory whether to go on. When it says no, MoveHandToModify
 * ends the loop and swaps the locks, leaving the modify button as the one to tap. _inventoryItems,
 * _slots and _usedMods point into the window's own containers, so they are read only after a check
 * that the window reference is still live, and Dispose clears them.
 */
#include "tutorial/steps/SMHModifyCard_SelectModifierForModifyController.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/tween/Sequence.h"
#include "tutorial/steps/IShowMeHowTutorial.h"
#include "ui/buttons/DummyBtn.h"
#include "ui/buttons/TextBtn.h"
#include "ui/collection/InventoryItem.h"
#include "ui/collection/ModificationWindow.h"
#include "ui/collection/SlotItem.h"
#include "ui/framework/WindowsManager.h"

#include <algorithm>

namespace kestrune {

SMHModifyCard_SelectModifierForModifyController::SMHModifyCard_SelectModifierForModifyController(
    ui::WindowsManager* windowsManager)
    : ShowMeHowObjectController(), _windowsManager(windowsManager) {}

bool SMHModifyCard_SelectModifierForModifyController::PerformLoad(const std::string&) {
    return LoadTopWindow(_windowsManager, _modificationWindow, [this] { return Collect(); });
}

bool SMHModifyCard_SelectModifierForModifyController::Collect() {
    ui::ModificationWindow* window = _modificationWindow.get();
    if (window == nullptr) return false;
    // This subscription only logs additions and does not drive the step. MoveHandToModify disposes
    // it, so nothing is logged through it once the hand has left the inventory.
    _usedModsAdd = window->OnUsedModsAdd.Subscribe([this] {
        if (Tutorial() != nullptr) {
            Tutorial()->LogSMHModifyCard(ShowMeHowPlace::select_mod, ShowMeHowStatus::none);
        }
    });
    _inventoryItems = &window->InventoryList();
    _modifyBtn = window->ModifyBtn();
    _slots = &window->Slots();
    _usedMods = &window->UsedMods();
    // A null item still adds an entry to both lists, which keeps index i the same in the
    // inventory, its buttons and its tap rects. ShowAnimationSelectModifier relies on this when it
    // reads _areaTapRects[i].
    for (const auto& item : *_inventoryItems) {
        ui::InventoryItem* live = item.get();
        _inventoryButtons.emplace_back(live != nullptr ? live->GetBtn() : nullptr);
        _areaTapRects.emplace_back(RectOf(live));
    }
    // The lock is lifted by MoveHandToModify, or by Dispose if the step ends earlier; stopping the
    // action tracking leaves it in place.
    if (ui::TextBtn* modify = _modifyBtn.get()) modify->Lock();
    _allButtons.assign(_inventoryButtons.begin(), _inventoryButtons.end());
    _allButtons.emplace_back(_modifyBtn.get());
    _scrollRect = window->InventoryScrollRect();
    return true;
}

void SMHModifyCard_SelectModifierForModifyController::PerformShowHand(Done onDone) {
    ShowAnimationSelectModifier();
    if (onDone) onDone();
}

void SMHModifyCard_SelectModifierForModifyController::PerformHideHand() {
    KillSeqShowAnimationSelectModifier();
}

void SMHModifyCard_SelectModifierForModifyController::ShowAnimationSelectModifier() {
    // The scroll watch also calls this method to resume the hand, so an earlier sequence has to go
    // first or two would move the same hand.
    KillSeqShowAnimationSelectModifier();
    std::vector<PointAt> targets;
    if (_inventoryItems != nullptr && _modificationWindow) {
        for (std::size_t i = 0; i < _inventoryItems->size(); ++i) {
            // Item and rect are captured as their own references, so a queued target does not
            // index the lists when it runs. The window is looked up again each time because it may
            // be gone by then.
            targets.emplace_back([this, item = (*_inventoryItems)[i], rect = _areaTapRects[i]] {
                ui::ModificationWindow* window = _modificationWindow.get();
                if (window != nullptr && item) window->CheckViewInventoryItem(*item);
                PointHand(rect.get(), true);
            });
        }
    }
    _showAnimationSelectModifierSequence = StartPointingSequence(
        _scrollRect.get(), targets, true,
        "SMHModifyCard_SelectModifierForModifyController :: ShowAnimationSelectModifier");
}

void SMHModifyCard_SelectModifierForModifyController::KillSeqShowAnimationSelectModifier() {
    KillSequence(_showAnimationSelectModifierSequence);
}

std::vector<engine::GameObject*>
SMHModifyCard_SelectModifierForModifyController::EnumerateNeededGuiObjectsForAction() {
    std::vector<engine::GameObject*> objects;
    for (const auto& button : _allButtons) {
        if (ui::BaseBtn* live = button.get()) objects.push_back(live->gameObject());
    }
    return objects;
}

void SMHModifyCard_SelectModifierForModifyController::PerformStartActionTracking() {
    // The first callback stops the hand and the second builds a fresh sequence, so pointing starts
    // again from the first modifier.
    AttachScrollWatch(
        _scrollRect.get(), [this] { KillSeqShowAnimationSelectModifier(); },
        [this] { ShowAnimationSelectModifier(); });
    _inventoryListeners.clear();
    // The vector gets its final size before anything is attached, so no listener is moved by
    // growth while it is attached.
    _inventoryListeners.resize(_inventoryButtons.size());
    for (std::size_t i = 0; i < _inventoryButtons.size(); ++i) {
        _inventoryListeners[i].Attach(_inventoryButtons[i].get(), [this] { OnInventoryClick(); });
    }
    _modifyListener.Attach(_modifyBtn.get(), [this] { OnModifyClick(); });
}

void SMHModifyCard_SelectModifierForModifyController::PerformStopActionTracking() {
    DetachScrollWatch();
    SetInventoryScrolling(true);
    DetachInventoryButtons(true);
    _modifyListener.Detach();
}

// Decides after a tap whether another modifier can still be added. All the conditions must hold,
// and missing window data counts as no.
bool SMHModifyCard_SelectModifierForModifyController::KeepsPointingAtInventory() const {
    const ui::ModificationWindow* window = _modificationWindow.get();
    if (window == nullptr || _slots == nullptr || _inventoryItems == nullptr ||
        _usedMods == nullptr) {
        return false;
    }
    const bool freeSlot = std::any_of(_slots->begin(), _slots->end(), [](const auto& slot) {
        return slot && slot->State() == ui::SlotItem::EState::Empty;
    });
    if (!freeSlot) return false;
    // This is stricter than the final test: a lone modifier with a TempCount of -1 ends the
    // pointing here, although the != 0 check below would accept it.
    if (_inventoryItems->size() == 1) {
        const ui::InventoryItem* only = _inventoryItems->front().get();
        if (only == nullptr || only->TempCount() <= 0) return false;
    }
    // The question is about one modifier more than are in use now: with two used, the window is
    // asked about a count of 3.
    if (!window->IsPaymentModificationCount(static_cast<std::int32_t>(_usedMods->size()) + 1)) {
        return false;
    }
    return std::any_of(_inventoryItems->begin(), _inventoryItems->end(),
                       [](const auto& item) { return item && item->TempCount() != 0; });
}

void SMHModifyCard_SelectModifierForModifyController::OnInventoryClick() {
    if (KeepsPointingAtInventory()) return;
    MoveHandToModify();
}

void SMHModifyCard_SelectModifierForModifyController::MoveHandToModify() {
    _usedModsAdd.Dispose();
    // The loop must stop before the hand is placed, or its next target would pull the hand back to
    // the inventory. The scroll watch is detached below for the same reason, as it could restart
    // the loop.
    KillSeqShowAnimationSelectModifier();
    if (ui::TextBtn* modify = _modifyBtn.get()) {
        modify->Unlock();
        PointHand(RectOf(modify), true);
    }
    DetachScrollWatch();
    SetInventoryScrolling(false);
    // This can run from inside one of these listeners' callbacks, so they are detached but left in
    // the vector; DetachInventoryButtons clears it later.
    for (ButtonListener& listener : _inventoryListeners) listener.Detach();
    for (const auto& button : _inventoryButtons) {
        if (ui::DummyBtn* live = button.get()) live->Lock();
    }
}

void SMHModifyCard_SelectModifierForModifyController::OnModifyClick() {
    if (Tutorial() != nullptr) {
        Tutorial()->LogSMHModifyCard(ShowMeHowPlace::start_modification, ShowMeHowStatus::start);
    }
    DispatchActionDone();
}

void SMHModifyCard_SelectModifierForModifyController::SetInventoryScrolling(bool isActive) {
    if (engine::ScrollRect* scroll = _scrollRect.get()) scroll->SetEnabled(isActive);
}

void SMHModifyCard_SelectModifierForModifyController::DetachInventoryButtons(bool unlock) {
    for (ButtonListener& listener : _inventoryListeners) listener.Detach();
    _inventoryListeners.clear();
    if (!unlock) return;
    for (const auto& button : _inventoryButtons) {
        if (ui::DummyBtn* live = button.get()) live->Unlock();
    }
}

// Scrolling and button locks are restored while the references are still set; after the resets
// below there would be nothing left to unlock.
void SMHModifyCard_SelectModifierForModifyController::Dispose() {
    ShowMeHowObjectController::Dispose();
    _usedModsAdd.Dispose();
    SetInventoryScrolling(true);
    DetachInventoryButtons(true);
    _modifyListener.Detach();
    if (ui::TextBtn* modify = _modifyBtn.get()) modify->Unlock();
    _modificationWindow = nullptr;
    _inventoryItems = nullptr;
    _slots = nullptr;
    _usedMods = nullptr;
    _modifyBtn = nullptr;
    _scrollRect = nullptr;
    _areaTapRects.clear();
    _inventoryButtons.clear();
    _allButtons.clear();
    KillSeqShowAnimationSelectModifier();
}

}  // namespace kestrune
