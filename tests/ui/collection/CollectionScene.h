#pragma once

#include "../windows/GeneralWindowsScene.h"

#include "content/library/CharRarityLibrary.h"
#include "content/library/CharacterLibrary.h"
#include "content/library/ControlLibrary.h"
#include "content/library/ModifierLibrary.h"
#include "content/library/ModifierRarityLibrary.h"
#include "player/ModifiersData.h"

#include <memory>
#include <string>
#include <vector>

namespace kestrune {
class CharactersController;
class EnergyController;
class GameController;
class ModifiersController;
class MoneyController;
}  // namespace kestrune

namespace kestrune::ui {
class ScreensManager;
}

namespace uitest {

// The general windows' scene with the texts of the modifier and modification views (each text
// is its own key, "windows.modifierDestroy.title"; "shared.lvl" is "Lvl "), modifiers 7 (epic,
// 10 parts), 8 (rare, 4 parts) and 9 (common, 5 parts), the modifier rarities' destroy rewards
// (common: 10 coins; rare: 2 to 4 diamonds; epic: 5 to 5 coins and 10 coins), cards of rarity
// 1 and 2 with their slot levels and modification prices, the client settings of Settings(),
// the reward views' UI factory and a game controller over real money, energy, card and
// modifier controllers (no server: its requests go nowhere).
class CollectionWindowsTest : public GeneralWindowsTest {
public:
    void SetUp() override;
    void TearDown() override;

    // The client settings, loaded again by LoadSettings.
    void LoadSettings(const std::string& clientJson);
    void SetModifiers(const std::vector<kestrune::ModifiersData::Modifier>& modifiers);
    void SetCoins(int count);
    // The game object below a shown window.
    engine::GameObject* Object(const std::string& window, const std::string& below) const;
    std::string TextAt(const std::string& window, const std::string& below) const;
    // The button's listeners, as a tap runs them.
    void Press(const std::string& window, const std::string& below);
    int EventsOfType(const std::string& type) const;

    kestrune::ControlLibrary control;
    kestrune::ModifierLibrary modifierLibrary;
    kestrune::ModifierRarityLibrary modifierRarities;
    kestrune::CharacterLibrary cards;
    kestrune::CharRarityLibrary cardRarities;
    std::shared_ptr<kestrune::MoneyController> money;
    std::shared_ptr<kestrune::EnergyController> energy;
    std::shared_ptr<kestrune::CharactersController> characters;
    std::shared_ptr<kestrune::ModifiersController> modifiers;
    std::shared_ptr<kestrune::GameController> game;
};

}  // namespace uitest
