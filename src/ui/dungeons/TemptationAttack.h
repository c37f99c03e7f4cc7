#pragma once

#include "ui/dungeons/AttackAnimation.h"

namespace kestrune::ui {

// A Temptation card hits the boss: a trail leaves the card in two curves; three hits.
//
// Template fields: "director", "_trail".
class TemptationAttack : public AttackAnimation {
public:
    static void RegisterComponent();

    // The trail starts at the card's position.
    void Load(engine::RectTransform* card, Action bossDamage);
    tasks::Task<void> Play() override;

    void Bind(engine::Binder& binder) override;

protected:
    std::string Label() const override { return "TemptationAttack"; }

private:
    engine::Ref<engine::RectTransform> _trail;
    engine::Vector2 _startPosition;
    Action _bossDamage;
};

}  // namespace kestrune::ui
