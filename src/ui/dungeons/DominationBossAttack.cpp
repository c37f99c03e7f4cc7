/*
 * Places three whips around one card and runs their strike as a single tween sequence with one
 * damage callback. Load has to come before Play, because it sets the whips' starting places and
 * stores the end point and the callback that Play reads.
 */
#include "ui/dungeons/DominationBossAttack.h"

#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/UiShortcuts.h"

#include <utility>

namespace kestrune::ui {
namespace {

constexpr engine::Vector2 kWhip2Start{-91.0f, 638.0f};

}  // namespace

void DominationBossAttack::RegisterComponent() {
    engine::ComponentRegistry::Register<DominationBossAttack>("DominationBossAttack");
}

void DominationBossAttack::Load(engine::RectTransform* card, Action cardDamage) {
    _cardDamage = std::move(cardDamage);
    _blood->SetPosition(card->position());
    _whip2->SetPosition(card->position());
    // Reading the anchored position right after the move gives the card's place in the whip's own
    // anchored space. It must be read before kWhip2Start overwrites it. A reading of (300, -100)
    // makes the end point (100, -300).
    const engine::Vector2 at = _whip2->anchoredPosition();
    _endPosition = {at.x - 200.0f, at.y - 200.0f};
    _whip2->SetAnchoredPosition(kWhip2Start);
    _whip1->SetAnchoredPosition(_endPosition);
    _whip3->SetAnchoredPosition(_endPosition);
}

tasks::Task<void> DominationBossAttack::Play() {
    const engine::Vector3 e(_endPosition);
    const auto offset = [&e](float x, float y) { return engine::Vector3(e.x + x, e.y + y); };
    auto sequence = NewSequence();
    sequence->Insert(Frames(4), Path(_whip2.get(), 1,
                                     BezierPathVert(engine::Vector3(kWhip2Start),
                                                    {-375.0f, (kWhip2Start.y + e.y) / 2.0f}, e,
                                                    true),
                                     Frames(19)));
    // The second whip's drop runs from frame 4 to 23, so it rests for 11 frames before the three
    // whips move together at frame 34.
    sequence->Insert(Frames(34), Path(_whip1.get(), 2,
                                      BezierPathHor(e, offset(70, 256), offset(377, 572), true),
                                      Frames(13)));
    sequence->Insert(Frames(34), tween::DOAnchorPos(_whip2.get(),
                                                    {e.x + 400.0f, e.y + 400.0f}, Frames(13)));
    sequence->Insert(Frames(34), Path(_whip3.get(), 3,
                                      BezierPathHor(e, offset(229, 80), offset(527, 351), true),
                                      Frames(13)));
    // The hit falls 5 frames into the 13-frame lash, which ends at frame 47.
    sequence->InsertCallback(Frames(39), [this] { Hit(_cardDamage); });
    co_await PlayWith(sequence);
}

void DominationBossAttack::Bind(engine::Binder& binder) {
    AttackAnimation::Bind(binder);
    binder.Reference("_whip1", _whip1);
    binder.Reference("_whip2", _whip2);
    binder.Reference("_whip3", _whip3);
    binder.Reference("_blood", _blood);
}

}  // namespace kestrune::ui
