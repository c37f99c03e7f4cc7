/*
 * Builds the scene in which the bet pages are tested and answers their server calls from memory.
 * SetUp fills the libraries and installs a fixed clock, MakePage creates a page from a template
 * and wires it up, and LoadAndShow starts it, so the calls must come in that order. The page then
 * talks to the fake controller, which either answers a battle fetch itself or parks the callback
 * until a test calls it. Advance drives time, and the small readers at the end look up objects
 * below the page by path.
 */
#include "BetScreenScene.h"

#include "content/library/LibrariesData.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/json/Value.h"
#include "player/EnergyController.h"
#include "player/PlayerController.h"
#include "player/ServerData.h"
#include "server/game/TimeUtil.h"
#include "ui/bets/BetScreen.h"

#include <gtest/gtest.h>

#include <chrono>

namespace uitest {
namespace {

// Gives each text its own key path as its value, so an expected string such as "screen.bet.betBtn"
// names the text that was looked up. A page that reads a further text needs its key added here.
json::Value Texts() {
    json::Value document = json::Value::object();
    json::Value& locale = document["locale"];
    json::Value& bet = locale["screen"]["bet"];
    for (const char* key : {"betBtn", "multiply", "multiplyMax", "searchTimerDescription"}) {
        bet[key] = std::string("screen.bet.") + key;
    }
    bet["noBattlesAlert"]["title"] = "screen.bet.noBattlesAlert.title";
    bet["noBattlesAlert"]["description"] = "screen.bet.noBattlesAlert.description";
    locale["shared"]["age"] = "shared.age";
    locale["shared"]["buttons"]["ok"] = "shared.buttons.ok";
    locale["shared"]["buttons"]["cancel"] = "shared.buttons.cancel";
    for (const char* key : {"title", "description", "btn"}) {
        locale["windows"]["betError"][key] = std::string("windows.betError.") + key;
    }
    for (const char* key : {"title", "description"}) {
        locale["windows"]["energyBuy"][key] = std::string("windows.energyBuy.") + key;
    }
    for (const char* key : {"title", "description", "closeBtn"}) {
        locale["windows"]["energyRestore"][key] = std::string("windows.energyRestore.") + key;
    }
    return document;
}

}  // namespace

void FakeBetGameController::GetBattleForBet(
    std::function<void(const kestrune::ResponseBattle*)> onDone) {
    // Counted before anything else, so a held fetch and one answered with null count as well.
    ++fetches;
    if (holdFetches) {
        heldFetches.push_back(std::move(onDone));
        return;
    }
    if (battles.empty()) {
        onDone(nullptr);
        return;
    }
    // The battle is copied and popped before the callback runs: the pointer stays valid for the
    // length of the call, and a fetch made from inside the callback already finds the next battle
    // at the front. The pointer dies with this local, so it must not be kept.
    const kestrune::ResponseBattle battle = battles.front();
    battles.pop_front();
    onDone(&battle);
}

void FakeBetGameController::BetBattle(const std::string& battleId, const std::string& characterId,
                                      std::int32_t voteCount,
                                      std::function<void(kestrune::EBetStatus)> onDone) {
    bets.push_back({battleId, characterId, voteCount, false, std::move(onDone)});
}

bool FakeBetGameController::BetTutorialBattle(const std::string& battleId,
                                              const std::string& characterId, bool complete,
                                              std::int32_t voteCount) {
    // A tutorial bet gets its result from the return value and so stores no callback; Answer fails
    // its assertion when such a bet is the last one.
    bets.push_back({battleId, characterId, voteCount, complete, nullptr});
    return tutorialBetAccepted;
}

void FakeBetGameController::GetBattleForBetTutorial(
    std::int32_t,
    const std::vector<kestrune::BetBattleTutorialCreateRequest::ArenaSettingsItem>& arenas,
    std::function<void(const std::vector<std::string>&)> onDone) {
    tutorialRequests.push_back(arenas);
    tutorialAnswers.push_back(std::move(onDone));
}

void FakeBetGameController::GetBattleInfo(
    const std::string& battleId, std::function<void(const kestrune::ResponseBattle&)> onDone) {
    // The id and its callback are pushed together, but a test may pop the callback alone and leave
    // the id as history, so the two vectors need not stay the same length.
    infoRequests.push_back(battleId);
    infoAnswers.push_back(std::move(onDone));
}

void FakeBetGameController::Answer(kestrune::EBetStatus status) {
    ASSERT_FALSE(bets.empty());
    // Copied out because the callback may place another bet, and growing the vector would move the
    // function while it runs. The entry stays in the list, so a second call answers the same bet
    // again.
    auto onDone = bets.back().onDone;
    ASSERT_TRUE(onDone);
    onDone(status);
}

void BetScreenTest::SetUp() {
    SmallWindowsTest::SetUp();
    // One frame per step of the server clock, so that game and server time move together.
    SetStep(0.05f);
    clock = std::make_shared<engine::FixedSystemClock>(
        engine::FixedSystemClock::TimePoint{std::chrono::seconds{kNow}});
    engine::SystemClock::SetSource(clock);
    locale.Load(kestrune::LibrariesData::Parse(json::Dump(Texts())));
    // With these values a page without battles tries three times, four seconds apart, and a vote
    // lasts 30 seconds, as in kTimeForBet. Each tutorial entry pairs an arena with a question
    // index: key 2 with value 1 reaches the controller as arena 2, question 1.
    control.Load(kestrune::LibrariesData::Parse(R"({"control":{"client":{
        "getBattleCount":3, "getBattleTimeout":4, "timeForBet":30,
        "betPrice":[{"_id":3,"data":{"energy":1}}],
        "betFakeLikesDelayTime":{"minValue":0,"maxValue":0},
        "tutorialBetsArenaSettings":[{"key":1,"value":0},{"key":2,"value":1},{"key":1,"value":1}]}}})"));
    levels.Load(kestrune::LibrariesData::Parse(
        R"({"userLevel":[{"id":1,"xp":0,"maxEnergy":10,"maxBet":5}]})"));
    // Arena 1 has two questions and arena 2 has none, which gives the tests a valid index, one
    // past the end and an empty list.
    arenas.Load(kestrune::LibrariesData::Parse(R"({"arena":[
        {"id":1,"title":"Scary","type":"fear","enabled":true,
         "questions":[{"question":"Who is scarier?"},{"question":"Who frightens more?"}]},
        {"id":2,"title":"Strong","type":"Power","enabled":true,"questions":[]}]})"));
    SetEnergy(10);

    engine::GameObject* collectionsObject = MakeRect(canvas, "Collections", {1080.0f, 1920.0f});
    collectionsObject->SetActive(false);
    collections = collectionsObject->AddComponent<CollectionsPage>().get();
    engine::GameObject* eventsObject = MakeRect(canvas, "Events", {1080.0f, 1920.0f});
    eventsObject->SetActive(false);
    eventsPage = eventsObject->AddComponent<EventsPage>().get();
}

