/*
 * Shows a long list with a small pool of views. InitData sizes the content for all items and makes
 * views for about one screen and a few more; Recycle then shifts views that have scrolled out at
 * one end to the other and raises OnFill so that listeners put in the new item's data. Scrolling
 * works with world lengths taken by Measure, which InitData, UpdateData and Clear request through
 * _needRecalculateWorldCorners. Update keeps a fixed order: measure and recycle, start a waiting
 * move, then step the running one.
 */
#include "ui/framework/InfiniteScroll.h"

#include "core/juggler/Juggler.h"
#include "platform/engine/core/BindFields.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/prefabs/Instantiate.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace kestrune::ui {
namespace {

// A move slower than this is not spread over time but lands in a single step.
constexpr float kInstantSpeed = 0.0001f;
// A move counts as landed this close to its target, in normalized scroll units from 0 to 1.
constexpr float kLandTolerance = 0.0001f;
// World corners: bottom left, top left, top right, bottom right.
constexpr int kBottomLeft = 0;
constexpr int kTopLeft = 1;
constexpr int kTopRight = 2;

float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

}  // namespace

void InfiniteScroll::RegisterComponent() {
    engine::ComponentRegistry::Register<InfiniteScroll>("InfiniteScroll");
}

// Negative values become 0. As 0 is below kInstantSpeed, moves that fall back on this multiplier
// then jump.
void InfiniteScroll::SetScrollSpeedMultiplier(float value) {
    _scrollSpeedMultiplier = std::max(0.0f, value);
}

// Takes the scroll view of this object, and the first child of its viewport as the content. If
// either is missing, InitData, UpdateData and Recycle return at once.
void InfiniteScroll::Awake() {
    _scroll = gameObject()->GetComponent<engine::ScrollRect>();
    if (!_scroll) {
        engine::Log::Error("InfiniteScroll: the object has no scroll view");
        return;
    }
    _scroll->SetVertical(IsVertical());
    _scroll->SetHorizontal(!IsVertical());
    engine::RectTransform* viewport = _scroll->viewRect();
    if (viewport != nullptr && viewport->childCount() > 0) {
        _content = dynamic_cast<engine::RectTransform*>(viewport->GetChild(0));
    }
    // Bind writes this field directly, so a value from the template has not been through the
    // setter's clamp.
    _scrollSpeedMultiplier = std::max(0.0f, _scrollSpeedMultiplier);
    _scrollListener = _scroll->onValueChanged().AddListener(
        [this](engine::Vector2 value) { OnScrollChanged(value); });
}

// The listener captures a bare pointer to this list, so it must be removed before the list goes.
// The scroll view may already be gone, hence the check.
void InfiniteScroll::OnDestroy() {
    if (engine::ScrollRect* scroll = _scroll.get()) {
        scroll->onValueChanged().RemoveListener(_scrollListener);
    }
    OnFill.Clear();
}

// Keeps the last two scroll values, whose difference gives Recycle its direction. Values below 0,
// from a pull past the end, count as 0. Between events the pair stays unchanged, so Recycle goes
// on in the last direction in later frames.
void InfiniteScroll::OnScrollChanged(engine::Vector2 value) {
    _previousScrollValue = _currentScrollValue;
    _currentScrollValue = {std::max(0.0f, value.x), std::max(0.0f, value.y)};
}

// The content's size delta along the scroll axis: items, paddings and gaps, less the viewport. Ten
// items of 100 with spacing 10, paddings of 20 and 20 and a viewport of 600 give 1000 + 40 + 90 -
// 600 = 530, a real length of 1130 if the content's anchors stretch over the viewport. Zero items
// are a case of their own, or they would count -1 gaps.
float InfiniteScroll::ContentLength(int count, float itemLength) const {
    const float spacing = count == 0 ? 0.0f : static_cast<float>((count - 1) * _itemSpacing);
    const engine::Rect view = _scroll->viewRect()->rect();
    if (IsVertical()) {
        return static_cast<float>(count) * itemLength + _topPadding + _bottomPadding + spacing -
               view.height;
    }
    return static_cast<float>(count) * itemLength + _leftPadding + _rightPadding + spacing -
           view.width;
}

