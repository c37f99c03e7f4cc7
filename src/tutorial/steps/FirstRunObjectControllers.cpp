/*
 * Fills the controller factory with one maker lambda per tutorial object, grouped by the services
 * each controller's constructor needs. Registration only stores the makers; a controller is built
 * when its maker is run. The null checks are made once, at registration, which lets the makers
 * dereference the captured pointers freely.
 */
#include "tutorial/steps/FirstRunObjectControllers.h"

#include "server/game/GameRequestController.h"
#include "tutorial/steps/BetScreenTutorialMakeNBetsController.h"
#include "tutorial/steps/CharacterSendToArenaController.h"
#include "tutorial/steps/ClickQuestsBottomPanelBtnController.h"
#include "tutorial/steps/FirstBetWinController.h"
#include "tutorial/steps/SelectArenaWindowForBattleController.h"
#include "tutorial/steps/SelectCharacterItemController.h"
#include "tutorial/steps/ShowEventItemFirstBattleWinController.h"
#include "tutorial/steps/ShowLevelUpWindowController.h"
#include "tutorial/steps/ShowRewardInBetResultWindowController.h"
#include "tutorial/steps/ShowRewardLevelUpWindowController.h"
#include "tutorial/steps/TutorialObjectControllerFactory.h"

#include <functional>
#include <memory>

namespace kestrune {

void RegisterFirstRunObjectControllers(TutorialObjectControllerFactory& factory,
                                       const FirstRunObjectServices& services) {
    // Copied to locals so that the makers capture the pointers by value. The services struct is
    // passed by reference and may be gone by the time a maker runs, though the services themselves
    // must still exist.
    ui::ScreensManager* screens = services.screensManager;
    ui::WindowsManager* windows = services.windowsManager;
    ui::PanelsManager* panels = services.panelsManager;
    IFirstRunTutorial* tutorial = services.tutorial;

    // The groups are independent, so a partial session still gets what it can support. With only
    // screens and windows set, five makers are registered: two here, the arena one, and the two
    // that need windows alone.
    if (screens != nullptr) {
        factory.Register(TutorialObject::CharacterItem, [screens] {
            return std::make_unique<SelectCharacterItemController>(*screens);
        });
        factory.Register(TutorialObject::ButtonToArenaInCharacterItem, [screens] {
            return std::make_unique<CharacterSendToArenaController>(*screens);
        });
    }
    if (windows != nullptr && screens != nullptr) {
        factory.Register(TutorialObject::ArenaItem, [windows, screens] {
            return std::make_unique<SelectArenaWindowForBattleController>(*windows, *screens);
        });
    }
    if (screens != nullptr && tutorial != nullptr) {
        factory.Register(TutorialObject::BetScreenTutorialNBet, [screens, tutorial] {
            return std::make_unique<BetScreenTutorialMakeNBetsController>(*screens, *tutorial);
        });
        factory.Register(TutorialObject::EventItemFirstBattleWin, [screens, tutorial] {
            return std::make_unique<ShowEventItemFirstBattleWinController>(*screens, *tutorial);
        });
    }
    // Events alone decide whether this step is registered; the request controller is optional and
    // is looked at inside the maker.
    if (services.events != nullptr) {
        EventsController* events = services.events;
        GameRequestController* requests = services.requests;
        factory.Register(TutorialObject::NotificationPanelFirstBetWin, [events, requests] {
            std::function<void()> forceSync;
            // Left empty without a request controller, which FirstBetWinController tests for
            // before calling. The lambda is needed because the controller takes a plain callback
            // and knows nothing of the request controller.
            if (requests != nullptr) forceSync = [requests] { requests->ForceSync(nullptr); };
            return std::make_unique<FirstBetWinController>(*events, std::move(forceSync));
        });
    }
    if (windows != nullptr) {
        factory.Register(TutorialObject::BetResultWindowShowReward, [windows] {
            return std::make_unique<ShowRewardInBetResultWindowController>(*windows);
        });
        factory.Register(TutorialObject::RewardLevelUpShow, [windows] {
            return std::make_unique<ShowRewardLevelUpWindowController>(*windows);
        });
    }
    // Needs all three services, so it stands apart from the windows group above: without the
    // tutorial, the two reward makers are still registered and this one is not.
    if (windows != nullptr && screens != nullptr && tutorial != nullptr) {
        factory.Register(TutorialObject::LevelUpWindowShow, [windows, screens, tutorial] {
            return std::make_unique<ShowLevelUpWindowController>(*windows, *screens, *tutorial);
        });
    }
    if (windows != nullptr && panels != nullptr && tutorial != nullptr) {
        factory.Register(TutorialObject::QuestsBottomPanelBtn, [windows, panels, tutorial] {
            return std::make_unique<ClickQuestsBottomPanelBtnController>(*windows, *panels,
                                                                         *tutorial);
        });
    }
}

}  // namespace kestrune
