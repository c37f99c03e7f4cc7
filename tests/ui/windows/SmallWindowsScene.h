#pragma once

#include "GeneralWindowsScene.h"

#include "content/library/ControlLibrary.h"
#include "content/library/ShopLibrary.h"
#include "content/library/UserLevelLibrary.h"
#include "platform/engine/math/Color.h"

#include <memory>
#include <string>

namespace kestrune {
class EnergyController;
class GameController;
class MoneyController;
}  // namespace kestrune

namespace uitest {

// The general windows' scene with the texts of the share, energy, chest and news windows (each
// text is its own key, "windows.energyBuy.title"; the share messages hold "|" alternatives
// only where a test sets them), the client settings' share links, a level with 10 energy at
// most, a full-energy shop item at kPerPoint diamonds a point, the reward views' UI factory,
// and a game controller over real money and energy controllers (no server: its requests go
// nowhere). Pictures of the file cache come from Seed; any other picture fails to download.
class SmallWindowsTest : public GeneralWindowsTest {
public:
    static constexpr int kPerPoint = 2;
    static constexpr int kFullEnergyShopId = 31;

    void SetUp() override;
    void TearDown() override;

    // A picture of one colour in the player's file cache under `key`.
    static void Seed(const std::string& key, int width, int height, engine::Color color);
    void SetEnergy(int count);
    void SetDiamonds(int count);

    kestrune::ControlLibrary control;
    kestrune::ShopLibrary shop;
    kestrune::UserLevelLibrary levels;
    std::shared_ptr<kestrune::MoneyController> money;
    std::shared_ptr<kestrune::EnergyController> energy;
    std::shared_ptr<kestrune::GameController> game;
};

}  // namespace uitest