// Expects an empty pool: new views are appended to _rects, while the layout loops start at its
// first entry. Callers that already have views run Clear first, as AddLastItem does.
void InfiniteScroll::InitData(int count) {
    if (!_scroll || !_content || !_itemTemplate) return;
    // Pending layout is applied first, because the viewport's and the template's sizes are read
    // right after this.
    engine::Canvas::ForceUpdateCanvases();
    if (IsVertical()) {
        BuildVertical(count);
    } else {
        BuildHorizontal(count);
    }
    _needRecalculateWorldCorners = true;
    // The list may be destroyed before the delayed call, so it is held by a reference that is
    // checked there. If Update has measured in the meantime, the flag is down and the call does
    // nothing.
    engine::Ref<InfiniteScroll> self(this);
    vornhald::Juggler::InvokeAfterWaitFrame(
        [self] {
            InfiniteScroll* list = self.get();
            if (list != nullptr && list->_needRecalculateWorldCorners) list->Measure();
        },
        1);
}

// Makes the view for one item and enters it in the pool and in both lookups, object to index and
// index to view. These three must stay in step, since Recycle and IsVisible rely on them.
engine::RectTransform* InfiniteScroll::CreateView(int index) {
    std::shared_ptr<engine::GameObject> object =
        engine::Instantiate(*_itemTemplate->gameObject(), _content.get());
    object->SetActive(true);
    auto* view = engine::RectTransform::Require(object.get());
    view->SetLocalScale({1.0f, 1.0f, 1.0f});
    view->SetLocalPosition({0.0f, 0.0f, 0.0f});
    object->SetName(std::to_string(index));
    _rects.emplace_back(view);
    _indices[object.get()] = index;
    _objectsByIndex[index] = view;
    return view;
}

// Sets the content's size even for an empty list. A count of zero or an item height of zero ends
// before any view is made, and the latter must, because the height is divided by below.
void InfiniteScroll::BuildVertical(int count) {
    const float height = _itemTemplate->rect().height;
    _count = count;
    _content->SetSizeDelta({_content->sizeDelta().x, ContentLength(count, height)});
    // An empty list has nothing to lay out; items without a height are a template's fault.
    if (count == 0) return;
    if (height == 0.0f) {
        engine::Log::Warning("Item height is 0, can't create views");
        return;
    }
    _screenFillCount = _scroll->viewRect()->rect().height / height;
    // Four spare views let the pool cover the edges while it is shifted. A viewport of 500 and
    // items of 120 fill 4.17, rounded up to 5, so 9 views are made, or 6 if the list has only 6
    // items.
    const int views = std::min(_count, static_cast<int>(std::ceil(_screenFillCount)) + 4);
    for (int k = 0; k < views; ++k) {
        engine::RectTransform* view = CreateView(k);
        // The pivot on the top edge makes a view's position its upper end, which the layout below
        // and RecycleVertical count on. The anchors stretch it across the content's width, less
        // the side paddings.
        view->SetPivot({0.5f, 1.0f});
        view->SetAnchorMin({0.0f, 1.0f});
        view->SetAnchorMax({1.0f, 1.0f});
        view->SetOffsetMin({_leftPadding, view->offsetMin().y});
        view->SetOffsetMax({-_rightPadding, view->offsetMax().y});
    }
    // Positions run down from the content's top: with a top padding of 20, items of 100 and
    // spacing 10 they are -20, -130, -240.
    float y = 0.0f;
    for (int k = 0; k < views; ++k) {
        engine::RectTransform* view = _rects[static_cast<std::size_t>(k)].get();
        if (k == 0) y -= _topPadding;
        view->SetAnchoredPosition({view->anchoredPosition().x, y});
        OnFill.Raise(k, view->gameObject());
        y -= view->rect().height + static_cast<float>(_itemSpacing);
    }
}

