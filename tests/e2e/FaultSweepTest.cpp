// The fault sweep: each end-to-end flow played by the real client process against the real
// development server process with each method it sends faulted in turn (an HTTP error, a cut
// answer, an unreadable one, an error code the client handles, an answer later than the
// client's time-out). A row passes when the faulted run ends, in bounded time, in a state the
// player can act from (an error window with its way on, or the flow's screen usable with no
// window, spinner or lock left over it), its log holds no exception, and the flow completes in
// the next run once the fault is off.
//
// CI runs the sample rows (Sample/...). The whole sweep is disabled in CTest and run by
// scripts/fault-sweep, which prints the table of rows.

#include "FaultSweep.h"

#include "ClientLog.h"
#include "DungeonFixtures.h"
#include "PlayerStore.h"
#include "SessionTest.h"
#include "ShopScripts.h"
#include "platform/json/Value.h"
#include "support/DevServerProcess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace kestrune::e2e {
namespace {

constexpr const char* kInGame = "wait-active App/Canvas/GameParent/Game/Collections 60\nwait 2\n";
// The frames a faulted run lets pass after the request: well past the ten-second time-out.
constexpr const char* kBoundedWait = "wait 20\n";
// Past the client's time-out of ten seconds.
constexpr const char* kLate = "delay:12000";
// Where the player goes on from when no window is up: the bottom panel's way to the shop.
constexpr const char* kNavigation = "GameParent/Game/BottomPanel/Content/ShopBtn";

// The faults of each method: an HTTP error, a cut answer, an unreadable one, the error codes
// the client handles (4: the fatal error, after which no request leaves; 5: the action is not
// allowed; 6: the session ended), a late answer.
constexpr std::array<const char*, 7> kFaults{"http:500", "cut",    "malformed", "code:4",
                                             "code:5",   "code:6", kLate};

// One step of a flow: its script and the methods it sends.
struct Step {
    std::string script;
    std::vector<std::string> methods;
};

class FaultSweepTest;

struct Flow {
    std::string name;
    // The server's fixtures for the flow's player, and what a first session leaves for it.
    std::function<void(json::Value&)> fixtures;
    std::function<void(FaultSweepTest&)> afterFirstSession;
    std::vector<Step> steps;
    // After the last step, in the run without a fault.
    std::string finish;
    // The flow done, in the run without a fault.
    std::function<bool(const FaultSweepTest&, const std::string& dump)> completed;
    // With no window up, the screen is usable when one of these reacts (below "App/Canvas/").
    std::vector<std::string> usable{kNavigation};
    // The flow's own windows that the player goes on from, by the button that is their way on.
    std::vector<std::string> ownWays{};
    // The next session's script when a faulted run left the flow half done (its first steps
    // taken on the server); empty: the whole flow again.
    std::string resume{};
    // Warning lines the flow's taps log in the run with the fault off (CleanLog's expected).
    std::vector<std::string> expectedLog{};
};

// The collection's first card, and the way from the collection to its information page.
constexpr const char* kFirstCard =
    "App/Canvas/GameParent/Game/Collections/CharactersContent/ScrollView/Viewport/Content/Grid/"
    "CharacterItemBig";
// The destroy reward window of a card or a modifier: a tap on it takes the player back.
constexpr const char* kDestroyRewardTaken = R"(wait-active App/Canvas/DestroyReward 20
wait 5
click App/Canvas/DestroyReward/AllRewardsContent/ContentHider 10
wait 2
)";

// From the collection to the quests page, its list shown.
constexpr const char* kToTheQuests =
    R"(click App/Canvas/GameParent/Game/BottomPanel/Content/AchievementBtn
wait-active App/Canvas/GameParent/Game/DailyQuest 20
wait 3
)";
// The first quest's claim button on the quests page.
constexpr const char* kClaimTheFirstQuest =
    "click App/Canvas/GameParent/Game/DailyQuest/Quests/Viewport/Content/QuestItem(Clone)/"
    "ClaimBtn\n";

