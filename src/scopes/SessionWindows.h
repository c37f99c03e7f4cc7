#pragma once

#include "app/purchasing/IPendingBillingWindows.h"
#include "app/states/IBootWindows.h"
#include "player/IGameWindows.h"
#include "player/INotificationWindows.h"
#include "player/IOfferWindows.h"
#include "player/IShareWindows.h"
#include "ui/framework/WindowsManager.h"
#include "ui/hud/IHudWindows.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace kestrune {

class AppContent;
class UiScaler;
namespace ui {
class DungeonController;
class IWindowTemplateSource;
class ScreensManager;
class UiFactory;
}  // namespace ui

// The windows as start-up, the session's opening, the game's rules and the HUD ask for them, over
// the one windows manager: each call goes to the manager's opener of the same purpose where it
// has one; a window the manager cannot open yet is written to the application log as not built,
// and whatever waits on it is called back at once, so that no flow waits for a window that never
// comes. One object of the application scope, shared by the session scope.
class SessionWindows final : public IBootWindows,
                             public IPendingBillingWindows,
                             public IGameWindows,
                             public IOfferWindows,
                             public IShareWindows,
                             public INotificationWindows,
                             public ui::IHudWindows {
public:
    struct Services {
        std::shared_ptr<ui::WindowsManager> manager;
        std::shared_ptr<ui::IWindowTemplateSource> templates;
        // The reward views' UI factory.
        std::shared_ptr<ui::UiFactory> uiFactory;
        std::shared_ptr<AppContent> appContent;
        std::shared_ptr<PlayerController> playerController;
        std::shared_ptr<SettingsController> settingsController;
        std::shared_ptr<AnalyticsService> analyticsService;
        std::shared_ptr<ui::WindowsManager::ReloadPublisher> reloadPublisher;
        std::shared_ptr<UiScaler> uiScaler;
    };

    explicit SessionWindows(Services services);
    ~SessionWindows() override;

    const std::shared_ptr<ui::WindowsManager>& Manager() const { return _s.manager; }

    // Start-up.
    void Init() override;
    void ShowDisconnection(std::function<void()> continueCallback) override;
    bool IsDisconnectionShown() const override;
    void HideDisconnection() override;
    void ShowServerDeathWindow() override;
    void ShowSessionErrorWindow() override;
    void ShowAppVersionError(const std::string& title, const std::string& description,
                             const std::string& okBtn, std::function<void()> okClick) override;
    void ShowLibraryUpdate(const std::string& title, const std::string& description,
                           const std::string& okBtn, const std::string& cancelBtn,
                           std::function<void()> cancelClick,
                           std::function<void()> confirmClick) override;
    void ShowPrivacyPolicyWindow(std::function<void()> onClose) override;
    void ShowWelcome(std::function<void()> onClose) override;
    void ShowRestorePurchaseWindow(const BankLibItem& bankItem,
                                   const std::vector<ResponseDrop>& drops,
                                   std::function<void()> onClose) override;
    void ShowPendingBilling(std::function<void()> onExit,
                            std::function<void()> onContinue) override;

    // The session's opening and the back key.
    void ShowGameExit(std::function<void()> onExitClick,
                      std::function<void()> onContinueClick) override;
    bool HasCurrentWindow() const override;
    void GoBackTopWindow() override;
    void ShowOfflineReward(const std::vector<ResponseDrop>& drops,
                           const std::string& place) override;
    void ShowAdminRewardWindow(const std::string& title, const std::string& description,
                               std::function<void()> openNowClick) override;
    void ShowChestReward(const std::vector<ResponseDrop>& drops, int boxType,
                         std::function<void()> onDone, bool needLogChestOpening) override;

    // The game's rules.
    vornhald::Event<>& OnAllWindowsHided() override;
    void SetGameController(GameController* gameController) override;
    void ShowUserLevelUp(const ResponseEvent& e, std::function<void()> onDone) override;
    void ShowCharacterBurnInfo(const CharactersData::Character& character,
                               const std::string& timeToBurn) override;
    void ShowNewsWindow(std::shared_ptr<const NewsLibItem> news, bool isNeedRequestComplete,
                        std::function<void()> callback) override;
    void ShowOfflineReward(std::shared_ptr<Drops> drops, const std::string& place) override;
    // The star window ("RateUs3") for "stars" and "starsAndDrops", the like window ("RateUs4")
    // for "thumbsUp"; the other types have no window here.
    bool ShowRateUsWindow(const std::string& windowType,
                          std::shared_ptr<RateUsController> rateUsController,
                          std::function<void()> onDone) override;
    void ShowCharacterPreview(const std::string& imageUrl,
                              const CharactersData::Character& character,
                              std::function<void()> onClose) override;
    void ShowSpecialOfferSaveBurningCardWindow(
        const CharactersData::Character& character, std::shared_ptr<BankLibItem> bankLibItem,
        SaveBurningCardOffersController& controller) override;
    void SetShareController(ShareController* shareController) override;
    void ShowShareOneCharacter(const std::string& image, std::shared_ptr<Drops> drops,
                               engine::Transform* parent, ShareController& controller,
                               std::function<void(const std::string&)> onShared) override;
    void ShowShareConfrontationCharacters(
        const std::string& leftImage, const std::string& rightImage, std::shared_ptr<Drops> drops,
        engine::Transform* parent, ShareController& controller,
        std::function<void(const std::string&)> onShared) override;
    void ShowShareLoader(std::shared_ptr<Drops> drops,
                         std::shared_ptr<engine::Texture2D> picture) override;
    void ShowBetResult(const ResponseEvent& e, const std::string& openFrom) override;

    // The HUD. The leagues window opens once the session has handed over its dungeon model and
    // screens manager (held weakly: the session ends before this object); before that it is
    // written to the application log and opens nothing.
    void SetDungeonLeaguesServices(std::weak_ptr<ui::DungeonController> dungeonController,
                                   std::weak_ptr<ui::ScreensManager> screensManager);
    // The session's screens manager (held weakly), through which the windows that lead to a page
    // switch to it: the burn warning's collection button.
    void SetScreensManager(std::weak_ptr<ui::ScreensManager> screensManager) {
        _screensManager = std::move(screensManager);
    }
    void ShowDungeonLeagues() override;
    void ShowProfile(std::shared_ptr<RateUsController> rateUsController) override;

    // The application log's line for a window the manager has no opener for.
    static void NotBuilt(const std::string& window);

private:
    Services _s;
    // What the next rate-us window runs once it has gone, handed over as it shows.
    std::function<void()> _rateUsHidden;
    vornhald::Subscription _rateUsShow;
    std::weak_ptr<ui::DungeonController> _dungeonController;
    std::weak_ptr<ui::ScreensManager> _screensManager;
};

}  // namespace kestrune
