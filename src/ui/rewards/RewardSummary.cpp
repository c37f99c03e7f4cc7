/*
 * Makes, shows and removes the small reward items of a window and scales its title in and out.
 * LoadSmall adds one item per call to a shared list, which HideSmallDrops later empties by way of
 * DestroySmallDrops. The title runs apart from the items: ShowTitle and HideTitle each describe
 * their steps to ScaleTitle and keep the sequence it returns, so that Dispose or the destructor
 * can stop it.
 */
#include "ui/rewards/RewardSummary.h"

#include "content/drops/Drops.h"
#include "core/tweens/DebugTweenShortcutExtensions.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/prefabs/Instantiate.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/layout/LayoutGroup.h"
#include "platform/tween/Sequence.h"
#include "ui/rewards/UiCardSmall.h"
#include "ui/rewards/UiDropSmallAnimation.h"
#include "ui/rewards/UiDropSmallBaseAnim.h"
#include "ui/rewards/UiModifierSmall.h"

#include <utility>

namespace kestrune::ui {
namespace {

using Dbg = vornhald::debugging::tweens::DebugTweenShortcutExtensions;

// Clears the caller's pointer as well, so killing the same sequence again does nothing.
void Kill(std::shared_ptr<tween::Sequence>& sequence) {
    if (sequence) sequence->Kill();
    sequence = nullptr;
}

}  // namespace

RewardSummary::RewardSummary(std::string owner) : _owner(std::move(owner)) {}

RewardSummary::~RewardSummary() {
    Kill(_showTitleSequence);
    Kill(_hideTitleSequence);
}

void RewardSummary::LoadSmall(const std::shared_ptr<engine::Prefab>& prefab,
                              engine::LayoutGroup* parent, const DropItem& drop,
                              UiFactory* uiFactory) {
    if (!prefab || parent == nullptr) return;
    std::shared_ptr<engine::GameObject> object = engine::Instantiate(*prefab, parent->transform());
    auto* small = object->GetComponent<UiDropSmallBaseAnim>();
    if (small == nullptr) return;
    _items.emplace_back(small);
    // The drop's type decides which data is read, and the cast to CardDropItem relies on it
    // matching the object's class. The view is checked separately: an item whose template carries
    // another view is still shown, but not filled.
    switch (static_cast<EDropType>(drop.type)) {
        case EDropType::CARDS: {
            const auto& card = static_cast<const CardDropItem&>(drop);
            if (auto* view = dynamic_cast<UiCardSmall*>(small)) view->Load(card.Image, card.Age);
            break;
        }
        case EDropType::MODIFIERS:
        case EDropType::PARTS:
            if (auto* view = dynamic_cast<UiModifierSmall*>(small)) {
                if (uiFactory != nullptr) view->Load(*uiFactory, drop.id);
                // Whole modifiers and parts share one view and differ only in which of its counts
                // is set.
                if (drop.type == static_cast<std::int32_t>(EDropType::MODIFIERS)) {
                    view->SetCount(drop.value);
                } else {
                    view->SetPartsCount(drop.value);
                }
            }
            break;
        default:
            if (auto* view = dynamic_cast<UiDropSmallAnimation*>(small)) {
                view->SetCount(std::to_string(drop.value));
            }
            break;
    }
    // Started last, so the item appears with its count already set.
    small->Show(nullptr);
}

// Steps are start, target scale and duration: from 0 up to 1.1 at 0.119 s, then back to 1.0 by
// 0.119 + 0.085 = 0.204 s.
void RewardSummary::ShowTitle(engine::RectTransform* titleRect, Action onDone) {
    _showTitleSequence =
        ScaleTitle(_showTitleSequence, titleRect, "ShowTitleAllRewards", 0.0f,
                   {{0.0f, 1.1f, 0.119f}, {0.119f, 1.0f, 0.085f}}, std::move(onDone));
}

// From 1.0 up to 1.1 at 0.085 s, a rest until the second step starts at 0.119 s, then down to 0 by
// 0.204 s.
void RewardSummary::HideTitle(engine::RectTransform* titleRect, Action onDone) {
    _hideTitleSequence =
        ScaleTitle(_hideTitleSequence, titleRect, "HideTitleAllRewards", 1.0f,
                   {{0.0f, 1.1f, 0.085f}, {0.119f, 0.0f, 0.085f}}, std::move(onDone));
}

std::shared_ptr<tween::Sequence> RewardSummary::ScaleTitle(
    std::shared_ptr<tween::Sequence>& previous, engine::RectTransform* titleRect,
    const std::string& method, float from, std::vector<ScaleStep> steps, Action onDone) {
    // An earlier run of the same animation must stop first, or two sequences would scale the title
    // at once.
    Kill(previous);
    if (titleRect == nullptr) {
        // Without a title there is nothing to wait for, so the caller goes on immediately.
        if (onDone) onDone();
        return nullptr;
    }
    titleRect->SetLocalScale(engine::Vector3::one() * from);
    auto sequence = tween::Sequence::Create();
    const std::string label = _owner + " :: " + method;
    int key = 1;
    for (const ScaleStep& step : steps) {
        sequence->Insert(
            step.at, Dbg::DOScaleDbg(titleRect, label + " (" + std::to_string(key++) + ")", step.to,
                                     step.duration));
    }
    sequence->OnComplete([onDone = std::move(onDone)] {
        if (onDone) onDone();
    });
    return sequence;
}

void RewardSummary::HideSmallDrops(Action onDone) {
    if (_items.empty()) {
        if (onDone) onDone();
        return;
    }
    // All hides run together; the last one to end destroys the items and goes on.
    auto pending = std::make_shared<std::size_t>(_items.size());
    // Shared by the callbacks of all items, as any of them may turn out to be the last.
    auto finish = std::make_shared<Action>(std::move(onDone));
    // Walks a copy because DestroySmallDrops clears _items, which a callback that comes straight
    // away could do in the middle of the loop.
    for (const auto& item : std::vector(_items)) {
        if (!item) {
            // An item already gone will send no callback, so it is counted off here. With three
            // items and one gone, the two hides bring the count from 2 to 0.
            --*pending;
            continue;
        }
        item->Hide([this, pending, finish] {
            if (--*pending != 0) return;
            DestroySmallDrops();
            if (*finish) (*finish)();
        });
    }
    if (*pending == 0) {
        DestroySmallDrops();
        if (*finish) (*finish)();
    }
}

void RewardSummary::DestroySmallDrops() {
    for (const auto& item : _items) {
        if (!item) continue;
        // Dispose needs the item, so it comes before the object is destroyed.
        item->Dispose();
        engine::Object::Destroy(item->gameObject());
    }
    _items.clear();
}

// Unlike DestroySmallDrops, this leaves the objects and the list in place; the objects are
// children of the window's.
void RewardSummary::Dispose() {
    for (const auto& item : _items) {
        if (item) item->Dispose();
    }
    Kill(_showTitleSequence);
    Kill(_hideTitleSequence);
}

}  // namespace kestrune::ui
