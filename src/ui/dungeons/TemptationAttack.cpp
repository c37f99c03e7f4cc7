/*
 * Sends a trail from the played card along two joined curves and deals the boss damage three
 * times. Load stores the action and the card's x and y, which Play uses as the start of the path,
 * so Load comes first.
 */
#include "ui/dungeons/TemptationAttack.h"

#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/Sequence.h"

#include <utility>

namespace kestrune::ui {

void TemptationAttack::RegisterComponent() {
    engine::ComponentRegistry::Register<TemptationAttack>("TemptationAttack");
}

void TemptationAttack::Load(engine::RectTransform* card, Action bossDamage) {
    _bossDamage = std::move(bossDamage);
    const engine::Vector3 at = card->position();
    _startPosition = {at.x, at.y};
    _trail->SetPosition({at.x, at.y, 0.0f});
}

tasks::Task<void> TemptationAttack::Play() {
    const engine::Vector3 start(_startPosition);
    const engine::Vector3 turn(-444.0f, 658.0f);
    auto sequence = NewSequence();
    // The trail flies from frame 10 to 43, just ahead of the first hit at 46. Both curves share
    // the turn point, which keeps the joined path unbroken.
    sequence->Insert(Frames(10),
                     Path(_trail.get(), 1,
                          Join(BezierPathVert(start, {start.x + 100.0f, 170.0f}, turn, false),
                               BezierPathHor(turn, {-426.0f, 952.0f}, {-73.0f, 737.0f}, false)),
                          Frames(33)));
    // The same action runs at each of the three frames, so it must be fit to be called repeatedly.
    for (const int frame : {46, 93, 105})
        sequence->InsertCallback(Frames(frame), [this] { Hit(_bossDamage); });
    co_await PlayWith(sequence);
}

void TemptationAttack::Bind(engine::Binder& binder) {
    AttackAnimation::Bind(binder);
    binder.Reference("_trail", _trail);
}

}  // namespace kestrune::ui
