#include "MethodTable.h"

#include "methods/Methods.h"

namespace kestrune::devserver {

const MethodTable& MethodTable::Game() {
    static const MethodTable table = [] {
        using enum Access;
        MethodTable made;
        made.Add("log", Open, methods::Log);
        made.Add("ping", Open, methods::Ping);
        made.Add("initV3", Open, methods::InitV3);
        made.Add("authorize", Player, methods::Authorize);
        made.Add("takeRewards", Session, methods::TakeRewards);
        made.Add("user.my", Session, methods::UserMy);
        made.Add("user.sync", Session, methods::UserSync);
        made.Add("user.timehack", Session, methods::UserTimeHack);
        made.Add("sync.getData", Session, methods::SyncGetData);
        made.Add("sync.setData", Session, methods::SyncSetData);
        made.Add("ab.startV3", Session, methods::AbStart);
        made.Add("stat.send", Session, methods::StatSend);
        made.Add("events.complete", Session, methods::EventsComplete);
        made.Add("news.complete", Session, methods::NewsComplete);
        // Shop, card offers, week and fixed quests, dungeons.
        made.Add("shop.buy", Session, methods::ShopBuy);
        made.Add("offer.createCardOffer", Session, methods::OfferCreateCardOffer);
        made.Add("offer.getCardOffers", Session, methods::OfferGetCardOffers);
        made.Add("questWeek.generate", Session, methods::QuestWeekGenerate);
        made.Add("questWeek.complete", Session, methods::QuestWeekComplete);
        made.Add("questWeek.weekReward", Session, methods::QuestWeekWeekReward);
        made.Add("questWeek.questReward", Session, methods::QuestWeekQuestReward);
        made.Add("questWeek.questListReward", Session, methods::QuestWeekQuestListReward);
        made.Add("questWeek.adsQuest", Session, methods::QuestWeekAdsQuest);
        made.Add("questWeek.buyChest", Session, methods::QuestWeekBuyChest);
        made.Add("questWeek.openChest", Session, methods::QuestWeekOpenChest);
        made.Add("questWeek.freeShop", Session, methods::QuestWeekFreeShop);
        made.Add("questWeek.share", Session, methods::QuestWeekShare);
        made.Add("questWeek.progressQuest", Session, methods::QuestWeekProgressQuest);
        made.Add("questWeek.hackUnlockDay", Session, methods::QuestWeekHackUnlockDay);
        made.Add("questWeek.hackCompleteQuests", Session, methods::QuestWeekHackCompleteQuests);
        made.Add("questWeek.hackCompleteDay", Session, methods::QuestWeekHackCompleteDay);
        made.Add("fixedQuest.progressQuest", Session, methods::FixedQuestProgressQuest);
        made.Add("fixedQuest.questReward", Session, methods::FixedQuestQuestReward);
        made.Add("dungeon.get", Session, methods::DungeonGet);
        made.Add("dungeon.start", Session, methods::DungeonStart);
        made.Add("dungeon.processBoss", Session, methods::DungeonProcessBoss);
        made.Add("dungeon.complete", Session, methods::DungeonComplete);
        made.Add("dungeon.hackClearProgress", Session, methods::DungeonHackClearProgress);
        made.Add("dungeon.hackClearBossProgress", Session, methods::DungeonHackClearBossProgress);
        made.Add("dungeon.hackProgress", Session, methods::DungeonHackProgress);
        made.Add("dungeon.hackDefeatBoss", Session, methods::DungeonHackDefeatBoss);
        made.Add("billing.complete", Session, methods::BillingComplete);
        made.Add("billing.callback", Session, methods::BillingCallback);
        made.Add("billing.get", Session, methods::BillingGet);
        made.Add("battle.create", Session, methods::BattleCreate);
        made.Add("battle.bet", Session, methods::BattleBet);
        made.Add("tutorial.betBattle", Session, methods::BattleBetTutorial);
        made.Add("battle.getActive", Session, methods::BattleGetActive);
        made.Add("battle.getInfo", Session, methods::BattleGetInfo);
        made.Add("tutorial.createTutorialBetBattle", Session, methods::BetBattleTutorialCreate);
        made.Add("tutorial.createTutorialBattle", Session, methods::TutorialBattleCreate);
        made.Add("tutorial.finishBets", Session, methods::TutorialFinishBets);
        made.Add("tutorial.selectModification", Session, methods::TutorialSelectModification);
        made.Add("char.destroy", Session, methods::CharDestroy);
        made.Add("char.getModificatorsCount", Session, methods::CharGetModificatorCount);
        made.Add("char.getModificatorSummary", Session, methods::CharGetModificatorSummary);
        made.Add("char.history", Session, methods::CharHistory);
        made.Add("char.modify", Session, methods::CharModify);
        made.Add("char.speedup", Session, methods::CharModifySpeedUp);
        made.Add("char.my", Session, methods::CharMy);
        made.Add("char.public", Session, methods::CharPublic);
        made.Add("char.regenerate", Session, methods::CharRegenerate);
        made.Add("char.select", Session, methods::CharSelect);
        made.Add("char.switchMod", Session, methods::CharSwitchMod);
        made.Add("modifier.destroy", Session, methods::ModifierDestroy);
        made.Add("events.history", Session, methods::EventsHistory);
        made.Add("user.hackDrops", Session, methods::UserHackDrops);
        return made;
    }();
    return table;
}

void MethodTable::Add(std::string name, Access access, Handler handler) {
    _methods[std::move(name)] = Method{access, handler};
}

const MethodTable::Method* MethodTable::Find(std::string_view name) const {
    const auto found = _methods.find(name);
    return found == _methods.end() ? nullptr : &found->second;
}

}  // namespace kestrune::devserver
