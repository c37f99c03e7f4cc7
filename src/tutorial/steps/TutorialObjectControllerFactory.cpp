/*
 * Maps tutorial object values to maker functions and builds a fresh controller on each request.
 * Makers have to be registered before a step that points at their object is loaded, and the caller
 * owns the controller it receives. The name table serves error texts, both here and in
 * TutorialStepController.
 */
#include "tutorial/steps/TutorialObjectControllerFactory.h"

#include "tutorial/steps/TutorialObjectController.h"

#include <cstdint>
#include <stdexcept>
#include <utility>

namespace kestrune {

void TutorialObjectControllerFactory::Register(TutorialObject obj, Maker maker) {
    // An empty maker is dropped without an error, so an entry in the map can be called and Has
    // tells whether a usable maker exists. Registering a value a second time replaces its earlier
    // maker.
    if (maker) _makers[obj] = std::move(maker);
}

bool TutorialObjectControllerFactory::Has(TutorialObject obj) const {
    return _makers.contains(obj);
}

std::unique_ptr<TutorialObjectController> TutorialObjectControllerFactory::CreateController(
    TutorialObject obj) const {
    const auto found = _makers.find(obj);
    std::unique_ptr<TutorialObjectController> controller =
        found != _makers.end() ? found->second() : nullptr;
    // One check covers both a value without a maker and a maker that returned null, so callers
    // never receive a null controller. With nothing registered for None the text is "unknown
    // tutorial object: None".
    if (!controller) throw std::invalid_argument("unknown tutorial object: " + Name(obj));
    return controller;
}

std::string TutorialObjectControllerFactory::Name(TutorialObject obj) {
    // There is no default branch, so a value without a case leaves the switch and reaches the
    // numeric text below. A new enumerator needs its own case here to appear by name in errors.
    switch (obj) {
        case TutorialObject::None: return "None";
        case TutorialObject::ButtonToArenaInCharacterItem: return "ButtonToArenaInCharacterItem";
        case TutorialObject::BetScreenTutorialNBet: return "BetScreenTutorialNBet";
        case TutorialObject::NotificationPanelFirstBetWin: return "NotificationPanelFirstBetWin";
        case TutorialObject::EventItemFirstBattleWin: return "EventItemFirstBattleWin";
        case TutorialObject::BetResultWindowShowReward: return "BetResultWindowShowReward";
        case TutorialObject::LevelUpWindowShow: return "LevelUpWindowShow";
        case TutorialObject::CharacterItem: return "CharacterItem";
        case TutorialObject::ArenaItem: return "ArenaItem";
        case TutorialObject::RewardLevelUpShow: return "RewardLevelUpShow";
        case TutorialObject::SMHModifyCard_CharacterItem: return "SMHModifyCard_CharacterItem";
        case TutorialObject::SMHModifyCard_ButtonToModifyInCharacterItem:
            return "SMHModifyCard_ButtonToModifyInCharacterItem";
        case TutorialObject::SMHModifyCard_ModifierItem: return "SMHModifyCard_ModifierItem";
        case TutorialObject::SMHModifyCard_CharacterMutationProgressWindowClose:
            return "SMHModifyCard_CharacterMutationProgressWindowClose";
        case TutorialObject::SMH_QuestItemDropReady: return "SMH_QuestItemDropReady";
        case TutorialObject::QuestsBottomPanelBtn: return "QuestsBottomPanelBtn";
        case TutorialObject::SMHSendCardToBattle_CharacterItemSendToArena:
            return "SMHSendCardToBattle_CharacterItemSendToArena";
        case TutorialObject::SMHSendCardToBattle_ButtonToArenaInCharacterItemByQuest:
            return "SMHSendCardToBattle_ButtonToArenaInCharacterItemByQuest";
        case TutorialObject::SMHSendCardToBattle_ArenaItemByQuest:
            return "SMHSendCardToBattle_ArenaItemByQuest";
        case TutorialObject::SMHMakeBet_BetScreenTutorialNBetByQuest:
            return "SMHMakeBet_BetScreenTutorialNBetByQuest";
        case TutorialObject::SMHDungeon_DungeonBtn: return "SMHDungeon_DungeonBtn";
        case TutorialObject::SMHDungeon_LeagueItem: return "SMHDungeon_LeagueItem";
        case TutorialObject::SMHDungeon_BossItem: return "SMHDungeon_BossItem";
        case TutorialObject::SMHDungeon_CardItem: return "SMHDungeon_CardItem";
    }
    // A value cast from a number that has no enumerator is printed as that number in decimal.
    return std::to_string(static_cast<std::int32_t>(obj));
}

}  // namespace kestrune
