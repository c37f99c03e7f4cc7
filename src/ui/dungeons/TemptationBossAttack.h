#pragma once

#include "ui/dungeons/AttackAnimation.h"

namespace kestrune::ui {

// The boss's Temptation attack: a trail curves down onto the card; three hits.
//
// Template fields: "director", "_trail", "_content".
class TemptationBossAttack : public AttackAnimation {
public:
    static void RegisterComponent();

    // The content goes to the card; the trail ends there.
    void Load(engine::RectTransform* card, Action cardDamage);
    tasks::Task<void> Play() override;

    engine::Vector2 EndPosition() const { return _endPosition; }

    void Bind(engine::Binder& binder) override;

protected:
    std::string Label() const override { return "TemptationBossAttack"; }

private:
    engine::Ref<engine::RectTransform> _trail;
    engine::Ref<engine::RectTransform> _content;
    engine::Vector2 _endPosition;
    Action _cardDamage;
};

}  // namespace kestrune::ui
