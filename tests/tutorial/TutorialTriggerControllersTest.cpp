/*
 * Checks the rules that decide whether a tutorial trigger may start now. The answer depends on
 * three pieces of state kept in the fake rules: the step finished last in this session, the ids of
 * steps done at any time, and the player level. Triggers fall into groups, tested by tables: those
 * that follow a predecessor, with or without a fallback to the done steps, and those that start
 * while their own step is new. A few with rules of their own are tested singly.
 */
#include "tutorial/steps/TutorialTriggerControllerFactory.h"

#include "tutorial/steps/ITutorialTriggerRules.h"
#include "tutorial/steps/TutorialTriggerController.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>

namespace kestrune {
namespace {

using T = TutorialTrigger;

// Library steps have the id of their trigger value plus 100.
struct FakeRules final : ITutorialTriggerRules {
    // Points into the optional, or is null while no step has finished in the session. The next
    // Finish changes the step behind it.
    const TutorialStepLibItem* LastFinishedStep() const override {
        return last ? &*last : nullptr;
    }
    std::int32_t GetStepByTypeTriggerId(TutorialTrigger trigger) const override {
        return static_cast<std::int32_t>(trigger) + 100;
    }
    bool StepIsDone(std::int32_t stepId) const override { return done.contains(stepId); }
    std::int32_t GetLevel() const override { return level; }

    // Sets the last finished step but leaves done alone, so a test can set the session and the
    // stored progress apart. Id 0 means the usual one, trigger value plus 100; another id lets a
    // test pair a trigger with a step id that does not follow from it.
    void Finish(T trigger, std::int32_t id = 0) {
        TutorialStepLibItem step;
        step.id = id != 0 ? id : static_cast<std::int32_t>(trigger) + 100;
        step.trigger.typeId = trigger;
        last = step;
    }

