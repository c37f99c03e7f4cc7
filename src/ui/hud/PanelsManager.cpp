/*
 * Connects the HUD panels to the session's services in both directions: clicks on a panel become
 * page switches or windows, and changes in the controllers become notification labels on the
 * bottom bar. The constructor finds the panel components; Init then hides the HUD, hands out the
 * click handlers, subscribes to the controllers and registers the drop receivers. The Shop,
 * Collection, Achievement and Battle labels are worked out afresh from controller state on a
 * change, while the Events label is switched on by incoming events and off by an explicit call.
 * The handlers capture this, so the object must stay alive and in place while panels and
 * controllers can still call them.
 */
#include "ui/hud/PanelsManager.h"

#include "app/analytics/AnalyticsEnums.h"
#include "content/library/ShopLibrary.h"
#include "core/plugins/webview/WebView.h"
#include "platform/engine/core/GameObject.h"
#include "player/CharactersController.h"
#include "player/DailyQuestsController.h"
#include "player/EnergyController.h"
#include "player/EventsController.h"
#include "player/FreeOffersController.h"
#include "player/ModifiersController.h"
#include "player/MoneyController.h"
#include "server/responses/EQuestState.h"
#include "server/responses/ResponseEvent.h"
#include "ui/framework/ICollectionsScreen.h"
#include "ui/framework/IEventsScreen.h"
#include "ui/framework/IShopScreen.h"
#include "ui/framework/ScreensManager.h"
#include "ui/hud/BottomPanel.h"
#include "ui/hud/BottomPanelBtn.h"
#include "ui/hud/CurrencyPanel.h"
#include "ui/hud/EnergyPanel.h"
#include "ui/hud/FullscreenPanel.h"
#include "ui/hud/IHudWindows.h"
#include "ui/hud/NotificationPanel.h"
#include "ui/hud/ProfilePanel.h"
#include "ui/hud/SettingsPanel.h"
#include "ui/rewards/GameHudDropController.h"

#include <algorithm>
#include <utility>