// The same as BuildVertical along x: pivot on the left edge, views stretched over the height, and
// positions growing to the right. A left padding of 10, a width of 80 and spacing 5 give 10, 95,
// 180.
void InfiniteScroll::BuildHorizontal(int count) {
    const float width = _itemTemplate->rect().width;
    _count = count;
    _content->SetSizeDelta({ContentLength(count, width), _content->sizeDelta().y});
    if (count == 0) return;
    if (width == 0.0f) {
        engine::Log::Warning("Item width is 0, can't create views");
        return;
    }
    _screenFillCount = _scroll->viewRect()->rect().width / width;
    const int views = std::min(_count, static_cast<int>(std::ceil(_screenFillCount)) + 4);
    for (int k = 0; k < views; ++k) {
        engine::RectTransform* view = CreateView(k);
        view->SetPivot({0.0f, 0.5f});
        view->SetAnchorMin({0.0f, 0.0f});
        view->SetAnchorMax({0.0f, 1.0f});
        view->SetOffsetMin({view->offsetMin().x, _bottomPadding});
        view->SetOffsetMax({view->offsetMax().x, -_topPadding});
    }
    float x = _leftPadding;
    for (int k = 0; k < views; ++k) {
        engine::RectTransform* view = _rects[static_cast<std::size_t>(k)].get();
        view->SetAnchoredPosition({x, view->anchoredPosition().y});
        OnFill.Raise(k, view->gameObject());
        x += view->rect().width + static_cast<float>(_itemSpacing);
    }
}

// Changes the count and the content's length but neither makes, removes nor refills views. The new
// count takes effect as Recycle checks its indices against it.
void InfiniteScroll::UpdateData(int count) {
    if (!_scroll || !_content || !_itemTemplate) return;
    engine::Canvas::ForceUpdateCanvases();
    const float length = count == 0     ? 0.0f
                         : IsVertical() ? _itemTemplate->rect().height
                                        : _itemTemplate->rect().width;
    const float contentLength = ContentLength(count, length);
    _count = count;
    if (IsVertical()) {
        _content->SetSizeDelta({_content->sizeDelta().x, contentLength});
    } else {
        _content->SetSizeDelta({contentLength, _content->sizeDelta().y});
    }
    _needRecalculateWorldCorners = true;
}

void InfiniteScroll::Clear() {
    if (_count == 0) return;
    // Ending the move gives scrolling back to the user. A move that is still waiting is kept and
    // starts after the next measurement.
    if (_needIndexMove) EndMove();
    _needRecalculateWorldCorners = true;
    for (const engine::Ref<engine::RectTransform>& view : _rects) {
        if (engine::RectTransform* live = view.get()) {
            // Off the content now; the object itself goes at the end of the frame.
            live->gameObject()->SetActive(false);
            live->SetParent(nullptr);
            engine::Object::Destroy(live->gameObject());
        }
    }
    if (_content) _content->SetSizeDelta({0.0f, 0.0f});
    _rects.clear();
    _indices.clear();
    _objectsByIndex.clear();
    _count = 0;
}

// The count is read before Clear, which sets it to 0. The whole pool is rebuilt, so OnFill is
// raised again for the first items.
void InfiniteScroll::AddLastItem() {
    const int count = _count;
    Clear();
    InitData(count + 1);
}

void InfiniteScroll::RemoveLastItem() {
    const int count = _count;
    Clear();
    // Removing the only item leaves the list cleared, and removing from an empty list changes
    // nothing.
    if (count - 1 > 0) InitData(count - 1);
}

// A new size changes how many views are needed, so the list is rebuilt with the same count and put
// back at its start: 1 is the top of a vertical list, 0 the left end of a horizontal one. The flag
// stops a size change caused by the rebuild itself from starting another.
void InfiniteScroll::OnRectTransformDimensionsChange() {
    if (!_content || _rebuilding) return;
    _rebuilding = true;
    const int count = _count;
    Clear();
    InitData(count);
    if (engine::ScrollRect* scroll = _scroll.get()) {
        if (IsVertical()) {
            scroll->SetVerticalNormalizedPosition(1.0f);
        } else {
            scroll->SetHorizontalNormalizedPosition(0.0f);
        }
    }
    _rebuilding = false;
}

