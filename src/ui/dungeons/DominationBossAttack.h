#pragma once

#include "ui/dungeons/AttackAnimation.h"

namespace kestrune::ui {

// The boss's Domination attack: a whip comes down beside the card, then three whips lash
// across it; one hit.
//
// Template fields: "director", "_whip1", "_whip2", "_whip3", "_blood".
class DominationBossAttack : public AttackAnimation {
public:
    static void RegisterComponent();

    void Load(engine::RectTransform* card, Action cardDamage);
    tasks::Task<void> Play() override;

    engine::Vector2 EndPosition() const { return _endPosition; }

    void Bind(engine::Binder& binder) override;

protected:
    std::string Label() const override { return "DominationBossAttack"; }

private:
    engine::Ref<engine::RectTransform> _whip1;
    engine::Ref<engine::RectTransform> _whip2;
    engine::Ref<engine::RectTransform> _whip3;
    engine::Ref<engine::RectTransform> _blood;
    engine::Vector2 _endPosition;
    Action _cardDamage;
};

}  // namespace kestrune::ui
