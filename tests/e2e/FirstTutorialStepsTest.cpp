// The real client process against the real development server process: a new player without a
// tutorial record chooses the first card and its first modification on the tutorial's choice
// pages, then the first mutation is sped up, revealed and applied, while the HUD stays locked.

#include "ClientLog.h"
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

// A request of the first steps that the server refuses once: the step that waits on it gives
// the player a way on (the choice again, or the request asked for again after a pause), and the
// first mutation still ends applied. Case: the method, and how the script's part after its
// page is changed.
struct RefusedStepCase {
    const char* name;
    const char* method;
    // Replaced in the first-mutation script, and its replacement.
    const char* part;
    const char* replacement;
};

class RefusedTutorialRequestTest : public FirstTutorialStepsTest,
                                   public ::testing::WithParamInterface<RefusedStepCase> {};

TEST_P(RefusedTutorialRequestTest, TheStepGoesOnOnceTheServerAnswers) {
    const RefusedStepCase& c = GetParam();
    // Refused once: the client asks again in a few seconds of game time, which a fast client
    // spends before a watcher of the request log could switch the fault off.
    server->SetFaults({{c.method, "code:17*1"}});
    std::string script = FirstMutation;
    const std::size_t at = script.find(c.part);
    ASSERT_NE(at, std::string::npos) << c.part;
    script.replace(at, std::string(c.part).size(), c.replacement);
    const auto run = RunClient(c.name, std::string(Consent) + script + "wait 3\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_GE(Count(c.method), 2u) << "refused once, then sent again";
    if (std::string(c.method) != "tutorial.selectModification") {
        EXPECT_EQ(Count("tutorial.selectModification"), 1u);
    }
    const json::Value player = StoredPlayer();
    ASSERT_FALSE(Requests("tutorial.selectModification").empty());
    const std::string look = Requests("tutorial.selectModification").back()["args"][1][1];
    bool applied = false;
    for (const auto& owned : player["cards"]) {
        if (owned["currentGeneration"]["id"] == look) applied = true;
    }
    EXPECT_TRUE(applied) << look;
    EXPECT_FALSE(Shows(run.out, "CharacterMutationProgress")) << run.out;
    // The refusal is logged as the request's error.
    EXPECT_TRUE(CleanLog(run.err, {std::string("method: ") + c.method + " received error"}));
}

INSTANTIATE_TEST_SUITE_P(
    Tutorial, RefusedTutorialRequestTest,
    ::testing::Values(
        // The first page takes a second choice.
        RefusedStepCase{"CharSelect", "char.select",
                        "click App/Canvas/GameParent/Game/Tutorial1/SelectBtn\n",
                        "click App/Canvas/GameParent/Game/Tutorial1/SelectBtn\nwait 6\n"
                        "click App/Canvas/GameParent/Game/Tutorial1/SelectBtn\n"},
        // The second page asks for the history again and fills its row.
        RefusedStepCase{"CharHistory", "char.history",
                        "wait-active App/Canvas/GameParent/Game/Tutorial2 30\nwait 4\n",
                        "wait-active App/Canvas/GameParent/Game/Tutorial2 30\nwait 9\n"},
        // The mutation window's selection is asked for again.
        RefusedStepCase{"SelectModification", "tutorial.selectModification", "", ""}),
    [](const ::testing::TestParamInfo<RefusedStepCase>& info) { return info.param.name; });

}  // namespace
}  // namespace kestrune::e2e