namespace kestrune::ui {
namespace {

// Shop item types of the two gifts that carry the Shop dot.
constexpr std::int32_t kFreeGift = 7;
constexpr std::int32_t kAdvertGift = 8;
// The element of the hosting web page that holds the game's canvas.
constexpr const char* kCanvasElementId = "unity-container";

// Gives null for an empty reference instead of dereferencing it, so the constructor can run with
// panels left out. The methods that use a panel do not check again.
template <class T>
T* PanelOn(const engine::Ref<engine::GameObject>& object) {
    return object ? object->GetComponent<T>() : nullptr;
}

}  // namespace

// Both arguments are moved into the members first, so the body must read _panels and not the
// emptied parameter panels. The two currency panels are not cached here; their accessors look them
// up on demand.
PanelsManager::PanelsManager(GameContent::Panels panels, Services services)
    : _panels(std::move(panels)), _services(std::move(services)) {
    _bottomPanel = PanelOn<BottomPanel>(_panels.BottomPanel);
    _profilePanel = PanelOn<ProfilePanel>(_panels.ProfilePanel);
    _settingsPanel = PanelOn<SettingsPanel>(_panels.SettingsPanel);
    _energyPanel = PanelOn<EnergyPanel>(_panels.EnergyPanel);
    _fullscreenPanel = PanelOn<FullscreenPanel>(_panels.FullscreenPanel);
    _notificationPanel = PanelOn<NotificationPanel>(_panels.NotificationPanel);
}

// Needs all the panel components to be present, since they are used without a check. A second call
// would subscribe the handlers again and so run them twice per change.
void PanelsManager::Init() {
    HideAll();
    _bottomPanel->Load([this] { OnShopClick(); }, [this] { OnCollectionClick(); },
                       [this] { OnBattleClick(); }, [this] { OnEventsClick(); },
                       [this] { OnAchievementClick(); });
    _profilePanel->Load([this] { OnProfileBtnClick(); });
    _settingsPanel->Load([this] { OnProfileBtnClick(); });
    _fullscreenPanel->Load([this] { OnFullscreenBtnClicked(); });
    _energyPanel->Load([this] { OnEnergyBtnClick(); });
    Currency1Panel()->Init(_services.screensManager, _services.money);
    // The id given here is what tells the currencies apart in the click handlers, which compare it
    // with "currency1"; changing the string in one place alone would alter the payment place they
    // pick.
    Currency1Panel()->Load([this](const std::string& id) { OnCurrency1BtnClick(id); }, "currency1");
    Currency2Panel()->Init(_services.screensManager, _services.money);
    Currency2Panel()->Load([this](const std::string& id) { OnCurrency2BtnClick(id); }, "currency2");
    _notificationPanel->Load();

    if (_services.events != nullptr) {
        // The subscription handles are kept in _subscriptions, which is declared last in the class
        // and therefore destroyed before the services and panels its handlers use.
        _subscriptions.push_back(_services.events->OnNewEventGet.Subscribe(
            [this](const std::vector<ResponseEvent>& events) { OnEventGetHandler(events); }));
    }
    // The handler runs once by hand before subscribing, because the event reports only later
    // changes and the label must also reflect what is already loaded. The free offers, daily
    // quests and energy blocks below follow the same pattern.
    OnCharactersDataChangedHandler();
    // One label covers both cards and modifiers, so both controllers share one handler. The
    // explicit Controller* list gives the two different pointer types a common base to loop over.
    for (Controller* source :
         std::initializer_list<Controller*>{_services.characters, _services.modifiers}) {
        if (source == nullptr) continue;
        _subscriptions.push_back(source->OnInternalDataChanged().Subscribe(
            [this] { OnCharactersDataChangedHandler(); }));
    }
    OnFreeOffersDataChangedHandler();
    if (_services.freeOffers != nullptr) {
        _subscriptions.push_back(_services.freeOffers->OnInternalDataChanged().Subscribe(
            [this] { OnFreeOffersDataChangedHandler(); }));
    }
    OnDailyQuestsDataChangedHandler();
    if (_services.dailyQuests != nullptr) {
        _subscriptions.push_back(_services.dailyQuests->OnInternalDataChanged().Subscribe(
            [this] { OnDailyQuestsDataChangedHandler(); }));
    }
    OnEnergyDataChangedHandler();
    if (_services.energy != nullptr) {
        _subscriptions.push_back(_services.energy->OnInternalDataChanged().Subscribe(
            [this] { OnEnergyDataChangedHandler(); }));
    }

    // Ids 4 and 7 share one receiver, the Collection button; 5 and 6 get none here.
    if (GameHudDropController* drops = _services.gameHudDropController) {
        drops->RegisterReceiver(1, Currency1Panel());
        drops->RegisterReceiver(2, Currency2Panel());
        drops->RegisterReceiver(3, _energyPanel);
        drops->RegisterReceiver(4, _bottomPanel->CollectionBtn());
        drops->RegisterReceiver(7, _bottomPanel->CollectionBtn());
    }
}

// The settings button ends up hidden even if it was visible before; within this class only
// ShowSettings brings it up, so that call has to come after this one.
void PanelsManager::ShowAll() {
    _profilePanel->Show();
    _settingsPanel->Hide();
    Currency1Panel()->Show();
    Currency2Panel()->Show();
    _energyPanel->Show();
    _bottomPanel->Show();
    SetupFullscreenPanel();
}

void PanelsManager::HideAll() {
    _profilePanel->Hide();
    _settingsPanel->Hide();
    _fullscreenPanel->Hide();
    Currency1Panel()->Hide();
    Currency2Panel()->Hide();
    _energyPanel->Hide();
    _bottomPanel->Hide();
    // Passing true lets the dummy banner follow after its delay, so the strip can come back while
    // the other panels are still hidden.
    _notificationPanel->Hide(true);
}

void PanelsManager::ShowSettings() { _settingsPanel->Show(); }

void PanelsManager::LockBottomPanel() { _bottomPanel->Lock(); }
void PanelsManager::UnlockBottomPanel() { _bottomPanel->Unlock(); }
void PanelsManager::LockEnergyPanel() { _energyPanel->Lock(); }
void PanelsManager::UnlockEnergyPanel() { _energyPanel->Unlock(); }

void PanelsManager::LockCurrencyPanels() {
    Currency1Panel()->Lock();
    Currency2Panel()->Lock();
}

void PanelsManager::UnlockCurrencyPanels() {
    Currency1Panel()->Unlock();
    Currency2Panel()->Unlock();
}

void PanelsManager::LockProfilePanel() { _profilePanel->Lock(); }
void PanelsManager::UnlockProfilePanel() { _profilePanel->Unlock(); }
void PanelsManager::LockSettingsPanel() { _settingsPanel->Lock(); }
void PanelsManager::UnlockSettingsPanel() { _settingsPanel->Unlock(); }
void PanelsManager::LockNotificationPanel() { _notificationPanel->Lock(); }
void PanelsManager::UnlockNotificationPanel() { _notificationPanel->UnLock(); }

// Must name the same four panels as EndTutorial: one locked here but not unlocked there would stay
// locked after the tutorial.
void PanelsManager::StartTutorial() {
    LockBottomPanel();
    LockEnergyPanel();
    LockCurrencyPanels();
    LockProfilePanel();
}

void PanelsManager::EndTutorial() {
    UnlockBottomPanel();
    UnlockEnergyPanel();
    UnlockCurrencyPanels();
    UnlockProfilePanel();
}

void PanelsManager::HideNotificationPanel() { _notificationPanel->Hide(true); }

void PanelsManager::ShowEventsNotificationLabel() { _bottomPanel->EventsBtn()->ShowNotifyLabel(); }

void PanelsManager::HideEventsNotificationLabel() { _bottomPanel->EventsBtn()->HideNotifyLabel(); }

void PanelsManager::HideCollectionsNotificationLabel() { OnCharactersDataChangedHandler(); }

// The page-switching click handlers use screensManager without a check, so a session in which
// these buttons can be pressed must supply it.
void PanelsManager::OnShopClick() {
    _services.screensManager->SwitchToShop(SlideDirection::None, PaymantPlace::Manual,
                                           ShopAssortmentType::Default);
}

void PanelsManager::OnCollectionClick() {
    _services.screensManager->SwitchToCollections(SlideDirection::None,
                                                  ICollectionsScreen::ECollectionTab::Characters);
}

void PanelsManager::OnBattleClick() { _services.screensManager->SwitchToBet(SlideDirection::None); }

void PanelsManager::OnEventsClick() {
    _services.screensManager->SwitchToEvents(SlideDirection::None, IEventsScreen::EEventsTab::Bets);
}

void PanelsManager::OnAchievementClick() {
    _services.screensManager->SwitchToDailyQuest(SlideDirection::None);
}

// Serves both the profile badge and the settings button. Without a windows manager the click does
// nothing.
void PanelsManager::OnProfileBtnClick() {
    if (_services.windowsManager != nullptr)
        _services.windowsManager->ShowProfile(_services.rateUs);
}

// No fullscreen flag is kept here: the page is asked on each click, so a change made outside this
// button is taken into account.
void PanelsManager::OnFullscreenBtnClicked() {
    using WebGl = vornhald::plugins::WebView::WebGl;
    if (WebGl::IsFullscreenMode("CANVAS")) {
        WebGl::ExitFullscreen();
    } else {
        WebGl::RequestFullscreen(kCanvasElementId);
    }
}

void PanelsManager::OnEnergyBtnClick() {
    _services.screensManager->SwitchToShop(SlideDirection::None, PaymantPlace::Energy,
                                           ShopAssortmentType::Energy);
}

// The id picks the payment place and the button picks the assortment: "currency1" gives Hard and
// any other id Soft, while this handler opens Diamonds and the one for the second panel opens
// Chests.
void PanelsManager::OnCurrency1BtnClick(const std::string& currencyId) {
    const PaymantPlace place = currencyId == "currency1" ? PaymantPlace::Hard : PaymantPlace::Soft;
    _services.screensManager->SwitchToShop(SlideDirection::None, place,
                                           ShopAssortmentType::Diamonds);
}

void PanelsManager::OnCurrency2BtnClick(const std::string& currencyId) {
    const PaymantPlace place = currencyId == "currency1" ? PaymantPlace::Hard : PaymantPlace::Soft;
    _services.screensManager->SwitchToShop(SlideDirection::None, place, ShopAssortmentType::Chests);
}

void PanelsManager::SetupFullscreenPanel() {
    // The fullscreen button belongs to the mobile web build only, which this client is not.
    _fullscreenPanel->Hide();
}

// Rebuilds the label from the full current state instead of tracking single changes, so it may be
// called at any time and in any order. Modifiers are looked at only when the cards gave no reason
// to show it; with both controllers null the label is hidden.
void PanelsManager::OnCharactersDataChangedHandler() {
    bool show = false;
    if (CharactersController* characters = _services.characters) {
        const auto& cards = characters->GetCollectionItems();
        show = std::any_of(cards.begin(), cards.end(), [](const auto& c) { return c.IsNew; }) ||
               characters->HasNeedApplyUpItem();
    }
    if (!show && _services.modifiers != nullptr) {
        const auto& modifiers = _services.modifiers->GetModifiers();
        show =
            std::any_of(modifiers.begin(), modifiers.end(), [](const auto& m) { return m.IsNew; });
    }
    BottomPanelBtn* button = _bottomPanel->CollectionBtn();
    show ? button->ShowNotifyLabel() : button->HideNotifyLabel();
}

// One uncollected gift of either type is enough. With two items of type 7 collected and one of
// type 8 not, the label shows; with no such items, or without the library or the controller, it is
// hidden.
void PanelsManager::OnFreeOffersDataChangedHandler() {
    bool show = false;
    ShopLibrary* shop = ShopLibrary::Instance();
    if (shop != nullptr && _services.freeOffers != nullptr) {
        for (const std::int32_t type : {kFreeGift, kAdvertGift}) {
            for (const ShopLibItem* item : shop->GetItemsByType(type)) {
                if (!_services.freeOffers->CheckCollected(item->id)) show = true;
            }
            if (show) break;
        }
    }
    BottomPanelBtn* button = _bottomPanel->ShopBtn();
    show ? button->ShowNotifyLabel() : button->HideNotifyLabel();
}

void PanelsManager::OnDailyQuestsDataChangedHandler() {
    bool show = false;
    if (DailyQuestsController* quests = _services.dailyQuests) {
        const auto track = quests->GetPointsDrop();
        const std::int32_t last = quests->GetLastOpenedChest();
        const std::int32_t points = quests->GetCurrentsPoints();
        for (std::size_t i = 0; i < track.size() && !show; ++i) {
            // A chest counts when it lies past the last opened one and its points are reached.
            // With last = 1, points = 50 and thresholds 10, 20, 40, 80, index 2 passes (2 > 1, 40
            // <= 50). The index is cast to signed so that a negative last compares as lower than
            // index 0; an unsigned comparison would turn it into a huge number.
            show = static_cast<std::int32_t>(i) > last && track[i].points <= points;
        }
        // Reached with show already true when a chest is waiting, in which case the first pass
        // leaves the loop. Otherwise a single quest in the DropReady state on any day is enough.
        for (const auto& day : quests->GetDays()) {
            if (show) break;
            show = std::any_of(day.Quests.begin(), day.Quests.end(), [](const auto& quest) {
                return quest.State == static_cast<std::int32_t>(EQuestState::DropReady);
            });
        }
    }
    BottomPanelBtn* button = _bottomPanel->AchievementBtn();
    show ? button->ShowNotifyLabel() : button->HideNotifyLabel();
}

void PanelsManager::OnEnergyDataChangedHandler() {
    const bool show = _services.energy != nullptr && _services.energy->IsFull();
    BottomPanelBtn* button = _bottomPanel->BattleBtn();
    show ? button->ShowNotifyLabel() : button->HideNotifyLabel();
}

// Only ever turns the label on: a batch that is empty or already shown leaves it as it was. The
// events controller is used unchecked because the subscription that leads here is made only when
// it exists.
void PanelsManager::OnEventGetHandler(const std::vector<ResponseEvent>& events) {
    const bool unseen = std::any_of(events.begin(), events.end(), [this](const auto& e) {
        return !_services.events->IsShown(e.id);
    });
    if (!unseen) return;
    // On the Events page the player is already where the label would point, so it is not raised.
    // Without a screens manager the page is unknown and the label is shown.
    if (_services.screensManager != nullptr &&
        _services.screensManager->CurrentScreenType() == ScreenType::Events) {
        return;
    }
    ShowEventsNotificationLabel();
}

// Looks the component up on each call and returns null if the object is not set; callers use the
// result directly.
CurrencyPanel* PanelsManager::Currency1Panel() const {
    return PanelOn<CurrencyPanel>(_panels.Currency1Panel);
}

CurrencyPanel* PanelsManager::Currency2Panel() const {
    return PanelOn<CurrencyPanel>(_panels.Currency2Panel);
}

}  // namespace kestrune::ui
