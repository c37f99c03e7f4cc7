#include "ui/dungeons/IntrigueBossAttack.h"

#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/Sequence.h"

#include <utility>

namespace kestrune::ui {

void IntrigueBossAttack::RegisterComponent() {
    engine::ComponentRegistry::Register<IntrigueBossAttack>("IntrigueBossAttack");
}

void IntrigueBossAttack::Load(engine::RectTransform* card, Action cardDamage) {
    _cardDamage = std::move(cardDamage);
    _content->SetPosition(card->position());
    _trail->SetAnchoredPosition({-88.0f, 585.0f});
    _endPosition = _content->anchoredPosition();
}

tasks::Task<void> IntrigueBossAttack::Play() {
    const engine::Vector3 end(_endPosition);
    auto sequence = NewSequence();
    sequence->Insert(0.0f, Path(_trail.get(), 1,
                                BezierPathVert({-88.0f, 585.0f},
                                               {-375.0f, (585.0f + end.y) / 2.0f}, end, true),
                                Frames(20)));
    sequence->InsertCallback(Frames(85), [this] { Hit(_cardDamage); });
    co_await PlayWith(sequence);
}

void IntrigueBossAttack::Bind(engine::Binder& binder) {
    AttackAnimation::Bind(binder);
    binder.Reference("_trail", _trail);
    binder.Reference("_content", _content);
}

}  // namespace kestrune::ui