constexpr const char* kDestroyRewardTap = "DestroyReward/AllRewardsContent/ContentHider";

void NothingWaiting(json::Value& fixtures) {
    fixtures["rewards"] = json::Value::array();
    fixtures["events"] = json::Value::array();
}

class FaultSweepTest : public SessionTest, public ::testing::WithParamInterface<SweepRow> {
public:
    // Whether `method` has an answer the server gave without a fault.
    bool Answered(const std::string& method) const {
        for (const json::Value& request : Requests(method)) {
            if (request.value("outcome", std::string()) == "ok") return true;
        }
        return false;
    }

    void ChangeStoredPlayer(const std::function<void(json::Value&)>& change) const {
        devserver::PlayerStore store(server->state() / "players.db");
        auto player = store.FindByUserId(1);
        ASSERT_TRUE(player);
        change(player->record);
        store.Save(*player);
    }

    SweepVerdict Sweep(const Flow& flow, const SweepRow& row);
};

// The first quest of the first day done and waiting to be claimed, with `points` already
// collected in the week.
void FirstQuestDone(FaultSweepTest& t, std::int64_t points) {
    t.ChangeStoredPlayer([points](json::Value& record) {
        json::Value& quest = record["weekQuest"]["days"][0]["quests"][0];
        quest["state"] = 2;
        quest["progress"] = quest["condition"];
        record["weekQuest"]["totalPoints"] = points;
    });
}

// A destroy by `method` done: the server took it, and its reward window was taken.
std::function<bool(const FaultSweepTest&, const std::string&)> DestroyDone(std::string method) {
    return [method = std::move(method)](const FaultSweepTest& t, const std::string& dump) {
        return t.Answered(method) && !SessionTest::Shows(dump, "DestroyReward");
    };
}

bool InGame(const std::string& dump) {
    return SessionTest::Shows(dump, "GameParent/Game/Collections") &&
           SessionTest::LineOf(dump, "LoadingScreen").find("[inactive]") != std::string::npos;
}

