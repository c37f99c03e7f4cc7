/*
 * Translates between the screen interfaces of the game's rules and the UI's screens manager.
 * Switch requests go down to the manager, and its switch event is raised again here with the type
 * converted. Without a manager, requests do nothing and the current screen reads as None.
 */
#include "scopes/SessionScreens.h"

#include "ui/framework/ScreensManager.h"
#include "ui/widgets/SlideDirection.h"

#include <utility>

namespace kestrune {

using ui::SlideDirection;

SessionScreens::SessionScreens(std::shared_ptr<ui::ScreensManager> screens)
    : _screens(std::move(screens)) {
    if (_screens) {
        // The handler captures `this`, and the shared manager may live longer than this adapter,
        // so the destructor has to dispose the subscription.
        _switchSubscription = _screens->OnSwitch.Subscribe([this](ui::ScreenType type) {
            // The cast keeps the number, so both enumerations must give the same screen the same
            // value.
            _onSwitch.Raise(static_cast<IScreensManager::ScreenType>(type));
        });
    }
}

SessionScreens::~SessionScreens() { _switchSubscription.Dispose(); }

IScreensManager::ScreenType SessionScreens::CurrentScreenType() const {
    return _screens ? static_cast<ScreenType>(_screens->CurrentScreenType()) : ScreenType::None;
}

void SessionScreens::SwitchToEvents(EventsTab tab) {
    if (_screens)
        _screens->SwitchToEvents(SlideDirection::None,
                                 static_cast<ui::IEventsScreen::EEventsTab>(tab));
}

void SessionScreens::SwitchToShopFromNotification() {
    if (_screens)
        _screens->SwitchToShop(SlideDirection::None, PaymantPlace::Notifications,
                               ui::ShopAssortmentType::Default);
}

void SessionScreens::SwitchToCollections() {
    if (_screens)
        _screens->SwitchToCollections(SlideDirection::None,
                                      ui::ICollectionsScreen::ECollectionTab::Characters);
}

void SessionScreens::SwitchToBet() {
    if (_screens) _screens->SwitchToBet(SlideDirection::None);
}

void SessionScreens::SwitchToCharacterInfo(const std::string& characterId, bool isBurn) {
    if (_screens) _screens->SwitchToCharacterInfo(characterId, isBurn, SlideDirection::None);
}

}  // namespace kestrune