void BetScreenTest::TearDown() {
    screens.reset();
    betReward.reset();
    // The source was set through a static call, so it would outlive this fixture if it were not
    // reset here.
    engine::SystemClock::Reset();
    SmallWindowsTest::TearDown();
}

void BetScreenTest::MakePage(const std::string& templateName) {
    pageName = templateName;
    pageObject = Create(templateName);
    // Behind the windows, as the game content is.
    pageObject->transform()->SetAsFirstSibling();
    page = pageObject->GetComponent<kestrune::ui::BetScreen>();
    ASSERT_NE(page, nullptr);
    kestrune::ui::GameContentScreens content;
    content.Collections = collections;
    content.Events = eventsPage;
    if (templateName == "Bet") {
        content.Bet = page;
    } else {
        content.BetScreenTutorial = page;
    }
    screens = std::make_shared<kestrune::ui::ScreensManager>(content);
    for (kestrune::ui::Screen* screen : {static_cast<kestrune::ui::Screen*>(collections),
                                         static_cast<kestrune::ui::Screen*>(eventsPage),
                                         static_cast<kestrune::ui::Screen*>(page)}) {
        screen->Init(screens.get(), manager, nullptr, uiFactory);
    }
    // The reward controller is read at this point, so a test that wants the reward block must
    // assign betReward before it makes the page; otherwise null is passed.
    page->Init(bets, energy, betReward, player, nullptr, analytics, nullptr);
}

void BetScreenTest::LoadAndShow() {
    page->Load();
    page->Show(kestrune::ui::SlideDirection::None);
}

kestrune::ResponseBattle BetScreenTest::Battle(const std::string& id, int secondsLeft) const {
    kestrune::ResponseBattle battle;
    battle.id = id;
    // The end is counted from the server time at the moment of the call, so a battle built before
    // an Advance has less time left when it is shown.
    battle.completeStamp = kestrune::TimeUtil::GetCachedServerTime() + secondsLeft;
    battle.battleType = "user";
    battle.arenaId = 1;
    battle.arenaQuestionIndex = 1;
    std::vector<kestrune::ResponseChar> cards(2);
    cards[0].id = id + "-L";
    cards[0].age = 21;
    cards[0].currentGeneration.image = "left.ktx";
    cards[1].id = id + "-R";
    cards[1].age = 34;
    cards[1].currentGeneration.image = "right.ktx";
    battle.cards = cards;
    return battle;
}

// Adding 0.5 rounds to the nearest step, since 0.05 has no exact binary form and a quotient just
// under a whole number would lose a frame: 2.1 seconds give 42 steps.
void BetScreenTest::Advance(double seconds) {
    // Whole seconds of server time follow the frames, one step at a time.
    const int steps = static_cast<int>(seconds / 0.05 + 0.5);
    for (int i = 0; i < steps; ++i) {
        // The server clock moves first, so the frame that follows already sees the new time.
        clock->Advance(std::chrono::milliseconds(50));
        RunFrames(1);
    }
}

std::string BetScreenTest::LookOf(const std::string& below) const {
    engine::Transform* found = pageObject->transform()->Find(below + "/Graphic");
    if (found == nullptr) return "";
    const auto* image = found->gameObject()->GetComponent<engine::Image>();
    return image != nullptr && image->sprite() ? image->sprite()->name() : "";
}

// A missing object and an object without a text component give different markers, so neither can
// be mistaken for a text that is empty.
std::string BetScreenTest::TextAt(const std::string& below) const {
    engine::Transform* found = pageObject->transform()->Find(below);
    if (found == nullptr) return "<none>";
    const auto* text = found->gameObject()->GetComponent<engine::Text>();
    return text != nullptr ? text->text() : "<no text>";
}

// Reads the object's own flag and not that of its parents. A path that is not found also gives
// false, so a mistyped path would satisfy an EXPECT_FALSE.
bool BetScreenTest::ActiveAt(const std::string& below) const {
    engine::Transform* found = pageObject->transform()->Find(below);
    return found != nullptr && found->gameObject()->activeSelf();
}

std::vector<std::string> BetScreenTest::VoteStatuses() const {
    std::vector<std::string> statuses;
    for (const auto& [name, context] : events) {
        (void)name;
        if (context.value("type", "") == "vote") statuses.push_back(context.value("status", ""));
    }
    return statuses;
}

}  // namespace uitest