const std::vector<Flow>& Flows() {
    static const std::vector<Flow> flows{
        {"startup",
         NothingWaiting,
         nullptr,
         {{"", {"initV3", "sync.getData", "user.my", "sync.setData"}}},
         kInGame,
         [](const FaultSweepTest&, const std::string& dump) { return InGame(dump); }},
        {"shop",
         [](json::Value& fixtures) {
             NothingWaiting(fixtures);
             fixtures["newPlayer"]["currency"] = {{"currency1", 1000}, {"currency2", 5000}};
             // Room for the chest's cards: none burns, so no offer to save one opens.
             fixtures["newPlayer"]["slots"] = 10;
         },
         nullptr,
         {{std::string(kInGame) + R"(click App/Canvas/GameParent/Game/BottomPanel/Content/ShopBtn
wait-active App/Canvas/GameParent/Game/Shop 20
wait 3
)",
           {}},
          {"click App/Canvas/GameParent/Game/Shop/Scroll/Viewport/Content/Chests/Place/"
           "ChestShopItem(Clone)/PriceBtn\n",
           {"shop.buy", "questWeek.buyChest"}}},
         std::string(TakeTheRewards) + CloseTheSummary,
         [](const FaultSweepTest& t, const std::string& dump) {
             return t.Answered("shop.buy") && !SessionTest::Shows(dump, "ChestReward");
         },
         // The chest's buy button reacts again (a purchase in flight locks the items).
         {"GameParent/Game/Shop/Scroll/Viewport/Content/Chests/Place/ChestShopItem(Clone)/"
          "PriceBtn"},
         {"ChestReward/ChestContent/ChestTapBtn"}},
        {"quest",
         NothingWaiting,
         // The first quest of the first day done and waiting to be claimed.
         [](FaultSweepTest& t) { FirstQuestDone(t, 0); },
         {{std::string(kInGame) + kToTheQuests, {}},
          {kClaimTheFirstQuest, {"questWeek.questReward"}}},
         "wait 3\n",
         [](const FaultSweepTest& t, const std::string&) {
             return t.Answered("questWeek.questReward");
         }},
        {"questChest",
         NothingWaiting,
         // The first quest done, and its points the ones the first chest lacks.
         [](FaultSweepTest& t) { FirstQuestDone(t, 10); },
         {{std::string(kInGame) + kToTheQuests, {}},
          {kClaimTheFirstQuest, {"questWeek.weekReward"}}},
         TakeTheRewards,
         [](const FaultSweepTest& t, const std::string& dump) {
             return t.Answered("questWeek.weekReward") && !SessionTest::Shows(dump, "ChestReward");
         },
         {kNavigation},
         {"ChestReward/ChestContent/ChestTapBtn"},
         // The quest was claimed before the chest's request failed: the next visit of the page
         // opens the chest its points reached.
         std::string(kInGame) + kToTheQuests + TakeTheRewards},
        {"bet",
         NothingWaiting,
         nullptr,
         // The HUD asks for the open battles as the game starts: a failure's window stands over
         // the bet button before it can be tapped.
         {{std::string(kInGame), {"battle.getActive"}},
          {R"(click App/Canvas/GameParent/Game/BottomPanel/Content/BattleBtn
wait-active App/Canvas/GameParent/Game/Bet 20
wait-active App/Canvas/GameParent/Game/Bet/Content/LeftBetBtn 20
wait 3
click App/Canvas/GameParent/Game/Bet/Content/LeftBetBtn
)",
           {"battle.bet"}}},
         "wait 3\n",
         [](const FaultSweepTest& t, const std::string&) { return t.Answered("battle.bet"); }},
        {"allFight",
         WithTwoStrongCards,
         nullptr,
         {{std::string(kInGame) +
               "click App/Canvas/GameParent/Game/Collections/CharactersContent/AllFightBtn 10\n",
           {"battle.create"}}},
         "wait 3\n",
         [](const FaultSweepTest& t, const std::string&) { return t.Answered("battle.create"); }},
        {"destroy",
         WithTwoStrongCards,
         nullptr,
         {{std::string(kInGame) + "click " + kFirstCard + "/Button\nwait 1\nclick " + kFirstCard +
               R"(/AdditionalContent/InfoBtn 10
wait-active App/Canvas/GameParent/Game/CharacterInfo 10
wait 1
click App/Canvas/GameParent/Game/CharacterInfo/MainArea/BanishBtn 10
wait-active App/Canvas/CharacterDestroy/DestroyBtn 10
wait 1
)",
           {}},
          {"click App/Canvas/CharacterDestroy/DestroyBtn\n", {"char.destroy"}}},
         kDestroyRewardTaken,
         DestroyDone("char.destroy"),
         {kNavigation},
         {kDestroyRewardTap},
         {},
         // A tap on a card of the collection logs its click.
         {"CharacterItem Click"}},
        {"modifier",
         NothingWaiting,
         nullptr,
         {{std::string(kInGame) + R"(click App/Canvas/GameParent/Game/Collections/InventoryTab
wait 1
click "App/Canvas/GameParent/Game/Collections/InventoryContent/Scroll/Viewport/Content/InventoryItem(Clone)/Button" 10
wait-active App/Canvas/ModifierInfo/DeleteBtn 10
wait 1
click App/Canvas/ModifierInfo/DeleteBtn
wait-active App/Canvas/ModifierDestroy/DestroyBtn 10
wait 1
)",
           {}},
          {"click App/Canvas/ModifierDestroy/DestroyBtn\n", {"modifier.destroy"}}},
         kDestroyRewardTaken,
         DestroyDone("modifier.destroy"),
         {kNavigation},
         {kDestroyRewardTap}},
        {"dungeon",
         WithTwoStrongCards,
         nullptr,
         {{std::string(kInGame) + "click App/Canvas/GameParent/Game/Collections/DungeonBtn\n",
           {"dungeon.get"}},
          {R"(wait-active App/Canvas/DungeonLeagues 20
wait 1
click App/Canvas/DungeonLeagues/Leagues/Viewport/Content/LeagueItem(Clone)/Btn
)",
           {"dungeon.start"}},
          {std::string(R"(
wait-active App/Canvas/GameParent/Game/Dungeon/Scroll/Viewport/Map/Boss0/Current 20
wait 1
click App/Canvas/GameParent/Game/Dungeon/Scroll/Viewport/Map/Boss0/Btn
)") + FirstCardToTheFight,
           {}},
          {"click App/Canvas/GameParent/Game/DungeonBattle/Cards/Card0/Btn\n",
           {"dungeon.processBoss"}}},
         R"(wait-active App/Canvas/DungeonWin/Tap 30
