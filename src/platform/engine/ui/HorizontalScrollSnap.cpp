/*
 * Moves the content's anchored x so that one item at a time sits at the viewport's centre. A
 * scroll request or the end of a drag records a start, a target and a zero clock, and Update
 * glides between them; GoToItem sets the position directly. The current index changes when a glide
 * arrives or a jump is made, not when a glide starts. Item positions are read from world corners,
 * so the layout must have placed the items first, which Update signals once through
 * onContentLaidOut.
 */
#include "platform/engine/ui/HorizontalScrollSnap.h"

#include "platform/engine/core/BindFields.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/input/PointerEventData.h"
#include "platform/engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

void HorizontalScrollSnap::RegisterComponent() {
    ComponentRegistry::Register<HorizontalScrollSnap>(
        "HorizontalScrollSnap", [](HorizontalScrollSnap& s, Binder& b) {
            BindFields::OptionalReference(b, "content", s.content_);
            BindFields::OptionalReference(b, "viewport", s.viewport_);
            b.Field("smoothScrollDuration", s.smoothScrollDuration_);
        });
}

RectTransform* HorizontalScrollSnap::content() const { return content_.get(); }

void HorizontalScrollSnap::SetContent(RectTransform* content) { content_ = content; }

RectTransform* HorizontalScrollSnap::viewport() const {
    if (RectTransform* view = viewport_.get()) return view;
    // Null when this object's own transform is not a RectTransform.
    return dynamic_cast<RectTransform*>(transform());
}

int HorizontalScrollSnap::ItemCount() const {
    const RectTransform* shown = content_.get();
    if (shown == nullptr) return 0;
    int count = 0;
    for (int i = 0; i < shown->childCount(); ++i) {
        // Inactive and destroyed children are not items. Item must apply the same test, or counts
        // and indices would disagree.
        const GameObject* child = shown->GetChild(i)->gameObject();
        if (child->activeSelf() && child->IsAlive()) ++count;
    }
    return count;
}

RectTransform* HorizontalScrollSnap::Item(int index) const {
    const RectTransform* shown = content_.get();
    if (shown == nullptr || index < 0) return nullptr;
    int seen = 0;
    for (int i = 0; i < shown->childCount(); ++i) {
        Transform* child = shown->GetChild(i);
        if (!child->gameObject()->activeSelf() || !child->gameObject()->IsAlive()) continue;
        // The index runs over the items, not the children: with A, an inactive B, and C, item 1 is
        // C.
        if (seen++ == index) return dynamic_cast<RectTransform*>(child);
    }
    return nullptr;
}

float HorizontalScrollSnap::CenteredX(int index) const {
    const RectTransform* item = Item(index);
    const RectTransform* view = viewport();
    const RectTransform* shown = content_.get();
    if (item == nullptr || view == nullptr || shown == nullptr) return 0.0f;
    const auto itemCorners = item->GetWorldCorners();
    const auto viewCorners = view->GetWorldCorners();
    // Corners 0 and 2 are opposite, so their mean is the centre wherever the pivot lies.
    const float itemCenter = (itemCorners[0].x + itemCorners[2].x) * 0.5f;
    const float viewCenter = (viewCorners[0].x + viewCorners[2].x) * 0.5f;
    const Transform* parent = shown->parent();
    const float scale = parent != nullptr ? parent->lossyScale().x : 1.0f;
    // The gap is in world units and is divided by the parent's scale to suit the anchored
    // position. With the view centre at 400, the item at 700 and scale 2, the offset is -150, so
    // content at -50 must go to -200.
    const float offset = scale != 0.0f ? (viewCenter - itemCenter) / scale : 0.0f;
    return shown->anchoredPosition().x + offset;
}

int HorizontalScrollSnap::NearestIndex() const {
    const int count = ItemCount();
    if (count == 0) return 0;
    const float x = content_ ? content_->anchoredPosition().x : 0.0f;
    int nearest = 0;
    float best = std::abs(CenteredX(0) - x);
    for (int i = 1; i < count; ++i) {
        const float distance = std::abs(CenteredX(i) - x);
        // On a tie the lower index wins.
        if (distance < best) {
            best = distance;
            nearest = i;
        }
    }
    return nearest;
}

