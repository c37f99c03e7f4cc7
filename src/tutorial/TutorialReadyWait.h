#pragma once

#include "core/types/Event.h"

#include <functional>
#include <type_traits>
#include <utility>

namespace kestrune {

// Waits for a view's tutorial ready hook: a view that a step points at offers
// `IsReadyForInteraction` (a method, or a public flag as windows and tabs have it) and
// `ReadyForInteractionEvent`, set and raised once its show animation has completed. A view
// already ready goes on at once; otherwise the first raise goes on and leaves the event.
// Stopping (or destroying the waiter) before that drops the wait.
class TutorialReadyWait {
public:
    template <class TView>
    void Start(TView& view, std::function<void()> onReady) {
        Start(IsReady(view), view.ReadyForInteractionEvent, std::move(onReady));
    }
    // Whether the view's ready hook has come.
    template <class TView>
    static bool IsReady(const TView& view) {
        if constexpr (std::is_member_function_pointer_v<decltype(&TView::IsReadyForInteraction)>) {
            return view.IsReadyForInteraction();
        } else {
            return view.IsReadyForInteraction;
        }
    }
    // The same for a cell's hidden button panel (`IsReadyAdditionalPanelForInteraction`,
    // `ReadyAdditionalPanelForInteractionEvent`).
    template <class TCell>
    void StartAdditionalPanel(TCell& cell, std::function<void()> onReady) {
        Start(cell.IsReadyAdditionalPanelForInteraction(),
              cell.ReadyAdditionalPanelForInteractionEvent, std::move(onReady));
    }

    void Stop() { _subscription.Dispose(); }
    bool IsWaiting() const { return _subscription.IsActive(); }

private:
    void Start(bool isReady, vornhald::Event<>& readyEvent, std::function<void()> onReady) {
        Stop();
        if (!onReady) return;
        if (isReady) {
            onReady();
            return;
        }
        _subscription = readyEvent.Subscribe([this, onReady = std::move(onReady)] {
            // Leaving the event first lets the handler start a new wait.
            auto next = onReady;
            Stop();
            next();
        });
    }

    vornhald::Subscription _subscription;
};

}  // namespace kestrune