wait 1
click App/Canvas/DungeonWin/Tap
wait 2
)",
         [](const FaultSweepTest& t, const std::string&) {
             return t.Answered("dungeon.processBoss");
         },
         // The fight's screen hides the bottom panel: its close button leads out.
         {kNavigation, "GameParent/Game/DungeonBattle/CloseBtn"},
         {"DungeonLeagues/CloseBtn", "DungeonWin/Tap"}},
    };
    return flows;
}

const Flow& FlowNamed(const std::string& name) {
    for (const Flow& flow : Flows()) {
        if (flow.name == name) return flow;
    }
    throw std::invalid_argument("no flow " + name);
}

// The last line of a log that is no frame count, for a verdict's note.
std::string LastLine(const std::string& log) {
    std::string last;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.find(" quit after ") == std::string::npos) last = line;
    }
    return last;
}

// The first of `paths` (below "App/Canvas/") that is shown and reacts, or empty.
std::string FirstReacting(const std::string& dump, const std::vector<std::string>& paths) {
    for (const std::string& path : paths) {
        if (SessionTest::LineOf(dump, path).find("[active, interactable]") != std::string::npos)
            return path;
    }
    return {};
}

std::string Joined(const std::vector<std::string>& parts) {
    std::string joined;
    for (const std::string& part : parts) joined += (joined.empty() ? "" : ", ") + part;
    return joined;
}

SweepVerdict FaultSweepTest::Sweep(const Flow& flow, const SweepRow& row) {
    UseServerFixtures(flow.fixtures);
    // A returning player: the first session passes the consent windows.
    const auto first = RunClient("first", std::string(FirstRun) + "wait 3\n");
    if (first.status != 0) return {false, "the first session failed: " + LastLine(first.err)};
    if (flow.afterFirstSession) flow.afterFirstSession(*this);
    if (HasFatalFailure()) return {false, "the player could not be prepared"};

    std::string trigger;
    for (const Step& step : flow.steps) {
        trigger += step.script;
        if (std::find(step.methods.begin(), step.methods.end(), row.method) != step.methods.end())
            break;
    }
    const std::size_t before = Count(row.method);
    server->SetFaults({{row.method, row.fault}});
    const auto faulted = RunClient("faulted", trigger + kBoundedWait, {}, 120.0);
    server->SetFaults({});
    if (faulted.status == -1) return {false, "hung"};
    // A late answer is logged when the server sends it, after the client has given up on it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (Count(row.method) == before && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    if (Count(row.method) == before) return {false, "the flow did not send it"};
    if (faulted.err.find("[Exception]") != std::string::npos) {
        const std::size_t at = faulted.err.find("[Exception]");
        return {false, "logged " + faulted.err.substr(at, faulted.err.find('\n', at) - at)};
    }
    if (faulted.status != 0) return {false, "the script stopped: " + LastLine(faulted.err)};

    std::string state = ErrorWindowWayOn(faulted.out);
    if (state.empty()) state = FirstReacting(faulted.out, flow.ownWays);
    if (state.empty()) {
        if (const auto windows = ShownWindows(faulted.out); !windows.empty())
            return {false, "left with " + Joined(windows)};
        if (const auto busy = BusyIndicators(faulted.out); !busy.empty())
            return {false, "busy: " + Joined(busy)};
        if (FirstReacting(faulted.out, flow.usable).empty())
            return {false, "nothing reacts: " + Joined(flow.usable)};
        state = "screen usable";
    }

    // A late answer was the real one: the server took the request, and the next session only
    // has to show its outcome. Else the whole flow again.
    const bool applied = flow.completed(*this, "");
    std::string script = kInGame;
    if (!applied && !flow.resume.empty()) {
        script = flow.resume;
    } else if (!applied) {
        script.clear();
        for (const Step& step : flow.steps) script += step.script;
        script += flow.finish;
    }
    const auto recovered = RunClient("recovered", script);
    const bool done = recovered.status == 0 &&
                      (applied ? InGame(recovered.out) : flow.completed(*this, recovered.out));
    if (!done) {
        std::string seen = Joined(ShownWindows(recovered.out));
        if (seen.empty()) seen = "no window";
        return {false, state + ", but with the fault off the flow did not complete (" + seen +
                           "; " + LastLine(recovered.err) + ")"};
    }
    if (const auto clean = CleanLog(recovered.err, flow.expectedLog); !clean)
        return {false, state + ", but the run with the fault off logged " + clean.message()};
    return {true, state};
}

