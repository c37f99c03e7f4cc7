/*
 * Plays whole dungeon fights on the battle page, from the first view of the deck to the return to
 * the map after a win, a loss or a retreat. A tap on a slot changes the battle model at once,
 * while the bars and cards follow with the animations, so the tests check the model and the page
 * at chosen moments. After a win the page also waits for the server, and the test hands over the
 * held answers itself to step through report, win window, claim and map. Fights are kept short by
 * picking the boss: 7 for several rounds, 8 for a win in one hit, 9 for a loss in one.
 */
#include "DungeonBattleScene.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/json/FieldSerializer.h"
#include "player/DungeonLocalData.h"
#include "player/LocalData.h"
#include "player/PlayerController.h"
#include "server/responses/DungeonCompleteResponse.h"
#include "server/responses/DungeonProcessBossResponse.h"
#include "ui/buttons/DummyBtn.h"
#include "ui/dungeons/CardItem.h"
#include "ui/dungeons/DungeonBattleScreen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace uitest {
namespace {

using kestrune::ui::ScreenType;

class DungeonBattleScreenTest : public DungeonBattleTest {
protected:
    std::string SlotText(int index, const std::string& below) const {
        return At("Cards/Card" + std::to_string(index) + "/" + below);
    }
    // The glow marks the card the page recommends for the coming round.
    bool Glows(int index) const {
        return ActiveAt("Cards/Card" + std::to_string(index) + "/Loaded/Frame/LeftFx");
    }
    // Covers all five slots; those without a card read as not waiting.
    std::vector<bool> Waiting() const {
        std::vector<bool> waiting;
        for (int i = 0; i < 5; ++i) waiting.push_back(Slot(i)->IsWait());
        return waiting;
    }
    // Reads the model and not the bar. It needs a current battle, so it has to be read before the
    // page is left.
    std::int32_t BossHp() const { return dungeon->CurrentBattle->BossHp; }
};

// With three modifiers b attacks for 30 against 10 for a and c, so the glow belongs on slot 1.
TEST_F(DungeonBattleScreenTest, TheFightShowsTheDeckTheBossAttackAndTheBestCard) {
    dungeon->AddModsToChar("b", 3);
    Open();
    EXPECT_TRUE(screen->IsReadyForInteraction()) << "after the slide-in";
    EXPECT_FALSE(ActiveAt("Cards"));
    EXPECT_FALSE(ActiveAt("CloseBtn"));
    EXPECT_EQ(At("Hp/Label"), "100/100");
    Fight({"a", "b", "c"});

    EXPECT_FALSE(ActiveAt("ChooseCards"));
    EXPECT_TRUE(ActiveAt("Cards"));
    EXPECT_TRUE(ActiveAt("CloseBtn"));
    EXPECT_TRUE(ActiveAt("InfoBtn"));
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(ActiveAt("Cards/Card" + std::to_string(i) + "/Loaded"));
    for (int i = 3; i < 5; ++i) EXPECT_TRUE(ActiveAt("Cards/Card" + std::to_string(i) + "/Empty"));
    EXPECT_EQ(SlotText(0, "Loaded/Hp/Label"), "30/30");
    EXPECT_EQ(SlotText(1, "Loaded/Element/Value"), "30");
    engine::Transform* elements = root->transform()->Find("Elements");
    // The chooser showed both attacks of the boss; the fight shows just the one that is coming.
    ASSERT_EQ(elements->childCount(), 1);
    EXPECT_EQ(testsupport::ReadText(*elements->GetChild(0)->Find("Value")->gameObject()), "10");
    EXPECT_FLOAT_EQ(
        elements->GetChild(0)->gameObject()->GetComponent<engine::RectTransform>()->sizeDelta().x,
        160.0f);
    EXPECT_EQ((std::vector<bool>{Glows(0), Glows(1), Glows(2)}),
              (std::vector<bool>{false, true, false}))
        << "b hits hardest";
    EXPECT_TRUE(dungeon->CurrentBattle->IsStarted);
    EXPECT_EQ(Statuses(), (std::vector<std::string>{"boss_prepair", "boss_start"}));
}

// Follows one round through its stages: a takes 10 from the boss in the model, the bar follows at
// the hit, and then the boss takes 10 * 1.0 from a, 30 down to 20.
TEST_F(DungeonBattleScreenTest, ARoundHitsTheBossThenTheBossAnswersTheTappedCard) {
    dungeon->AddModsToChar("b", 3);
    Open();
    Fight({"a", "b"});
    TapSlot(0);
    EXPECT_FALSE(screen->CanClick());
    EXPECT_FALSE(Glows(1)) << "no glow while the round plays";
    EXPECT_EQ(BossHp(), 90) << "the model changes at once";
    EXPECT_EQ(At("Hp/Label"), "100/100") << "the bar waits for the hit";
    // Fifty frames reach the first hit but not the boss's answer, so the taps below fall in the
    // middle of the round.
    RunFrames(50);
    EXPECT_EQ(At("Hp/Label"), "90/100");

    // Nothing answers while the round plays.
    TapSlot(1);
    // This call acts as the back key and would open the cancel alert between rounds. During a
    // round it still returns true, but no alert may follow.
    EXPECT_TRUE(screen->CanGoBack());
    ASSERT_TRUE(Click(PagePath("CloseBtn")));
    Settle();
    EXPECT_EQ(Shown("DungeonCancelAlert"), nullptr);
    EXPECT_EQ(SlotText(0, "Loaded/Hp/Label"), "30/30") << "the boss has not answered yet";

    PlayOut();
    EXPECT_EQ(BossHp(), 90) << "one round only";
    EXPECT_EQ(SlotText(0, "Loaded/Hp/Label"), "20/30");
    EXPECT_TRUE(screen->CanClick());
    // A card that has attacked waits and stays locked until the others have had their turn; b has
    // not attacked yet and is open.
    EXPECT_TRUE(Slot(0)->IsWait());
    EXPECT_TRUE(Slot(0)->Button()->IsLocked());
    EXPECT_FALSE(Slot(1)->Button()->IsLocked());
    EXPECT_TRUE(Glows(1)) << "the next round highlights again";
    // The row still holds a single view after the round, so views do not pile up.
    ASSERT_EQ(root->transform()->Find("Elements")->childCount(), 1);
}

// The boss deals double to b: 10 * 2.0 = 20, exactly its hp. Death takes the place of waiting, so
// the card is locked without counting as one that will come back.
TEST_F(DungeonBattleScreenTest, ACardTheBossKillsStaysDeadAndLocked) {
    Open();
    Fight({"a", "b"});
    TapSlot(1);
    PlayOut();
    EXPECT_EQ(SlotText(1, "Loaded/Hp/Label"), "0/20");
    EXPECT_TRUE(Slot(1)->IsDead());
    EXPECT_TRUE(ActiveAt("Cards/Card1/Loaded/Dead"));
    EXPECT_FALSE(Slot(1)->IsWait());
    EXPECT_TRUE(Slot(1)->Button()->IsLocked());
    EXPECT_TRUE(screen->CanClick()) << "a still fights";
    // The second tap must leave the boss at the 90 that b's only attack brought it to.
    TapSlot(1);
    PlayOut();
    EXPECT_EQ(BossHp(), 90) << "a dead card does not attack";
}

// The cards are chosen to survive their answers, so that all three can finish the cycle: a drops
// from 30 to 20, c from 10 to 5 and d from 20 to 10. Their attacks take 10 each, which leaves the
// boss at 70.
TEST_F(DungeonBattleScreenTest, OnceEveryCardHasAttackedTheCycleStartsOver) {
    Open();
    Fight({"a", "c", "d"});
    TapSlot(0);
    PlayOut();
    TapSlot(1);
    PlayOut();
    EXPECT_EQ(Waiting(), (std::vector<bool>{true, true, false, false, false}));
    TapSlot(2);
    PlayOut();
    // The third attack frees the whole deck at once, including the card that has just attacked.
    EXPECT_EQ(Waiting(), (std::vector<bool>(5, false)));
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(Slot(i)->Button()->IsLocked()) << i;
    EXPECT_EQ(BossHp(), 70);
}

// Boss 8 has 10 hp and falls to one attack, yet its answer of 1000 still kills a. The report names
// it by its place in the dungeon, counted from 0, hence index 1.
TEST_F(DungeonBattleScreenTest, AWinIsReportedAfterBothAnimationsThenTheRewardsAndTheMap) {
    Open(8);
    Fight({"a"});
    TapSlot(0);
    PlayOut();
    EXPECT_EQ(BossHp(), 0);
    EXPECT_TRUE(Slot(0)->IsDead()) << "the boss at 0 still answered";
    EXPECT_EQ(requests->calls, std::vector<std::string>{"processBoss 1 1 [a;] 0"});
    EXPECT_FALSE(screen->CanClick());
    Settle();
    EXPECT_EQ(Shown("DungeonWin"), nullptr) << "not before the server's answer";

    // Every boss of the dungeon is beaten now: its final reward is claimed after the window.
    requests->onBoss(json::FromJson<kestrune::DungeonProcessBossResponse>(R"({
        "dungeons": [{"id": 1, "mainDropComplete": false, "bossData": [
            {"index": 0, "bossDropComplete": true}, {"index": 1, "bossDropComplete": true},
            {"index": 2, "bossDropComplete": true}]}],
        "drop": [{"id": 2, "currency2": 300}]})"));
    Settle();
    ASSERT_NE(Shown("DungeonWin"), nullptr);
    EXPECT_EQ(Statuses().back(), "boss_complete");
    // The battle outlives the server's answer and is dropped when the player closes the window.
    EXPECT_NE(dungeon->CurrentBattle, nullptr);
    ASSERT_TRUE(Click(Path("DungeonWin", "Tap")));
    Settle();
    EXPECT_EQ(dungeon->CurrentBattle, nullptr);
    EXPECT_EQ(dungeon->GetAttempt(), 0);
    // The rest ends 600 seconds after the fixed time, the recovery duration from the library.
    EXPECT_EQ(dungeon->GetCharacterRestTime("a"), kNow + 600) << "the card rests";
    ASSERT_EQ(requests->calls.back(), "complete 1");
    EXPECT_EQ(CurrentPage(), ScreenType::DungeonBattle) << "the map waits for the answer";

    // Only this answer releases the page: the reward window opens, the map comes back and the
    // slots give up their cards.
    requests->onComplete(json::FromJson<kestrune::DungeonCompleteResponse>(
        R"({"dungeons": [{"id": 1, "mainDropComplete": true}], "drop": [{"id": 1, "currency1": 5}]})"));
    Settle();
    EXPECT_NE(Shown("ChestReward"), nullptr);
    EXPECT_EQ(CurrentPage(), ScreenType::Dungeon);
    EXPECT_EQ(Slot(0)->Data(), nullptr) << "the page let go of the deck";
}

// A win the server refuses (the league's time is over) and a completion claim that fails: the
// page goes back to the map, which the player can use, instead of waiting with every control off.
TEST_F(DungeonBattleScreenTest, AWinTheServerRefusesOrAFailedClaimStillLeadsBackToTheMap) {
    // The first pass fails the win report itself. The second accepts the report and fails the
    // claim that follows the win window.
    for (const bool refusedReport : {true, false}) {
        SCOPED_TRACE(refusedReport ? "report refused" : "claim failed");
        Open(8);
        Fight({"a"});
        TapSlot(0);
        PlayOut();
        ASSERT_TRUE(requests->onBossFailed);
        if (refusedReport) {
            requests->onBossFailed();
        } else {
            requests->onBoss(json::FromJson<kestrune::DungeonProcessBossResponse>(R"({
                "dungeons": [{"id": 1, "mainDropComplete": false, "bossData": [
                    {"index": 0, "bossDropComplete": true}, {"index": 1, "bossDropComplete": true},
                    {"index": 2, "bossDropComplete": true}]}]})"));
            Settle();
            ASSERT_TRUE(Click(Path("DungeonWin", "Tap")));
            Settle();
            ASSERT_EQ(requests->calls.back(), "complete 1");
            requests->onCompleteFailed();
        }
        Settle();
        Settle();
        EXPECT_EQ(CurrentPage(), ScreenType::Dungeon);
        EXPECT_EQ(dungeon->CurrentBattle, nullptr);
        EXPECT_EQ(Slot(0)->Data(), nullptr) << "the page let go of the deck";
        EXPECT_EQ(dungeon->GetCharacterRestTime("a"), kNow + 600) << "the card fought: it rests";
        EXPECT_EQ(Shown("DungeonWin"), nullptr);
        if (refusedReport) {
            ASSERT_NE(Shown("Alert"), nullptr) << "the player hears why";
            ASSERT_TRUE(Click(Path("Alert", "Btn")));
            Settle();
        }
        EXPECT_EQ(Shown("Alert"), nullptr);
        // Rested again for the next case.
        kestrune::CharactersData::Character rested;
        rested.Id = "a";
        // The clock does not move here, so a would still be resting in the second pass, and a tap
        // would offer recovery instead of adding it to the deck.
        dungeon->ForceRecoveryCharacter(rested);
        // Starts the next pass with an empty record, so its check of the last call cannot match an
        // older one.
        requests->calls.clear();
    }
}

// Boss 9 survives with 990 of its 1000 hp and answers c with 1000 * 0.5 = 500 against 10 hp. With
// its only card dead the deck has lost, which counts as an attempt and puts c to rest.
TEST_F(DungeonBattleScreenTest, ALostFightOpensTheLoseWindowAndItsCloseLeaves) {
    Open(9);
    Fight({"c"});
    TapSlot(0);
    PlayOut();
    Settle();
    ASSERT_NE(Shown("DungeonLose"), nullptr);
    EXPECT_EQ(Statuses().back(), "boss_failed");
    EXPECT_FALSE(screen->CanClick());
    EXPECT_TRUE(requests->calls.empty()) << "the server hears only of wins";
    ASSERT_TRUE(Click(Path("DungeonLose", "Tap")));
    Settle();
    Settle();
    EXPECT_EQ(dungeon->CurrentBattle, nullptr);
    EXPECT_EQ(dungeon->GetAttempt(), 1);
    EXPECT_EQ(dungeon->GetCharacterRestTime("c"), kNow + 600);
    EXPECT_EQ(CurrentPage(), ScreenType::Dungeon);
}

// Goes through the ways out of a battle: the chooser's own close button, and the back key and
// close button of a fight. All of them must ask before leaving.
TEST_F(DungeonBattleScreenTest, LeavingAsksFirstAndOnlyAFoughtDeckRests) {
    struct Case {
        const char* name;
        bool fightFirst;
        bool backKey;
    };
    for (const Case& c : {Case{"chooser's close before the fight", false, false},
                          Case{"back key after a round", true, true},
                          Case{"close button after a round", true, false}}) {
        SCOPED_TRACE(c.name);
        // Clears the rests of the pass before, because a and c would otherwise be unable to join
        // the deck again.
        player->LocalData().Dungeon.Characters.clear();
        Open();
        if (c.fightFirst) {
            Fight({"a", "c"});
            TapSlot(0);
            PlayOut();
        } else {
            ASSERT_TRUE(TapEntry("a"));
        }
        if (c.backKey) {
            // Calling this is the back key press itself: between rounds it opens the cancel alert
            // that the next lines expect.
            EXPECT_TRUE(screen->CanGoBack());
        } else {
            ASSERT_TRUE(Click(PagePath(c.fightFirst ? "CloseBtn" : "ChooseCards/CloseBtn")));
        }
        Settle();
        ASSERT_NE(Shown("DungeonCancelAlert"), nullptr);
        ASSERT_TRUE(Click(Path("DungeonCancelAlert", "OkBtn")));
        Settle();
        Settle();
        EXPECT_EQ(dungeon->CurrentBattle, nullptr);
        EXPECT_EQ(CurrentPage(), ScreenType::Dungeon);
        const auto& rests = player->LocalData().Dungeon.Characters;
        // The whole deck rests once a fight has begun: c counts too although only a attacked. In
        // the chooser case a was in the deck but had not fought, so nothing is stored.
        EXPECT_EQ(rests.size(), c.fightFirst ? 2u : 0u);
        EXPECT_EQ(dungeon->GetAttempt(), 0) << "leaving is no loss";
        screens->SwitchToDungeon(1, kestrune::ui::SlideDirection::Right);
    }
}

// Takes the steps of Open one by one, because the state before the slide has finished is part of
// the check. The subscription is made before the switch so that the event cannot be missed.
TEST_F(DungeonBattleScreenTest, TheInfoButtonOpensTheElementsAndTheReadyHookFollowsTheSlides) {
    int ready = 0;
    auto subscription = screen->ReadyForInteractionEvent.Subscribe([&ready] { ++ready; });
    dungeon->CreateBattle(1, 7);
    screens->SwitchToDungeonBattle(1, kestrune::ui::SlideDirection::Left);
    EXPECT_FALSE(screen->IsReadyForInteraction());
    RunFor(0.5);
    EXPECT_TRUE(screen->IsReadyForInteraction());
    EXPECT_EQ(ready, 1);
    Fight({"a"});
    ASSERT_TRUE(Click(PagePath("InfoBtn")));
    Settle();
    EXPECT_NE(Shown("DungeonInfo"), nullptr);
    ASSERT_TRUE(Click(Path("DungeonInfo", "Tap")));
    Settle();
    // No frame runs after this switch, so the page has to stop being ready as soon as it starts to
    // leave.
    screens->SwitchToDungeon(1, kestrune::ui::SlideDirection::Right);
    EXPECT_FALSE(screen->IsReadyForInteraction());
}

}  // namespace
}  // namespace uitest
