/*
 * Binds the game asset's panels and pages through two tables that pair a key with the address of a
 * member. The getters then hand out the filled structs by constant reference, so Bind has to run
 * first.
 */
#include "ui/framework/GameContent.h"

#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"

#include <string>
#include <utility>

namespace kestrune {

void GameContent::RegisterComponent() {
    engine::ComponentRegistry::Register<GameContent>("GameContent");
}

void GameContent::Bind(engine::Binder& binder) {
    using Field = std::pair<const char*, engine::Ref<engine::GameObject>*>;
    // The names here are the keys in the template data. A new member of Panels or Screens also
    // needs a row in its table, or it stays empty.
    const Field panels[] = {
        {"ProfilePanel", &_panels.ProfilePanel},   {"SettingsPanel", &_panels.SettingsPanel},
        {"Currency1Panel", &_panels.Currency1Panel}, {"Currency2Panel", &_panels.Currency2Panel},
        {"EnergyPanel", &_panels.EnergyPanel},     {"BottomPanel", &_panels.BottomPanel},
        {"NotificationPanel", &_panels.NotificationPanel},
        {"FullscreenPanel", &_panels.FullscreenPanel},
    };
    const Field screens[] = {
        {"Tutorial1", &_screens.Tutorial1},         {"Tutorial2", &_screens.Tutorial2},
        {"BetScreenTutorial", &_screens.BetScreenTutorial}, {"Shop", &_screens.Shop},
        {"Collections", &_screens.Collections},     {"CharacterInfo", &_screens.CharacterInfo},
        {"CharacterLog", &_screens.CharacterLog},   {"Bet", &_screens.Bet},
        {"BetResult", &_screens.BetResult},         {"Events", &_screens.Events},
        {"DailyQuest", &_screens.DailyQuest},       {"Dungeon", &_screens.Dungeon},
        {"DungeonBattle", &_screens.DungeonBattle},
    };
    // A reference the template leaves out is none.
    const auto bind = [&binder](const std::string& key, engine::Ref<engine::GameObject>& ref) {
        // Applies only while reading: an absent key leaves the reference as it was. In the other
        // direction each reference is passed on, empty ones included.
        if (binder.reading() && binder.Find(key) == nullptr) return;
        binder.Reference(key, ref);
    };
    // The prefix keeps the two groups apart, so Shop is bound under "_screens.Shop".
    for (const auto& [name, ref] : panels) bind(std::string("_panels.") + name, *ref);
    for (const auto& [name, ref] : screens) bind(std::string("_screens.") + name, *ref);
}

}  // namespace kestrune
