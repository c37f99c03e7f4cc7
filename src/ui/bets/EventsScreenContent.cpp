/*
 * Slides a tab's content in and out and times the entrance of its rows. BeforeShow places the
 * content and builds its rows, Show slides it in and then calls ShowAnimation, and Hide detaches
 * listeners and deactivates the tab. The two stored sequences are the shared state: starting one
 * slide kills the other.
 */
#include "ui/bets/EventsScreenContent.h"

#include "core/tweens/DebugTweenShortcutExtensions.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/Sequence.h"

namespace kestrune::ui {
namespace {

using vornhald::debugging::tweens::DebugTweenShortcutExtensions;

// Takes the pointer by reference so that the member itself is emptied; an empty one is accepted.
void Kill(std::shared_ptr<tween::Sequence>& sequence) {
    if (sequence) sequence->Kill();
    sequence = nullptr;
}

}  // namespace

bool EventsScreenContent::IsShowing() const { return gameObject()->activeSelf(); }

void EventsScreenContent::BeforeShow(float moveDelta) {
    AttachListeners();
    SetContentX(moveDelta);
    InstantiateItems();
}

void EventsScreenContent::Show() {
    Kill(_animShowSequence);
    // A slide-out still running would deactivate the tab after it came back.
    Kill(_animHideSequence);
    gameObject()->SetActive(true);
    const std::string name = ClassName();
    _animShowSequence = tween::Sequence::Create();
    _animShowSequence->SetDebugLabel(name + " :: Show sequence");
    // The content first runs past its place to x = 20 in 0.183 s, then settles back to 0 in
    // another 0.083 s, about 0.266 s in all.
    _animShowSequence->Insert(
        0.0f, DebugTweenShortcutExtensions::DOAnchorPosXDbg(Content(), name + " :: Show",
                                                            ShowOvershoot, SlideDuration, false));
    _animShowSequence->Insert(SlideDuration,
                              DebugTweenShortcutExtensions::DOAnchorPosXDbg(
                                  Content(), name + " :: Show (1)", 0.0f, SettleDuration, false));
    _animShowSequence->OnComplete([this] {
        _animShowSequence = nullptr;
        _isShowAnimationComplete = true;
        ShowAnimation();
    });
}

void EventsScreenContent::Hide(float moveDelta) {
    // Listeners go at once, but the object stays active until the slide ends, so IsShowing remains
    // true for those 0.183 s.
    DetachListeners();
    // A slide-in still running would start the rows' animation on a tab that has gone.
    Kill(_animShowSequence);
    Kill(_animHideSequence);
    _animHideSequence = tween::Sequence::Create();
    _animHideSequence->Insert(
        0.0f, DebugTweenShortcutExtensions::DOAnchorPosXDbg(Content(), ClassName() + " :: Hide",
                                                            moveDelta, SlideDuration, false));
    _animHideSequence->OnComplete([this] {
        _animHideSequence = nullptr;
        gameObject()->SetActive(false);
    });
}

void EventsScreenContent::Hide() {
    DetachListeners();
    KillSlides();
    gameObject()->SetActive(false);
}

std::shared_ptr<tween::Sequence> EventsScreenContent::RowsShowSequence(
    engine::RectTransform* listContent, const std::vector<RowAnimation>& rows) const {
    auto sequence = tween::Sequence::Create();
    sequence->SetDebugLabel(ClassName() + " :: ShowAnimation sequence");
    // The scroll time grows with the list: three rows take 3 * 0.16 = 0.48 s.
    sequence->Insert(0.05f, DebugTweenShortcutExtensions::DOAnchorPosYDbg(
                                listContent, ClassName() + " :: ShowAnimation", 0.0f,
                                static_cast<float>(rows.size()) * ScrollPerRow, false)
                                ->SetEase(tween::Ease::Linear));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Each row's function runs now, while the sequence is being built; only the animation it
        // returns is delayed. Three rows start at 0.15, 0.28 and 0.41 s, and a null result leaves
        // its slot empty.
        std::shared_ptr<tween::Sequence> row = rows[i]();
        if (row) sequence->Insert(RowsStart + static_cast<float>(i) * RowsStep, row);
    }
    return sequence;
}

void EventsScreenContent::KillSlides() {
    Kill(_animShowSequence);
    Kill(_animHideSequence);
}

void EventsScreenContent::SetContentX(float x) {
    engine::RectTransform* content = Content();
    // The position is read first so that y keeps its value.
    engine::Vector2 position = content->anchoredPosition();
    position.x = x;
    content->SetAnchoredPosition(position);
}

// The slides' completion callbacks hold a raw pointer to this object, so they must not run after
// it is gone.
void EventsScreenContent::OnDestroy() { KillSlides(); }

}  // namespace kestrune::ui