// Appends the row's verdict to the report file scripts/fault-sweep reads, when it names one.
void Report(const SweepRow& row, const SweepVerdict& verdict) {
    const char* file = std::getenv("KESTRUNE_FAULT_SWEEP_REPORT");
    if (file == nullptr || *file == '\0') return;
    // One line a row: a note of several lines (a log's) is joined.
    std::string note = verdict.note;
    std::replace(note.begin(), note.end(), '\n', ' ');
    std::replace(note.begin(), note.end(), '\t', ' ');
    std::ofstream(file, std::ios::app)
        << row.Key() << '\t' << (verdict.pass ? "pass" : "fail") << '\t' << note << '\n';
}

TEST_P(FaultSweepTest, EndsWhereThePlayerCanActAndCompletesOnceTheFaultIsOff) {
    const SweepRow& row = GetParam();
    const SweepVerdict verdict = Sweep(FlowNamed(row.flow), row);
    Report(row, verdict);
    EXPECT_TRUE(verdict.pass) << row.Key() << ": " << verdict.note;
}

std::string RowName(const ::testing::TestParamInfo<SweepRow>& info) {
    return info.param.TestName();
}

INSTANTIATE_TEST_SUITE_P(Sample, FaultSweepTest, ::testing::ValuesIn(SampleSweepRows()), RowName);
// The whole sweep: scripts/fault-sweep runs it.
INSTANTIATE_TEST_SUITE_P(DISABLED_All, FaultSweepTest, ::testing::ValuesIn(AllSweepRows()),
                         RowName);

}  // namespace

std::vector<SweepRow> AllSweepRows() {
    std::vector<SweepRow> rows;
    for (const Flow& flow : Flows()) {
        for (const Step& step : flow.steps) {
            for (const std::string& method : step.methods) {
                for (const char* fault : kFaults) rows.push_back({flow.name, method, fault});
            }
        }
    }
    return rows;
}

std::vector<SweepRow> SampleSweepRows() {
    return {{"startup", "user.my", "cut"},
            {"shop", "shop.buy", "http:500"},
            // The fatal error after start-up: the server-death window, not a silent end.
            {"shop", "shop.buy", "code:4"},
            {"quest", "questWeek.questReward", "malformed"},
            {"bet", "battle.bet", "code:5"},
            {"dungeon", "dungeon.start", "cut"}};
}

}  // namespace kestrune::e2e