// Takes viewport, content and item sizes in world units, since Recycle compares world positions.
// _worldCorners is only a scratch buffer that is overwritten twice here. With an empty pool the
// last item size is kept.
void InfiniteScroll::Measure() {
    if (!_scroll || !_content) return;
    _worldCorners = _scroll->viewRect()->GetWorldCorners();
    _viewportHeight = _worldCorners[kTopLeft].y - _worldCorners[kBottomLeft].y;
    _viewportWidth = _worldCorners[kTopRight].x - _worldCorners[kTopLeft].x;
    _worldCorners = _content->GetWorldCorners();
    _contentHeight = _worldCorners[kTopLeft].y - _worldCorners[kBottomLeft].y;
    _contentWidth = _worldCorners[kTopRight].x - _worldCorners[kTopLeft].x;
    if (!_rects.empty() && _rects.front()) {
        _worldCorners = _rects.front()->GetWorldCorners();
        _itemHeight = _worldCorners[kTopLeft].y - _worldCorners[kBottomLeft].y;
        _itemWidth = _worldCorners[kTopRight].x - _worldCorners[kTopLeft].x;
    }
    _transformedItemSpacing = ToWorld(static_cast<float>(_itemSpacing));
    _transformedTopPadding = ToWorld(_topPadding);
    _transformedBottomPadding = ToWorld(_bottomPadding);
    _transformedLeftPadding = ToWorld(_leftPadding);
    _transformedRightPadding = ToWorld(_rightPadding);
    _needRecalculateWorldCorners = false;
}

// Transforms the content's origin and a point at the given distance, and takes the gap between
// them: under a world scale of 0.01, a spacing of 50 becomes 0.5.
float InfiniteScroll::ToWorld(float design) const {
    // Every length is converted along the content's vertical axis.
    const float origin = _content->TransformPoint({0.0f, 0.0f, 0.0f}).y;
    return std::fabs(origin - _content->TransformPoint({0.0f, design, 0.0f}).y);
}

void InfiniteScroll::Update() {
    Recycle();
    // A requested move waits until the sizes are measured, because its target is calculated from
    // them.
    if (_needWaitForIndexMove && !_needRecalculateWorldCorners) {
        StartMove(_delayedMoveData.index, _delayedMoveData.scrollSpeedMultiplier);
        _needWaitForIndexMove = false;
    }
    if (_needIndexMove) StepMove(false);
}

void InfiniteScroll::Recycle() {
    if (!_scroll || !_content) return;
    if (_needRecalculateWorldCorners) Measure();
    if (_rects.empty()) return;
    if (IsVertical()) {
        RecycleVertical(_currentScrollValue.y - _previousScrollValue.y);
    } else {
        RecycleHorizontal(_currentScrollValue.x - _previousScrollValue.x);
    }
}

