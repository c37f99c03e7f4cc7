#pragma once

#include "ui/dungeons/AttackAnimation.h"

namespace kestrune::ui {

// An Intrigue card hits the boss: only the timeline shows it; one hit.
//
// Template fields: "director".
class IntrigueAttack : public AttackAnimation {
public:
    static void RegisterComponent();

    void Load(Action bossDamage);
    tasks::Task<void> Play() override;

protected:
    std::string Label() const override { return "IntrigueAttack"; }

private:
    Action _bossDamage;
};

}  // namespace kestrune::ui
