#pragma once

#include "ui/framework/Window.h"

#include <cstdint>

namespace kestrune::ui {

class ScreensManager;

// The windows the quests page opens beyond the windows manager's own: each opener behaves as
// the windows manager's of the same name.
class IQuestsWindows {
public:
    // What a show-me-how quest's player lacks.
    enum class ShowMeHowNotEnoughType : std::int32_t {
        None = 0,
        NoCoins = 1,
        NoMods = 2,
        NoFreeCards = 3,
        NoEnergy = 4
    };

    virtual ~IQuestsWindows() = default;

    virtual void ShowDailyQuestInfoMiniTutorial() = 0;
    virtual void ShowShowMeHowNotEnoughSmth(ScreensManager* screensManager,
                                            ShowMeHowNotEnoughType type,
                                            Window::Action onShopClick) = 0;
};

}  // namespace kestrune::ui
