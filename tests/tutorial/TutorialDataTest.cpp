/*
 * Checks the stored tutorial progress: its JSON form, the list of completed steps in a scenario,
 * and copying between records. The JSON tests cover a new record as text and a filled one through
 * a full round trip. The copy test fills source and target with different values, so that a field
 * the copy must leave alone can be told from one it must take over.
 */
#include "player/TutorialData.h"

#include "platform/json/FieldSerializer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kestrune {
namespace {

TEST(TutorialData, NewRecordWritesItsDefaults) {
    const std::string text = json::ToJson(TutorialData{});
    // The searches expect JSON without spaces, and show that defaults and empty lists are written
    // out, not left away.
    EXPECT_NE(text.find("\"Version\":0"), std::string::npos);
    EXPECT_NE(text.find("\"SelectedArenaId\":-1"), std::string::npos);
    EXPECT_NE(text.find("\"CompletedSteps\":[]"), std::string::npos);
    EXPECT_NE(text.find("\"CompletedStepsShowMeHow\":[]"), std::string::npos);
}

TEST(TutorialData, StoredRecordReadsBackWithItsScenarios) {
    TutorialData data;
    data.Version = 1;
    data.CharacterId = "c7";
    data.CompletedSteps = {1, 3};
    // emplace_back builds the scenario from its quest type and returns a reference, so the step
    // goes into the stored element.
    data.CompletedStepsShowMeHow.emplace_back(4).AddCompletedStep(20);
    data.StepCompleteStamp = 1700000000;

    const auto back = json::FromJson<TutorialData>(json::ToJson(data));
    EXPECT_EQ(back.Version, 1);
    EXPECT_EQ(back.CharacterId, "c7");
    EXPECT_EQ(back.CompletedSteps, (std::vector<std::int32_t>{1, 3}));
    ASSERT_EQ(back.CompletedStepsShowMeHow.size(), 1u);
    EXPECT_EQ(back.CompletedStepsShowMeHow[0].QuestType, 4);
    EXPECT_EQ(back.CompletedStepsShowMeHow[0].CompletedSteps, (std::vector<std::int32_t>{20}));
    EXPECT_EQ(back.StepCompleteStamp, 1700000000);
    // Never set above, so the default of -1 has to survive the round trip too.
    EXPECT_EQ(back.SelectedArenaId, -1);
}

TEST(TutorialData, ScenarioKeepsOneCopyOfEachStep) {
    TutorialData::ShowMeHowData scenario(2);
    EXPECT_EQ(scenario.QuestType, 2);
    EXPECT_TRUE(scenario.CompletedSteps.empty());
    scenario.AddCompletedStep(30);
    scenario.AddCompletedStep(31);
    // The repeated 30 is dropped, and the steps keep the order in which they were first added.
    scenario.AddCompletedStep(30);
    EXPECT_EQ(scenario.CompletedSteps, (std::vector<std::int32_t>{30, 31}));
}

TEST(TutorialData, CopyKeepsItsOwnStampAndGeneration) {
    TutorialData source;
    source.Version = 1;
    source.CharacterId = "c1";
    source.BattleId = "b1";
    source.PlacedBets = 2;
    source.FirstBetWinId = "b0";
    source.SevenStepsCompleted = true;
    source.SelectedArenaId = 3;
    source.StepCompleteStamp = 50;
    source.Generation.cardId = "from source";
    source.CompletedSteps = {1, 2};
    source.CompletedStepsShowMeHow.emplace_back(5);

    TutorialData target;
    // Differs from the source's 50, as "own" differs from "from source", so an overwritten value
    // would show below.
    target.StepCompleteStamp = 90;
    target.Generation.cardId = "own";
    target.CopyFrom(source);

    EXPECT_EQ(target.Version, 1);
    EXPECT_EQ(target.CharacterId, "c1");
    EXPECT_EQ(target.BattleId, "b1");
    EXPECT_EQ(target.PlacedBets, 2);
    EXPECT_EQ(target.FirstBetWinId, "b0");
    EXPECT_TRUE(target.SevenStepsCompleted);
    EXPECT_EQ(target.SelectedArenaId, 3);
    EXPECT_EQ(target.StepCompleteStamp, 90);
    EXPECT_EQ(target.Generation.cardId, "own");
    EXPECT_EQ(target.CompletedSteps, source.CompletedSteps);
    ASSERT_EQ(target.CompletedStepsShowMeHow.size(), 1u);

    // New lists: a later change of the source's lists does not reach the copy.
    source.CompletedSteps.push_back(9);
    EXPECT_EQ(target.CompletedSteps, (std::vector<std::int32_t>{1, 2}));

    // Copying a record onto itself must keep its lists; clearing the target before reading the
    // source would empty them.
    target.CopyFrom(target);
    EXPECT_EQ(target.CompletedSteps, (std::vector<std::int32_t>{1, 2}));
}

}  // namespace
}  // namespace kestrune
