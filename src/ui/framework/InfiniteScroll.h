#pragma once

#include "core/types/Event.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Script.h"
#include "platform/engine/core/UIEvent.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

#include <array>
#include <cstdint>
#include <map>
#include <vector>

namespace engine {
class Binder;
class GameObject;
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace kestrune::ui {

// A list of any number of equally sized items on the scroll view of its own object, drawn by a
// small pool of views made from one item template: ceil(viewport / item) + 4 of them at most.
// A view that leaves the viewport by more than an item's length moves to the other end of the
// pool, takes the index of the item it now stands for, and is handed to the owner through
// OnFill, which must fill it completely (views are reused). Each view's object is named after
// its index. MoveTo scrolls to an item with a motion that speeds up until it lands.
//
// The scroll view's template: the viewport's first child is the content; the viewport's and
// the content's pivots lie on their leading edge (top for a vertical list, left for a
// horizontal one), and the content stretches over the viewport along the axis.
//
// Template fields: "_type" (0 vertical, 1 horizontal), "_itemTemplate" (a rect), the default
// move speed "_scrollSpeedMultiplier" (normalised units per second), the paddings
// "_topPadding", "_bottomPadding", "_leftPadding", "_rightPadding" and "_itemSpacing".
class InfiniteScroll : public engine::Script {
public:
    enum class ScrollType : std::int32_t { Vertical = 0, Horizontal = 1 };
    enum class MoveDirection : std::int32_t { Top = 0, Bottom = 1, Left = 2, Right = 3 };
    struct DelayedMoveData {
        int index = 0;
        float scrollSpeedMultiplier = 0.0f;
    };

    static void RegisterComponent();

    // Raised whenever a view is bound to an item index.
    vornhald::Event<int, engine::GameObject*> OnFill;

    int Count() const { return _count; }
    ScrollType Type() const { return _type; }
    float ScrollSpeedMultiplier() const { return _scrollSpeedMultiplier; }
    // Negative speeds become 0.
    void SetScrollSpeedMultiplier(float value);
    // The views, in creation order.
    const std::vector<engine::Ref<engine::RectTransform>>& Rects() const { return _rects; }

    // Builds the list for `count` items, the views bound from index 0.
    void InitData(int count);
    // A new count and content length; the views and their bindings stay.
    void UpdateData(int count);
    // Removes every view; the count becomes 0.
    void Clear();
    void AddLastItem();
    void RemoveLastItem();
    // To the first or the last item; a direction of the other axis is logged and dropped.
    void MoveTo(MoveDirection direction, float scrollSpeedMultiplier, bool tryForced);
    // Brings item `index` (clamped to the list, and so that the last screenful stays in view)
    // to the viewport's leading edge. A negative speed is the default one. A speed of 0 with
    // tryForced lands one frame later, with the views of the new place bound in that frame.
    void MoveTo(int index, float scrollSpeedMultiplier, bool tryForced);
    // Whether a view bound to `index` overlaps the viewport.
    bool IsVisible(int index) const;

    void Bind(engine::Binder& binder);

protected:
    void Awake() override;
    void Update() override;
    void OnRectTransformDimensionsChange() override;
    void OnDestroy() override;

private:
    bool IsVertical() const { return _type == ScrollType::Vertical; }
    void OnScrollChanged(engine::Vector2 value);
    float ContentLength(int count, float itemLength) const;
    void BuildVertical(int count);
    void BuildHorizontal(int count);
    engine::RectTransform* CreateView(int index);
    void Measure();
    float ToWorld(float design) const;
    void Recycle();
    void RecycleVertical(float direction);
    void RecycleHorizontal(float direction);
    void Rebind(engine::RectTransform* view, int index, float position);
    void StartMove(int index, float speed);
    void StepMove(bool forced);
    void AdvanceMoveTimer();
    void EndMove();
    float AxisPosition() const;
    void SetAxisPosition(float value);
    void SetUserScrolling(bool enabled);

    int _count = 0;
    ScrollType _type = ScrollType::Vertical;
    engine::Ref<engine::RectTransform> _itemTemplate;
    float _scrollSpeedMultiplier = 0.0f;
    float _topPadding = 5.0f;
    float _bottomPadding = 5.0f;
    float _leftPadding = 5.0f;
    float _rightPadding = 5.0f;
    int _itemSpacing = 2;

    std::map<const engine::GameObject*, int> _indices;
    std::map<int, engine::Ref<engine::RectTransform>> _objectsByIndex;
    engine::Ref<engine::ScrollRect> _scroll;
    engine::Ref<engine::RectTransform> _content;
    std::vector<engine::Ref<engine::RectTransform>> _rects;
    engine::Vector2 _previousScrollValue;
    engine::Vector2 _currentScrollValue;
    float _screenFillCount = 0.0f;
    std::array<engine::Vector3, 4> _worldCorners{};
    float _itemHeight = 0.0f;
    float _itemWidth = 0.0f;
    float _viewportHeight = 0.0f;
    float _viewportWidth = 0.0f;
    float _contentHeight = 0.0f;
    float _contentWidth = 0.0f;
    float _transformedTopPadding = 0.0f;
    float _transformedBottomPadding = 0.0f;
    float _transformedLeftPadding = 0.0f;
    float _transformedRightPadding = 0.0f;
    float _transformedItemSpacing = 0.0f;
    bool _needRecalculateWorldCorners = true;
    DelayedMoveData _delayedMoveData;
    bool _needIndexMove = false;
    bool _needWaitForIndexMove = false;
    float _realScrollSpeedMultiplier = 0.0f;
    float _currentMoveTimer = 0.0f;
    float _moveIndexPosition = 0.0f;
    float _moveIndexDistance = 0.0f;
    bool _rebuilding = false;
    engine::UIEvent<engine::Vector2>::Handle _scrollListener = 0;
};

}  // namespace kestrune::ui
