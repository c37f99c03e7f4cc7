// The real client process against the real development server process: a new player past the
// first mutation is led by the tutorial's hand through the chain that follows (the card in the
// collection, its arena button, the arena, the votes on the tutorial's bet screen), with the HUD
// locked meanwhile, and a restart in the middle of the chain resumes at the step it was at. The
// demo's input script plays the whole first run, up to the HUD set free at its end, on a server
// whose clock runs ahead of the device's.

#include "SessionTest.h"

#include "PlayerStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace kestrune::e2e {
namespace {

constexpr const char* Grid =
    "App/Canvas/GameParent/Game/Collections/CharactersContent/ScrollView/Viewport/Content/Grid/";
constexpr const char* Bubble = "App/TutorialCanvas/Layer/Content/TutorialBubble";

// The consent windows, the first card, its first modification and the first mutation, then the
// card in the collection and its arena button.
const std::string ToTheChain = std::string(SessionTest::Consent) + SessionTest::FirstMutation +
                               R"(wait-active App/TutorialCanvas/Layer/Content/TutorialHand 30
wait 1
click )" + Grid + R"(CharacterItemBig/Button 20
wait 2
click )" + Grid + R"(CharacterItemBig/AdditionalContent/ArenaBtn 20
wait-active App/Canvas/Arena 20
wait 1.5
)";

class FirstRunChainTest : public SessionTest {
protected:
    // A new player: no tutorial record; the server's waiting events (the level-up the chain
    // shows itself) stay, the administrator reward waits for the tutorial's end.
    void SetUp() override {
        SessionTest::SetUp();
        UseServerFixtures([](json::Value& fixtures) { fixtures.erase("newPlayerLocalData"); });
    }

    // The tutorial record of the local record the client last stored on the server.
    json::Value StoredTutorial() const {
        devserver::PlayerStore store(server->state() / "players.db");
        const auto stored = store.SyncData(1);
        if (!stored) return {};
        return json::Parse(stored->second).value("Tutorial", json::Value::object());
    }

    static std::vector<int> Steps(const json::Value& tutorial) {
        std::vector<int> steps;
        for (const auto& step : tutorial.value("CompletedSteps", json::Value::array()))
            steps.push_back(step.get<int>());
        return steps;
    }

    static std::string BubbleText(const std::string& dump) {
        const std::string line = LineOfAnywhere(dump, std::string(Bubble) + "/Text");
        const std::size_t open = line.find("] \"");
        if (open == std::string::npos || line.back() != '"') return {};
        return line.substr(open + 3, line.size() - open - 4);
    }

    static std::string LineOfAnywhere(const std::string& dump, const std::string& path) {
        const std::string start = path + " [";
        std::size_t at = dump.find(start);
        while (at != std::string::npos && at > 0 && dump[at - 1] != '\n')
            at = dump.find(start, at + 1);
        if (at == std::string::npos) return {};
        return dump.substr(at, dump.find('\n', at) - at);
    }

    static void ExpectHudLocked(const std::string& dump) {
        for (const char* button : {"ShopBtn", "BattleBtn", "EventsBtn", "AchievementBtn"}) {
            const std::string line =
                LineOf(dump, std::string("GameParent/Game/BottomPanel/Content/") + button);
            EXPECT_EQ(line.find("interactable"), std::string::npos) << line;
        }
    }
};

TEST_F(FirstRunChainTest, TheHandLeadsFromTheCollectionThroughTheArenaToTheVotes) {
    const auto run = RunClient("chain", ToTheChain + R"(
click "App/Canvas/Arena/Scroll/Viewport/Content/ArenaItem(Clone)/Btn" 10
wait-active App/Canvas/GameParent/Game/BetScreenTutorial 20
wait 5
click App/Canvas/GameParent/Game/BetScreenTutorial/Content/LeftBetBtn 10
wait 4
click App/Canvas/GameParent/Game/BetScreenTutorial/Content/RightBetBtn 10
wait 4
)");
    ASSERT_EQ(run.status, 0) << run.err;
    // The card went to the arena for the tutorial's battle, and both votes were placed on the
    // tutorial's own battles.
    const std::vector<json::Value> battles = Requests("tutorial.createTutorialBattle");
    ASSERT_EQ(battles.size(), 1u);
    const std::vector<json::Value> bets = Requests("tutorial.betBattle");
    EXPECT_EQ(bets.size(), 2u);
    EXPECT_EQ(Count("tutorial.createTutorialBetBattle"), 1u);
    // The chain's steps so far are stored as done, each once, in the record on the server.
    const std::vector<int> steps = Steps(StoredTutorial());
    for (const int step : {1, 2, 3, 101, 102, 103, 104})
        EXPECT_EQ(std::count(steps.begin(), steps.end(), step), 1) << step;
    // The next step points at the first bet won.
    EXPECT_EQ(BubbleText(run.out), "Your bet won! Tap the banner.") << run.out;
    EXPECT_TRUE(Shows(run.out, "GameParent/Game/NotificationPanel")) << run.out;
    EXPECT_NE(
        LineOfAnywhere(run.out, "App/TutorialCanvas/Layer/Content/TutorialHand").find("[active"),
        std::string::npos);
    ExpectHudLocked(run.out);
}

