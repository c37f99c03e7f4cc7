#pragma once

#include "ui/dungeons/AttackAnimation.h"

namespace kestrune::ui {

// The boss's Intrigue attack: a trail curves onto the card; one hit.
//
// Template fields: "director", "_trail", "_content".
class IntrigueBossAttack : public AttackAnimation {
public:
    static void RegisterComponent();

    void Load(engine::RectTransform* card, Action cardDamage);
    tasks::Task<void> Play() override;

    engine::Vector2 EndPosition() const { return _endPosition; }

    void Bind(engine::Binder& binder) override;

protected:
    std::string Label() const override { return "IntrigueBossAttack"; }

private:
    engine::Ref<engine::RectTransform> _trail;
    engine::Ref<engine::RectTransform> _content;
    engine::Vector2 _endPosition;
    Action _cardDamage;
};

}  // namespace kestrune::ui
