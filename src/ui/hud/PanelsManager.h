#pragma once

#include "core/types/Event.h"
#include "ui/framework/GameContent.h"

#include <memory>
#include <string>
#include <vector>

namespace kestrune {
class CharactersController;
class DailyQuestsController;
class EnergyController;
class EventsController;
class FreeOffersController;
class GameHudDropController;
class ModifiersController;
class MoneyController;
class PlayerController;
class RateUsController;
struct ResponseEvent;
}  // namespace kestrune

namespace kestrune::ui {

class BottomPanel;
class CurrencyPanel;
class EnergyPanel;
class FullscreenPanel;
class IHudWindows;
class NotificationPanel;
class ProfilePanel;
class ScreensManager;
class SettingsPanel;

// Owns the HUD of a session: wires every panel once at session start (click handlers, the
// receivers of flying reward icons, the bottom bar's red dots from the controllers' change
// events) and offers the rest of the game showing and hiding the whole HUD and locking single
// panels, or everything a tutorial must keep out of reach. It lives as long as the session and
// never unsubscribes before.
class PanelsManager {
public:
    // The services; each may be null where a test or a session does without it.
    struct Services {
        PlayerController* player = nullptr;
        MoneyController* money = nullptr;
        std::shared_ptr<RateUsController> rateUs;
        ScreensManager* screensManager = nullptr;
        IHudWindows* windowsManager = nullptr;
        EventsController* events = nullptr;
        CharactersController* characters = nullptr;
        ModifiersController* modifiers = nullptr;
        FreeOffersController* freeOffers = nullptr;
        DailyQuestsController* dailyQuests = nullptr;
        EnergyController* energy = nullptr;
        GameHudDropController* gameHudDropController = nullptr;
    };

    // The panels are the scene objects of the game content; each carries its panel component.
    PanelsManager(GameContent::Panels panels, Services services);
    PanelsManager(const PanelsManager&) = delete;
    PanelsManager& operator=(const PanelsManager&) = delete;

    BottomPanel* GetBottomPanel() const { return _bottomPanel; }

    // Once, at session start.
    void Init();
    // Everything but the banner, which shows itself when a banner comes.
    void ShowAll();
    void HideAll();
    void ShowSettings();

    void LockBottomPanel();
    void UnlockBottomPanel();
    void LockEnergyPanel();
    void UnlockEnergyPanel();
    void LockCurrencyPanels();
    void UnlockCurrencyPanels();
    void LockProfilePanel();
    void UnlockProfilePanel();
    void LockSettingsPanel();
    void UnlockSettingsPanel();
    void LockNotificationPanel();
    void UnlockNotificationPanel();
    // The bottom bar, the energy and currency counters and the level badge; the settings button
    // and the banner are left as they are.
    void StartTutorial();
    void EndTutorial();

    void HideNotificationPanel();
    void ShowEventsNotificationLabel();
    void HideEventsNotificationLabel();
    // Evaluates the Collection dot again: it stays while new items remain.
    void HideCollectionsNotificationLabel();

private:
    void OnShopClick();
    void OnCollectionClick();
    void OnBattleClick();
    void OnEventsClick();
    void OnAchievementClick();
    void OnProfileBtnClick();
    void OnFullscreenBtnClicked();
    void OnEnergyBtnClick();
    void OnCurrency1BtnClick(const std::string& currencyId);
    void OnCurrency2BtnClick(const std::string& currencyId);
    void SetupFullscreenPanel();

    void OnCharactersDataChangedHandler();
    void OnFreeOffersDataChangedHandler();
    void OnDailyQuestsDataChangedHandler();
    void OnEnergyDataChangedHandler();
    void OnEventGetHandler(const std::vector<ResponseEvent>& events);

    CurrencyPanel* Currency1Panel() const;
    CurrencyPanel* Currency2Panel() const;

    GameContent::Panels _panels;
    BottomPanel* _bottomPanel = nullptr;
    ProfilePanel* _profilePanel = nullptr;
    SettingsPanel* _settingsPanel = nullptr;
    EnergyPanel* _energyPanel = nullptr;
    FullscreenPanel* _fullscreenPanel = nullptr;
    NotificationPanel* _notificationPanel = nullptr;
    Services _services;
    std::vector<vornhald::Subscription> _subscriptions;
};

}  // namespace kestrune::ui
