#pragma once

#include "MethodContext.h"

#include "platform/json/Value.h"

// One handler per game method, each in its own source file beside this header; MethodTable
// registers them. A handler returns the answer's "response" block.
namespace kestrune::devserver::methods {

json::Value Log(MethodContext& context);
json::Value Ping(MethodContext& context);
json::Value InitV3(MethodContext& context);
json::Value Authorize(MethodContext& context);
json::Value TakeRewards(MethodContext& context);
json::Value UserMy(MethodContext& context);
json::Value UserSync(MethodContext& context);
json::Value UserTimeHack(MethodContext& context);
json::Value SyncGetData(MethodContext& context);
json::Value SyncSetData(MethodContext& context);
json::Value AbStart(MethodContext& context);
json::Value StatSend(MethodContext& context);
json::Value EventsComplete(MethodContext& context);
json::Value NewsComplete(MethodContext& context);
// Shop, card offers, week and fixed quests, dungeons.
json::Value ShopBuy(MethodContext& context);
json::Value OfferCreateCardOffer(MethodContext& context);
json::Value OfferGetCardOffers(MethodContext& context);
json::Value QuestWeekGenerate(MethodContext& context);
json::Value QuestWeekComplete(MethodContext& context);
json::Value QuestWeekWeekReward(MethodContext& context);
json::Value QuestWeekQuestReward(MethodContext& context);
json::Value QuestWeekQuestListReward(MethodContext& context);
json::Value QuestWeekAdsQuest(MethodContext& context);
json::Value QuestWeekBuyChest(MethodContext& context);
json::Value QuestWeekOpenChest(MethodContext& context);
json::Value QuestWeekFreeShop(MethodContext& context);
json::Value QuestWeekShare(MethodContext& context);
json::Value QuestWeekProgressQuest(MethodContext& context);
json::Value QuestWeekHackUnlockDay(MethodContext& context);
json::Value QuestWeekHackCompleteQuests(MethodContext& context);
json::Value QuestWeekHackCompleteDay(MethodContext& context);
json::Value FixedQuestProgressQuest(MethodContext& context);
json::Value FixedQuestQuestReward(MethodContext& context);
json::Value DungeonGet(MethodContext& context);
json::Value DungeonStart(MethodContext& context);
json::Value DungeonProcessBoss(MethodContext& context);
json::Value DungeonComplete(MethodContext& context);
json::Value DungeonHackClearProgress(MethodContext& context);
json::Value DungeonHackClearBossProgress(MethodContext& context);
json::Value DungeonHackProgress(MethodContext& context);
json::Value DungeonHackDefeatBoss(MethodContext& context);
json::Value BillingComplete(MethodContext& context);
json::Value BillingCallback(MethodContext& context);
json::Value BillingGet(MethodContext& context);

// Battles, bets, cards, modifiers, the first-run battles and bets, event history, drop cheats.
json::Value BattleCreate(MethodContext& context);
json::Value BattleBet(MethodContext& context);
json::Value BattleBetTutorial(MethodContext& context);
json::Value BattleGetActive(MethodContext& context);
json::Value BattleGetInfo(MethodContext& context);
json::Value BetBattleTutorialCreate(MethodContext& context);
json::Value TutorialBattleCreate(MethodContext& context);
json::Value TutorialFinishBets(MethodContext& context);
json::Value TutorialSelectModification(MethodContext& context);
json::Value CharDestroy(MethodContext& context);
json::Value CharGetModificatorCount(MethodContext& context);
json::Value CharGetModificatorSummary(MethodContext& context);
json::Value CharHistory(MethodContext& context);
json::Value CharModify(MethodContext& context);
json::Value CharModifySpeedUp(MethodContext& context);
json::Value CharMy(MethodContext& context);
json::Value CharPublic(MethodContext& context);
json::Value CharRegenerate(MethodContext& context);
json::Value CharSelect(MethodContext& context);
json::Value CharSwitchMod(MethodContext& context);
json::Value ModifierDestroy(MethodContext& context);
json::Value EventsHistory(MethodContext& context);
json::Value UserHackDrops(MethodContext& context);

}  // namespace kestrune::devserver::methods