// Shifts views that have left the viewport at one end to the other. The scroll value is 1 at the
// top and 0 at the bottom, so a negative direction runs toward the last item; zero is handled as
// running toward the first. Positions are those of pivots, so the viewport and the content need
// theirs on the top edge, as BuildVertical gives the views.
void InfiniteScroll::RecycleVertical(float direction) {
    const float pool = static_cast<float>(_rects.size());
    const float f = _screenFillCount;
    // How many item lengths past the edge a view must be before it is shifted: one, or half when
    // less than one item fits the viewport.
    const float beyond = f < 1.0f ? 0.5f : 1.0f;
    // How many item lengths beyond the far edge a view may land; with 4.5 items to a screen that
    // is 7.5.
    const float ahead = f + 3.0f;
    const float h = _itemHeight;
    // A shift by the whole pool keeps the item grid: with 9 views of 100 and spacing 10 the step
    // is 990, so the view of item 2 lands where item 11 belongs.
    const float step = pool * (h + _transformedItemSpacing);
    const float viewTop = _scroll->viewRect()->position().y;
    const float viewBottom = viewTop - _viewportHeight;
    const float contentTop = _content->position().y;
    const float contentBottom = contentTop - _contentHeight;
    for (const engine::Ref<engine::RectTransform>& ref : _rects) {
        engine::RectTransform* view = ref.get();
        if (view == nullptr) continue;
        const float y = view->position().y;
        const int index = _indices[view->gameObject()];
        if (direction < 0.0f) {
            if (y <= viewTop + beyond * h) continue;
            const float moved = y - step;
            // A landing place too far away or outside the content is refused; the view stays and
            // is tested again on the next pass.
            if (moved < viewBottom - ahead * h || moved <= contentBottom) continue;
            const int next = index + static_cast<int>(_rects.size());
            // Past the last item there is nothing to show: in a list of 11, the view of item 2
            // stays, since 11 is not a valid index.
            if (next >= _count) continue;
            Rebind(view, next, moved);
        } else {
            if (y >= viewBottom - beyond * h) continue;
            const float moved = y + step;
            if (moved > viewTop + ahead * h || moved > contentTop) continue;
            const int next = index - static_cast<int>(_rects.size());
            if (next < 0) continue;
            Rebind(view, next, moved);
        }
    }
}

// RecycleVertical along x, with the signs turned: the scroll value grows to the right, so a
// direction of zero or more runs toward the last item. The viewport and the content need their
// pivots on the left edge.
void InfiniteScroll::RecycleHorizontal(float direction) {
    const float pool = static_cast<float>(_rects.size());
    const float f = _screenFillCount;
    const float beyond = f < 1.0f ? 0.5f : 1.0f;
    const float ahead = f + 3.0f;
    const float w = _itemWidth;
    const float step = pool * (w + _transformedItemSpacing);
    const float viewLeft = _scroll->viewRect()->position().x;
    const float viewRight = viewLeft + _viewportWidth;
    const float contentLeft = _content->position().x;
    const float contentRight = contentLeft + _contentWidth;
    for (const engine::Ref<engine::RectTransform>& ref : _rects) {
        engine::RectTransform* view = ref.get();
        if (view == nullptr) continue;
        const float x = view->position().x;
        const int index = _indices[view->gameObject()];
        if (direction >= 0.0f) {
            if (x >= viewLeft - beyond * w) continue;
            const float moved = x + step;
            if (moved > viewRight + ahead * w || moved >= contentRight) continue;
            const int next = index + static_cast<int>(_rects.size());
            if (next >= _count) continue;
            Rebind(view, next, moved);
        } else {
            if (x <= viewRight + beyond * w) continue;
            const float moved = x - step;
            if (moved < viewLeft - ahead * w || moved < contentLeft) continue;
            const int next = index - static_cast<int>(_rects.size());
            if (next < 0) continue;
            Rebind(view, next, moved);
        }
    }
}

// Gives a view to another item. Lookups, name and position are changed before OnFill is raised, so
// a listener sees the view in its new state. The callers are looping over _rects at this point, so
// a listener must not change the pool, for example through Clear.
void InfiniteScroll::Rebind(engine::RectTransform* view, int index, float position) {
    engine::GameObject* object = view->gameObject();
    const int old = _indices[object];
    _indices[object] = index;
    object->SetName(std::to_string(index));
    engine::Vector3 world = view->position();
    (IsVertical() ? world.y : world.x) = position;
    view->SetPosition(world);
    // Without this, IsVisible would still find the view under the item it no longer shows.
    _objectsByIndex.erase(old);
    _objectsByIndex[index] = view;
    OnFill.Raise(index, object);
}