void HorizontalScrollSnap::SmoothScrollToItem(int index) {
    // This check also stops the previous and next calls at either end.
    if (index < 0 || index >= ItemCount() || content_ == nullptr) return;
    // Listeners run before the glide is set up, so a jump made by one is overridden by the lines
    // below.
    onMoveStarted_.Invoke(currentIndex_);
    targetIndex_ = index;
    // Starting from the present place lets a new scroll take over a running glide without a step.
    fromX_ = content_->anchoredPosition().x;
    toX_ = CenteredX(index);
    elapsed_ = 0.0f;
    moving_ = true;
}

void HorizontalScrollSnap::GoToItem(int index) {
    if (index < 0 || index >= ItemCount() || content_ == nullptr) return;
    // A glide left running would pull the content away again at the next update.
    moving_ = false;
    const Vector2 position = content_->anchoredPosition();
    content_->SetAnchoredPosition({CenteredX(index), position.y});
    currentIndex_ = index;
}

void HorizontalScrollSnap::OnBeginDrag(PointerEventData&) {
    if (content_ == nullptr) return;
    // The drag takes over from a glide, which then ends without reporting an item.
    moving_ = false;
    dragging_ = true;
    onMoveStarted_.Invoke(currentIndex_);
}

void HorizontalScrollSnap::OnDrag(PointerEventData& eventData) {
    if (!dragging_ || content_ == nullptr) return;
    const Transform* parent = content_->parent();
    const float scale = parent != nullptr ? parent->lossyScale().x : 1.0f;
    const Vector2 position = content_->anchoredPosition();
    // The pointer's movement is divided by the scale so that the content keeps up with it: 30 at
    // scale 1.5 moves it by 20.
    content_->SetAnchoredPosition(
        {position.x + (scale != 0.0f ? eventData.delta.x / scale : 0.0f), position.y});
}

void HorizontalScrollSnap::OnEndDrag(PointerEventData&) {
    if (!dragging_) return;
    dragging_ = false;
    const int nearest = NearestIndex();
    // With no items NearestIndex gives 0, which this test refuses. Otherwise the glide starts
    // without onMoveStarted, which the drag has already sent.
    if (nearest < 0 || nearest >= ItemCount() || content_ == nullptr) return;
    targetIndex_ = nearest;
    fromX_ = content_->anchoredPosition().x;
    toX_ = CenteredX(nearest);
    elapsed_ = 0.0f;
    moving_ = true;
}

void HorizontalScrollSnap::Update() {
    if (!contentLaidOut_) {
        // The frame's layout pass comes after the updates: items seen now are placed by the
        // next update.
        if (ItemCount() == 0) {
            // Losing all items starts the wait over; two updates in a row must see some.
            laidOutWait_ = 0;
        } else if (++laidOutWait_ > 1) {
            // Set before the event, so that a listener may clear it to ask for another report.
            contentLaidOut_ = true;
            laidOutWait_ = 0;
            onContentLaidOut_.Invoke();
        }
    }
    if (!moving_ || content_ == nullptr) return;
    elapsed_ += Time::deltaTime();
    // A duration of zero or less arrives in one update, without a division.
    const float t =
        smoothScrollDuration_ > 0.0f ? std::min(elapsed_ / smoothScrollDuration_, 1.0f) : 1.0f;
    // Fast at first, slow at the end: halfway in time is 0.75 of the way.
    const float eased = 1.0f - (1.0f - t) * (1.0f - t);
    const Vector2 position = content_->anchoredPosition();
    content_->SetAnchoredPosition({fromX_ + (toX_ - fromX_) * eased, position.y});
    if (t < 1.0f) return;
    // The state is settled before the event, so a listener can start the next scroll.
    moving_ = false;
    currentIndex_ = targetIndex_;
    onItemCentered_.Invoke(Item(currentIndex_), currentIndex_);
}

}  // namespace engine
