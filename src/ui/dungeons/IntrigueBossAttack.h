#pragma once

#include "ui/dungeons/TrailBossAttack.h"

namespace kestrune::ui {

// The boss's Intrigue attack: a trail curves onto the card; one hit.
//
// Template fields: "director", "_trail", "_content".
class IntrigueBossAttack : public TrailBossAttack {
public:
    static void RegisterComponent();

    tasks::Task<void> Play() override;

protected:
    std::string Label() const override { return "IntrigueBossAttack"; }
    engine::Vector2 TrailStart() const override { return {-88.0f, 585.0f}; }
};

}  // namespace kestrune::ui