// Turns an end of the list into an index, 0 or the last one, and rejects directions across the
// scroll axis. On an empty list the last index is -1, which StartMove raises to 0.
void InfiniteScroll::MoveTo(MoveDirection direction, float scrollSpeedMultiplier, bool tryForced) {
    if (IsVertical()) {
        if (direction == MoveDirection::Left || direction == MoveDirection::Right) {
            engine::Log::Warning("Can't move to left or to right because scroll type is vertical");
            return;
        }
        MoveTo(direction == MoveDirection::Top ? 0 : _count - 1, scrollSpeedMultiplier, tryForced);
        return;
    }
    if (direction == MoveDirection::Top || direction == MoveDirection::Bottom) {
        engine::Log::Warning("Can't move to top or to bottom because scroll type is horizontal");
        return;
    }
    MoveTo(direction == MoveDirection::Left ? 0 : _count - 1, scrollSpeedMultiplier, tryForced);
}

// Only the newest request is kept: the index and speed are read when the move starts, so a second
// call before that replaces the first. Normally Update starts the move once the sizes are
// measured.
void InfiniteScroll::MoveTo(int index, float scrollSpeedMultiplier, bool tryForced) {
    _delayedMoveData = DelayedMoveData{index, scrollSpeedMultiplier};
    // The forced way starts and steps the move inside the delayed call, without waiting for
    // Update. A negative speed passes this test too, but StartMove swaps it for the list's own
    // multiplier, so such a move may still need further steps from Update.
    if (scrollSpeedMultiplier < kInstantSpeed && tryForced) {
        engine::Ref<InfiniteScroll> self(this);
        vornhald::Juggler::InvokeAfterWaitFrame(
            [self] {
                InfiniteScroll* list = self.get();
                if (list == nullptr) return;
                if (list->_needRecalculateWorldCorners) list->Measure();
                list->StartMove(list->_delayedMoveData.index,
                                list->_delayedMoveData.scrollSpeedMultiplier);
                list->StepMove(true);
                list->Recycle();
            },
            0);
        return;
    }
    _needWaitForIndexMove = true;
}

// Turns the index into a normalized scroll position and sets up the timer for StepMove. A negative
// speed stands for the list's own multiplier.
void InfiniteScroll::StartMove(int index, float speed) {
    if (speed < 0.0f) speed = _scrollSpeedMultiplier;
    _realScrollSpeedMultiplier = speed;
    _needIndexMove = true;
    _currentMoveTimer = 0.0f;

    const int clamped = std::max(0, std::min(index, _count - 1));
    // The last items cannot reach the start of the viewport, so the index is capped at the count
    // less one screenful: 10 items with 5.2 to a screen cap it at 4.8. A list shorter than the
    // screen gives 0.
    const float capped = std::max(
        0.0f, std::min(static_cast<float>(clamped), static_cast<float>(_count) - _screenFillCount));
    const float s = _transformedItemSpacing;
    if (IsVertical()) {
        // The target is the item's distance from the top over the scrollable length, reversed as 1
        // is the top. With 10 items of 100, a top padding of 20 and a viewport of 520 the range is
        // 500: index 2 gives 220 / 500 = 0.44, so 0.56, and index 9, capped at 4.8, gives 500 /
        // 500, so 0.
        const float range = _contentHeight - _viewportHeight;
        // A content no longer than the viewport cannot scroll: it stays at its top.
        const float p = range > 0.0f
                            ? (_transformedTopPadding + capped * _itemHeight + capped * s) / range
                            : 0.0f;
        _moveIndexPosition = 1.0f - Clamp01(p);
    } else {
        const float range = _contentWidth - _viewportWidth;
        const float p = range > 0.0f
                            ? (_transformedLeftPadding + capped * _itemWidth + capped * s) / range
                            : 0.0f;
        _moveIndexPosition = Clamp01(p);
    }
    _moveIndexDistance = std::fabs(AxisPosition() - _moveIndexPosition);
    // The user's scrolling is off until EndMove, so that a drag does not work against the move.
    SetUserScrolling(false);
}

