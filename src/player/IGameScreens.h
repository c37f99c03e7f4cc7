#pragma once

#include "core/types/Event.h"
#include "player/IScreensManager.h"

namespace kestrune {

// What the game controller needs of the screens manager beyond the current screen: the news
// of a switch, until the screens manager exists.
class IGameScreens : public virtual IScreensManager {
public:
    // Raised with the type of the screen switched to.
    virtual vornhald::Event<ScreenType>& OnSwitch() = 0;
};

}  // namespace kestrune
