/*
 * Places the content on the played card, lifts the card onto its own canvas and deals one hit to
 * the boss at frame 99. Load sets up the canvas, Play runs the sequence, and OnPlayDone takes the
 * canvas away again.
 */
#include "ui/dungeons/SubmissionAttack.h"

#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/Sequence.h"
#include "ui/dungeons/AttackCardCanvas.h"

#include <utility>

namespace kestrune::ui {

void SubmissionAttack::RegisterComponent() {
    engine::ComponentRegistry::Register<SubmissionAttack>("SubmissionAttack");
}

void SubmissionAttack::Load(engine::RectTransform* card, Action bossDamage) {
    _bossDamage = std::move(bossDamage);
    _item = engine::Ref<engine::RectTransform>(card);
    _content->SetPosition(card->position());
    // The canvas of an earlier Load goes first; once _itemCanvas is overwritten, this class could
    // no longer remove it.
    AttackCardCanvas::Remove(_itemCanvas);
    _itemCanvas = AttackCardCanvas::Add(card);
}

tasks::Task<void> SubmissionAttack::Play() {
    auto sequence = NewSequence();
    sequence->InsertCallback(Frames(99), [this] { Hit(_bossDamage); });
    co_await PlayWith(sequence);
}

void SubmissionAttack::OnPlayDone() { AttackCardCanvas::Remove(_itemCanvas); }

void SubmissionAttack::Bind(engine::Binder& binder) {
    // The base class binds its own template fields here, so this call has to stay.
    AttackAnimation::Bind(binder);
    binder.Reference("_content", _content);
}

}  // namespace kestrune::ui
