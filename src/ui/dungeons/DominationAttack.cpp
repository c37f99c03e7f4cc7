/*
 * Plays an attack in which three whip objects swing and the damage callback fires on the way. Load
 * places the objects and stores the callback, and has to run before Play, which reads the start
 * position it saved. Play builds one sequence timed in frames and waits for it.
 */
#include "ui/dungeons/DominationAttack.h"

#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/UiShortcuts.h"

#include <utility>

namespace kestrune::ui {
namespace {

// The first whip's opening path ends here and the other two start here, so the three swings leave
// from one point.
constexpr engine::Vector2 kGather{-519.0f, 242.0f};

}  // namespace

void DominationAttack::RegisterComponent() {
    engine::ComponentRegistry::Register<DominationAttack>("DominationAttack");
}

void DominationAttack::Load(engine::RectTransform* card, Action bossDamage) {
    _bossDamage = std::move(bossDamage);
    _startPosition = card->position();
    _whip1->SetPosition(_startPosition);
    _whip2->SetAnchoredPosition(kGather);
    _whip3->SetAnchoredPosition(kGather);
    _bloodSmoke->SetPosition(_startPosition);
}

tasks::Task<void> DominationAttack::Play() {
    const engine::Vector3 gather(kGather);
    auto sequence = NewSequence();
    // Starting at frame 5 and lasting 26 frames, this path ends at 31, where the three swings
    // begin.
    sequence->Insert(Frames(5), Path(_whip1.get(), 1,
                                     BezierPathHor(_startPosition, {-293.0f, 418.0f}, gather, true),
                                     Frames(26)));
    sequence->Insert(Frames(31), Path(_whip1.get(), 2,
                                      BezierPathHor(gather, {-113.0f, 724.0f}, {406.0f, 1019.0f},
                                                    true),
                                      Frames(10)));
    sequence->Insert(Frames(31), tween::DOAnchorPos(_whip2.get(), {462.0f, 862.0f}, Frames(10)));
    sequence->Insert(Frames(31), Path(_whip3.get(), 3,
                                      BezierPathHor(gather, {97.0f, 371.0f}, {524.0f, 643.0f},
                                                    true),
                                      Frames(10)));
    // Frame 34 is 3 frames into the 10-frame swings, which end at 41. The callback uses this
    // object, so it must still exist then.
    sequence->InsertCallback(Frames(34), [this] { Hit(_bossDamage); });
    co_await PlayWith(sequence);
}

void DominationAttack::Bind(engine::Binder& binder) {
    AttackAnimation::Bind(binder);
    binder.Reference("_whip1", _whip1);
    binder.Reference("_whip2", _whip2);
    binder.Reference("_whip3", _whip3);
    binder.Reference("_bloodSmoke", _bloodSmoke);
}

}  // namespace kestrune::ui
