#pragma once

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Script.h"

namespace engine {
class Binder;
}

namespace kestrune {

// The game asset's prepared objects for the session: the HUD panels and the thirteen pages,
// kept as their scene objects (the panel and page classes look themselves up on them).
class GameContent : public engine::Script {
public:
    struct Panels {
        engine::Ref<engine::GameObject> ProfilePanel;
        engine::Ref<engine::GameObject> SettingsPanel;
        engine::Ref<engine::GameObject> Currency1Panel;
        engine::Ref<engine::GameObject> Currency2Panel;
        engine::Ref<engine::GameObject> EnergyPanel;
        engine::Ref<engine::GameObject> BottomPanel;
        engine::Ref<engine::GameObject> NotificationPanel;
        engine::Ref<engine::GameObject> FullscreenPanel;
    };
    struct Screens {
        engine::Ref<engine::GameObject> Tutorial1;
        engine::Ref<engine::GameObject> Tutorial2;
        engine::Ref<engine::GameObject> BetScreenTutorial;
        engine::Ref<engine::GameObject> Shop;
        engine::Ref<engine::GameObject> Collections;
        engine::Ref<engine::GameObject> CharacterInfo;
        engine::Ref<engine::GameObject> CharacterLog;
        engine::Ref<engine::GameObject> Bet;
        engine::Ref<engine::GameObject> BetResult;
        engine::Ref<engine::GameObject> Events;
        engine::Ref<engine::GameObject> DailyQuest;
        engine::Ref<engine::GameObject> Dungeon;
        engine::Ref<engine::GameObject> DungeonBattle;
    };

    static void RegisterComponent();

    const Panels& PanelsContent() const { return _panels; }
    const Screens& ScreensContent() const { return _screens; }

    // Flat keys: "_panels.ProfilePanel", "_screens.Shop", ...; one left out (or null) is none.
    void Bind(engine::Binder& binder);

private:
    Panels _panels;
    Screens _screens;
};

}  // namespace kestrune
