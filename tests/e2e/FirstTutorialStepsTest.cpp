// The real client process against the real development server process: a new player without a
// tutorial record chooses the first card and its first modification on the tutorial's choice
// pages, then the first mutation is sped up, revealed and applied, while the HUD stays locked.

#include "SessionTest.h"

#include <gtest/gtest.h>

#include <string>

namespace kestrune::e2e {
namespace {

class FirstTutorialStepsTest : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        UseServerFixtures([](json::Value& fixtures) {
            fixtures.erase("newPlayerLocalData");
            fixtures["rewards"] = json::Value::array();
            fixtures["events"] = json::Value::array();
        });
    }
};

TEST_F(FirstTutorialStepsTest, ANewPlayerChoosesTheFirstCardAndItsFirstModification) {
    const auto run = RunClient("steps", std::string(Consent) + FirstMutation + "wait 3\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(Count("char.select"), 1u);
    ASSERT_EQ(Count("tutorial.selectModification"), 1u);
    // The chosen card is the player's, with the chosen look.
    const json::Value player = StoredPlayer();
    const std::string chosen = Requests("char.select")[0]["args"][0][1];
    const json::Value* card = nullptr;
    for (const auto& owned : player["cards"]) {
        if (owned["id"] == chosen) card = &owned;
    }
    ASSERT_NE(card, nullptr) << chosen;
    const std::string look = Requests("tutorial.selectModification")[0]["args"][1][1];
    EXPECT_EQ((*card)["currentGeneration"]["id"], look);
    EXPECT_EQ((*card)["currentGeneration"]["modifiers"].size(), 1u);
    // The mutation was revealed (the card's picture is not hosted) and applied.
    EXPECT_FALSE(Shows(run.out, "CharacterMutationProgress")) << run.out;
    // The tutorial keeps the bottom navigation locked meanwhile.
    EXPECT_EQ(LineOf(run.out, "GameParent/Game/BottomPanel/Content/ShopBtn").find("interactable"),
              std::string::npos)
        << LineOf(run.out, "GameParent/Game/BottomPanel/Content/ShopBtn");
}

}  // namespace
}  // namespace kestrune::e2e
