/*
 * Ties tutorial object ids to makers in the factory, grouped by the services their controllers
 * need. Registration builds no controller: each maker creates a new one when the factory calls it.
 * The makers keep copies of the raw service pointers, not of the services struct, so the struct
 * may go after registration but the services must outlive the makers. With all services present
 * thirteen makers are registered; with only the windows manager, just the two that need nothing
 * else.
 */
#include "tutorial/steps/ShowMeHowObjectControllers.h"

#include "tutorial/steps/SMHDungeon_DungeonWindowOpenController.h"
#include "tutorial/steps/SMHDungeon_SelectBossController.h"
#include "tutorial/steps/SMHDungeon_SelectCardsController.h"
#include "tutorial/steps/SMHDungeon_SelectLeagueController.h"
#include "tutorial/steps/SMHMakeBet_BetScreenTutorialMakeVotesByQuestController.h"
#include "tutorial/steps/SMHModifyCard_CharacterSelectToModifyController.h"
#include "tutorial/steps/SMHModifyCard_CharacterSendToModifyController.h"
#include "tutorial/steps/SMHModifyCard_CloseCharacterMutationProgressWindowController.h"
#include "tutorial/steps/SMHModifyCard_SelectModifierForModifyController.h"
#include "tutorial/steps/SMHSendCardToBattle_CharacterSelectToSendArenaController.h"
#include "tutorial/steps/SMHSendCardToBattle_CharacterSendToArenaByQuestController.h"
#include "tutorial/steps/SMHSendCardToBattle_SelectArenaWindowByQuestController.h"
#include "tutorial/steps/SMH_TakeQuestItemDropReadyController.h"
#include "tutorial/steps/TutorialObjectControllerFactory.h"
#include "tutorial/steps/TutorialObjectServices.h"
#include "ui/framework/AppContent.h"

#include <memory>

namespace kestrune {

namespace {

// The arguments are taken and captured by value, so the maker does not refer to this call's
// parameters once it has returned. They reach the constructor of TController in the order given
// here. The lambda names the base pointer as its return type, so makers of different controllers
// all fit the same factory signature.
template <class TController, class... TArgs>
void RegisterMaker(TutorialObjectControllerFactory& factory, TutorialObject obj, TArgs... args) {
    factory.Register(obj, [args...]() -> std::unique_ptr<TutorialObjectController> {
        return std::make_unique<TController>(args...);
    });
}

}  // namespace

void RegisterShowMeHowObjectControllers(TutorialObjectControllerFactory& factory,
                                        const TutorialObjectServices& services) {
    ui::ScreensManager* screens = services.screensManager;
    ui::WindowsManager* windows = services.windowsManager;
    // Each group is guarded by the pointers it captures, so no maker here holds a null service. An
    // id whose group is skipped gets no maker from this function.
    if (screens != nullptr) {
        RegisterMaker<SMHModifyCard_CharacterSelectToModifyController>(
            factory, TutorialObject::SMHModifyCard_CharacterItem, screens);
        RegisterMaker<SMHModifyCard_CharacterSendToModifyController>(
            factory, TutorialObject::SMHModifyCard_ButtonToModifyInCharacterItem, screens);
        RegisterMaker<SMH_TakeQuestItemDropReadyController>(
            factory, TutorialObject::SMH_QuestItemDropReady, screens);
        RegisterMaker<SMHSendCardToBattle_CharacterSelectToSendArenaController>(
            factory, TutorialObject::SMHSendCardToBattle_CharacterItemSendToArena, screens);
        RegisterMaker<SMHSendCardToBattle_CharacterSendToArenaByQuestController>(
            factory, TutorialObject::SMHSendCardToBattle_ButtonToArenaInCharacterItemByQuest,
            screens);
        RegisterMaker<SMHMakeBet_BetScreenTutorialMakeVotesByQuestController>(
            factory, TutorialObject::SMHMakeBet_BetScreenTutorialNBetByQuest, screens);
        RegisterMaker<SMHDungeon_DungeonWindowOpenController>(
            factory, TutorialObject::SMHDungeon_DungeonBtn, screens);
        RegisterMaker<SMHDungeon_SelectBossController>(factory, TutorialObject::SMHDungeon_BossItem,
                                                       screens);
    }
    if (windows != nullptr) {
        RegisterMaker<SMHModifyCard_SelectModifierForModifyController>(
            factory, TutorialObject::SMHModifyCard_ModifierItem, windows);
        RegisterMaker<SMHDungeon_SelectLeagueController>(
            factory, TutorialObject::SMHDungeon_LeagueItem, windows);
    }
    // These two take the windows manager before the screens manager, matching their constructors,
    // and need both.
    if (screens != nullptr && windows != nullptr) {
        RegisterMaker<SMHModifyCard_CloseCharacterMutationProgressWindowController>(
            factory, TutorialObject::SMHModifyCard_CharacterMutationProgressWindowClose, windows,
            screens);
        RegisterMaker<SMHSendCardToBattle_SelectArenaWindowByQuestController>(
            factory, TutorialObject::SMHSendCardToBattle_ArenaItemByQuest, windows, screens);
    }
    if (screens != nullptr && services.appContent != nullptr) {
        AppContent* appContent = services.appContent;
        // Written out instead of using RegisterMaker, which would fix its arguments at
        // registration. Here the canvas and camera are asked for each time a controller is made,
        // so a controller gets those that the app content returns at that moment. Only the pointer
        // to the app content is kept, and it must still be valid then.
        factory.Register(TutorialObject::SMHDungeon_CardItem,
                         [screens, appContent]() -> std::unique_ptr<TutorialObjectController> {
                             return std::make_unique<SMHDungeon_SelectCardsController>(
                                 screens, appContent->MainCanvas(), appContent->MainCamera());
                         });
    }
}

}  // namespace kestrune
