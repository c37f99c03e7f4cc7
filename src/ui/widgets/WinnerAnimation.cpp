/*
 * Plays a winner title as one tween sequence: staggered label fades, then the point glow, then the
 * caller's completion. Show starts from the blank state that Clear sets up, and every path that
 * stops the animation goes through KillSequence.
 */
#include "ui/widgets/WinnerAnimation.h"

#include "core/tweens/DebugTweenShortcutExtensions.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Sequence.h"
#include "ui/widgets/Constants.h"

#include <fmt/format.h>

namespace kestrune::ui {

using vornhald::debugging::tweens::DebugTweenShortcutExtensions;

void WinnerAnimation::RegisterComponent() {
    engine::ComponentRegistry::Register<WinnerAnimation>("WinnerAnimation");
}

void WinnerAnimation::Show(std::function<void()> onDone) {
    // Stops a run still under way and makes the labels transparent again; without this, a second
    // Show would fade labels that are already opaque.
    Clear();
    _glowText->SetActive(true);

    _sequenceShow = tween::Sequence::Create();
    for (std::size_t i = 0; i < _listText.size(); ++i) {
        // Label 0 starts at 0.1 s and label 2 two frames later. Fades overlap when _duration is
        // longer than one frame.
        const float at = 0.1f + static_cast<float>(i) * Constants::ONE_FRAME_IN_SECONDS;
        _sequenceShow->Insert(
            at, DebugTweenShortcutExtensions::DOFadeDbg(
                    _listText[i].get(), fmt::format("WinnerAnimation :: Show ({})", i), 1.0f,
                    _duration));
    }
    // Appended after the inserted fades, so it waits for the last one to end; with no labels there
    // is nothing to wait for.
    _sequenceShow->AppendCallback([this] { _pointGlow->SetActive(true); });
    _sequenceShow->OnComplete([onDone = std::move(onDone)] {
        if (onDone) onDone();
    });
}

void WinnerAnimation::Clear() {
    KillSequence();
    _pointGlow->SetActive(false);
    _glowText->SetActive(false);
    for (const auto& text : _listText) {
        engine::Color color = text->color();
        color.a = 0.0f;
        text->SetColor(color);
    }
}

void WinnerAnimation::Dispose() { KillSequence(); }

// The glow callback captures this, so the sequence has to go with the component.
void WinnerAnimation::OnDestroy() { KillSequence(); }

void WinnerAnimation::KillSequence() {
    if (_sequenceShow) _sequenceShow->Kill();
    _sequenceShow = nullptr;
}

void WinnerAnimation::Bind(engine::Binder& binder) {
    binder.References("_listText", _listText);
    binder.Reference("_pointGlow", _pointGlow);
    binder.Reference("_glowText", _glowText);
    binder.Field("_duration", _duration);
}

}  // namespace kestrune::ui
