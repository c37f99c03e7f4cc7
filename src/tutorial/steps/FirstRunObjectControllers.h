#pragma once

namespace kestrune {
class EventsController;
class GameRequestController;
class IFirstRunTutorial;
class TutorialObjectControllerFactory;
}  // namespace kestrune

namespace kestrune::ui {
class PanelsManager;
class ScreensManager;
class WindowsManager;
}  // namespace kestrune::ui

namespace kestrune {

// The session's services the first-run object controllers are built with. Each must outlive
// the factory's controllers; any may be null where a session (or a test) lacks it.
struct FirstRunObjectServices {
    ui::ScreensManager* screensManager = nullptr;
    ui::WindowsManager* windowsManager = nullptr;
    ui::PanelsManager* panelsManager = nullptr;
    EventsController* events = nullptr;
    // Asked for an immediate sync by the first-bet-win step; may be null (no sync asked).
    GameRequestController* requests = nullptr;
    IFirstRunTutorial* tutorial = nullptr;
};

// Registers the makers of the ten object controllers of the first-run chain (the card, arena,
// bet, events, reward, level-up and quests steps). A maker that needs a service the session
// lacks is not registered, so a step pointing at that object fails to load with the factory's
// "unknown tutorial object" error.
void RegisterFirstRunObjectControllers(TutorialObjectControllerFactory& factory,
                                       const FirstRunObjectServices& services);

}  // namespace kestrune
