#pragma once

#include "ui/dungeons/AttackAnimation.h"

namespace kestrune::ui {

// A boss attack whose trail flies from its start above the boss onto the attacked card: the
// content goes to the card, the trail to its start, and the path ends where the content stands.
//
// Template fields: "director", "_trail", "_content".
class TrailBossAttack : public AttackAnimation {
public:
    // The content goes to the card; the trail ends there.
    void Load(engine::RectTransform* card, Action cardDamage);

    engine::Vector2 EndPosition() const { return _endPosition; }

    void Bind(engine::Binder& binder) override;

protected:
    // Where the trail starts (anchored).
    virtual engine::Vector2 TrailStart() const = 0;

    engine::Ref<engine::RectTransform> _trail;
    engine::Ref<engine::RectTransform> _content;
    engine::Vector2 _endPosition;
    Action _cardDamage;
};

}  // namespace kestrune::ui
