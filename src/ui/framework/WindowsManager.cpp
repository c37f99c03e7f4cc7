/*
 * Keeps the list of open popup windows, the last being the top one, and the one dim layer drawn
 * directly below it. An opener packs its arguments into a fill; once the window's object exists,
 * the fill hands them over with the services the manager holds at that moment, and ShowWindow
 * lists, loads and shows the window. Closing comes back through HideWindow, or through
 * ForgetDestroyed when the object was destroyed first, and both promote the window below. Init
 * must run before a window is opened, and a load that outlives the manager stops at the expired
 * lifetime token.
 */
#include "ui/framework/WindowsManager.h"

#include "content/audio/AppAudio.h"
#include "content/drops/Drops.h"
#include "content/library/BankLibItem.h"
#include "content/library/LocaleLibrary.h"
#include "content/ui/IAppContent.h"
#include "core/logging/Debug.h"
#include "core/logging/Syslog.h"
#include "platform/di/TypeName.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/core/Application.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tasks/Waits.h"
#include "platform/tween/Tween.h"
#include "platform/tween/UiShortcuts.h"
#include "player/GameController.h"
#include "server/responses/ResponseChar.h"
#include "server/responses/ResponseDrop.h"
#include "server/responses/ResponseEvent.h"
#include "server/responses/ResponseGeneration.h"
#include "ui/bets/ArenaInfoWindow.h"
#include "ui/bets/BattleGameController.h"
#include "ui/bets/BattleWindow.h"
#include "ui/bets/SelectArenaWindow.h"
#include "ui/collection/CardGameController.h"
#include "ui/collection/CharacterAddWindow.h"
#include "ui/collection/CharacterBurnInfoWindow.h"
#include "ui/collection/CharacterBurnWindow.h"
#include "ui/collection/CharacterDestroyWindow.h"
#include "ui/collection/CharacterInfoWindow.h"
#include "ui/collection/CharacterLogConfirmWindow.h"
#include "ui/collection/CharacterMutationCancelWindow.h"
#include "ui/collection/CharacterMutationInfoWindow.h"
#include "ui/collection/CharacterMutationProgressWindow.h"
#include "ui/collection/CharacterPreviewWindow.h"
#include "ui/collection/CharacterRevertInfoWindow.h"
#include "ui/collection/CharacterRollbackConfirmWindow.h"
#include "ui/collection/ModificationWindow.h"
#include "ui/collection/ModifierDestroyWindow.h"
#include "ui/collection/ModifierInfoWindow.h"
#include "ui/collection/MutationGameController.h"
#include "ui/collection/MutationWindows.h"
#include "ui/dungeons/DungeonBossInfoWindow.h"
#include "ui/dungeons/DungeonCancelAlertWindow.h"
#include "ui/dungeons/DungeonInfoWindow.h"
#include "ui/dungeons/DungeonLeaguesWindow.h"
#include "ui/dungeons/DungeonLoseWindow.h"
#include "ui/dungeons/DungeonRecoveryWindow.h"
#include "ui/dungeons/DungeonReplayConfirmWindow.h"
#include "ui/dungeons/DungeonWinWindow.h"
#include "ui/framework/Hider.h"
#include "ui/framework/IWindowTemplateSource.h"
#include "ui/rewards/AdminRewardWindow.h"
#include "ui/rewards/BetResultWindow.h"
#include "ui/rewards/CharacterLevelUpInfoWindow.h"
#include "ui/rewards/ChestRewardWindow.h"
#include "ui/rewards/DestroyRewardWindow.h"
#include "ui/rewards/LeveUpWindow.h"
#include "ui/rewards/LevelUpInfoWindow.h"
#include "ui/rewards/RestorePurchaseWindow.h"
#include "ui/rewards/RewardGameController.h"
#include "ui/rewards/RewardWindow.h"
#include "ui/shop/NotEnoughCoinsWindow.h"
#include "ui/shop/NotEnoughDiamondsWindow.h"
#include "ui/shop/ShowMeHowNotEnoughWindow.h"
#include "ui/shop/SlotBuyWindow.h"
#include "ui/shop/SpecialOfferSaveBurningCardWindow.h"
#include "ui/shop/TempOfferInfoWindow.h"
#include "ui/windows/AlertWindow.h"
#include "ui/windows/BetInfoMiniTutorialWindow.h"
#include "ui/windows/BuyCancelAlertWindow.h"
#include "ui/windows/CharacterInfoMiniTutorialWindow.h"
#include "ui/windows/ChestBuyWindow.h"
#include "ui/windows/ConfirmWindow.h"
#include "ui/windows/DailyQuestInfoMiniTutorialWindow.h"
#include "ui/windows/DisconnectionWindow.h"
#include "ui/windows/DungeonTutorInfoWindow.h"
#include "ui/windows/EnergyBuyWindow.h"
#include "ui/windows/EnergyRestoreWindow.h"
#include "ui/windows/LanguageWindow.h"
#include "ui/windows/NewsWindow.h"
#include "ui/windows/PrivacyPolicyWindow.h"
#include "ui/windows/ProfileWindow.h"
#include "ui/windows/RateUs3Window.h"
#include "ui/windows/RateUs4Window.h"
#include "ui/windows/ServerDeathWindow.h"
#include "ui/windows/ShareConfrontationCharacters.h"
#include "ui/windows/ShareLoader.h"
#include "ui/windows/ShareOneCharacter.h"
#include "ui/windows/TechnicalWorkBeginWindow.h"
#include "ui/windows/TechnicalWorkUndergoingWindow.h"
#include "ui/windows/TermOfUseWindow.h"
#include "ui/windows/WelcomeWindow.h"

#include <algorithm>
#include <typeinfo>
#include <utility>

