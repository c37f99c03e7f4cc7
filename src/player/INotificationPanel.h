#pragma once

#include "platform/tasks/Task.h"

#include <functional>

namespace kestrune {

struct ResponseEvent;

// What the game's rules need of the HUD notification panel (the banners), until the HUD's own
// panel exists. Each Show shows the banner of its kind for the banner's duration, then hides
// it; the task completes after the hide, and a tap on the banner calls onClick.
class INotificationPanel {
public:
    using OnClick = std::function<void()>;

    virtual ~INotificationPanel() = default;

    virtual tasks::Task<void> ShowModifyComplete(const ResponseEvent& e, OnClick onClick) = 0;
    virtual tasks::Task<void> ShowBattleWin(const ResponseEvent& e, OnClick onClick) = 0;
    virtual tasks::Task<void> ShowBattleLose(const ResponseEvent& e, OnClick onClick) = 0;
    virtual tasks::Task<void> ShowCardSwitch(const ResponseEvent& e, OnClick onClick) = 0;
    virtual tasks::Task<void> ShowBetWin(const ResponseEvent& e, OnClick onClick) = 0;
    virtual tasks::Task<void> ShowBetLose(const ResponseEvent& e, OnClick onClick) = 0;
    virtual tasks::Task<void> ShowLevelupUser(const ResponseEvent& e, OnClick onClick) = 0;
    virtual tasks::Task<void> ShowLevelupChar(const ResponseEvent& e, OnClick onClick) = 0;
    virtual tasks::Task<void> ShowUnreadEvents(const ResponseEvent& e, OnClick onClick) = 0;
    virtual tasks::Task<void> ShowCanBuy(const ResponseEvent& e, OnClick onClick) = 0;
    virtual tasks::Task<void> ShowBurnedCard(const ResponseEvent& e, OnClick onClick) = 0;
    virtual tasks::Task<void> ShowEnergyFull(const ResponseEvent& e, OnClick onClick) = 0;
    // The bet-win banner without a time-out, for the tutorial.
    virtual tasks::Task<void> ShowBetTutorialWin(OnClick onClick) = 0;
    // Shows the dungeon banner when a dungeon is available and the screen allows it; returns at
    // once.
    virtual void TryShowBattleEvent() = 0;
};

}  // namespace kestrune
