#pragma once

#include "ui/dungeons/TrailBossAttack.h"

namespace kestrune::ui {

// The boss's Temptation attack: a trail curves down onto the card; three hits.
//
// Template fields: "director", "_trail", "_content".
class TemptationBossAttack : public TrailBossAttack {
public:
    static void RegisterComponent();

    tasks::Task<void> Play() override;

protected:
    std::string Label() const override { return "TemptationBossAttack"; }
    engine::Vector2 TrailStart() const override { return {-68.0f, 695.0f}; }
};

}  // namespace kestrune::ui
