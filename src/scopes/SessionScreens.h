#pragma once

#include "core/types/Event.h"
#include "player/IGameScreens.h"
#include "player/INotificationScreens.h"

#include <memory>

namespace kestrune::ui {
class ScreensManager;
}

namespace kestrune {

// The screens as the game's rules and the banners reach them: one adapter over the session's
// screens manager. Screen types pass by value; the manager knows more of them than the rules
// name.
class SessionScreens final : public IGameScreens, public INotificationScreens {
public:
    explicit SessionScreens(std::shared_ptr<ui::ScreensManager> screens);
    ~SessionScreens() override;

    // IGameScreens and INotificationScreens.
    ScreenType CurrentScreenType() const override;
    vornhald::Event<IScreensManager::ScreenType>& OnSwitch() override { return _onSwitch; }

    // INotificationScreens.
    void SwitchToEvents(EventsTab tab) override;
    void SwitchToShopFromNotification() override;
    void SwitchToCollections() override;
    void SwitchToBet() override;
    void SwitchToCharacterInfo(const std::string& characterId, bool isBurn) override;

private:
    std::shared_ptr<ui::ScreensManager> _screens;
    vornhald::Event<IScreensManager::ScreenType> _onSwitch;
    vornhald::Subscription _switchSubscription;
};

}  // namespace kestrune
