/*
 * Flies the trail along one curve from TrailStart to the end position that the base class's Load
 * stored, then deals the card's damage. Load must therefore come before Play.
 */
#include "ui/dungeons/IntrigueBossAttack.h"

#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/Sequence.h"

namespace kestrune::ui {

void IntrigueBossAttack::RegisterComponent() {
    engine::ComponentRegistry::Register<IntrigueBossAttack>("IntrigueBossAttack");
}

tasks::Task<void> IntrigueBossAttack::Play() {
    const engine::Vector3 start(TrailStart());
    const engine::Vector3 end(_endPosition);
    auto sequence = NewSequence();
    // The curve's middle point sits halfway between both heights: with an end at y 185, (585 +
    // 185) / 2 gives 385.
    sequence->Insert(
        0.0f,
        Path(_trail.get(), 1, BezierPathVert(start, {-375.0f, (start.y + end.y) / 2.0f}, end, true),
             Frames(20)));
    sequence->InsertCallback(Frames(85), [this] { Hit(_cardDamage); });
    co_await PlayWith(sequence);
}

}  // namespace kestrune::ui
