/*
 * Leads the trail from TrailStart over a turning point to the end position stored by the base
 * class's Load, then runs the card's damage action three times.
 */
#include "ui/dungeons/TemptationBossAttack.h"

#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/Sequence.h"

namespace kestrune::ui {

void TemptationBossAttack::RegisterComponent() {
    engine::ComponentRegistry::Register<TemptationBossAttack>("TemptationBossAttack");
}

tasks::Task<void> TemptationBossAttack::Play() {
    const engine::Vector3 turn(-373.0f, 941.0f);
    auto sequence = NewSequence();
    // Starting at frame 8 and lasting 35, the flight ends at 43, before the first hit at 48.
    sequence->Insert(
        Frames(8),
        Path(_trail.get(), 1,
             Join(BezierPathVert(engine::Vector3(TrailStart()), {-281.0f, 626.0f}, turn, true),
                  BezierPathVert(turn, {-118.0f, 436.0f}, engine::Vector3(_endPosition), true)),
             Frames(35)));
    for (const int frame : {48, 95, 107})
        sequence->InsertCallback(Frames(frame), [this] { Hit(_cardDamage); });
    co_await PlayWith(sequence);
}

}  // namespace kestrune::ui
