/*
 * Turns drop data into small preview items, spreads them over columns and runs the pop-up around
 * them. A load replaces the old items with hidden new ones, and UpdateShowBubble places them and
 * fits the width. Show starts the opening animation and a closing timer; the animation's end event
 * leads to OnShowDone, which positions the bubble and reveals the items. Closing goes from Hide
 * through its own end event to OnHideDone, which deactivates the object, and OnDisable then drops
 * listener and timer. Icons arrive through callbacks, which hold a Ref to their item.
 */
#include "ui/rewards/ChestBubble.h"

#include "content/drops/Drop.h"
#include "content/drops/Drops.h"
#include "content/library/ControlLibrary.h"
#include "content/library/ModifierLibrary.h"
#include "content/ui/UiFactory.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/prefabs/Instantiate.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/Screen.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/layout/HorizontalLayoutGroup.h"
#include "platform/engine/ui/layout/VerticalLayoutGroup.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"
#include "ui/buttons/DummyBtn.h"
#include "ui/rewards/ChestBubbleItem.h"
#include "ui/rewards/ChestContentsPreview.h"

#include <utility>

namespace kestrune::ui {
namespace {

constexpr float kAside = 60.0f;

bool PointerReleased() {
    if (engine::Input::GetMouseButtonUp(0)) return true;
    for (int i = 0; i < engine::Input::touchCount(); ++i) {
        if (engine::Input::GetTouch(i).phase == engine::TouchPhase::Ended) return true;
    }
    return false;
}

}  // namespace

void ChestBubble::RegisterComponent() {
    engine::ComponentRegistry::Register<ChestBubble>("ChestBubble");
}

void ChestBubble::Load(const std::vector<DropData>& drop, const std::vector<Drop>& randomDrop,
                       std::shared_ptr<UiFactory> uiFactory) {
    _uiFactory = std::move(uiFactory);
    ClearItems();
    _horizontalLayoutGroup->SetEnabled(false);
    // Deactivating an open bubble runs OnDisable, and so Dispose, which ends the old timer and tap
    // listener before the new items exist.
    gameObject()->SetActive(false);

    std::vector<Drops> alternatives;
    for (const Drop& alternative : randomDrop) {
        Drops set;
        set.AddToDrops(alternative.drop);
        alternatives.push_back(ChestContentsPreview::PreparedDrops(set));
    }
    Drops guaranteed;
    if (!drop.empty()) guaranteed.AddToDrops(drop);

    if (!guaranteed.IsEmpty() && !alternatives.empty()) {
        CreateItems(ChestContentsPreview::CreateItemsGuaranteedAndRandom(guaranteed, alternatives));
    } else if (!guaranteed.IsEmpty()) {
        CreateItems(ChestContentsPreview::CreateItems(guaranteed));
    } else if (!alternatives.empty()) {
        CreateItems(ChestContentsPreview::CreateItemsRandom(alternatives));
    } else {
        return;
    }
    UpdateShowBubble(3);
}

void ChestBubble::Load(const std::optional<std::vector<DropData>>& drop,
                       std::shared_ptr<UiFactory> uiFactory) {
    Drops guaranteed = StartLoad(drop, std::move(uiFactory));
    CreateItems(ChestContentsPreview::CreateItems(guaranteed));
    UpdateShowBubble(2);
}

void ChestBubble::LoadModifiers(const std::vector<DropData>& drop,
                                std::shared_ptr<UiFactory> uiFactory) {
    Drops guaranteed = StartLoad(drop, std::move(uiFactory));
    ModifierLibrary* library = ModifierLibrary::Instance();
    for (const auto& [modifierId, range] : guaranteed.GetModifierTiersByType()) {
        // A range of 0 to 0 gives nothing, and an id without a record has no title or icon;
        // neither may take a place in the columns.
        if (range->Min == 0 && range->Max == 0) continue;
        std::shared_ptr<ModifierLibItem> record =
            library != nullptr ? library->GetSharedItem(modifierId) : nullptr;
        if (!record) continue;
        ChestBubbleItem* item = engine::Instantiate(*_bubbleItem, _content.get());
        item->gameObject()->SetActive(false);
        engine::Ref<ChestBubbleItem> ref = item;
        // Stored before the icon is requested, so order and count are settled for UpdateShowBubble
        // even if a picture comes late or not at all. The callback keeps its own copy of the title
        // and does not need the record.
        _bubbleItems.push_back(ref);
        if (!_uiFactory) continue;
        _uiFactory->GetModifierIcon(
            *record, [ref, title = record->title](std::shared_ptr<engine::Sprite> sprite) {
                // A missing sprite leaves the item unfilled.
                if (sprite && ref) ref->Load(std::move(sprite), title);
            });
    }
    UpdateShowBubble(3);
}

void ChestBubble::Show() {
    if (gameObject()->activeSelf()) {
        Hide();
        return;
    }
    // Invisible until OnShowDone, because row layout and position are set only there; otherwise
    // the items would be seen jumping into place.
    for (const auto& item : _bubbleItems) {
        if (item) item->SetAlpha(0.0f);
    }
    gameObject()->SetActive(true);
    _animator->Play("bubble_in", 0, 0.0f);
    // Opening again must not add a second listener or leave an older timer that closes the bubble
    // early. Both callbacks hold a bare this, which is why Dispose has to remove them.
    if (_hideListener) _bubble->RemoveListener(*_hideListener);
    _hideListener = _bubble->AddListener([this] { Hide(); });
    KillTween();
    _tween = tween::Tweens::DelayedCall(
        Time(), [this] { Hide(); }, true);
}

void ChestBubble::Hide() {
    if (!gameObject()->activeSelf()) return;
    _animator->Play("bubble_end", 0, 0.0f);
}

void ChestBubble::OnShowDone() {
    _horizontalLayoutGroup->SetEnabled(true);
    SetPosition();
    for (const auto& item : _bubbleItems) {
        if (item) item->SetAlpha(1.0f);
    }
    // From here on Update lets a pointer release close the bubble; releases during the opening
    // animation are ignored.
    _isShowDone = true;
}

void ChestBubble::OnHideDone() {
    // Dispose calls this method too, also from OnDisable, where the object is already inactive and
    // must not be deactivated again.
    if (gameObject()->activeSelf()) gameObject()->SetActive(false);
    _isShowDone = false;
}

void ChestBubble::Dispose() {
    OnHideDone();
    if (_hideListener && _bubble) _bubble->RemoveListener(*_hideListener);
    _hideListener.reset();
    KillTween();
}

// Adds one item, using the factory of the last load. It stays hidden and in no column until
// UpdateShowBubble runs.
void ChestBubble::CreateBubbleByText(std::int32_t min, std::int32_t max,
                                     std::shared_ptr<DropItem> dropItem) {
    CreateItem(std::move(dropItem), ChestContentsPreview::Text(min, max));
}

// Up to 3 items share the first column. From 4 to 9 they fill columns of countItemInVertical,
// which must be above zero: 5 items at three per column give 3 and 2. From 10 to 12 they go four
// at a time into the columns' containers, so 10 items split into 4, 4 and 2. Past MaxItems the
// loop places none, and new items stay inactive.
void ChestBubble::UpdateShowBubble(int countItemInVertical) {
    const std::size_t n = _bubbleItems.size();
    if (n == 0) return;
    const auto column = [this](std::size_t index) -> engine::VerticalLayoutGroup* {
        return index < _verticalLayoutGroups.size() ? _verticalLayoutGroups[index].get() : nullptr;
    };
    for (std::size_t i = 0; i < n && n <= MaxItems; ++i) {
        ChestBubbleItem* item = _bubbleItems[i].get();
        if (item == nullptr) continue;
        engine::Transform* parent = nullptr;
        if (n <= 3) {
            if (auto* c = column(0)) parent = c->transform();
        } else if (n <= 9) {
            if (auto* c = column(i / static_cast<std::size_t>(countItemInVertical))) {
                parent = c->transform();
            }
        } else if (auto* c = column(i / 4)) {
            parent = c->transform()->parent();
        }
        // A template with too few columns leaves the item where it is, hidden.
        if (parent == nullptr) continue;
        item->transform()->SetParent(parent, false);
        item->gameObject()->SetActive(true);
    }
    for (const auto& c : _verticalLayoutGroups) {
        if (!c || c->transform()->childCount() == 0) continue;
        c->SetEnabled(true);
        c->gameObject()->SetActive(true);
    }
    FitToColumns();
}

// The bubble's row holds only the columns that hold items, and the bubble is as wide as they
// are: a few items do not stand at the edge of a box made for five columns.
void ChestBubble::FitToColumns() {
    auto* content = dynamic_cast<engine::RectTransform*>(_content.get());
    if (content == nullptr || !_horizontalLayoutGroup) return;
    // Padding, the widths of the used containers and the gaps between them: padding 20, three
    // containers of 100 and spacing 10 give 20 + 300 + 20 = 340.
    float width = static_cast<float>(_horizontalLayoutGroup->padding().horizontal());
    int used = 0;
    for (const auto& c : _verticalLayoutGroups) {
        if (!c) continue;
        auto* container = dynamic_cast<engine::RectTransform*>(c->transform()->parent());
        // A column directly under the content has no container of its own; going on would hide the
        // whole content or add its old width to the new one.
        if (container == nullptr || container == content) continue;
        // Past nine items they stand in the container itself, beside its column.
        const bool holds = c->transform()->childCount() > 0 || container->childCount() > 1;
        container->gameObject()->SetActive(holds);
        if (!holds) continue;
        width += container->sizeDelta().x;
        ++used;
    }
    if (used == 0) return;
    width += _horizontalLayoutGroup->spacing() * static_cast<float>(used - 1);
    content->SetSizeDelta({width, content->sizeDelta().y});
}

// Chooses the side by the screen half the bubble's own position falls in. On the left the pivot is
// the left edge and the offset -60, so the box grows to the right; the right half mirrors this. On
// a screen 1080 wide, x = 200 is left of 540. Truncation to whole pixels widens the centred case:
// 540.7 counts as 540.
void ChestBubble::SetPosition() {
    engine::Vector3 point = transform()->position();
    if (engine::Camera* camera = engine::Camera::main()) point = camera->WorldToScreenPoint(point);
    const int x = static_cast<int>(point.x);
    const int h = engine::Screen::width() / 2;
    auto* rect = dynamic_cast<engine::RectTransform*>(_content.get());
    if (rect == nullptr) return;
    engine::Vector2 position = rect->anchoredPosition();
    if (x < h) {
        rect->SetPivot({0.0f, 0.0f});
        position.x = -kAside;
    } else if (x > h) {
        rect->SetPivot({1.0f, 0.0f});
        position.x = kAside;
    } else {
        rect->SetPivot({0.5f, 0.0f});
        position.x = 0.0f;
    }
    rect->SetAnchoredPosition(position);
}

void ChestBubble::OnAnimationEvent(const engine::AnimationEventData& event) {
    if (event.functionName == "OnShowDone") OnShowDone();
    if (event.functionName == "OnHideDone") OnHideDone();
}

void ChestBubble::Bind(engine::Binder& binder) {
    binder.Reference("_animator", _animator);
    binder.Reference("_bubbleItem", _bubbleItem);
    binder.Reference("_content", _content);
    binder.Reference("_bubble", _bubble);
    binder.Reference("_horizontalLayoutGroup", _horizontalLayoutGroup);
    binder.References("_verticalLayoutGroups", _verticalLayoutGroups);
}

void ChestBubble::Update() {
    if (_isShowDone && PointerReleased()) Hide();
}

void ChestBubble::OnDisable() { Dispose(); }

// Without the library or its client the delay is 0, so the timer is due at once.
float ChestBubble::Time() const {
    const ControlLibrary* library = ControlLibrary::Instance();
    const ControlClient* client = library != nullptr ? library->Client() : nullptr;
    return client != nullptr ? static_cast<float>(client->bubbleDelay) : 0.0f;
}

Drops ChestBubble::StartLoad(const std::optional<std::vector<DropData>>& drop,
                             std::shared_ptr<UiFactory> uiFactory) {
    _uiFactory = std::move(uiFactory);
    Drops guaranteed;
    guaranteed.AddToDrops(drop);
    ClearItems();
    _horizontalLayoutGroup->SetEnabled(false);
    return guaranteed;
}

void ChestBubble::ClearItems() {
    for (const auto& item : _bubbleItems) {
        if (item) engine::Object::Destroy(item->gameObject());
    }
    _bubbleItems.clear();
}

void ChestBubble::CreateItem(std::shared_ptr<DropItem> icon, std::string text) {
    ChestBubbleItem* item = engine::Instantiate(*_bubbleItem, _content.get());
    item->gameObject()->SetActive(false);
    engine::Ref<ChestBubbleItem> ref = item;
    _bubbleItems.push_back(ref);
    // Without icon or factory the item keeps its place but gets no text either, since the text is
    // set together with the picture. A null sprite still brings its text here, unlike in
    // LoadModifiers.
    if (!icon || !_uiFactory) return;
    icon->GetSmallPreview(*_uiFactory, [ref, text](std::shared_ptr<engine::Sprite> sprite) {
        // An item that a newer load destroyed reads as null.
        if (ref) ref->Load(std::move(sprite), text);
    });
}

void ChestBubble::CreateItems(const std::vector<BubbleEntry>& entries) {
    for (const BubbleEntry& entry : entries) CreateItem(entry.icon, entry.text);
}

void ChestBubble::KillTween() {
    if (_tween) _tween->Kill();
    _tween = nullptr;
}

}  // namespace kestrune::ui