TEST_F(FirstRunChainTest, ARestartInTheChainResumesAtTheArenaWithNothingRunTwice) {
    {
        const auto first = RunClient("first", ToTheChain);
        ASSERT_EQ(first.status, 0) << first.err;
        // The arena step shows its target.
        EXPECT_TRUE(Shows(first.out, "Arena")) << first.out;
        EXPECT_EQ(BubbleText(first.out), "Choose an arena for the battle.") << first.out;
        ExpectHudLocked(first.out);
    }
    const std::vector<int> before = Steps(StoredTutorial());
    const auto again = RunClient("again", R"(
wait-active App/Canvas/Arena 60
wait 2
)");
    ASSERT_EQ(again.status, 0) << again.err;
    // The arena window opens again for the tutorial card, with its step; the steps before it
    // are not played again and nothing was sent twice.
    EXPECT_TRUE(Shows(again.out, "Arena")) << again.out;
    EXPECT_EQ(BubbleText(again.out), "Choose an arena for the battle.") << again.out;
    EXPECT_FALSE(Shows(again.out, "GameParent/Game/Tutorial1")) << again.out;
    EXPECT_FALSE(Shows(again.out, "CharacterMutationProgress")) << again.out;
    EXPECT_EQ(Count("char.select"), 1u);
    EXPECT_EQ(Count("tutorial.selectModification"), 1u);
    EXPECT_EQ(Count("tutorial.createTutorialBattle"), 0u);
    const std::vector<int> after = Steps(StoredTutorial());
    EXPECT_EQ(after, before);
    for (const int step : {1, 2, 3, 101, 102})
        EXPECT_EQ(std::count(after.begin(), after.end(), step), 1) << step;
    ExpectHudLocked(again.out);
}

// The demo (`scripts/run` without arguments) plays a new player's whole first run: every step of
// the chain is stored once, the tutorial ends on the quests screen and the HUD it set free opens
// the profile and language windows, which close again. The test server's clock is fixed ahead of
// the device's, so the events tab must ask its history up to the server's time to find the
// level-up the chain shows.
TEST_F(FirstRunChainTest, TheDemoPlaysTheWholeFirstRunIntoTheFreedHud) {
    std::ifstream file(std::string(KESTRUNE_STAGED_DATA_DIR) + "/play/demo.play");
    ASSERT_TRUE(file) << "the demo's input script";
    std::ostringstream demo;
    demo << file.rdbuf();
    // The card's battle ends on the server's clock, which runs in wall time while the client's
    // frames run back to back: the server's clock moves past the battle's end once it is made.
    std::jthread battleOver = When("tutorial.createTutorialBattle", [this] {
        EXPECT_TRUE(CallAsPlayer("user.timehack", {{"time", "30"}}));
    });
    const auto run = ClientProcess::Run(ClientArgs("demo", demo.str()), folder / "demo", 60.0);
    ASSERT_EQ(run.status, 0) << run.err << run.out;
    EXPECT_TRUE(Shows(run.out, "GameParent/Game/DailyQuest")) << run.out;
    for (const char* window : {"Profile", "Language", "ChestReward", "LevelUp", "BetWResult"})
        EXPECT_FALSE(Shows(run.out, window)) << window;
    // Every other page's button takes taps again (the quests page's own is the one shown).
    for (const char* button : {"ShopBtn", "CollectionBtn", "BattleBtn", "EventsBtn"}) {
        const std::string line =
            LineOf(run.out, std::string("GameParent/Game/BottomPanel/Content/") + button);
        EXPECT_NE(line.find("interactable"), std::string::npos) << button << ": " << line;
    }
    const std::vector<int> steps = Steps(StoredTutorial());
    for (const int step : {1, 2, 3, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110})
        EXPECT_EQ(std::count(steps.begin(), steps.end(), step), 1) << step;
    EXPECT_EQ(Count("tutorial.createTutorialBattle"), 1u);
    EXPECT_EQ(Count("tutorial.createTutorialBetBattle"), 1u);
    EXPECT_EQ(Count("tutorial.betBattle"), 2u);
}

}  // namespace
}  // namespace kestrune::e2e
