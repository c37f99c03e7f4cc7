#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Script.h"
#include "platform/engine/core/UIEvent.h"
#include "platform/engine/input/EventInterfaces.h"

namespace engine {

class RectTransform;

// A horizontal carousel: the children of `content`, laid out side by side, are brought one at a
// time to the centre of `viewport` (its own rect when unset) by moving the content's anchored
// position. A drag moves the content with the pointer; its release glides to the item nearest
// the centre. Smooth scrolls take `smoothScrollDuration` seconds (scaled time, eased out) and
// report the item that comes to rest; a jump moves at once and reports nothing. An index outside
// the items is ignored.
//
// Events: onContentLaidOut once the content has items and a layout pass has placed them (again
// after ClearContentLaidOut), onItemCentered(item, index) when a glide ends, onMoveStarted(index)
// when a glide or a drag starts (the index it starts from).
class HorizontalScrollSnap : public Script,
                             public IBeginDragHandler,
                             public IDragHandler,
                             public IEndDragHandler {
public:
    static void RegisterComponent();

    RectTransform* content() const;
    void SetContent(RectTransform* content);
    RectTransform* viewport() const;
    float smoothScrollDuration() const { return smoothScrollDuration_; }
    void SetSmoothScrollDuration(float seconds) { smoothScrollDuration_ = seconds; }

    int ItemCount() const;
    // The item last centred (by a glide or a jump), 0 at first.
    int CurrentIndex() const { return currentIndex_; }
    bool IsContentLaidOut() const { return contentLaidOut_; }
    void ClearContentLaidOut() { contentLaidOut_ = false; }
    bool IsMoving() const { return moving_; }

    void SmoothScrollToItem(int index);
    void SmoothScrollToPreviousItem() { SmoothScrollToItem(currentIndex_ - 1); }
    void SmoothScrollToNextItem() { SmoothScrollToItem(currentIndex_ + 1); }
    void GoToItem(int index);

    UIEvent<>& onContentLaidOut() { return onContentLaidOut_; }
    UIEvent<RectTransform*, int>& onItemCentered() { return onItemCentered_; }
    UIEvent<int>& onMoveStarted() { return onMoveStarted_; }

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

protected:
    void Update() override;

private:
    RectTransform* Item(int index) const;
    // The content's anchored x that centres the item.
    float CenteredX(int index) const;
    int NearestIndex() const;

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    float smoothScrollDuration_ = 0.35f;
    int currentIndex_ = 0;
    bool contentLaidOut_ = false;
    int laidOutWait_ = 0;
    bool moving_ = false;
    bool dragging_ = false;
    int targetIndex_ = 0;
    float fromX_ = 0.0f;
    float toX_ = 0.0f;
    float elapsed_ = 0.0f;
    UIEvent<> onContentLaidOut_;
    UIEvent<RectTransform*, int> onItemCentered_;
    UIEvent<int> onMoveStarted_;
};

}  // namespace engine
