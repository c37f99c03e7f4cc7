#pragma once

#include "core/types/Event.h"

namespace kestrune {

// A view whose tutorial ready hook is a public flag (`IsReadyForInteraction` beside its
// `ReadyForInteractionEvent`, as windows and tabs have it), in the shape TutorialReadyWait
// takes. It reads the flag when made: make it right before the wait starts.
class TutorialFieldReadyView {
public:
    template <class TView>
    explicit TutorialFieldReadyView(TView& view)
        : ReadyForInteractionEvent(view.ReadyForInteractionEvent),
          _ready(view.IsReadyForInteraction) {}

    bool IsReadyForInteraction() const { return _ready; }

    vornhald::Event<>& ReadyForInteractionEvent;

private:
    bool _ready;
};

}  // namespace kestrune
