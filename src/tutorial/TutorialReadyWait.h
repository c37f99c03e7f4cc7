#pragma once

#include "core/types/Event.h"

#include <functional>
#include <utility>

namespace kestrune {

// Waits for a view's tutorial ready hook: a view that a step points at offers
// `IsReadyForInteraction()` and `ReadyForInteractionEvent`, set and raised once its show
// animation has completed. A view already ready goes on at once; otherwise the first raise goes
// on and leaves the event. Stopping (or destroying the waiter) before that drops the wait.
class TutorialReadyWait {
public:
    template <class TView>
    void Start(TView& view, std::function<void()> onReady) {
        Start(view.IsReadyForInteraction(), view.ReadyForInteractionEvent, std::move(onReady));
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
