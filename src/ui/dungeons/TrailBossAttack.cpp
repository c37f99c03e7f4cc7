/*
 * Prepares the shared state of the trail attacks: derived classes supply TrailStart, and their
 * Play reads _endPosition.
 */
#include "ui/dungeons/TrailBossAttack.h"

#include "platform/engine/core/Binder.h"
#include "platform/engine/ui/RectTransform.h"

#include <utility>

namespace kestrune::ui {

void TrailBossAttack::Load(engine::RectTransform* card, Action cardDamage) {
    _cardDamage = std::move(cardDamage);
    _content->SetPosition(card->position());
    _trail->SetAnchoredPosition(TrailStart());
    // Read after the content has moved, this turns the card's world position into anchored
    // coordinates, the kind TrailStart uses.
    _endPosition = _content->anchoredPosition();
}

void TrailBossAttack::Bind(engine::Binder& binder) {
    AttackAnimation::Bind(binder);
    binder.Reference("_trail", _trail);
    binder.Reference("_content", _content);
}

}  // namespace kestrune::ui
