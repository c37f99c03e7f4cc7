#pragma once

#include "ui/dungeons/AttackAnimation.h"

namespace kestrune::ui {

// A Domination card hits the boss: a whip swings out of the card, then three whips lash up;
// one hit.
//
// Template fields: "director", "_whip1", "_whip2", "_whip3", "_bloodSmoke".
class DominationAttack : public AttackAnimation {
public:
    static void RegisterComponent();

    void Load(engine::RectTransform* card, Action bossDamage);
    tasks::Task<void> Play() override;

    void Bind(engine::Binder& binder) override;

protected:
    std::string Label() const override { return "DominationAttack"; }

private:
    engine::Ref<engine::RectTransform> _whip1;
    engine::Ref<engine::RectTransform> _whip2;
    engine::Ref<engine::RectTransform> _whip3;
    engine::Ref<engine::RectTransform> _bloodSmoke;
    engine::Vector3 _startPosition;
    Action _bossDamage;
};

}  // namespace kestrune::ui
