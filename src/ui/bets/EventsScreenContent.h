#pragma once

#include "core/types/Event.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Script.h"
#include "ui/bets/IEventsScreenContent.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class RectTransform;
}

namespace tween {
class Sequence;
}

namespace kestrune::ui {

// What the three tabs of the events page share: the sideways slides of the tab contract and the
// ready state that the tutorial waits for. A tab's view is its own object.
class EventsScreenContent : public engine::Script, public IEventsScreenContent {
public:
    static constexpr float ShowOvershoot = 20.0f;
    static constexpr float SlideDuration = 0.183f;
    static constexpr float SettleDuration = 0.083f;
    static constexpr float RowsStart = 0.15f;
    static constexpr float RowsStep = 0.13f;
    static constexpr float RowsDuration = 0.2f;
    static constexpr float ScrollPerRow = 0.16f;

    // The rows' show animation has finished and the rows may be touched.
    bool IsReadyForInteraction = false;
    vornhald::Event<> ReadyForInteractionEvent;

    bool IsShowing() const override;
    void BeforeShow(float moveDelta) override;
    void Show() override;
    void Hide(float moveDelta) override;
    void Hide() override;

protected:
    // The class name that labels the slides ("BetsContent").
    virtual std::string ClassName() const = 0;
    // The content that slides.
    virtual engine::RectTransform* Content() const = 0;
    // Builds the rows from the tab's data and scrolls them to the top.
    virtual void InstantiateItems() = 0;
    // The rows' show animation, at the end of the slide-in.
    virtual void ShowAnimation() = 0;

    // Plays one waiting row's show animation (and hides the row until then).
    using RowAnimation = std::function<std::shared_ptr<tween::Sequence>()>;
    // The rows' show animation: the list's content glides to its top while the rows grow in one
    // after the other, in the order given.
    std::shared_ptr<tween::Sequence> RowsShowSequence(engine::RectTransform* listContent,
                                                      const std::vector<RowAnimation>& rows) const;
    // The waiting rows' show animations, the last added first (the waiting list is turned round);
    // a row destroyed meanwhile keeps its place in the timing.
    template <class Row>
    static std::vector<RowAnimation> WaitingRowAnimations(std::vector<engine::Ref<Row>>& waiting) {
        std::reverse(waiting.begin(), waiting.end());
        std::vector<RowAnimation> rows;
        for (const engine::Ref<Row>& row : waiting) {
            rows.emplace_back([row]() -> std::shared_ptr<tween::Sequence> {
                if (!row) return nullptr;
                row->gameObject()->SetActive(false);
                return row->ShowAnimation(0.0f, RowsDuration, nullptr);
            });
        }
        return rows;
    }

    void KillSlides();
    void SetContentX(float x);
    void OnDestroy() override;

    std::shared_ptr<tween::Sequence> _animShowSequence;
    std::shared_ptr<tween::Sequence> _animHideSequence;
    bool _isShowAnimationComplete = false;
};

}  // namespace kestrune::ui
