#pragma once

#include "core/types/Event.h"
#include "player/CharactersData.h"

#include <functional>
#include <memory>
#include <string>

namespace kestrune {

class Drops;
class GameController;
class NewsLibItem;
class RateUsController;
struct ResponseEvent;

// What the game controller needs of the windows manager: whether a window is open, the news
// that the last one closed, and the openers of the windows it shows itself, until the windows
// manager has them. Each opener behaves as the windows manager's opener of the same name; the
// window opens on the popup stack.
class IGameWindows {
public:
    virtual ~IGameWindows() = default;

    // Whether a window is on the popup stack.
    virtual bool HasCurrentWindow() const = 0;
    // Raised when the last open window has closed.
    virtual vornhald::Event<>& OnAllWindowsHided() = 0;
    // The manager keeps a reference back to the game controller (null when it goes).
    virtual void SetGameController(GameController* gameController) = 0;

    // The user level-up window for the event; onDone when it closes.
    virtual void ShowUserLevelUp(const ResponseEvent& e, std::function<void()> onDone) = 0;
    // The warning that a card will burn; timeToBurn is the warning time that fell due.
    virtual void ShowCharacterBurnInfo(const CharactersData::Character& character,
                                       const std::string& timeToBurn) = 0;
    // The news window; with isNeedRequestComplete the window reports the news item as read
    // through GameController::NewsComplete once it has shown.
    virtual void ShowNewsWindow(std::shared_ptr<const NewsLibItem> news, bool isNeedRequestComplete,
                                std::function<void()> callback) = 0;
    // The offline-reward window; place names the source for analytics ("daily_quest").
    virtual void ShowOfflineReward(std::shared_ptr<Drops> drops, const std::string& place) = 0;
    // The rate-us window of the library's window type ("stars" and "starsAndDrops": the star
    // window, "thumbsUp": the like window) over the controller's chosen record; false, and
    // nothing opens, for a type without a window. onDone runs once when the window has gone,
    // however it was left.
    virtual bool ShowRateUsWindow(const std::string& windowType,
                                  std::shared_ptr<RateUsController> rateUsController,
                                  std::function<void()> onDone) = 0;
};

}  // namespace kestrune