namespace kestrune::ui {
namespace {

using vornhald::debugging::Syslog;

// What the application log shows for a window: its object's name and its class.
std::string PrintedForm(const Window& window) {
    // typeid on a reference to a polymorphic type yields the object's real class, so a window
    // passed as Window is logged under the name of its subclass.
    return window.name() + " (" + di::TypeName::Of(typeid(window)) + ")";
}

// The loaded locale texts, or null.
const LocaleLibData* CurrentLocale() {
    // Null covers two cases, no library and a library without a loaded locale. The fills that need
    // texts ask again when they run rather than carry this pointer across a load, because the
    // texts may be unloaded in between.
    const LocaleLibrary* library = LocaleLibrary::Instance();
    return library != nullptr ? library->Locale() : nullptr;
}

// Takes the pointer by reference so that the manager's member is emptied too. _state is not
// touched here, so whoever stops a fade has to set it.
void Kill(std::shared_ptr<tween::Tween>& tween) {
    if (!tween) return;
    tween->Kill();
    tween = nullptr;
}

// The fills that two openers share; a fill that reads the manager's services reads them when the
// template has loaded.

// Both rate-us windows take the controller and the completion.
template <class T>
std::function<void(T&)> RateUsFill(std::shared_ptr<kestrune::RateUsController> rateUsController,
                                   Window::Action onDone) {
    // Both captures are moved into the window, which is why the lambda is mutable and why one fill
    // serves one window: a second call would pass on moved-from values.
    return [rateUsController = std::move(rateUsController), onDone = std::move(onDone)](
               T& window) mutable { window.Load(std::move(rateUsController), std::move(onDone)); };
}

// The alert's texts, on either of its templates.
std::function<void(AlertWindow&)> AlertFill(std::string title, std::string description,
                                            std::string btnText, Window::Action onClose,
                                            PopUpPlace place) {
    return [title = std::move(title), description = std::move(description),
            btnText = std::move(btnText), onClose = std::move(onClose),
            place](AlertWindow& window) mutable {
        // The three texts are passed from the fill's copies, while the close callback is moved out
        // and so can be given to one window only.
        window.Preload(title, description, btnText, std::move(onClose), place);
    };
}

// The server-death window, with the texts of one of its two uses.
template <class Texts>
std::function<void(ServerDeathWindow&)> ServerDeathFill(Texts LocaleLibData::Windows::*texts) {
    // The member pointer chooses the block of texts at the call: deadServerAlert for a dead
    // server, sessionErrorAlert for a session error. It is applied to the locale found when the
    // fill runs, and SetText is skipped when there is none.
    return [texts](ServerDeathWindow& window) {
        window.Preload();
        if (const LocaleLibData* locale = CurrentLocale()) {
            const Texts& shown = locale->windows.*texts;
            window.SetText(shown.title, shown.description, shown.exitBtn);
        }
    };
}

// The not-enough-coins and not-enough-diamonds windows.
template <class T>
std::function<void(T&)> NotEnoughFill(ScreensManager* screensManager, Window::Action onShopClick) {
    // One template serves both classes because their Preload takes the same two arguments. The
    // screens manager is kept as a plain pointer and has to outlive the load.
    return [screensManager, onShopClick = std::move(onShopClick)](T& window) mutable {
        window.Preload(screensManager, std::move(onShopClick));
    };
}

// The card's details, of a card of the player's or a server's card record.
template <class Card>
std::function<void(CharacterInfoWindow&)> CharacterInfoFill(const WindowsManager& manager,
                                                            Card character, std::string openFrom) {
    // The manager is captured by reference and its services are read when the fill runs, so
    // services set after the opener was called are still picked up. The loading routes test the
    // manager's lifetime before they run a fill, which keeps this reference from dangling.
    return [&manager, character = std::move(character),
            openFrom = std::move(openFrom)](CharacterInfoWindow& window) {
        const WindowServices& services = manager.Services();
        window.Preload(services.rewardUiFactory, services.shareController, character, openFrom);
    };
}

// What the destroy reward window takes before it is told what was destroyed.
void PreloadDestroyReward(DestroyRewardWindow& window, const WindowServices& services,
                          Window::Action onClose) {
    // Each window gets a RewardGameController of its own around the shared game controller.
    // SetDestroyItem has to follow this, since the item to show is not among these arguments.
    window.Preload(services.rewardUiFactory,
                   std::make_shared<RewardGameController>(services.gameController),
                   std::move(onClose));
}

}  // namespace

// The token is owned by the manager and expires with it. Suspended loads and window callbacks hold
// weak copies, so they can ask whether the manager still exists without touching it.
WindowsManager::WindowsManager() : _lifetime(std::make_shared<WindowsManager*>(this)) {}

WindowsManager::~WindowsManager() { Dispose(); }

void WindowsManager::Init(std::shared_ptr<IWindowTemplateSource> uiFactory,
                          std::shared_ptr<IAppContent> appContent,
                          std::shared_ptr<kestrune::PlayerController> playerController,
                          std::shared_ptr<kestrune::SettingsController> settingsController,
                          std::shared_ptr<kestrune::AnalyticsService> analyticsService,
                          std::shared_ptr<ReloadPublisher> reloadPublisher,
                          std::shared_ptr<kestrune::UiScaler> uiScaler) {
    // Checked before anything is stored, so a failed Init leaves the manager unchanged. A missing
    // uiFactory is not caught here but at the first LoadFromBundle.
    if (!appContent) throw std::invalid_argument("WindowsManager.Init: no scene content");
    _uiFactory = std::move(uiFactory);
    _appContent = std::move(appContent);
    _playerController = std::move(playerController);
    _settingsController = std::move(settingsController);
    _analyticsService = std::move(analyticsService);
    _reloadPublisher = std::move(reloadPublisher);
    _uiScaler = std::move(uiScaler);
    // The parent and the dim layer belong to the scene, so either may go before the manager does;
    // RearrangeHider tests for that.
    _parent = _appContent->WindowsParent();
    _hider = _appContent->WindowsHider();
    // The callback captures this, so the subscription must be disposed of with the manager;
    // Dispose does it.
    _hiderClickSubscription = _hider->OnHiderClick.Subscribe([this] { OnHiderClick(); });
}

// The last step of opening, run after the window has been filled. The order matters: the window is
// listed first so that RearrangeHider takes it for the top one, and it becomes current before Load
// and Show, so code run by them already finds it as _currentWindow.
void WindowsManager::ShowWindow(Window* window) {
    if (window == nullptr) throw std::invalid_argument("WindowsManager.ShowWindow: no window");
    Syslog::LogInfo(PrintedForm(*window) + " open");
    _showed.emplace_back(window);
    // A window without ShowHider leaves the dim layer exactly as it stands, whether that is hidden
    // or below an earlier window.
    if (window->ShowHider) RearrangeHider();
    _currentWindow = window;
    window->Load();
    window->Show(nullptr);
    // Raised when Show returns, which for the base Window is at the start of the opening animation
    // and not at its end.
    OnWindowShow.Raise(window);
}

// Normal end of a window, called from its hide animation. Forget runs before Destroy: when the
// object's OnDestroy later calls ForgetDestroyed, the list no longer holds the window, so the
// removal is not logged and announced a second time.
void WindowsManager::HideWindow(Window* window) {
    if (window == nullptr) return;
    Syslog::LogInfo(PrintedForm(*window) + " close");
    Forget(window);
    // Takes effect at the end of the frame, so the window may still be used by the callbacks that
    // follow the hide animation.
    engine::Object::Destroy(window->gameObject());
    AfterRemoval();
}

void WindowsManager::ForgetDestroyed(Window* window) {
    // Forget reports whether the list changed. False is the usual case after HideWindow, and then
    // the dim layer and the current window are already right.
    if (window == nullptr || !Forget(window)) return;
    Syslog::LogInfo(PrintedForm(*window) + " destroyed");
    AfterRemoval();
}

bool WindowsManager::Forget(Window* window) {
    // Entries whose object has gone by now read as null and go too.
    return std::erase_if(_showed, [window](const engine::Ref<Window>& shown) {
               // With [A, gone, B] and window B both of the last two entries go and the list is
               // [A]. The result is true when at least one entry was removed, be it the window or
               // a dead one.
               return !shown || shown.get() == window;
           }) > 0;
}

void WindowsManager::AfterRemoval() {
    // The last entry becomes current: closing B in [A, B] gives A the dim layer and the taps, and
    // closing A in [A] leaves an empty reference.
    _currentWindow = _showed.empty() ? engine::Ref<Window>() : _showed.back();
    RearrangeHider();
    // Raised last, when list, current window and dim layer agree, so a listener may open the next
    // window from here.
    if (!_currentWindow) OnAllWindowsHided.Raise();
}

// Opens the chest window on drops that are already decided. boxType travels as an int and is cast
// to ChestBoxType when the window is filled; the cast checks nothing, so the caller must pass a
// value of that enum.
void WindowsManager::ShowChestReward(std::shared_ptr<kestrune::Drops> drops, int boxType,
                                     std::function<void()> onDone, bool needLogChestOpening) {
    Open<ChestRewardWindow>(ChestRewardWindow::TemplateName,
                            [this, drops = std::move(drops), boxType, onDone = std::move(onDone),
                             needLogChestOpening](ChestRewardWindow& window) {
                                window.Preload(_services.rewardUiFactory, _services.rewardTutorial,
                                               _services.appAudio.get(), drops, onDone,
                                               static_cast<ChestBoxType>(boxType),
                                               needLogChestOpening);
                            });
}

// Covers the callbacks that would reach a dead manager: the dim layer's click and the end of
// either fade. Open windows are not closed; they find out through their weak lifetime pointer.
void WindowsManager::Dispose() {
    _hiderClickSubscription.Dispose();
    Kill(_showHiderTween);
    Kill(_hideHiderTween);
}

// Loads a template by name through the factory. The name and the callback are taken by value
// because the coroutine keeps running after its caller has returned, when references to the
// caller's arguments would be dead.
tasks::Task<void> WindowsManager::LoadFromBundle(std::string name,
                                                 engine::Ref<engine::Transform> parent,
                                                 Loaded onLoaded) {
    if (!_uiFactory) throw std::logic_error("WindowsManager: Init has not run");
    // Both copies are made before the suspension. Afterwards this may be gone, so the test needs a
    // token of its own, and the local source keeps the factory alive until its load has finished.
    const std::weak_ptr<WindowsManager*> lifetime = _lifetime;
    const std::shared_ptr<IWindowTemplateSource> source = _uiFactory;
    std::shared_ptr<engine::GameObject> object =
        co_await source->LoadAssetAsync(name, parent.get());
    // Must come before onLoaded, whose captures may point into the manager. The loaded object is
    // dropped and no window appears.
    if (lifetime.expired()) co_return;
    if (!object) throw std::runtime_error("WindowsManager: no object made of '" + name + "'");
    onLoaded(*object);
}

// Same contract as LoadFromBundle for templates kept in the resources: nothing is shown within the
// caller's frame, so callers can treat both routes alike.
tasks::Task<void> WindowsManager::LoadFromResources(std::string name, Loaded onLoaded) {
    const std::weak_ptr<WindowsManager*> lifetime = _lifetime;
    // The engine loads resources synchronously; the route still completes in a later frame, as
    // an asynchronous load would.
    co_await tasks::Yield();
    // One frame has passed since the call, enough for the scene and the manager to have been
    // destroyed.
    if (lifetime.expired()) co_return;
    // The folder is added here, so callers give the bare name: "ServerDeath" becomes
    // "Windows/ServerDeath".
    const std::string path = "Windows/" + name;
    const auto prefab = engine::Resources::Load<engine::Prefab>(path);
    if (!prefab)
        throw std::runtime_error("WindowsManager: no resource '" + path + "' to instantiate");
    std::shared_ptr<engine::GameObject> object = engine::Instantiate(*prefab, WindowsParent());
    onLoaded(*object);
}

engine::Transform* WindowsManager::WindowsParent() const { return _parent.get(); }

// Brings the dim layer in line with the list: faded out for an empty list, otherwise moved below
// the top window and faded in. Repeating it is harmless, since both Try methods return at once
// when their fade is running or done.
void WindowsManager::RearrangeHider() {
    // The scene's dim layer goes with the scene; windows destroyed after it have nothing to move.
    if (!_hider) return;
    if (_showed.empty()) {
        TryHideHider();
        return;
    }
    // Directly below the top window in drawing order: the hider's own removal shifts the
    // window down by one when the hider was before it.
    if (Window* top = _showed.back().get()) {
        const int topIndex = top->transform()->GetSiblingIndex();
        engine::Transform* hider = _hider->transform();
        // Hider at 1 and window at 4: taking the hider out shifts the window to 3, so inserting at
        // 3 puts the hider there and the window back at 4. Hider at 6 and window at 4: inserting
        // at 4 pushes the window to 5. Both must share one parent for these indices to compare.
        hider->SetSiblingIndex(hider->GetSiblingIndex() < topIndex ? topIndex - 1 : topIndex);
    }
    TryShowHider();
}

// Half of a cycle Hide, Showing, Show, Hiding. Entering from Hiding first kills the fade-out,
// whose completion would otherwise set Hide and switch the image off under the new window.
void WindowsManager::TryShowHider() {
    if (_state == HiderState::Showing || _state == HiderState::Show) return;
    if (_state == HiderState::Hiding) Kill(_hideHiderTween);
    _state = HiderState::Showing;
    engine::Image* image = _hider->Image();
    // TryHideHider disables the image at the end of its fade, so without this the fade-in would
    // not be seen.
    image->SetEnabled(true);
    // Stored in a member so that TryHideHider and Dispose can stop it; the fade starts from the
    // alpha the image has now, so turning back halfway does not jump.
    _showHiderTween = tween::DOFade(image, HiderShowAlpha, HiderDuration);
    _showHiderTween->OnComplete([this] {
        _showHiderTween = nullptr;
        _state = HiderState::Show;
    });
}

// The mirror of TryShowHider: a running fade-in is killed first, because its completion would set
// Show while the layer is fading out.
void WindowsManager::TryHideHider() {
    if (_state == HiderState::Hiding || _state == HiderState::Hide) return;
    if (_state == HiderState::Showing) Kill(_showHiderTween);
    _state = HiderState::Hiding;
    // A reference and not a raw pointer: the scene may destroy the image during the fade, and the
    // completion then finds it null.
    engine::Ref<engine::Image> image = _hider->Image();
    _hideHiderTween = tween::DOFade(image.get(), 0.0f, HiderDuration);
    _hideHiderTween->OnComplete([this, image] {
        _state = HiderState::Hide;
        if (image) image->SetEnabled(false);
        _hideHiderTween = nullptr;
    });
}

// A tap is ignored when nothing is open or when the current window does not allow it. During an
// animation the tap still reaches GoBack, and the base Hide refuses it there.
void WindowsManager::OnHiderClick() {
    Window* current = CurrentWindow();
    if (current == nullptr || !current->CloseByHider()) return;
    // The window's own close without a choice, so that the tap runs what its back key runs.
    current->GoBack();
}

// Differs from ShowRateUs3 in window class and template name; the fill is shared, so a new
// argument has to suit the Load of both classes.
void WindowsManager::ShowRateUs4(std::shared_ptr<kestrune::RateUsController> rateUsController,
                                 Window::Action onDone) {
    Open<RateUs4Window>("RateUs4",
                        RateUsFill<RateUs4Window>(std::move(rateUsController), std::move(onDone)));
}

void WindowsManager::ShowRateUs3(std::shared_ptr<kestrune::RateUsController> rateUsController,
                                 Window::Action onDone) {
    Open<RateUs3Window>("RateUs3",
                        RateUsFill<RateUs3Window>(std::move(rateUsController), std::move(onDone)));
}

// The texts are copied into the fill, since the references may be dead by the time the template
// has loaded.
void WindowsManager::ShowAlert(const std::string& title, const std::string& description,
                               const std::string& btnText, Window::Action onClose,
                               PopUpPlace place) {
    Open<AlertWindow>("Alert", AlertFill(title, description, btnText, std::move(onClose), place));
}

void WindowsManager::ShowAdsAlert(const std::string& title, const std::string& description,
                                  const std::string& btnText, Window::Action onClose,
                                  PopUpPlace place) {
    Open<AlertWindow>("NoAdsAlert",
                      AlertFill(title, description, btnText, std::move(onClose), place));
}

// An alert that asks for its button: the close button is switched off and a tap on the dim layer
// is not taken as a close. Both settings are made in the fill, before the window is shown.
void WindowsManager::ShowAppVersionError(const std::string& title, const std::string& description,
                                         const std::string& okBtn, std::function<void()> okClick) {
    Open<AlertWindow>("Alert", [title, description, okBtn,
                                okClick = std::move(okClick)](AlertWindow& window) mutable {
        window.Preload(title, description, okBtn, std::move(okClick), PopUpPlace::None);
        window.SetActiveCloseBtn(false);
        window.SetCloseByHider(false);
    });
}

// Callbacks go to Preload in the order ok, cancel, the same as the texts. The other openers of
// ConfirmWindow map their own pairs onto these two places.
void WindowsManager::ShowConfirm(const std::string& title, const std::string& description,
                                 const std::string& okBtnText, const std::string& cancelBtnText,
                                 Window::Action okCallback, Window::Action cancelCallback) {
    Open<ConfirmWindow>(
        "Confirm",
        [title, description, okBtnText, cancelBtnText, okCallback = std::move(okCallback),
         cancelCallback = std::move(cancelCallback)](ConfirmWindow& window) mutable {
            window.Preload(title, description, okBtnText, cancelBtnText, std::move(okCallback),
                           std::move(cancelCallback), false);
        });
}

// Note the argument order: this opener takes cancelClick before confirmClick, while Preload wants
// the confirming callback first, so the two change places in the fill. Swapping them in one spot
// alone would make the buttons do each other's work. A tap on the dim layer does not close this
// one.
void WindowsManager::ShowLibraryUpdate(const std::string& title, const std::string& description,
                                       const std::string& okBtn, const std::string& cancelBtn,
                                       std::function<void()> cancelClick,
                                       std::function<void()> confirmClick) {
    Open<ConfirmWindow>("Confirm",
                        [title, description, okBtn, cancelBtn, cancelClick = std::move(cancelClick),
                         confirmClick = std::move(confirmClick)](ConfirmWindow& window) mutable {
                            window.Preload(title, description, okBtn, cancelBtn,
                                           std::move(confirmClick), std::move(cancelClick), false);
                            window.SetCloseByHider(false);
                        });
}

// Here the confirming place belongs to staying: continueBtn with onContinueClick comes first, and
// exitBtn with onExitClick takes the cancelling place. The texts come from the locale when the
// fill runs.
void WindowsManager::ShowGameExit(Window::Action onExitClick, Window::Action onContinueClick) {
    Open<ConfirmWindow>(
        "GameExit", [onExitClick = std::move(onExitClick),
                     onContinueClick = std::move(onContinueClick)](ConfirmWindow& window) mutable {
            const LocaleLibData* locale = CurrentLocale();
            // Without a locale the window opens with a default GameExit, so leaving the game stays
            // possible even before the texts are loaded.
            const LocaleLibData::Windows::GameExit texts =
                locale != nullptr ? locale->windows.gameExit : LocaleLibData::Windows::GameExit{};
            window.Preload(texts.title, texts.description, texts.continueBtn, texts.exitBtn,
                           std::move(onContinueClick), std::move(onExitClick), true);
        });
}

void WindowsManager::ShowBuyCancelAlertWindow(Window::Action onClose) {
    Open<BuyCancelAlertWindow>(
        "BuyCancelAlert", [onClose = std::move(onClose)](BuyCancelAlertWindow& window) mutable {
            window.Preload(std::move(onClose));
        });
}

void WindowsManager::ShowPrivacyPolicyWindow(Window::Action onClose) {
    Open<PrivacyPolicyWindow>("PrivacyPolicy",
                              [onClose = std::move(onClose)](PrivacyPolicyWindow& window) mutable {
                                  window.Preload(std::move(onClose));
                              });
}

void WindowsManager::ShowTermOfUseWindow(Window::Action onClose, bool isPrivacyPolicy) {
    Open<TermOfUseWindow>("TermOfUse", [onClose = std::move(onClose),
                                        isPrivacyPolicy](TermOfUseWindow& window) mutable {
        window.Preload(std::move(onClose), isPrivacyPolicy);
    });
}

void WindowsManager::ShowWelcome(Window::Action onClose) {
    Open<WelcomeWindow>("Welcome", [onClose = std::move(onClose)](WelcomeWindow& window) mutable {
        window.Preload(std::move(onClose));
    });
}

// Gives way to any ServerDeathWindow already shown: the session error uses the same class, so
// whichever of the two is up keeps the other from opening. The template comes from the scene
// content and is not loaded by name.
void WindowsManager::ShowServerDeathWindow() {
    if (IsShowed<ServerDeathWindow>()) return;
    OpenFromAppContent<ServerDeathWindow>(
        _appContent->ServerDeathWindowTemplate(),
        ServerDeathFill(&LocaleLibData::Windows::deadServerAlert));
}

// The counterpart of ShowServerDeathWindow with other texts. It shares the class and so the test
// for one already shown, but takes its object from the resources.
void WindowsManager::ShowSessionErrorWindow() {
    if (IsShowed<ServerDeathWindow>()) return;
    OpenFromResources<ServerDeathWindow>(
        "ServerDeath", ServerDeathFill(&LocaleLibData::Windows::sessionErrorAlert));
}

DisconnectionWindow* WindowsManager::StandingDisconnection() const {
    // An entry whose object has gone yields null, which dynamic_cast passes on as null, so it is
    // skipped like a window of another class. Windows opened by ShowPendingBilling have the same
    // class and count as well.
    for (const engine::Ref<Window>& shown : _showed) {
        auto* window = dynamic_cast<DisconnectionWindow*>(shown.get());
        if (window != nullptr && !window->IsClosing()) return window;
    }
    return nullptr;
}

bool WindowsManager::IsDisconnectionShown() const { return StandingDisconnection() != nullptr; }

void WindowsManager::ShowDisconnection(std::function<void()> continueCallback) {
    // One window for every disconnection while it is open: the later caller continues with it
    // (dropped, its request would never be sent again). A window that is already closing does
    // not count: its continue callback runs at the start of its hide animation, and a request
    // it resends may fail again before the window is gone.
    if (DisconnectionWindow* window = StandingDisconnection()) {
        window->AlsoOnContinue(std::move(continueCallback));
        return;
    }
    VH_LOG("WindowsManager.ShowDisconnection");
    // Tested up front because the fill reads the texts without a test of its own. A throw here
    // leaves the window list untouched.
    if (CurrentLocale() == nullptr) {
        throw std::logic_error("ShowDisconnection, Locale context is null");
    }
    // The scene's own template is used and filled before this call returns, which is why the
    // locale tested above can be relied on in the fill.
    OpenFromAppContent<DisconnectionWindow>(
        _appContent->DisconnectionWindowTemplate(),
        [this,
         continueCallback = std::move(continueCallback)](DisconnectionWindow& window) mutable {
            window.Preload(
                _services.tutorialHider,
                [] {
                    if (engine::Application* application = engine::Application::Current()) {
                        application->Quit();
                    }
                },
                std::move(continueCallback));
            // Checked before the route started; the scene route runs within this call.
            const auto& texts = CurrentLocale()->windows.disconnection;
            window.SetText(texts.title, texts.description, texts.exitBtn, texts.refreshBtn);
        });
}

// Reuses DisconnectionWindow with the pendingBilling texts and with the caller's exit callback in
// place of quitting the application. It opens a window of its own even if one stands already;
// merging is done by ShowDisconnection alone.
void WindowsManager::ShowPendingBilling(Window::Action onExitCallback,
                                        Window::Action onContinueCallback) {
    if (CurrentLocale() == nullptr) {
        throw std::logic_error("ShowDisconnection, Locale context is null");
    }
    OpenFromResources<DisconnectionWindow>(
        "Disconnection",
        [this, onExitCallback = std::move(onExitCallback),
         onContinueCallback = std::move(onContinueCallback)](DisconnectionWindow& window) mutable {
            window.Preload(_services.tutorialHider, std::move(onExitCallback),
                           std::move(onContinueCallback));
            // The texts may have been unloaded while the resource loaded.
            if (const LocaleLibData* locale = CurrentLocale()) {
                const auto& texts = locale->windows.pendingBilling;
                window.SetText(texts.title, texts.description, texts.cancelBtn, texts.refreshBtn);
            }
        });
}

void WindowsManager::ShowTechnicalWorkUndergoing() {
    Open<TechnicalWorkUndergoingWindow>("TechnicalWorkUndergoing",
                                        [](TechnicalWorkUndergoingWindow& window) {
                                            window.Preload();
                                            window.SetText();
                                        });
}

void WindowsManager::ShowTechnicalWorkBegin() {
    Open<TechnicalWorkBeginWindow>("TechnicalWorkBegin", [](TechnicalWorkBeginWindow& window) {
        window.Preload();
        window.SetText();
    });
}

void WindowsManager::ShowProfile(std::shared_ptr<kestrune::RateUsController> rateUsController) {
    Open<ProfileWindow>("Profile", [this, rateUsController = std::move(rateUsController)](
                                       ProfileWindow& window) mutable {
        window.Preload(std::move(rateUsController), _reloadPublisher);
    });
}

void WindowsManager::ShowLanguage(std::function<void(const std::string&)> changeLangCallback) {
    Open<LanguageWindow>("Language", [changeLangCallback = std::move(changeLangCallback)](
                                         LanguageWindow& window) mutable {
        window.Preload(std::move(changeLangCallback));
    });
}

// The whole event is copied into the fill, because the caller's reply may be gone before the
// window exists. The UI scaler comes from Init, the other helpers from the services.
void WindowsManager::ShowBetResult(const kestrune::ResponseEvent& data,
                                   const std::string& openFrom) {
    Open<BetResultWindow>(
        BetResultWindow::TemplateName, [this, data, openFrom](BetResultWindow& window) {
            window.Preload(_services.rewardUiFactory, _uiScaler, _services.betResultTutorial, data,
                           _services.shareController, openFrom);
        });
}

// Chains two windows. Leaving the first calls onClose and opens the chest window on the drops of
// the response; finishing the chest calls onClose again and then starts ShowFakeDrop. The caller's
// callback therefore has to stand being run twice, and both runs test it for being empty.
void WindowsManager::ShowRestorePurchaseWindow(
    const kestrune::BankLibItem& bankLibItem,
    const std::vector<kestrune::ResponseDrop>& responseDrops, Window::Action onClose) {
    // Only this number is kept, so the fill needs no copy of the bank item; it ends up as the box
    // type of the chest window.
    const int boxType = bankLibItem.artName;
    Open<RestorePurchaseWindow>(
        RestorePurchaseWindow::TemplateName,
        [this, boxType, responseDrops, onClose](RestorePurchaseWindow& window) {
            // Both callbacks are handed to windows and can run after the manager has gone, so they
            // carry the weak token next to this.
            const std::weak_ptr<WindowsManager*> lifetime = _lifetime;
            window.Preload([this, lifetime, boxType, responseDrops, onClose] {
                if (onClose) onClose();
                // Tested after onClose, since the caller's own code may bring the manager down.
                // Nothing past this point may be reached with a dead this.
                if (lifetime.expired()) return;
                auto drops = std::make_shared<kestrune::Drops>();
                drops->LoadFromServer(responseDrops);
                ShowChestReward(
                    std::move(drops), boxType,
                    [this, lifetime, onClose] {
                        if (onClose) onClose();
                        // The token comes first: with an expired manager the second operand would
                        // read _services through a dead pointer.
                        if (lifetime.expired() || _services.gameController == nullptr) return;
                        _services.gameController->ShowFakeDrop(
                            kestrune::EDropPlace::RequestBillingCallback);
                    },
                    false);
            });
        });
}

void WindowsManager::ShowOfflineReward(std::shared_ptr<kestrune::Drops> drops,
                                       const std::string& place) {
    Open<RewardWindow>(RewardWindow::TemplateName,
                       [this, drops = std::move(drops), place](RewardWindow& window) {
                           window.Preload(_services.rewardUiFactory, drops, place);
                       });
}

// The window is created under the caller's parent instead of the usual one. The controller is
// captured as an address, so the object behind the reference must live on until the window is
// filled and for as long as the window uses it.
void WindowsManager::ShowShareOneCharacter(const std::string& image,
                                           std::shared_ptr<kestrune::Drops> drops,
                                           engine::Transform* parent,
                                           kestrune::ShareController& controller,
                                           std::function<void(const std::string&)> onShared) {
    Open<ShareOneCharacter>("ShareOne", parent,
                            [image, drops = std::move(drops), controller = &controller,
                             onShared = std::move(onShared)](ShareOneCharacter& window) mutable {
                                window.Preload(image, std::move(drops), controller,
                                               std::move(onShared));
                            });
}

void WindowsManager::ShowShareConfrontationCharacters(
    const std::string& leftImage, const std::string& rightImage,
    std::shared_ptr<kestrune::Drops> drops, engine::Transform* parent,
    kestrune::ShareController& controller, std::function<void(const std::string&)> onShared) {
    Open<ShareConfrontationCharacters>(
        "ShareConfrontation", parent,
        [leftImage, rightImage, drops = std::move(drops), controller = &controller,
         onShared = std::move(onShared)](ShareConfrontationCharacters& window) mutable {
            window.Preload(leftImage, rightImage, std::move(drops), controller,
                           std::move(onShared));
        });
}

// Opens the loader while allowing for a HideShareLoader that arrives first. Show then Hide before
// the load ends gives one load and one owed hide; when the object arrives the load count falls to
// 0, the window is shown, the debt falls to 0 and HideWhenShown closes it.
void WindowsManager::ShowShareLoader(std::shared_ptr<kestrune::Drops> drops,
                                     std::shared_ptr<engine::Texture2D> picture) {
    // Raised before the load starts, so a hide that arrives while it is pending can be counted
    // against it.
    ++_shareLoadersLoading;
    LoadWindowAsset<ShareLoader>(
        "ShareLoader", [this, drops = std::move(drops),
                        picture = std::move(picture)](ShareLoader* window) mutable {
            // Counted down even when no window came of it, otherwise HideShareLoader would keep
            // waiting for a load that has ended.
            if (_shareLoadersLoading > 0) --_shareLoadersLoading;
            if (window == nullptr) return;
            window->Preload(_services.rewardUiFactory, std::move(drops), std::move(picture));
            ShowWindow(window);
            if (_shareLoaderHidesOwed == 0) return;
            --_shareLoaderHidesOwed;
            window->HideWhenShown();
        });
}

// With no loader listed, the request is remembered up to the number of loads still pending: one
// load and two calls leave a debt of 1, and with nothing loading the call has no effect.
void WindowsManager::HideShareLoader() {
    for (const engine::Ref<Window>& shown : _showed) {
        if (auto* loader = dynamic_cast<ShareLoader*>(shown.get())) {
            // A loader already on screen takes the request and ends the search, so one call hides
            // one loader.
            loader->HideWhenShown();
            return;
        }
    }
    // The share sheet can return before the loader's template has loaded: it hides once shown.
    if (_shareLoaderHidesOwed < _shareLoadersLoading) ++_shareLoaderHidesOwed;
}

void WindowsManager::ShowNewsWindow(std::shared_ptr<const kestrune::NewsLibItem> news,
                                    bool isNeedRequestComplete, std::function<void()> callback) {
    Open<NewsWindow>("NewsWindow", [this, news = std::move(news), isNeedRequestComplete,
                                    callback = std::move(callback)](NewsWindow& window) mutable {
        window.Preload(_services.gameController, std::move(news), isNeedRequestComplete,
                       std::move(callback));
    });
}

void WindowsManager::ShowEnergyBuy(std::shared_ptr<kestrune::EnergyController> energyController,
                                   ScreensManager* screensManager,
                                   std::function<void(bool, bool)> onClose) {
    Open<EnergyBuyWindow>(
        "EnergyBuy", [this, energyController = std::move(energyController), screensManager,
                      onClose = std::move(onClose)](EnergyBuyWindow& window) mutable {
            window.Preload(std::move(energyController), _services.gameController,
                           _services.rewardUiFactory, screensManager, std::move(onClose));
            // A separate step after Preload, as in ShowDungeonLose and ShowDungeonRecovery; a
            // window filled without it is not given those openers.
            window.SetNotEnoughWindows(_services.notEnoughWindows);
        });
}

void WindowsManager::ShowEnergyRestore(std::shared_ptr<kestrune::EnergyController> energyController,
                                       Window::Action onClose) {
    Open<EnergyRestoreWindow>("EnergyRestore",
                              [energyController = std::move(energyController),
                               onClose = std::move(onClose)](EnergyRestoreWindow& window) mutable {
                                  window.Preload(std::move(energyController), std::move(onClose));
                              });
}

void WindowsManager::ShowChestBuy(ScreensManager* screensManager, Window::Action onShopClick) {
    Open<ChestBuyWindow>("ChestBuy", [screensManager, onShopClick = std::move(onShopClick)](
                                         ChestBuyWindow& window) mutable {
        window.Preload(screensManager, std::move(onShopClick));
    });
}

// Copies the card, since it may be removed from the player's collection while the window loads.
// The flag selects the item type: CharacterBurn for true, Character for false.
void WindowsManager::ShowCharacterDestroyReward(
    const kestrune::CharactersData::Character& character, bool isCharacterBurn,
    Window::Action onClose) {
    Open<DestroyRewardWindow>(DestroyRewardWindow::TemplateName,
                              [this, character, isCharacterBurn,
                               onClose = std::move(onClose)](DestroyRewardWindow& window) mutable {
                                  PreloadDestroyReward(window, _services, std::move(onClose));
                                  window.SetDestroyItem(
                                      character, isCharacterBurn ? ItemDestroyType::CharacterBurn
                                                                 : ItemDestroyType::Character);
                              });
}

void WindowsManager::ShowModifierDestroyReward(std::int32_t modifierId, std::int32_t destroyCount,
                                               Window::Action onClose) {
    Open<DestroyRewardWindow>(DestroyRewardWindow::TemplateName,
                              [this, modifierId, destroyCount,
                               onClose = std::move(onClose)](DestroyRewardWindow& window) mutable {
                                  PreloadDestroyReward(window, _services, std::move(onClose));
                                  window.SetDestroyItem(modifierId, destroyCount);
                              });
}

// The event is copied and the RewardGameController is made when the window is filled, so it wraps
// the game controller in use at that moment.
void WindowsManager::ShowUserLevelUp(const kestrune::ResponseEvent& e,
                                     std::function<void()> onDone) {
    Open<LeveUpWindow>(LeveUpWindow::TemplateName, [this, e, onDone = std::move(onDone)](
                                                       LeveUpWindow& window) mutable {
        window.Preload(e, std::make_shared<RewardGameController>(_services.gameController),
                       _services.rewardTutorial, std::move(onDone));
    });
}

void WindowsManager::ShowUserLevelUpInfo(const kestrune::ResponseEvent& responseEvent,
                                         Window::Action onClose) {
    Open<LevelUpInfoWindow>(
        LevelUpInfoWindow::TemplateName,
        [responseEvent, onClose = std::move(onClose)](LevelUpInfoWindow& window) mutable {
            window.Preload(responseEvent, std::move(onClose));
        });
}

void WindowsManager::ShowAdminRewardWindow(const std::string& title, const std::string& description,
                                           Window::Action openNowClickCallback) {
    Open<AdminRewardWindow>(
        AdminRewardWindow::TemplateName,
        [title, description, openNowClickCallback = std::move(openNowClickCallback)](
            AdminRewardWindow& window) mutable {
            window.Preload(title, description, std::move(openNowClickCallback));
        });
}

void WindowsManager::ShowCharacterLevelUpInfo(const kestrune::ResponseChar& responseChar,
                                              Window::Action onClose) {
    Open<CharacterLevelUpInfoWindow>(
        CharacterLevelUpInfoWindow::TemplateName,
        [responseChar, onClose = std::move(onClose)](CharacterLevelUpInfoWindow& window) mutable {
            window.Preload(responseChar, std::move(onClose));
        });
}

// The modifier is copied, but the screens manager and the modifiers controller are plain pointers
// that must stay valid through the load and the window's use of them.
void WindowsManager::ShowModifierInfo(
    ScreensManager* screensManager, kestrune::ModifiersController* modifiersController,
    const kestrune::ModifiersData::Modifier& modifier, Window::Action onUseClick,
    std::function<void(std::int32_t, std::int32_t)> onDestroyClick) {
    Open<ModifierInfoWindow>(
        ModifierInfoWindow::TemplateName,
        [this, screensManager, modifiersController, modifier, onUseClick = std::move(onUseClick),
         onDestroyClick = std::move(onDestroyClick)](ModifierInfoWindow& window) mutable {
            window.Preload(_services.rewardUiFactory, _services.gameController, screensManager,
                           modifiersController, modifier, std::move(onUseClick),
                           std::move(onDestroyClick));
        });
}

// Null when the parent is null or is a plain Transform without a rectangle.
engine::RectTransform* WindowsManager::MainCanvasRect() const {
    return dynamic_cast<engine::RectTransform*>(WindowsParent());
}

// The three arena openers differ in two arguments of LoadSelectArena: this one passes the callback
// and no tutorial, TutorialCommon a tutorial and no callback, TutorialShowMeHow both.
void WindowsManager::ShowSelectArena(const kestrune::CharactersData::Character& character,
                                     kestrune::CharactersController* charactersController,
                                     Window::Action onArenaItemClick) {
    LoadSelectArena(character, charactersController, std::move(onArenaItemClick), false);
}

void WindowsManager::ShowSelectArenaTutorialCommon(
    const kestrune::CharactersData::Character& character,
    kestrune::CharactersController* charactersController) {
    LoadSelectArena(character, charactersController, nullptr, true);
}

void WindowsManager::ShowSelectArenaTutorialShowMeHow(
    const kestrune::CharactersData::Character& character,
    kestrune::CharactersController* charactersController, Window::Action onArenaItemClick) {
    LoadSelectArena(character, charactersController, std::move(onArenaItemClick), true);
}

// Filled with a BattleGameController of its own and the canvas as it is when the template has
// loaded. The sixth Preload argument is null for all three openers.
void WindowsManager::LoadSelectArena(const kestrune::CharactersData::Character& character,
                                     kestrune::CharactersController* charactersController,
                                     Window::Action onArenaItemClick, bool withTutorial) {
    Open<SelectArenaWindow>(
        SelectArenaWindow::TemplateName,
        [this, character, charactersController, withTutorial,
         onArenaItemClick = std::move(onArenaItemClick)](SelectArenaWindow& window) mutable {
            window.Preload(character, charactersController,
                           std::make_shared<BattleGameController>(_services.gameController),
                           _services.rewardUiFactory, MainCanvasRect(), nullptr,
                           std::move(onArenaItemClick));
            // A separate step after Preload, so a window opened normally is given no tutorial
            // controller at all.
            if (withTutorial) window.SetTutorialController(_services.arenaTutorial);
        });
}

void WindowsManager::ShowModifierDestroy(
    std::int32_t modifierId, kestrune::ModifiersController* modifiersController,
    std::function<void(std::int32_t, std::int32_t)> onDestroyClick) {
    Open<ModifierDestroyWindow>(
        ModifierDestroyWindow::TemplateName,
        [this, modifierId, modifiersController,
         onDestroyClick = std::move(onDestroyClick)](ModifierDestroyWindow& window) mutable {
            window.Preload(_services.rewardUiFactory, _services.gameController, modifiersController,
                           modifierId, std::move(onDestroyClick));
        });
}

// Shares its fill with ShowNotEnoughDiamonds; window class and template name must be changed
// together, since the object made from the template has to carry that class.
void WindowsManager::ShowNotEnoughCoins(ScreensManager* screensManager,
                                        Window::Action onShopClick) {
    Open<NotEnoughCoinsWindow>(
        NotEnoughCoinsWindow::TemplateName,
        NotEnoughFill<NotEnoughCoinsWindow>(screensManager, std::move(onShopClick)));
}

void WindowsManager::ShowNotEnoughDiamonds(ScreensManager* screensManager,
                                           Window::Action onShopClick) {
    Open<NotEnoughDiamondsWindow>(
        NotEnoughDiamondsWindow::TemplateName,
        NotEnoughFill<NotEnoughDiamondsWindow>(screensManager, std::move(onShopClick)));
}

void WindowsManager::ShowShowMeHowNotEnoughSmth(ScreensManager* screensManager,
                                                ShowMeHowNotEnoughType type,
                                                Window::Action onShopClick) {
    Open<ShowMeHowNotEnoughWindow>(ShowMeHowNotEnoughWindow::TemplateName,
                                   [screensManager, type, onShopClick = std::move(onShopClick)](
                                       ShowMeHowNotEnoughWindow& window) mutable {
                                       window.Preload(screensManager, type, std::move(onShopClick));
                                   });
}

void WindowsManager::ShowTempOfferInfoWindow(
    kestrune::ShopOffersController* shopOffersController,
    std::function<void(const kestrune::ShopLibItem&)> tryPayCallback, bool isTrobberPlay) {
    Open<TempOfferInfoWindow>(
        TempOfferInfoWindow::TemplateName,
        [this, shopOffersController, tryPayCallback = std::move(tryPayCallback),
         isTrobberPlay](TempOfferInfoWindow& window) mutable {
            window.Preload(shopOffersController, _services.rewardUiFactory,
                           std::move(tryPayCallback), isTrobberPlay);
        });
}

// The caller's card is copied because the window comes up later. Preload receives the address of
// that copy, so the pointer is valid for as long as the fill exists and no longer. The controller
// is likewise passed by address, but it is the caller's own object.
void WindowsManager::ShowSpecialOfferSaveBurningCardWindow(
    const kestrune::CharactersData::Character& character,
    std::shared_ptr<kestrune::BankLibItem> bankLibItem,
    std::shared_ptr<kestrune::PurchasesService> purchasesService,
    kestrune::SaveBurningCardOffersController& controller) {
    Open<SpecialOfferSaveBurningCardWindow>(
        SpecialOfferSaveBurningCardWindow::TemplateName,
        [this, character, bankLibItem = std::move(bankLibItem),
         purchasesService = std::move(purchasesService),
         controller = &controller](SpecialOfferSaveBurningCardWindow& window) mutable {
            window.Preload(&character, std::move(bankLibItem), _services.rewardUiFactory,
                           std::move(purchasesService), controller, _services.gameController);
        });
}

// Uses the analytics service handed in by the caller, not the one from Init. The game controller
// and the reward factory are read from the services when the window is filled.
void WindowsManager::ShowSlotBuy(ScreensManager* screensManager,
                                 std::shared_ptr<kestrune::AnalyticsService> analyticsService,
                                 std::shared_ptr<kestrune::ShopLibItem> shopLibItem,
                                 std::function<void(std::int32_t)> onShopBuy,
                                 Window::Action onOkCanBuyClick) {
    Open<SlotBuyWindow>(
        SlotBuyWindow::TemplateName,
        [this, screensManager, analyticsService = std::move(analyticsService),
         shopLibItem = std::move(shopLibItem), onShopBuy = std::move(onShopBuy),
         onOkCanBuyClick = std::move(onOkCanBuyClick)](SlotBuyWindow& window) mutable {
            window.Preload(_services.gameController, _services.rewardUiFactory, screensManager,
                           std::move(analyticsService), std::move(shopLibItem),
                           std::move(onShopBuy), std::move(onOkCanBuyClick));
        });
}

void WindowsManager::ShowModification(const std::string& characterId,
                                      kestrune::CharactersController* charactersController,
                                      kestrune::ModifiersController* modifiersController,
                                      ScreensManager* screensManager) {
    Open<ModificationWindow>(
        ModificationWindow::TemplateName,
        [this, characterId, charactersController, modifiersController,
         screensManager](ModificationWindow& window) {
            window.Preload(characterId, charactersController, modifiersController,
                           _services.gameController, _services.rewardUiFactory, screensManager,
                           _services.modificationTutorial, _services.modificationWindows);
        });
}

// No fill: the window takes no arguments, as with the mini tutorials below.
void WindowsManager::ShowArenaInfo() { Open<ArenaInfoWindow>(ArenaInfoWindow::TemplateName); }

// ShowBattle and ShowBattleTutorial share LoadBattle, so a change to the window's arguments
// reaches both.
void WindowsManager::ShowBattle(const std::string& characterId,
                                kestrune::CharactersController* charactersController) {
    LoadBattle(characterId, charactersController, false);
}

void WindowsManager::ShowBattleTutorial(const std::string& characterId,
                                        kestrune::CharactersController* charactersController) {
    LoadBattle(characterId, charactersController, true);
}

// Makes a BattleGameController for this one window. With the tutorial, PreloadTutorial follows
// Preload and gets the arena tutorial from the services, the same member that LoadSelectArena
// reads.
void WindowsManager::LoadBattle(const std::string& characterId,
                                kestrune::CharactersController* charactersController,
                                bool withTutorial) {
    Open<BattleWindow>(BattleWindow::TemplateName, [this, characterId, charactersController,
                                                    withTutorial](BattleWindow& window) {
        window.Preload(characterId,
                       std::make_shared<BattleGameController>(_services.gameController),
                       charactersController, _services.rewardUiFactory, _uiScaler);
        if (withTutorial) window.PreloadTutorial(_services.arenaTutorial);
    });
}

void WindowsManager::ShowCharacterMutationProgress(
    ScreensManager* screensManager, kestrune::CharactersController* charactersController,
    const kestrune::CharactersData::Character& card) {
    LoadMutationProgress(screensManager, charactersController, card, false);
}

void WindowsManager::ShowCharacterMutationProgressTutorialShowMeHow(
    ScreensManager* screensManager, kestrune::CharactersController* charactersController,
    const kestrune::CharactersData::Character& card) {
    LoadMutationProgress(screensManager, charactersController, card, true);
}

void WindowsManager::ShowDungeonBossInfo(std::int32_t bossId, Window::Action onClose) {
    Open<DungeonBossInfoWindow>(
        DungeonBossInfoWindow::TemplateName,
        [this, bossId, onClose = std::move(onClose)](DungeonBossInfoWindow& window) mutable {
            window.Preload(bossId, _services.rewardUiFactory, std::move(onClose));
        });
}

void WindowsManager::ShowDungeonInfo(Window::Action onClose) {
    Open<DungeonInfoWindow>(DungeonInfoWindow::TemplateName,
                            [onClose = std::move(onClose)](DungeonInfoWindow& window) mutable {
                                window.Preload(std::move(onClose));
                            });
}

// Two outcomes with two callbacks: onOk goes first to Preload and onClose second, and both have
// the same type, so a swap would compile unnoticed.
void WindowsManager::ShowDungeonCancelAlert(Window::Action onOk, Window::Action onClose) {
    Open<DungeonCancelAlertWindow>(DungeonCancelAlertWindow::TemplateName,
                                   [onOk = std::move(onOk), onClose = std::move(onClose)](
                                       DungeonCancelAlertWindow& window) mutable {
                                       window.Preload(std::move(onOk), std::move(onClose));
                                   });
}

// The drops arrive by reference and are copied whole into the fill, unlike the shared pointer of
// ShowOfflineReward, so later changes by the caller do not show.
void WindowsManager::ShowDungeonWin(Window::Action onClose, const kestrune::Drops& drops) {
    Open<DungeonWinWindow>(
        DungeonWinWindow::TemplateName,
        [this, onClose = std::move(onClose), drops](DungeonWinWindow& window) mutable {
            window.Preload(_services.rewardUiFactory, std::move(onClose), drops, "");
        });
}

// onClose comes before onReplay both here and in Preload; they have one type, so the compiler
// would not notice a swap. The drops are a copy taken at the call.
void WindowsManager::ShowDungeonLose(ScreensManager* screensManager, std::int32_t dungeonId,
                                     std::int32_t bossId, Window::Action onClose,
                                     Window::Action onReplay, const kestrune::Drops& drops) {
    Open<DungeonLoseWindow>(
        DungeonLoseWindow::TemplateName,
        [this, screensManager, dungeonId, bossId, onClose = std::move(onClose),
         onReplay = std::move(onReplay), drops](DungeonLoseWindow& window) mutable {
            window.Preload(_services.rewardUiFactory, screensManager, _services.gameController,
                           dungeonId, bossId, std::move(onClose), std::move(onReplay), drops, "");
            window.SetNotEnoughWindows(_services.notEnoughWindows);
        });
}

void WindowsManager::ShowDungeonReplayConfirm(std::int32_t dungeonId, std::int32_t bossId,
                                              Window::Action onOk, Window::Action onClose) {
    Open<DungeonReplayConfirmWindow>(
        DungeonReplayConfirmWindow::TemplateName,
        [this, dungeonId, bossId, onOk = std::move(onOk),
         onClose = std::move(onClose)](DungeonReplayConfirmWindow& window) mutable {
            window.Preload(_services.rewardUiFactory, dungeonId, bossId, std::move(onOk),
                           std::move(onClose), false);
        });
}

void WindowsManager::ShowDungeonRecovery(ScreensManager* screensManager,
                                         DungeonController* dungeonController,
                                         const kestrune::CharactersData::Character& character,
                                         std::int32_t dungeonId, Window::Action onApply) {
    Open<DungeonRecoveryWindow>(
        DungeonRecoveryWindow::TemplateName,
        [this, screensManager, dungeonController, character, dungeonId,
         onApply = std::move(onApply)](DungeonRecoveryWindow& window) mutable {
            window.Preload(_services.rewardUiFactory, _services.gameController, screensManager,
                           dungeonController, character, dungeonId, std::move(onApply));
            window.SetNotEnoughWindows(_services.notEnoughWindows);
        });
}

// Common path of the ordinary and the show-me-how opening. PreloadTutorialShowMeHow comes after
// the common arguments, and without the flag the window hears nothing of a tutorial.
void WindowsManager::LoadMutationProgress(ScreensManager* screensManager,
                                          kestrune::CharactersController* charactersController,
                                          const kestrune::CharactersData::Character& card,
                                          bool showMeHow) {
    Open<CharacterMutationProgressWindow>(
        CharacterMutationProgressWindow::TemplateName,
        [this, screensManager, charactersController, card,
         showMeHow](CharacterMutationProgressWindow& window) {
            PreloadMutationProgress(window, charactersController, screensManager, card);
            if (showMeHow) window.PreloadTutorialShowMeHow(_services.mutationShowMeHowTutorial);
        });
}

// Fills the arguments that all three ways of opening this window have in common, so they stay
// alike. The MutationWindows object is given this manager, which lets the window open further
// ones; what it gets is a plain pointer, so it must not be used after the manager has gone.
void WindowsManager::PreloadMutationProgress(CharacterMutationProgressWindow& window,
                                             kestrune::CharactersController* charactersController,
                                             ScreensManager* screensManager,
                                             const kestrune::CharactersData::Character& card) {
    window.Preload(_services.rewardUiFactory, charactersController,
                   std::make_shared<MutationGameController>(_services.gameController),
                   std::make_shared<MutationWindows>(this, _services.notEnoughWindows),
                   screensManager, card);
}

// The guided variant: the common preload first, then the tutorial step with the modifiers and the
// apply callback. The step is a plain pointer owned elsewhere and must outlive the load; the
// modifiers are copied.
void WindowsManager::ShowCharacterMutationProgressTutorial(
    IMutationTutorialStep* tutorialStep3Controller,
    kestrune::CharactersController* charactersController, ScreensManager* screensManager,
    const kestrune::CharactersData::Character& card, const std::vector<std::int32_t>& modifiers,
    std::function<void(const std::string&)> onApply) {
    Open<CharacterMutationProgressWindow>(
        CharacterMutationProgressWindow::TemplateName,
        [this, tutorialStep3Controller, charactersController, screensManager, card, modifiers,
         onApply = std::move(onApply)](CharacterMutationProgressWindow& window) mutable {
            PreloadMutationProgress(window, charactersController, screensManager, card);
            window.PreloadTutorial(tutorialStep3Controller, modifiers, std::move(onApply));
        });
}

// The apply callback sits in the middle of the Preload arguments and the close callback at the
// end; keep them apart, as their types are the same. The helper objects made here belong to this
// one window.
void WindowsManager::ShowCharacterRollbackConfirm(
    kestrune::CharactersController* charactersController,
    const kestrune::CharactersData::Character& card, ScreensManager* screensManager,
    Window::Action onApply, Window::Action onClose) {
    Open<CharacterRollbackConfirmWindow>(
        CharacterRollbackConfirmWindow::TemplateName,
        [this, charactersController, card, screensManager, onApply = std::move(onApply),
         onClose = std::move(onClose)](CharacterRollbackConfirmWindow& window) mutable {
            window.Preload(_services.rewardUiFactory, charactersController, card,
                           std::move(onApply),
                           std::make_shared<MutationGameController>(_services.gameController),
                           std::make_shared<MutationWindows>(this, _services.notEnoughWindows),
                           screensManager, std::move(onClose));
        });
}

// &card points at the fill's copy and not at the caller's card, so it is valid while the fill
// lives.
void WindowsManager::ShowCharacterMutationCancel(
    kestrune::CharactersController* charactersController,
    const kestrune::CharactersData::Character& card, Window::Action onApply) {
    Open<CharacterMutationCancelWindow>(
        CharacterMutationCancelWindow::TemplateName,
        [this, charactersController, card,
         onApply = std::move(onApply)](CharacterMutationCancelWindow& window) mutable {
            window.Preload(charactersController, &card, std::move(onApply),
                           std::make_shared<MutationWindows>(this, _services.notEnoughWindows));
        });
}

void WindowsManager::ShowCharacterMutationInfo(const kestrune::ResponseChar& from,
                                               const kestrune::ResponseChar& to,
                                               Window::Action onClose) {
    Open<CharacterMutationInfoWindow>(
        CharacterMutationInfoWindow::TemplateName,
        [this, from, to,
         onClose = std::move(onClose)](CharacterMutationInfoWindow& window) mutable {
            window.Preload(_services.rewardUiFactory, from, to, std::move(onClose),
                           std::make_shared<MutationWindows>(this, _services.notEnoughWindows));
        });
}

void WindowsManager::ShowCharacterDestroy(const kestrune::CharactersData::Character& character,
                                          ScreensManager* screensManager, bool isCharacterBurn,
                                          Window::Action onDestroyClick) {
    Open<CharacterDestroyWindow>(
        CharacterDestroyWindow::TemplateName,
        [this, character, screensManager, isCharacterBurn,
         onDestroyClick = std::move(onDestroyClick)](CharacterDestroyWindow& window) mutable {
            window.Preload(character,
                           std::make_shared<RewardGameController>(_services.gameController),
                           screensManager, _services.rewardUiFactory, isCharacterBurn,
                           std::move(onDestroyClick));
        });
}

void WindowsManager::ShowCharacterBurn(ScreensManager* screensManager,
                                       const kestrune::CharactersData::Character& character) {
    Open<CharacterBurnWindow>(CharacterBurnWindow::TemplateName,
                              [screensManager, character](CharacterBurnWindow& window) {
                                  window.Preload(screensManager, character);
                              });
}

// Passes the card by address, where ShowCharacterBurn passes it by value: the pointer is to the
// fill's copy. timeToBurn is text made before the call, so it is not brought up to date here.
void WindowsManager::ShowCharacterBurnInfo(ScreensManager* screensManager,
                                           const kestrune::CharactersData::Character& character,
                                           const std::string& timeToBurn) {
    Open<CharacterBurnInfoWindow>(
        CharacterBurnInfoWindow::TemplateName,
        [screensManager, character, timeToBurn](CharacterBurnInfoWindow& window) {
            window.Preload(screensManager, &character, timeToBurn);
        });
}

void WindowsManager::ShowCharacterAdd(ScreensManager* screensManager) {
    Open<CharacterAddWindow>(
        CharacterAddWindow::TemplateName,
        [screensManager](CharacterAddWindow& window) { window.Preload(screensManager); });
}

// Card and generation are both copied; Preload gets the card as the address of the fill's copy and
// the generation directly. A CardGameController is made for this window alone.
void WindowsManager::ShowCharacterLogConfirm(const kestrune::CharactersData::Character& character,
                                             const kestrune::ResponseGeneration& generation,
                                             ScreensManager* screensManager) {
    Open<CharacterLogConfirmWindow>(
        CharacterLogConfirmWindow::TemplateName,
        [this, character, generation, screensManager](CharacterLogConfirmWindow& window) {
            window.Preload(&character, generation,
                           std::make_shared<CardGameController>(_services.gameController),
                           screensManager, _services.rewardUiFactory, _services.notEnoughWindows);
        });
}

void WindowsManager::ShowCharacterRevertInfo(const kestrune::ResponseChar& from,
                                             const kestrune::ResponseChar& to,
                                             Window::Action onClose) {
    Open<CharacterRevertInfoWindow>(
        CharacterRevertInfoWindow::TemplateName,
        [from, to, onClose = std::move(onClose)](CharacterRevertInfoWindow& window) mutable {
            window.Preload(from, to, std::move(onClose));
        });
}

// For a card as the server describes it. CharacterInfoFill carries the record unconverted, so
// Preload has to accept this type as well as the player's own card.
void WindowsManager::ShowCharacterInfo(const kestrune::ResponseChar& character,
                                       const std::string& openFrom) {
    Open<CharacterInfoWindow>(CharacterInfoWindow::TemplateName,
                              CharacterInfoFill(*this, character, openFrom));
}

void WindowsManager::ShowCharacterInfo(const kestrune::CharactersData::Character& character,
                                       const std::string& openFrom) {
    Open<CharacterInfoWindow>(CharacterInfoWindow::TemplateName,
                              CharacterInfoFill(*this, character, openFrom));
}

void WindowsManager::ShowCharacterPreview(const std::string& imageUrl,
                                          const kestrune::CharactersData::Character& character,
                                          Window::Action onClose) {
    Open<CharacterPreviewWindow>(CharacterPreviewWindow::TemplateName,
                                 [this, imageUrl, character, onClose = std::move(onClose)](
                                     CharacterPreviewWindow& window) mutable {
                                     window.Preload(imageUrl, character, _services.rewardUiFactory,
                                                    _services.shareController, std::move(onClose));
                                 });
}

void WindowsManager::ShowCharacterPreview(const std::string& imageUrl,
                                          const kestrune::ResponseChar& character,
                                          Window::Action onClose) {
    // A local is enough: the other overload copies the card into its fill, so nothing refers to
    // converted after this call.
    kestrune::CharactersData::Character converted;
    converted.LoadFromServer(character);
    ShowCharacterPreview(imageUrl, converted, std::move(onClose));
}

void WindowsManager::ShowBetInfoMiniTutorial() {
    Open<BetInfoMiniTutorialWindow>(BetInfoMiniTutorialWindow::TemplateName);
}

void WindowsManager::ShowCharacterInfoMiniTutorial() {
    Open<CharacterInfoMiniTutorialWindow>(CharacterInfoMiniTutorialWindow::TemplateName);
}

void WindowsManager::ShowDailyQuestInfoMiniTutorial() {
    Open<DailyQuestInfoMiniTutorialWindow>(DailyQuestInfoMiniTutorialWindow::TemplateName);
}

void WindowsManager::ShowDungeonTutorInfo(Window::Action onClose) {
    Open<DungeonTutorInfoWindow>(
        DungeonTutorInfoWindow::TemplateName,
        [onClose = std::move(onClose)](DungeonTutorInfoWindow& window) mutable {
            window.Preload(std::move(onClose));
        });
}

// Gives the window the dungeon tutorial with the ordinary arguments, so unlike the arena and
// battle openers there is no separate tutorial variant.
void WindowsManager::ShowDungeonLeagues(DungeonController* dungeonController,
                                        ScreensManager* screensManager) {
    Open<DungeonLeaguesWindow>(
        DungeonLeaguesWindow::TemplateName,
        [this, dungeonController, screensManager](DungeonLeaguesWindow& window) {
            window.Preload(dungeonController, _services.rewardUiFactory, screensManager,
                           _services.dungeonTutorial);
        });
}

}  // namespace kestrune::ui