    std::optional<TutorialStepLibItem> last;
    std::set<std::int32_t> done;
    std::int32_t level = 1;
};

// Makes a new controller for each question, so nothing carries over between calls except the
// rules.
bool Allowed(T value, FakeRules& rules, const std::string& params = "") {
    return TutorialTriggerControllerFactory::CreateController({value, params}, rules)
        ->TestActivationAllowed();
}

TEST(TutorialTriggerControllers, AfterAPredecessorWithTheFallback) {
    // Each pair holds the trigger under test and then the one whose step must come before it.
    const std::pair<T, T> chain[] = {
        {T::TutorialStepBetScreenMakeNBets, T::TutorialStepShowSelectArenaWindow},
        {T::TutorialStepShowFirstBetWinEvent, T::TutorialStepBetScreenMakeNBets},
        {T::TutorialStepShowFirstBattleWinEventItem, T::TutorialStepShowFirstBetWinEvent},
        {T::TutorialStepShowRewardInBetResultWindow, T::TutorialStepShowFirstBattleWinEventItem},
        {T::TutorialStepShowLevelUpWindow, T::TutorialStepShowRewardInBetResultWindow},
        {T::TutorialStepShowSelectArenaWindow, T::TutorialStepCharacterAdditionalContent},
        {T::TutorialStepShowRewardLevelUpWindow, T::TutorialStepShowLevelUpWindow},
        {T::TutorialStepCLickQuestsBottomPanelBtn, T::TutorialStepShowRewardLevelUpWindow},
    };
    for (const auto& [value, predecessor] : chain) {
        SCOPED_TRACE(static_cast<int>(value));
        FakeRules rules;
        // A new session: the predecessor's step must be done.
        EXPECT_FALSE(Allowed(value, rules));
        // No step has finished in this session yet, so the done set decides.
        rules.done.insert(static_cast<std::int32_t>(predecessor) + 100);
        EXPECT_TRUE(Allowed(value, rules));
        // Once a step finished in the session, only the predecessor's step counts.
        rules.Finish(T::TutorialStepFinished);
        // The predecessor's step is still in done, yet the answer is no: the fallback ends as soon
        // as any step has finished in the session.
        EXPECT_FALSE(Allowed(value, rules));
        rules.Finish(predecessor);
        EXPECT_TRUE(Allowed(value, rules));
    }
}

TEST(TutorialTriggerControllers, ScenarioStepsFollowStrictlyOrStartWhenNew) {
    const std::pair<T, T> strict[] = {
        {T::SMHModifyCard_TutorialStepModifyCardSendToModify,
         T::SMHModifyCard_TutorialStepModifyCardSelectCardForModify},
        {T::SMHModifyCard_TutorialStepModifyCardFinished,
         T::SMHModifyCard_TutorialStepModifyCardCloseCharacterMutationProgressWindow},
        {T::SMHSendCardToBattle_TutorialStepSendToArenaSelectArena,
         T::SMHSendCardToBattle_TutorialStepSendToArenaClickArenaBtn},
        {T::SMHMakeBet_TutorialStepMakeVotesFinished,
         T::SMHMakeBet_TutorialStepMakeVotesBetScreenMakeNBets},
    };
    for (const auto& [value, predecessor] : strict) {
        SCOPED_TRACE(static_cast<int>(value));
        FakeRules rules;
        // Unlike in the chain above, a done predecessor does not help here, even in a new session;
        // it must be the step finished last.
        rules.done.insert(static_cast<std::int32_t>(predecessor) + 100);
        EXPECT_FALSE(Allowed(value, rules));
        rules.Finish(predecessor);
        EXPECT_TRUE(Allowed(value, rules));
    }
    for (const T value : {T::SMHModifyCard_TutorialStepModifyCardSelectCardForModify,
                          T::SMHSendCardToBattle_TutorialStepSendToArenaSelectCardForSend,
                          T::SMHMakeBet_TutorialStepMakeVotesBetScreenMakeNBets,
                          T::SMHDungeon_TutorialStepClickDungeonBtn,
                          T::SMHDungeon_TutorialStepSelectLeague, T::SMHDungeon_TutorialStepSelectBoss,
                          T::SMHDungeon_TutorialStepSelectCards}) {
        SCOPED_TRACE(static_cast<int>(value));
        FakeRules rules;
        // The collection step is predecessor to none of these triggers, which shows that the last
        // step has no say for them.
        rules.Finish(T::TutorialStepCollection);
        EXPECT_TRUE(Allowed(value, rules));
        // Their own step being done is what closes them, so a scenario does not start twice.
        rules.done.insert(static_cast<std::int32_t>(value) + 100);
        EXPECT_FALSE(Allowed(value, rules));
    }
}

TEST(TutorialTriggerControllers, SpecialRules) {
    FakeRules rules;
    EXPECT_FALSE(Allowed(T::None, rules));

    EXPECT_FALSE(Allowed(T::TutorialStepCollection, rules));
    // The collection trigger depends on step id 3 being done; no step has finished in the session
    // at this point.
    rules.done.insert(3);
    EXPECT_TRUE(Allowed(T::TutorialStepCollection, rules));

    EXPECT_FALSE(Allowed(T::TutorialStepFinished, rules, "7"));
    // The parameter is the id of the step that must have finished last. With 7 finished, "7"
    // passes and "8" does not, whatever trigger that step had.
    rules.Finish(T::TutorialStepBetScreenMakeNBets, 7);
    EXPECT_TRUE(Allowed(T::TutorialStepFinished, rules, "7"));
    EXPECT_FALSE(Allowed(T::TutorialStepFinished, rules, "8"));

    // The right id, but not the collection step.
    EXPECT_FALSE(Allowed(T::TutorialStepCharacterAdditionalContent, rules, "7"));
    // This trigger needs both to match, the id from the parameter and the collection trigger of
    // the last step.
    rules.Finish(T::TutorialStepCollection, 7);
    EXPECT_TRUE(Allowed(T::TutorialStepCharacterAdditionalContent, rules, "7"));

    rules.Finish(T::TutorialStepShowRewardLevelUpWindow);
    // The predecessor's step was finished last in both checks, so the level alone makes the
    // difference: 2 is let through and 3 is not.
    rules.level = 2;
    EXPECT_TRUE(Allowed(T::TutorialStepCLickQuestsBottomPanelBtn, rules));
    rules.level = 3;
    EXPECT_FALSE(Allowed(T::TutorialStepCLickQuestsBottomPanelBtn, rules));
}

TEST(TutorialTriggerControllers, BadParametersAndValuesFail) {
    FakeRules rules;
    for (const T value : {T::TutorialStepFinished, T::TutorialStepCharacterAdditionalContent}) {
        // The whole text must be a number: "7a" fails on what follows the digit, " 7" on the
        // leading space, and the empty text has nothing to read. No step has finished here, so the
        // parameter is checked even then.
        for (const char* params : {"", "x", "7a", " 7"}) {
            SCOPED_TRACE(params);
            try {
                Allowed(value, rules, params);
                // ADD_FAILURE lets the loop go on to the other parameters, where FAIL would leave
                // the test.
                ADD_FAILURE() << "no error";
            } catch (const std::invalid_argument& error) {
                EXPECT_STREQ(error.what(), "trigger params parsing error!");
            }
        }
    }
    // Other values ignore their parameter.
    EXPECT_NO_THROW(Allowed(T::TutorialStepBetScreenMakeNBets, rules, "x"));
    try {
        // The cast produces a value with no controller; the error carries its number.
        Allowed(static_cast<T>(3), rules);
        ADD_FAILURE() << "no error";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "trigger: 3");
    }
}

}  // namespace
}  // namespace kestrune
