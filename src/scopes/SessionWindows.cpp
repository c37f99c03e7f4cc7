/*
 * Opens windows for the session by passing requests to one windows manager, converting arguments
 * where the manager wants another form. The constructor insists on a manager, and Init prepares it
 * and fills its shared service record. Controllers that exist only later are added through
 * setters, which either write to that record or keep weak references here. Callers learn how a
 * window ended through the callbacks they pass, which are moved along to the manager.
 */
#include "scopes/SessionWindows.h"

#include "content/drops/Drops.h"
#include "content/library/RateUsWindowLibItem.h"
#include "core/logging/Syslog.h"
#include "server/responses/ResponseDrop.h"
#include "ui/framework/AppContent.h"
#include "ui/framework/IWindowTemplateSource.h"
#include "ui/framework/Window.h"
#include "ui/windows/BaseRateUsWindow.h"
#include "ui/windows/DisconnectionWindow.h"

#include <stdexcept>
#include <utility>

namespace kestrune {

using vornhald::debugging::Syslog;

SessionWindows::SessionWindows(Services services) : _s(std::move(services)) {
    // The other methods use the manager without a null check, so a missing one is refused here and
    // no half-usable object can exist.
    if (!_s.manager) throw std::invalid_argument("SessionWindows: the windows manager is missing");
}

SessionWindows::~SessionWindows() = default;

void SessionWindows::NotBuilt(const std::string& window) {
    Syslog::LogInfo(window + " is not built yet");
}

// Sets up the manager first and then fills in the reward windows' services. Audio is read from the
// app content, so it is null when there is none.
void SessionWindows::Init() {
    _s.manager->Init(_s.templates, _s.appContent, _s.playerController, _s.settingsController,
                     _s.analyticsService, _s.reloadPublisher, _s.uiScaler);
    ui::WindowServices& services = _s.manager->Services();
    services.rewardUiFactory = _s.uiFactory;
    services.appAudio = _s.appContent ? _s.appContent->Audio() : nullptr;
    // Starts without a reward tutorial. Running Init again would also drop one that had been
    // stored in this field since.
    services.rewardTutorial = nullptr;
}

void SessionWindows::ShowDisconnection(std::function<void()> continueCallback) {
    _s.manager->ShowDisconnection(std::move(continueCallback));
}

bool SessionWindows::IsDisconnectionShown() const { return _s.manager->IsDisconnectionShown(); }

// The window is picked by its type, which is why DisconnectionWindow's header is included above.
void SessionWindows::HideDisconnection() { _s.manager->HideWindow<ui::DisconnectionWindow>(); }

void SessionWindows::ShowServerDeathWindow() { _s.manager->ShowServerDeathWindow(); }

void SessionWindows::ShowSessionErrorWindow() { _s.manager->ShowSessionErrorWindow(); }

void SessionWindows::ShowAppVersionError(const std::string& title, const std::string& description,
                                         const std::string& okBtn, std::function<void()> okClick) {
    _s.manager->ShowAppVersionError(title, description, okBtn, std::move(okClick));
}

void SessionWindows::ShowLibraryUpdate(const std::string& title, const std::string& description,
                                       const std::string& okBtn, const std::string& cancelBtn,
                                       std::function<void()> cancelClick,
                                       std::function<void()> confirmClick) {
    _s.manager->ShowLibraryUpdate(title, description, okBtn, cancelBtn, std::move(cancelClick),
                                  std::move(confirmClick));
}

void SessionWindows::ShowPrivacyPolicyWindow(std::function<void()> onClose) {
    _s.manager->ShowPrivacyPolicyWindow(std::move(onClose));
}

void SessionWindows::ShowWelcome(std::function<void()> onClose) {
    _s.manager->ShowWelcome(std::move(onClose));
}

void SessionWindows::ShowRestorePurchaseWindow(const BankLibItem& bankItem,
                                               const std::vector<ResponseDrop>& drops,
                                               std::function<void()> onClose) {
    _s.manager->ShowRestorePurchaseWindow(bankItem, drops, std::move(onClose));
}

void SessionWindows::ShowPendingBilling(std::function<void()> onExit,
                                        std::function<void()> onContinue) {
    _s.manager->ShowPendingBilling(std::move(onExit), std::move(onContinue));
}

void SessionWindows::ShowGameExit(std::function<void()> onExitClick,
                                  std::function<void()> onContinueClick) {
    _s.manager->ShowGameExit(std::move(onExitClick), std::move(onContinueClick));
}

bool SessionWindows::HasCurrentWindow() const { return _s.manager->CurrentWindow() != nullptr; }

void SessionWindows::GoBackTopWindow() {
    // With no window open this does nothing, so it can be called without asking HasCurrentWindow
    // first.
    if (ui::Window* window = _s.manager->CurrentWindow()) window->GoBack();
}

void SessionWindows::ShowOfflineReward(const std::vector<ResponseDrop>& drops,
                                       const std::string& place) {
    // The server sends a list of drops while the window takes one Drops object, so the list is
    // gathered into a fresh one. The caller's list is left unchanged, and the overload below
    // serves callers that already have a Drops object.
    auto sum = std::make_shared<Drops>();
    sum->AddToDrops(drops);
    _s.manager->ShowOfflineReward(std::move(sum), place);
}

void SessionWindows::ShowAdminRewardWindow(const std::string& title, const std::string& description,
                                           std::function<void()> openNowClick) {
    _s.manager->ShowAdminRewardWindow(title, description, std::move(openNowClick));
}

void SessionWindows::ShowChestReward(const std::vector<ResponseDrop>& drops, int boxType,
                                     std::function<void()> onDone, bool needLogChestOpening) {
    // Same gathering as for the offline reward; each call makes its own sum, so two chests never
    // share one.
    auto sum = std::make_shared<Drops>();
    sum->AddToDrops(drops);
    _s.manager->ShowChestReward(std::move(sum), boxType, std::move(onDone), needLogChestOpening);
}

// This is the manager's own event, so a subscription made here is tied to the manager and not to
// this adapter.
vornhald::Event<>& SessionWindows::OnAllWindowsHided() { return _s.manager->OnAllWindowsHided; }

void SessionWindows::SetGameController(GameController* gameController) {
    // Stored as a raw pointer: whoever sets it must pass null, or another controller, before this
    // one is destroyed.
    _s.manager->Services().gameController = gameController;
}

void SessionWindows::ShowUserLevelUp(const ResponseEvent& e, std::function<void()> onDone) {
    _s.manager->ShowUserLevelUp(e, std::move(onDone));
}

void SessionWindows::ShowCharacterBurnInfo(const CharactersData::Character& character,
                                           const std::string& timeToBurn) {
    // The screens manager comes from SetDungeonLeaguesServices, so this window depends on that
    // call too. If it was never made, or the manager has gone, null is passed. The locked
    // temporary keeps the manager alive until the call returns, but no longer.
    _s.manager->ShowCharacterBurnInfo(_screensManager.lock().get(), character, timeToBurn);
}

void SessionWindows::ShowNewsWindow(std::shared_ptr<const NewsLibItem> news,
                                    bool isNeedRequestComplete, std::function<void()> callback) {
    _s.manager->ShowNewsWindow(std::move(news), isNeedRequestComplete, std::move(callback));
}

void SessionWindows::ShowOfflineReward(std::shared_ptr<Drops> drops, const std::string& place) {
    _s.manager->ShowOfflineReward(std::move(drops), place);
}

// Picks the window from its configured type. STARS and STARS_AND_DROPS both open ShowRateUs3,
// THUMBS_UP opens ShowRateUs4. Any other string returns false before anything is stored or
// subscribed, and onDone is not called, so the caller must go on by itself.
bool SessionWindows::ShowRateUsWindow(const std::string& windowType,
                                      std::shared_ptr<RateUsController> rateUsController,
                                      std::function<void()> onDone) {
    using Types = RateUsWindowLibItem::ConstWindowType;
    const bool stars = windowType == Types::STARS || windowType == Types::STARS_AND_DROPS;
    if (!stars && windowType != Types::THUMBS_UP) return false;
    // The star window's top rating hides it without its completion: the flow that asked goes
    // on when the window has gone.
    _rateUsHidden = onDone;
    // One subscription serves every later request; a second would make the handler run twice for
    // each window. It is made before the window is opened, so a show event raised during that call
    // is not missed.
    if (!_rateUsShow.IsActive()) {
        _rateUsShow = _s.manager->OnWindowShow.Subscribe([this](ui::Window* window) {
            // The event reports windows of other kinds as well; the cast lets those pass and
            // leaves the stored callback waiting for a rate window.
            auto* rateUs = dynamic_cast<ui::BaseRateUsWindow*>(window);
            if (rateUs != nullptr && _rateUsHidden) {
                // std::exchange empties the field while handing the callback over, so it goes to
                // one window only and a later rate window does not receive an old request's
                // callback.
                rateUs->SetOnHidden(std::exchange(_rateUsHidden, nullptr));
            }
        });
    }
    // onDone was copied into _rateUsHidden above, so moving it here leaves that copy intact.
    if (stars) {
        _s.manager->ShowRateUs3(std::move(rateUsController), std::move(onDone));
    } else {
        _s.manager->ShowRateUs4(std::move(rateUsController), std::move(onDone));
    }
    return true;
}

void SessionWindows::ShowCharacterPreview(const std::string& imageUrl,
                                          const CharactersData::Character& character,
                                          std::function<void()> onClose) {
    _s.manager->ShowCharacterPreview(imageUrl, character, std::move(onClose));
}

// The purchases service is read from the manager's record at the moment of the call, so it must
// have been set there by then. The offers controller is passed by reference and stays the caller's
// to keep alive.
void SessionWindows::ShowSpecialOfferSaveBurningCardWindow(
    const CharactersData::Character& character, std::shared_ptr<BankLibItem> bankItem,
    SaveBurningCardOffersController& controller) {
    _s.manager->ShowSpecialOfferSaveBurningCardWindow(
        character, std::move(bankItem), _s.manager->Services().purchasesService, controller);
}

void SessionWindows::SetShareController(ShareController* shareController) {
    _s.manager->Services().shareController = shareController;
}

// The controller is passed explicitly, so this call does not read the one stored by
// SetShareController.
void SessionWindows::ShowShareOneCharacter(const std::string& image, std::shared_ptr<Drops> drops,
                                           engine::Transform* parent, ShareController& controller,
                                           std::function<void(const std::string&)> onShared) {
    _s.manager->ShowShareOneCharacter(image, std::move(drops), parent, controller,
                                      std::move(onShared));
}

void SessionWindows::ShowShareConfrontationCharacters(
    const std::string& leftImage, const std::string& rightImage, std::shared_ptr<Drops> drops,
    engine::Transform* parent, ShareController& controller,
    std::function<void(const std::string&)> onShared) {
    _s.manager->ShowShareConfrontationCharacters(leftImage, rightImage, std::move(drops), parent,
                                                 controller, std::move(onShared));
}

void SessionWindows::ShowShareLoader(std::shared_ptr<Drops> drops,
                                     std::shared_ptr<engine::Texture2D> picture) {
    _s.manager->ShowShareLoader(std::move(drops), std::move(picture));
}

void SessionWindows::ShowBetResult(const ResponseEvent& e, const std::string& openFrom) {
    _s.manager->ShowBetResult(e, openFrom);
}

// Both references are weak, so this object does not prolong the life of the dungeon model or the
// screens manager. Each use has to lock them again and cope with an empty result.
void SessionWindows::SetDungeonLeaguesServices(
    std::weak_ptr<ui::DungeonController> dungeonController,
    std::weak_ptr<ui::ScreensManager> screensManager) {
    _dungeonController = std::move(dungeonController);
    _screensManager = std::move(screensManager);
}

void SessionWindows::ShowDungeonLeagues() {
    // The lock is kept in a local, so the model cannot be destroyed while the manager opens the
    // window. The manager receives a bare pointer, which gives no ownership after this method
    // returns.
    const std::shared_ptr<ui::DungeonController> dungeonController = _dungeonController.lock();
    if (!dungeonController) {
        Syslog::LogInfo("DungeonLeagues: no session dungeon model");
        return;
    }
    // Only the dungeon model is required; an expired screens manager is passed on as null and does
    // not stop the window from being requested.
    _s.manager->ShowDungeonLeagues(dungeonController.get(), _screensManager.lock().get());
}

void SessionWindows::ShowProfile(std::shared_ptr<RateUsController> rateUsController) {
    _s.manager->ShowProfile(std::move(rateUsController));
}

}  // namespace kestrune
