/*
 * Chooses the rule object for a step's trigger value, then initialises it with the trigger's
 * parameter before handing it out. Most of the table describes chains, in which a trigger names
 * the one that comes before it, while the start of a chain has a rule of its own. The controllers
 * are built around the caller's rules object, except for the one for None.
 */
#include "tutorial/steps/TutorialTriggerControllerFactory.h"

#include "tutorial/steps/AfterTriggerController.h"
#include "tutorial/steps/CharacterItemSelectTriggerController.h"
#include "tutorial/steps/NoneTriggerController.h"
#include "tutorial/steps/OwnStepNewTriggerController.h"
#include "tutorial/steps/ShowCharacterAdditionalPanelTriggerController.h"
#include "tutorial/steps/ShowQuestsBottomPanelBtnTriggerController.h"
#include "tutorial/steps/TutorialStepFinishedTriggerController.h"

#include <cstdint>
#include <stdexcept>
#include <string>

namespace kestrune {
namespace {

using T = TutorialTrigger;

std::shared_ptr<TutorialTriggerController> After(ITutorialTriggerRules& rules, T predecessor,
                                                 bool withFallback) {
    return std::make_shared<AfterTriggerController>(rules, predecessor, withFallback);
}

// The switch has no default, so a trigger value that gets no case ends in the exception at the
// bottom.
std::shared_ptr<TutorialTriggerController> Make(T value, ITutorialTriggerRules& rules) {
    switch (value) {
        case T::None:
            return std::make_shared<NoneTriggerController>();
        case T::TutorialStepFinished:
            return std::make_shared<TutorialStepFinishedTriggerController>(rules);
        case T::TutorialStepCollection:
            return std::make_shared<CharacterItemSelectTriggerController>(rules);
        // The cases are not listed in playing order. Following the predecessors back from here
        // gives TutorialStepShowSelectArenaWindow, then TutorialStepCharacterAdditionalContent,
        // where the chain starts. Forward it runs through the first bet win, the first battle win
        // item, the reward in the bet result window and the level up window to its reward.
        // Changing one predecessor therefore detaches everything after it.
        case T::TutorialStepBetScreenMakeNBets:
            return After(rules, T::TutorialStepShowSelectArenaWindow, true);
        case T::TutorialStepShowFirstBetWinEvent:
            return After(rules, T::TutorialStepBetScreenMakeNBets, true);
        case T::TutorialStepShowFirstBattleWinEventItem:
            return After(rules, T::TutorialStepShowFirstBetWinEvent, true);
        case T::TutorialStepShowRewardInBetResultWindow:
            return After(rules, T::TutorialStepShowFirstBattleWinEventItem, true);
        case T::TutorialStepShowLevelUpWindow:
            return After(rules, T::TutorialStepShowRewardInBetResultWindow, true);
        // Start of the chain above, so it has a rule of its own instead of a predecessor.
        case T::TutorialStepCharacterAdditionalContent:
            return std::make_shared<ShowCharacterAdditionalPanelTriggerController>(rules);
        case T::TutorialStepShowSelectArenaWindow:
            return After(rules, T::TutorialStepCharacterAdditionalContent, true);
        case T::TutorialStepShowRewardLevelUpWindow:
            return After(rules, T::TutorialStepShowLevelUpWindow, true);
        case T::TutorialStepCLickQuestsBottomPanelBtn:
            return std::make_shared<ShowQuestsBottomPanelBtnTriggerController>(rules);
        // The SMH chains pass false for the fallback, unlike the chain above. This one runs from
        // selecting a card through sending it, selecting modifiers and closing the progress window
        // to the finished step.
        case T::SMHModifyCard_TutorialStepModifyCardSendToModify:
            return After(rules, T::SMHModifyCard_TutorialStepModifyCardSelectCardForModify, false);
        case T::SMHModifyCard_TutorialStepModifyCardSelectModifiers:
            return After(rules, T::SMHModifyCard_TutorialStepModifyCardSendToModify, false);
        case T::SMHModifyCard_TutorialStepModifyCardCloseCharacterMutationProgressWindow:
            return After(rules, T::SMHModifyCard_TutorialStepModifyCardSelectModifiers, false);
        case T::SMHModifyCard_TutorialStepModifyCardFinished:
            return After(rules,
                         T::SMHModifyCard_TutorialStepModifyCardCloseCharacterMutationProgressWindow,
                         false);
        // Second SMH chain: select the card, click the arena button, select the arena, finished.
        case T::SMHSendCardToBattle_TutorialStepSendToArenaClickArenaBtn:
            return After(rules, T::SMHSendCardToBattle_TutorialStepSendToArenaSelectCardForSend,
                         false);
        case T::SMHSendCardToBattle_TutorialStepSendToArenaSelectArena:
            return After(rules, T::SMHSendCardToBattle_TutorialStepSendToArenaClickArenaBtn, false);
        case T::SMHSendCardToBattle_TutorialStepSendToArenaFinished:
            return After(rules, T::SMHSendCardToBattle_TutorialStepSendToArenaSelectArena, false);
        // The shortest chain, with just its entry step in front of it.
        case T::SMHMakeBet_TutorialStepMakeVotesFinished:
            return After(rules, T::SMHMakeBet_TutorialStepMakeVotesBetScreenMakeNBets, false);
        // The entry steps of the SMH chains and the dungeon steps have no predecessor. They share
        // one controller class, so each passes its own trigger value to tell it which step it
        // stands for.
        case T::SMHModifyCard_TutorialStepModifyCardSelectCardForModify:
        case T::SMHSendCardToBattle_TutorialStepSendToArenaSelectCardForSend:
        case T::SMHMakeBet_TutorialStepMakeVotesBetScreenMakeNBets:
        case T::SMHDungeon_TutorialStepClickDungeonBtn:
        case T::SMHDungeon_TutorialStepSelectLeague:
        case T::SMHDungeon_TutorialStepSelectBoss:
        case T::SMHDungeon_TutorialStepSelectCards:
            return std::make_shared<OwnStepNewTriggerController>(rules, value);
    }
    // Reached by a number that matches no case, for example one read from content data; the number
    // goes into the text.
    throw std::out_of_range("trigger: " + std::to_string(static_cast<std::int32_t>(value)));
}

}  // namespace

std::shared_ptr<TutorialTriggerController> TutorialTriggerControllerFactory::CreateController(
    const TutorialStepLibItem::Trigger& trigger, ITutorialTriggerRules& rules) {
    std::shared_ptr<TutorialTriggerController> controller = Make(trigger.typeId, rules);
    // Make never returns null, since it throws for an unknown value, so no check is needed. If
    // Init throws, the shared pointer frees the half-prepared controller and the error goes on to
    // the caller.
    controller->Init(trigger.params);
    return controller;
}

}  // namespace kestrune
