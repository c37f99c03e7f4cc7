/*
 * Sizes, places and animates a tutorial text bubble inside its parent rectangle. Init stores the
 * data, grows the bubble until its text fits and puts the tail on the resulting edge; one of the
 * position methods then places it, and Show and Hide run the scale tweens. The cached rectangles
 * from Init are what sizing and placing work on, so the bubble needs its parent before Init. One
 * sequence handle is shared by showing and hiding, and starting either kills the one in progress.
 */
#include "tutorial/tools/TutorialBubble.h"

#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/layout/LayoutRebuilder.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformShortcuts.h"

#include <cmath>
#include <stdexcept>
#include <utility>

namespace kestrune {
namespace {

using BubbleTail = TutorialStepLibItem::Bubble::BubbleTail;
using HAlign = TutorialStepLibItem::Bubble::Layout::HAlign;
using VAlign = TutorialStepLibItem::Bubble::Layout::VAlign;

// Show scales 0.85 to 1.05 to 1.0, and Hide goes back through 1.05 to 0.85, so both swing slightly
// past full size.
constexpr float kShownScale = 1.0f;
constexpr float kPeakScale = 1.05f;
constexpr float kHiddenScale = 0.85f;

void SetActive(engine::RectTransform* rect, bool active) {
    if (rect != nullptr) rect->gameObject()->SetActive(active);
}

// A missing rectangle counts as zero width, so an unbound tail adds nothing to the offsets.
float Width(const engine::RectTransform* rect) {
    return rect != nullptr ? rect->rect().width : 0.0f;
}

float Height(const engine::RectTransform* rect) {
    return rect != nullptr ? rect->rect().height : 0.0f;
}

// The lower bound is tested first, as the layout expects when the range is empty.
float Clamp(float value, float min, float max) {
    // With min 10 and max 5, a value of 0 gives 10, while a value of 20 gives 5.
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

}  // namespace

void TutorialBubble::RegisterComponent() {
    engine::ComponentRegistry::Register<TutorialBubble>("TutorialBubble");
}

void TutorialBubble::Init(const Bubble& bubble) {
    SetActive(_rectTransformTailUp.get(), false);
    SetActive(_rectTransformTailDown.get(), false);
    SetActive(_rectTransformTailSecondDown.get(), false);
    gameObject()->SetActive(false);
    // The casts give null when the object or its parent has no RectTransform; the sizing and
    // placing methods then return early.
    _rectTransform = dynamic_cast<engine::RectTransform*>(transform());
    _parentRectTransform = dynamic_cast<engine::RectTransform*>(transform()->parent());
    _bubble = bubble;
    SetText(bubble.text);
    // Has to follow SetText, because the tail offsets are computed from the width that SetText
    // settled on.
    SetPositionTail(bubble.bubbleTail);
}

// Searches for a size by trial: for each height, starting at the minimum, it widens the bubble
// step by step until the text no longer overflows or the width limits are hit, then tries the next
// height. If nothing fits, the last size tried stays.
void TutorialBubble::SetText(const std::string& text) {
    if (_text) _text->SetText(text);
    if (!_rectTransform || !_parentRectTransform) return;
    const float availableWidth = Width(_parentRectTransform.get()) - 2.0f * MARGIN;
    const float availableHeight = Height(_parentRectTransform.get()) - 2.0f * MARGIN;
    // Number of heights to try, rounded up. If 95 units were available with a minimum of 50 and a
    // step of 10, 4.5 would become 5 passes: 50, 60, 70, 80 and 90.
    const int heightPasses =
        static_cast<int>(std::ceil((availableHeight - MIN_HEIGHT) / SIZE_GROWTH_STEP));
    const int widthTries =
        static_cast<int>(std::ceil((availableWidth - MIN_WIDTH) / SIZE_GROWTH_STEP));
    // The parent has no room above the minimum height, so the text is set but the size stays as it
    // was.
    if (heightPasses < 1) return;

    // Without a text component nothing can overflow, so the first size tried is accepted.
    const auto fits = [this] { return !_text || !_text->isTextOverflowing(); };
    float height = MIN_HEIGHT;
    for (int pass = 0; pass < heightPasses; ++pass) {
        if (widthTries >= 1) {
            float width = MIN_WIDTH;
            for (int attempt = 0; attempt < widthTries; ++attempt) {
                _rectTransform->SetSizeDelta({width, height});
                // The layout and the text mesh are brought up to date at once, because the
                // overflow test would otherwise judge the text by the previous size.
                engine::LayoutRebuilder::ForceRebuildLayoutImmediate(_rectTransform.get());
                if (_text) _text->ForceMeshUpdate();
                if (fits()) break;
                width += SIZE_GROWTH_STEP;
                if (width > availableWidth) break;
                // Stops widening when the next width would make the bubble too flat. If the ratio
                // limit were 0.5, a height of 100 would allow widths up to 200, and then the
                // height grows instead.
                if (height / width < MIN_ASPECT_RATIO) break;
            }
        }
        if (fits()) return;
        height += SIZE_GROWTH_STEP;
        if (height > availableHeight) return;
    }
}

// Offsets are measured from the middle of the bubble. For a width of 200, a tail of 20 and a
// margin of 10, left gives -100 + 20 + 10 = -70 and right gives 70. The chosen tail is also
// switched on, which is why Init switches the tails off beforehand.
void TutorialBubble::SetPositionTail(Bubble::BubbleTail bubbleTail) {
    const float width = Width(_rectTransform.get());
    const auto left = [width](const engine::RectTransform* tail) {
        return -width / 2.0f + Width(tail) + MARGIN;
    };
    const auto right = [width](const engine::RectTransform* tail) {
        return width / 2.0f - Width(tail) - MARGIN;
    };
    engine::RectTransform* down = _rectTransformTailDown.get();
    engine::RectTransform* up = _rectTransformTailUp.get();
    switch (bubbleTail) {
        case BubbleTail::LeftBottom:
            SetAnchoredPositionTail(down, left(down));
            return;
        case BubbleTail::MidBottom:
            SetAnchoredPositionTail(down, 0.0f);
            return;
        case BubbleTail::RightBottom:
            SetAnchoredPositionTail(down, right(down));
            return;
        case BubbleTail::LeftTop:
            SetAnchoredPositionTail(up, left(up));
            return;
        case BubbleTail::MidTop:
            SetAnchoredPositionTail(up, 0.0f);
            return;
        case BubbleTail::RightTop:
            SetAnchoredPositionTail(up, right(up));
            return;
        // The one layout with two tails: the normal lower tail on the left and the second one on
        // the right.
        case BubbleTail::SecondBottom: {
            engine::RectTransform* second = _rectTransformTailSecondDown.get();
            SetAnchoredPositionTail(down, left(down));
            SetAnchoredPositionTail(second, right(second));
            return;
        }
    }
    throw std::out_of_range("bubbleTail");
}

void TutorialBubble::SetPositionFromBubbleData() {
    if (!_bubble || !_rectTransform || !_parentRectTransform) return;
    const float parentWidth = Width(_parentRectTransform.get());
    const float parentHeight = Height(_parentRectTransform.get());
    const float width = Width(_rectTransform.get());
    const float height = Height(_rectTransform.get());
    const Bubble::Layout& layout = _bubble->vLayout;

    const float maxX = parentWidth - MARGIN - width;
    // The alignment is clamped before the padding is added, so padding counts from the margin and
    // not from the parent's edge. With a margin of 10, Left gives 0, clamped to 10, and a padding
    // of 30 leads to 40. The second clamp keeps large or negative padding inside the margins.
    float x = Clamp(GetDeltaXByHAlign(layout.hAlign, parentWidth, width), MARGIN, maxX);
    x = Clamp(x + static_cast<float>(layout.padding.x), MARGIN, maxX);
    const float maxY = parentHeight - MARGIN - height;
    float y = Clamp(GetDeltaYByVAlign(layout.vAlign, parentHeight, height), MARGIN, maxY);
    y = Clamp(y + static_cast<float>(layout.padding.y), MARGIN, maxY);

    // x and y are distances of the bubble's corner from the parent's left and top edges. Half the
    // size is added to reach the centre, and y is negated because anchored positions grow upwards.
    _rectTransform->SetAnchoredPosition({x + width / 2.0f, -y - height / 2.0f});
}

// Places the bubble so that its tail has room between the bubble and the given point, measured
// from the parent's centre. With y = 100 and a tail height of 30, a lower tail puts the bottom
// edge at 130, and an upper tail puts the top edge at 70. The pivot moves to that edge, so the
// bubble's own height does not matter.
void TutorialBubble::SetPosition(engine::Vector2 anchoredPosition) {
    if (!_bubble || !_rectTransform) return;
    _rectTransform->SetAnchorMin({0.5f, 0.5f});
    _rectTransform->SetAnchorMax({0.5f, 0.5f});
    if (IsLowerTail(_bubble->bubbleTail)) {
        _rectTransform->SetPivot({0.5f, 0.0f});
        _rectTransform->SetAnchoredPosition(
            {anchoredPosition.x, anchoredPosition.y + Height(_rectTransformTailDown.get())});
    } else {
        _rectTransform->SetPivot({0.5f, 1.0f});
        _rectTransform->SetAnchoredPosition(
            {anchoredPosition.x, anchoredPosition.y - Height(_rectTransformTailUp.get())});
    }
}

void TutorialBubble::SetAnchoredPositionTail(engine::RectTransform* tail, float x) {
    if (tail == nullptr) return;
    // Only x changes; the height at which the tail was laid out is kept.
    tail->SetAnchoredPosition({x, tail->anchoredPosition().y});
    tail->gameObject()->SetActive(true);
}

// Gives the distance of the bubble's left edge from the parent's left edge, before margins. For a
// parent of 1000 and a bubble of 200: Left 0, LeftOfCenter 300, Center 400, RightOfCenter 500,
// Right 800. An unknown value is centred.
float TutorialBubble::GetDeltaXByHAlign(Bubble::Layout::HAlign hAlign, float parentWidth,
                                        float width) {
    switch (hAlign) {
        case HAlign::Left:
            return 0.0f;
        case HAlign::Right:
            return parentWidth - width;
        case HAlign::LeftOfCenter:
            return parentWidth / 2.0f - width;
        case HAlign::RightOfCenter:
            return parentWidth / 2.0f;
        case HAlign::Center:
        default:
            return (parentWidth - width) / 2.0f;
    }
}

// Vertical counterpart, measured downwards from the parent's top edge. For a parent of 600 and a
// bubble of 100: Top 0, AboveCenter 200, Center 250, UnderCenter 300, Bottom 500.
float TutorialBubble::GetDeltaYByVAlign(Bubble::Layout::VAlign vAlign, float parentHeight,
                                        float height) {
    switch (vAlign) {
        case VAlign::Top:
            return 0.0f;
        case VAlign::Bottom:
            return parentHeight - height;
        case VAlign::AboveCenter:
            return parentHeight / 2.0f - height;
        case VAlign::UnderCenter:
            return parentHeight / 2.0f;
        case VAlign::Center:
        default:
            return (parentHeight - height) / 2.0f;
    }
}

void TutorialBubble::Show(std::function<void()> onComplete) {
    // The flag is cleared in ResetView, at the end of Hide or in ForceHide, so calling Show while
    // the bubble is still animating out throws as well.
    if (_isActive) throw std::logic_error("already active!");
    _isActive = true;
    // Scaled down before it is activated, so it does not appear at its old size first.
    transform()->SetLocalScale({kHiddenScale, kHiddenScale, kHiddenScale});
    gameObject()->SetActive(true);
    KillSequence();
    auto sequence = tween::Sequence::Create();
    sequence->Append(tween::DOScale(transform(), kPeakScale, 0.1f)
                         ->SetEase(tween::Ease::OutCubic)
                         ->SetDebugLabel("TutorialBubble::Show1"));
    sequence->Append(tween::DOScale(transform(), kShownScale, 0.2f)
                         ->SetEase(tween::Ease::InOutCubic)
                         ->SetDebugLabel("TutorialBubble::Show2"));
    sequence->AppendCallback([this, onComplete = std::move(onComplete)] {
        // The handle is cleared before the callback runs. A callback that calls Hide stores a new
        // sequence there, and clearing afterwards would lose it.
        _seq = nullptr;
        if (onComplete) onComplete();
    });
    _seq = sequence;
}

void TutorialBubble::Hide(std::function<void()> onComplete) {
    KillSequence();
    auto sequence = tween::Sequence::Create();
    sequence->Append(tween::DOScale(transform(), kPeakScale, 0.075f)
                         ->SetEase(tween::Ease::OutCubic)
                         ->SetDebugLabel("TutorialBubble::Hide1"));
    sequence->Append(tween::DOScale(transform(), kHiddenScale, 0.1f)
                         ->SetEase(tween::Ease::InCubic)
                         ->SetDebugLabel("TutorialBubble::Hide2"));
    sequence->AppendCallback([this, onComplete = std::move(onComplete)] {
        _seq = nullptr;
        gameObject()->SetActive(false);
        // The reset precedes the callback, so onComplete may call Show again without hitting the
        // "already active!" check.
        ResetView();
        if (onComplete) onComplete();
    });
    _seq = sequence;
}

// Ends in the same state as Hide, but at once and without a completion callback.
void TutorialBubble::ForceHide() {
    KillSequence();
    gameObject()->SetActive(false);
    ResetView();
}

void TutorialBubble::Dispose() {
    // Without the data, both position methods return early.
    _bubble.reset();
    // The sequence callbacks capture this, so the sequence must not outlive the component. Destroy
    // and OnDestroy can both lead here, and a second run finds nothing to kill.
    KillSequence();
}

void TutorialBubble::Destroy() {
    Dispose();
    engine::Object::Destroy(gameObject());
}

engine::RectTransform* TutorialBubble::Rect() const {
    return dynamic_cast<engine::RectTransform*>(transform());
}

void TutorialBubble::Bind(engine::Binder& binder) {
    binder.Reference("_rectTransformTailUp", _rectTransformTailUp);
    binder.Reference("_rectTransformTailDown", _rectTransformTailDown);
    binder.Reference("_rectTransformTailSecondDown", _rectTransformTailSecondDown);
    binder.Reference("_text", _text);
}

void TutorialBubble::OnDestroy() { Dispose(); }

void TutorialBubble::KillSequence() {
    if (_seq) _seq->Kill();
    _seq = nullptr;
}

void TutorialBubble::ResetView() {
    SetActive(_rectTransformTailUp.get(), false);
    SetActive(_rectTransformTailDown.get(), false);
    gameObject()->SetActive(false);
    if (_text) _text->SetText("");
    // Makes the bubble available for the next Show.
    _isActive = false;
}

// Tells SetPosition which edge carries the tail; SecondBottom counts as lower because both of its
// tails hang from the bottom.
bool TutorialBubble::IsLowerTail(Bubble::BubbleTail tail) {
    return tail == BubbleTail::LeftBottom || tail == BubbleTail::MidBottom ||
           tail == BubbleTail::RightBottom || tail == BubbleTail::SecondBottom;
}

}  // namespace kestrune
