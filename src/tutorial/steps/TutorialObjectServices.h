#pragma once

namespace kestrune {

class AnalyticsService;
class AppContent;
class CharactersController;
class DailyQuestsController;
class EventsController;
class FixedQuestsController;
class GameController;
class PlayerController;
class TutorialController;

namespace ui {
class DungeonController;
class PanelsManager;
class ScreensManager;
class UiFactory;
class WindowsManager;
}  // namespace ui

// The session's services that the tutorial's object controllers are built with. The tutorial
// controller fills it once per session and hands it to every registration function of object
// controller makers:
//   void RegisterXxxObjectControllers(TutorialObjectControllerFactory&,
//                                     const TutorialObjectServices&);
// A maker copies the pointers it needs into its controller. Any of them may be null where a
// session (or a test) has no such service: a maker that needs one it lacks registers nothing,
// and a step pointing at that object is then skipped with an error log.
struct TutorialObjectServices {
    ui::ScreensManager* screensManager = nullptr;
    ui::WindowsManager* windowsManager = nullptr;
    ui::PanelsManager* panelsManager = nullptr;
    GameController* gameController = nullptr;
    CharactersController* characters = nullptr;
    EventsController* events = nullptr;
    DailyQuestsController* dailyQuests = nullptr;
    FixedQuestsController* fixedQuests = nullptr;
    ui::DungeonController* dungeons = nullptr;
    PlayerController* player = nullptr;
    AnalyticsService* analytics = nullptr;
    TutorialController* tutorial = nullptr;
    ui::UiFactory* uiFactory = nullptr;
    AppContent* appContent = nullptr;
};

}  // namespace kestrune