// The timer runs in units of normalized distance, not seconds, and the move is complete when it
// equals _moveIndexDistance. An instant speed sets it there at once.
void InfiniteScroll::AdvanceMoveTimer() {
    if (_realScrollSpeedMultiplier < kInstantSpeed) {
        _currentMoveTimer = _moveIndexDistance;
    } else {
        _currentMoveTimer += engine::Time::deltaTime() * _realScrollSpeedMultiplier;
    }
}

// A forced step advances the timer first, so an instant move lands within this call. A normal step
// advances it afterwards, so an instant move sets out in one frame and lands in the next.
void InfiniteScroll::StepMove(bool forced) {
    if (!_scroll) return;
    float position = AxisPosition();
    if (forced) AdvanceMoveTimer();
    // A move that starts on its target would divide 0 by 0, so it counts as complete.
    const float t = _moveIndexDistance == 0.0f && _currentMoveTimer == 0.0f
                        ? 1.0f
                        : _currentMoveTimer / _moveIndexDistance;
    // The share is taken of what remains, not of the whole way, so the move speeds up and then
    // eases in. For a distance of 0.5 with the timer growing by 0.1, t runs 0, 0.2, 0.4 and the
    // rest shrinks from 0.5 to 0.4 to 0.24, until t = 1 lands it.
    position += (_moveIndexPosition - position) * Clamp01(t);
    SetAxisPosition(Clamp01(position));
    if (t >= 1.0f || std::fabs(AxisPosition() - _moveIndexPosition) < kLandTolerance) {
        EndMove();
    }
    if (!forced) AdvanceMoveTimer();
}

void InfiniteScroll::EndMove() {
    SetUserScrolling(true);
    _needIndexMove = false;
}

float InfiniteScroll::AxisPosition() const {
    return IsVertical() ? _scroll->verticalNormalizedPosition()
                        : _scroll->horizontalNormalizedPosition();
}

void InfiniteScroll::SetAxisPosition(float value) {
    if (IsVertical()) {
        _scroll->SetVerticalNormalizedPosition(value);
    } else {
        _scroll->SetHorizontalNormalizedPosition(value);
    }
}

// Switches only the list's own axis; the other one has been off since Awake.
void InfiniteScroll::SetUserScrolling(bool enabled) {
    if (engine::ScrollRect* scroll = _scroll.get()) {
        if (IsVertical()) {
            scroll->SetVertical(enabled);
        } else {
            scroll->SetHorizontal(enabled);
        }
    }
}

// An item without a view in the pool is not visible. Otherwise the two rectangles must overlap by
// more than an edge. Only the bottom left and top right corners are compared, which assumes that
// neither is rotated.
bool InfiniteScroll::IsVisible(int index) const {
    auto found = _objectsByIndex.find(index);
    if (found == _objectsByIndex.end() || !found->second || !_scroll) return false;
    const auto view = found->second->GetWorldCorners();
    const auto port = _scroll->viewRect()->GetWorldCorners();
    const engine::Vector3& viewMin = view[kBottomLeft];
    const engine::Vector3& viewMax = view[kTopRight];
    const engine::Vector3& portMin = port[kBottomLeft];
    const engine::Vector3& portMax = port[kTopRight];
    return viewMin.x < portMax.x && viewMax.x > portMin.x && viewMin.y < portMax.y &&
           viewMax.y > portMin.y;
}

void InfiniteScroll::Bind(engine::Binder& binder) {
    // The type is bound by name, and the order of the names has to match the enum's values.
    engine::BindFields::EnumField(binder, "_type", _type, {"Vertical", "Horizontal"});
    binder.Reference("_itemTemplate", _itemTemplate);
    binder.Field("_scrollSpeedMultiplier", _scrollSpeedMultiplier);
    binder.Field("_topPadding", _topPadding);
    binder.Field("_bottomPadding", _bottomPadding);
    binder.Field("_leftPadding", _leftPadding);
    binder.Field("_rightPadding", _rightPadding);
    binder.Field("_itemSpacing", _itemSpacing);
}

}  // namespace kestrune::ui
