#pragma once

#include "app/analytics/AnalyticsEnums.h"
#include "core/types/Event.h"
#include "platform/broker/IPublisher.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/prefabs/Instantiate.h"
#include "platform/tasks/Task.h"
#include "player/CharactersData.h"
#include "player/IChestRewardWindows.h"
#include "player/ModifiersData.h"
#include "server/game/IErrorWindows.h"
#include "ui/framework/Window.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
class RectTransform;
class Texture2D;
class Transform;
}  // namespace engine

namespace tween {
class Tween;
}

namespace kestrune {
class AnalyticsService;
class BankLibItem;
class CharactersController;
class EnergyController;
class GameController;
class GameHudDropController;
class ModifiersController;
class IAppContent;
class NewsLibItem;
class PlayerController;
class SettingsController;
class RateUsController;
class SaveBurningCardOffersController;
class PurchasesService;
class ShopLibItem;
class ShopOffersController;
class ShareController;
class TutorialController;
class UiScaler;
struct ResponseChar;
struct ResponseDrop;
struct ResponseEvent;
struct ResponseGeneration;
enum class EStateType : std::int32_t;
namespace audio {
class AppAudio;
}
}  // namespace kestrune

namespace kestrune::ui {

class Hider;
class IArenaTutorial;
class IBetResultTutorial;
class IMutationShowMeHowTutorial;
class IMutationTutorialStep;
class IChestRewardTutorial;
class CharacterMutationProgressWindow;
class DisconnectionWindow;
class DungeonController;
class IDungeonTutorial;
class INotEnoughWindows;
class IModificationTutorial;
class IModificationWindows;
class ITutorialHider;
class ScreensManager;
class IWindowTemplateSource;
class UiFactory;
enum class ShowMeHowNotEnoughType : std::int32_t;

// What the windows reach beyond their openers' arguments. Each part is filled in by whoever
// provides it and may be empty; a window then goes without. The game, tutorial, HUD drop and
// share controllers register themselves from their constructors and clear their field as they
// go; the session's composition fills in the rest and clears the tutorial's parts when the
// tutorial goes.
struct WindowServices {
    kestrune::GameController* gameController = nullptr;
    kestrune::TutorialController* tutorialController = nullptr;
    kestrune::GameHudDropController* gameHudDropController = nullptr;
    kestrune::ShareController* shareController = nullptr;
    // What the disconnection window turns off in a playing tutorial step, and on again.
    ITutorialHider* tutorialHider = nullptr;
    // The reward windows' UI factory (of the reward views), the app audio whose music they
    // lower, and the tutorial they report to.
    std::shared_ptr<UiFactory> rewardUiFactory;
    engine::Ref<kestrune::audio::AppAudio> appAudio;
    IChestRewardTutorial* rewardTutorial = nullptr;
    IBetResultTutorial* betResultTutorial = nullptr;
    // Where the energy purchase and the dungeon and mutation windows open the not-enough-money
    // windows.
    INotEnoughWindows* notEnoughWindows = nullptr;
    // What the session's offer windows buy through.
    std::shared_ptr<kestrune::PurchasesService> purchasesService;
    IModificationTutorial* modificationTutorial = nullptr;
    // The windows the modification window opens (not enough coins, the mutation progress).
    IModificationWindows* modificationWindows = nullptr;
    IArenaTutorial* arenaTutorial = nullptr;
    IMutationShowMeHowTutorial* mutationShowMeHowTutorial = nullptr;
    IDungeonTutorial* dungeonTutorial = nullptr;
};

// The one popup stack of the client. Windows come from named templates by three routes (the
// game UI bundle, the built-in resources, templates kept in the scene), are initialised, shown
// on top of whatever is shown when their load completes (there is no queue), and removed in any
// order. The dim layer lies directly under the top window that asked for it, fades in while
// any window is shown and out when the last one goes; a tap on it is the top window's GoBack
// when that window allows it.
//
// Every window is opened through one opener method of this class, named Show followed by the
// window's purpose: it starts a route with the template name, and its load callback calls the
// window's Preload with the opener's arguments, then ShowWindow. Open and its route variants
// hold those steps; an opener names the template and says how to fill the window.
//
// A single object of the application scope; Init comes before any window is opened. It is the
// game server client's way to its error windows, and the player model's to the chest reward
// window.
class WindowsManager : public kestrune::IChestRewardWindows, public kestrune::IErrorWindows {
public:
    enum class HiderState : std::int32_t { Showing = 0, Show = 1, Hiding = 2, Hide = 3 };
    // The reload message: keyed by state type, with a flag.
    using ReloadPublisher = broker::IPublisher<EStateType, bool>;

    // After a window was shown (loaded, its show animation started).
    vornhald::Event<Window*> OnWindowShow;
    // When the last shown window was removed.
    vornhald::Event<> OnAllWindowsHided;

    static constexpr float HiderDuration = 0.3f;
    static constexpr float HiderShowAlpha = 0.75f;

    WindowsManager();
    ~WindowsManager() override;
    WindowsManager(const WindowsManager&) = delete;
    WindowsManager& operator=(const WindowsManager&) = delete;

    // `uiFactory` stands for the UI factory over the game UI asset factory of the assets
    // controller: the source of the bundle route.
    void Init(std::shared_ptr<IWindowTemplateSource> uiFactory,
              std::shared_ptr<IAppContent> appContent,
              std::shared_ptr<kestrune::PlayerController> playerController,
              std::shared_ptr<kestrune::SettingsController> settingsController,
              std::shared_ptr<kestrune::AnalyticsService> analyticsService,
              std::shared_ptr<ReloadPublisher> reloadPublisher,
              std::shared_ptr<kestrune::UiScaler> uiScaler);

    // What the openers hand their windows beyond their own arguments, filled in by whoever
    // provides each part (see WindowServices).
    WindowServices& Services() { return _services; }
    const WindowServices& Services() const { return _services; }

    // The chest reward window ("ChestReward"); boxType is a ChestBoxType value.
    void ShowChestReward(std::shared_ptr<kestrune::Drops> drops, int boxType,
                         std::function<void()> onDone, bool needLogChestOpening) override;

    // The top shown window, or null.
    Window* CurrentWindow() const { return _currentWindow.get(); }

    // Removes the window at once, without animation or DetachListeners (Window::Hide has done
    // both when it calls this), and destroys its object; a window that is not shown is still
    // destroyed. Recomputes the top window and the dim layer.
    void HideWindow(Window* window);
    // A shown window whose object is destroyed by anything but HideWindow (its parent went, say)
    // leaves the list the same way: the top window and the dim layer are recomputed, and the
    // all-hidden event is raised when it was the last. Window::OnDestroy calls this; nothing
    // happens for a window that is not shown.
    void ForgetDestroyed(Window* window);
    // Removes at once every shown window that is a T.
    template <class T>
    void HideWindow();
    template <class T>
    bool IsShowed() const;

    // Ends the dim layer's tap subscription and its fades.
    void Dispose();

    // Rate-us windows: "RateUs4" (like or feedback) and "RateUs3" (stars). onDone is the
    // completion that a rating below the top one, or a close without rating, calls once.
    void ShowRateUs4(std::shared_ptr<kestrune::RateUsController> rateUsController,
                     Window::Action onDone);
    void ShowRateUs3(std::shared_ptr<kestrune::RateUsController> rateUsController,
                     Window::Action onDone);
    // Alerts and confirmations. Texts given as arguments are shown as they stand; callbacks
    // may be null and run after the window has gone.
    void ShowAlert(const std::string& title, const std::string& description,
                   const std::string& btnText, Window::Action onClose, PopUpPlace place);
    // The same window on the template "NoAdsAlert".
    void ShowAdsAlert(const std::string& title, const std::string& description,
                      const std::string& btnText, Window::Action onClose, PopUpPlace place);
    // An alert without close button that the dim layer does not close.
    void ShowAppVersionError(const std::string& title, const std::string& description,
                             const std::string& okBtn, std::function<void()> okClick) override;
    void ShowConfirm(const std::string& title, const std::string& description,
                     const std::string& okBtnText, const std::string& cancelBtnText,
                     Window::Action okCallback, Window::Action cancelCallback);
    // A confirmation the dim layer does not close: okBtn runs confirmClick, cancelBtn (and the
    // close button) cancelClick.
    void ShowLibraryUpdate(const std::string& title, const std::string& description,
                           const std::string& okBtn, const std::string& cancelBtn,
                           std::function<void()> cancelClick,
                           std::function<void()> confirmClick) override;
    // The question whether to leave the game, with the windows.gameExit texts: its OK button
    // continues (onContinueClick), its cancel and close buttons run onExitClick.
    void ShowGameExit(Window::Action onExitClick, Window::Action onContinueClick);
    // The notice that a purchase did not go through.
    void ShowBuyCancelAlertWindow(Window::Action onClose);

    // First-run consent. The privacy and welcome windows close only through their confirm
    // buttons, which run onClose.
    void ShowPrivacyPolicyWindow(Window::Action onClose);
    // The privacy policy's text when isPrivacyPolicy, else the terms of use.
    void ShowTermOfUseWindow(Window::Action onClose, bool isPrivacyPolicy);
    // The age gate.
    void ShowWelcome(Window::Action onClose);

    // Connection and server states. The server-death window comes from the scene's template,
    // the session-error window from the built-in resources; both do nothing while a
    // server-death window is shown, and neither can be left but by quitting.
    void ShowServerDeathWindow() override;
    void ShowSessionErrorWindow() override;
    // From the scene's template, unless a disconnection window is shown that is not already
    // closing: exit quits the application, refresh waits for the connection and then runs
    // continueCallback. Throws std::logic_error "ShowDisconnection, Locale context is null"
    // without locale texts.
    void ShowDisconnection(std::function<void()> continueCallback) override;
    bool IsDisconnectionShown() const override;
    // The disconnection window from the built-in resources with the windows.pendingBilling
    // texts; the same error without locale texts.
    void ShowPendingBilling(Window::Action onExitCallback, Window::Action onContinueCallback);
    void ShowTechnicalWorkUndergoing();
    void ShowTechnicalWorkBegin();

    // The profile window ("Profile"), from the HUD's level badge and settings button.
    void ShowProfile(std::shared_ptr<kestrune::RateUsController> rateUsController);
    // The language window ("Language"); the callback gets the key of a confirmed change.
    void ShowLanguage(std::function<void(const std::string&)> changeLangCallback);

    // Reward windows, the bet result and the player-side windows of later subsystems. Until a
    // window's class exists its template is not in the bundle, and its opener opens nothing.
    // The result of a battle or bet ("BetWResult"); openFrom is "battle_result", "bet_result"
    // or empty. The window reaches the tutorial through the services' betResultTutorial.
    void ShowBetResult(const kestrune::ResponseEvent& data, const std::string& openFrom);
    // The purchase paid earlier and now credited ("RestorePurchase"). When it closes: onClose,
    // then the chest reward window with the answer's drops and the bank item's chest art; when
    // that is done: onClose again, then the flight of the purchase's drop into the HUD.
    void ShowRestorePurchaseWindow(const kestrune::BankLibItem& bankLibItem,
                                   const std::vector<kestrune::ResponseDrop>& responseDrops,
                                   Window::Action onClose);
    // The rewards gathered while the player was away ("OfflineReward"); place names the source
    // for analytics ("auto", "daily_quest").
    void ShowOfflineReward(std::shared_ptr<kestrune::Drops> drops, const std::string& place);

    // Share windows: the share picture of one card ("ShareOne") or of a battle
    // ("ShareConfrontation"), built under `parent`, the share content that the share camera
    // renders; onShared gets the chosen app's package name when the share sheet returns. The
    // share loader ("ShareLoader") shows the rendered picture and the reward while the sheet is
    // up; HideShareLoader hides the first one shown, animated (once shown, when it still
    // appears); without one it hides the next loader whose template is still loading, as it is
    // shown, and does nothing when none is loading.
    void ShowShareOneCharacter(const std::string& image, std::shared_ptr<kestrune::Drops> drops,
                               engine::Transform* parent, kestrune::ShareController& controller,
                               std::function<void(const std::string&)> onShared);
    void ShowShareConfrontationCharacters(const std::string& leftImage,
                                          const std::string& rightImage,
                                          std::shared_ptr<kestrune::Drops> drops,
                                          engine::Transform* parent,
                                          kestrune::ShareController& controller,
                                          std::function<void(const std::string&)> onShared);
    void ShowShareLoader(std::shared_ptr<kestrune::Drops> drops,
                         std::shared_ptr<engine::Texture2D> picture);
    void HideShareLoader();
    // Energy, chest and news windows. The energy purchase ("EnergyBuy") reports (bought,
    // watched an advert) when it closes; the restore notice ("EnergyRestore") runs onClose as
    // it closes; the chest shortcut ("ChestBuy") runs onShopClick before it opens the shop's
    // chests; the news ("NewsWindow") runs callback after it has gone and, with
    // isNeedRequestComplete, reports the news as seen once it has shown.
    void ShowNewsWindow(std::shared_ptr<const kestrune::NewsLibItem> news,
                        bool isNeedRequestComplete, std::function<void()> callback);
    void ShowEnergyBuy(std::shared_ptr<kestrune::EnergyController> energyController,
                       ScreensManager* screensManager,
                       std::function<void(bool buySuccess, bool isAds)> onClose);
    void ShowEnergyRestore(std::shared_ptr<kestrune::EnergyController> energyController,
                           Window::Action onClose);
    void ShowChestBuy(ScreensManager* screensManager, Window::Action onShopClick);

    // Reward windows of destroying and levelling up. The destroy reward window ("DestroyReward")
    // sends the destroy request and shows what it gives back; onClose on every way out.
    void ShowCharacterDestroyReward(const kestrune::CharactersData::Character& character,
                                    bool isCharacterBurn, Window::Action onClose);
    void ShowModifierDestroyReward(std::int32_t modifierId, std::int32_t destroyCount,
                                   Window::Action onClose);
    // The user level-up window ("LevelUp"); closing it opens the chest reward window with the
    // level's drops (or, without drops, lets the level-up drop fly); onDone after that.
    void ShowUserLevelUp(const kestrune::ResponseEvent& e, std::function<void()> onDone);
    // The read-only view of a past level-up ("LevelUpInfo"); onClose when it has gone.
    void ShowUserLevelUpInfo(const kestrune::ResponseEvent& responseEvent, Window::Action onClose);
    // The notice of an administrator's reward ("AdminReward"); its open button runs
    // openNowClickCallback after the hide.
    void ShowAdminRewardWindow(const std::string& title, const std::string& description,
                               Window::Action openNowClickCallback);
    // A card's level-up ("CharacterLevelUpInfo"); onClose when it has gone.
    void ShowCharacterLevelUpInfo(const kestrune::ResponseChar& responseChar,
                                  Window::Action onClose);
    // The modifier windows of the inventory. The information of a stack ("ModifierInfo"): use
    // runs onUseClick, destroy opens the destroy window. The destroy window ("ModifierDestroy")
    // tells onDestroyClick the chosen count once and opens the destroy reward window.
    void ShowModifierInfo(ScreensManager* screensManager,
                          kestrune::ModifiersController* modifiersController,
                          const kestrune::ModifiersData::Modifier& modifier,
                          Window::Action onUseClick,
                          std::function<void(std::int32_t, std::int32_t)> onDestroyClick);
    void ShowModifierDestroy(std::int32_t modifierId,
                             kestrune::ModifiersController* modifiersController,
                             std::function<void(std::int32_t, std::int32_t)> onDestroyClick);
    // The modification of a card ("Modification"): modifiers go into its open slots and the
    // paid mutation starts. It reaches the tutorial and the windows it opens beyond these
    // (not enough coins, the mutation progress) through the services' two modification seams.
    void ShowModification(const std::string& characterId,
                          kestrune::CharactersController* charactersController,
                          kestrune::ModifiersController* modifiersController,
                          ScreensManager* screensManager);

    // The shop's windows. The not-enough windows ("NotEnoughCoins", "NotEnoughDiamonds",
    // "ShowMeHowNotEnough") run onShopClick (may be null) before their shop button opens the
    // shop.
    void ShowNotEnoughCoins(ScreensManager* screensManager, Window::Action onShopClick);
    void ShowNotEnoughDiamonds(ScreensManager* screensManager, Window::Action onShopClick);
    void ShowShowMeHowNotEnoughSmth(ScreensManager* screensManager, ShowMeHowNotEnoughType type,
                                    Window::Action onShopClick);
    // The details of the shop's timed offer ("TempOfferInfo"): buying hands the offer to
    // tryPayCallback; isTrobberPlay tells that the offer's purchase is running.
    void ShowTempOfferInfoWindow(kestrune::ShopOffersController* shopOffersController,
                                 std::function<void(const kestrune::ShopLibItem&)> tryPayCallback,
                                 bool isTrobberPlay);
    // The offer to keep a burning card, bought through purchasesService (may be null: the offer
    // then cannot be bought).
    void ShowSpecialOfferSaveBurningCardWindow(
        const kestrune::CharactersData::Character& character,
        std::shared_ptr<kestrune::BankLibItem> bankLibItem,
        std::shared_ptr<kestrune::PurchasesService> purchasesService,
        kestrune::SaveBurningCardOffersController& controller);
    // The sale of one more collection slot ("SlotBuy"): onOkCanBuyClick when the purchase starts,
    // onShopBuy with the shop id when the server has confirmed it.
    void ShowSlotBuy(ScreensManager* screensManager,
                     std::shared_ptr<kestrune::AnalyticsService> analyticsService,
                     std::shared_ptr<kestrune::ShopLibItem> shopLibItem,
                     std::function<void(std::int32_t)> onShopBuy, Window::Action onOkCanBuyClick);

    // The arena chooser ("Arena") of a card: a chosen arena sends the card to battle and closes
    // the chooser, then onArenaItemClick runs (may be null). The first-run and show-me-how
    // variants reach the tutorial through the services' arenaTutorial. The arena explanation
    // ("ArenaInfo"). The window that follows a card through its battle ("Battle"), and its
    // tutorial form.
    void ShowSelectArena(const kestrune::CharactersData::Character& character,
                         kestrune::CharactersController* charactersController,
                         Window::Action onArenaItemClick);
    void ShowSelectArenaTutorialCommon(const kestrune::CharactersData::Character& character,
                                       kestrune::CharactersController* charactersController);
    void ShowSelectArenaTutorialShowMeHow(const kestrune::CharactersData::Character& character,
                                          kestrune::CharactersController* charactersController,
                                          Window::Action onArenaItemClick);
    void ShowArenaInfo();
    void ShowBattle(const std::string& characterId,
                    kestrune::CharactersController* charactersController);
    void ShowBattleTutorial(const std::string& characterId,
                            kestrune::CharactersController* charactersController);

private:
    // The disconnection window on screen that is not closing, or null.
    DisconnectionWindow* StandingDisconnection() const;
    engine::RectTransform* MainCanvasRect() const;
    void LoadSelectArena(const kestrune::CharactersData::Character& character,
                         kestrune::CharactersController* charactersController,
                         Window::Action onArenaItemClick, bool withTutorial);
    void LoadBattle(const std::string& characterId,
                    kestrune::CharactersController* charactersController, bool withTutorial);

public:
    // The mutation windows. The progress window ("CharacterMutationProgress") follows a card's
    // mutation to its result and its accept, retry or revert; its show-me-how variant also
    // activates the guided scenario's next trigger through the services'
    // mutationShowMeHowTutorial (nothing when null), its tutorial variant runs the first-run
    // mutation on the step's own countdown and calls onApply with the card id when the result is
    // applied. The rollback confirm
    // ("CharacterRollbackConfirm") and the mutation cancel ("CharacterMutationCancel") windows
    // take a revert to its end; the mutation info ("CharacterMutationInfo") shows a finished one
    // from the events list, onClose (may be null) once it has gone.
    void ShowCharacterMutationProgress(ScreensManager* screensManager,
                                       kestrune::CharactersController* charactersController,
                                       const kestrune::CharactersData::Character& card);
    void ShowCharacterMutationProgressTutorialShowMeHow(
        ScreensManager* screensManager, kestrune::CharactersController* charactersController,
        const kestrune::CharactersData::Character& card);
    void ShowCharacterMutationProgressTutorial(IMutationTutorialStep* tutorialStep3Controller,
                                               kestrune::CharactersController* charactersController,
                                               ScreensManager* screensManager,
                                               const kestrune::CharactersData::Character& card,
                                               const std::vector<std::int32_t>& modifiers,
                                               std::function<void(const std::string&)> onApply);
    void ShowCharacterRollbackConfirm(kestrune::CharactersController* charactersController,
                                      const kestrune::CharactersData::Character& card,
                                      ScreensManager* screensManager, Window::Action onApply,
                                      Window::Action onClose);
    void ShowCharacterMutationCancel(kestrune::CharactersController* charactersController,
                                     const kestrune::CharactersData::Character& card,
                                     Window::Action onApply);
    void ShowCharacterMutationInfo(const kestrune::ResponseChar& from,
                                   const kestrune::ResponseChar& to, Window::Action onClose);

private:
    void LoadMutationProgress(ScreensManager* screensManager,
                              kestrune::CharactersController* charactersController,
                              const kestrune::CharactersData::Character& card, bool showMeHow);
    void PreloadMutationProgress(CharacterMutationProgressWindow& window,
                                 kestrune::CharactersController* charactersController,
                                 ScreensManager* screensManager,
                                 const kestrune::CharactersData::Character& card);

public:
    // Windows about one card of the collection. The destroy confirmation ("CharacterDestroy")
    // runs onDestroyClick once on confirmation and hands over to the destroy reward window; the
    // burned notice ("CharacterBurn") and the burn warning ("CharacterBurnInfo"; timeToBurn in
    // whole seconds as text) lead back to the collection; the ways to get cards
    // ("CharacterAdd") lead to the shop or the daily quests. A null screens manager only
    // closes the window where it would switch.
    void ShowCharacterDestroy(const kestrune::CharactersData::Character& character,
                              ScreensManager* screensManager, bool isCharacterBurn,
                              Window::Action onDestroyClick);
    void ShowCharacterBurn(ScreensManager* screensManager,
                           const kestrune::CharactersData::Character& character);
    void ShowCharacterBurnInfo(ScreensManager* screensManager,
                               const kestrune::CharactersData::Character& character,
                               const std::string& timeToBurn);
    void ShowCharacterAdd(ScreensManager* screensManager);
    // The paid switch of a card back to an earlier generation ("CharacterLogConfirm"), and a
    // past switch shown from the events ("CharacterRevertInfo"; onClose once it has gone).
    void ShowCharacterLogConfirm(const kestrune::CharactersData::Character& character,
                                 const kestrune::ResponseGeneration& generation,
                                 ScreensManager* screensManager);
    void ShowCharacterRevertInfo(const kestrune::ResponseChar& from,
                                 const kestrune::ResponseChar& to, Window::Action onClose);
    // The details of a card ("CharacterInfo"), the player's own or another player's; openFrom
    // names the opener ("character_preview", "bet_result"). The preview of a card with the
    // picture at imageUrl ("CharacterPreview"); a server card record is converted to a card
    // first; onClose once, as its hide starts.
    void ShowCharacterInfo(const kestrune::ResponseChar& character, const std::string& openFrom);
    void ShowCharacterInfo(const kestrune::CharactersData::Character& character,
                           const std::string& openFrom);
    void ShowCharacterPreview(const std::string& imageUrl,
                              const kestrune::CharactersData::Character& character,
                              Window::Action onClose);
    void ShowCharacterPreview(const std::string& imageUrl, const kestrune::ResponseChar& character,
                              Window::Action onClose);
    // The dungeon battle's windows. The boss info ("DungeonBossInfo") and the element info
    // ("DungeonInfo") close on a tap anywhere, running onClose (may be null) first; the cancel
    // alert ("DungeonCancelAlert") runs onOk or onClose (either may be null) once it has gone.
    void ShowDungeonBossInfo(std::int32_t bossId, Window::Action onClose);
    void ShowDungeonInfo(Window::Action onClose);
    void ShowDungeonCancelAlert(Window::Action onOk, Window::Action onClose);
    // The won fight's window ("DungeonWin") with the boss's rewards; onClose (may be null) once
    // the player has tapped it away.
    void ShowDungeonWin(Window::Action onClose, const kestrune::Drops& drops);
    // The lost fight's window ("DungeonLose"): onClose (may be null) once the player has tapped it
    // away, onReplay once the replay is bought. The replay's confirmation
    // ("DungeonReplayConfirm") runs onOk or onClose (either may be null) once it has gone.
    void ShowDungeonLose(ScreensManager* screensManager, std::int32_t dungeonId,
                         std::int32_t bossId, Window::Action onClose, Window::Action onReplay,
                         const kestrune::Drops& drops);
    void ShowDungeonReplayConfirm(std::int32_t dungeonId, std::int32_t bossId, Window::Action onOk,
                                  Window::Action onClose);
    // The paid recovery of a resting card ("DungeonRecovery"): onApply (may be null) once bought.
    void ShowDungeonRecovery(ScreensManager* screensManager, DungeonController* dungeonController,
                             const kestrune::CharactersData::Character& character,
                             std::int32_t dungeonId, Window::Action onApply);
    // The dungeon leagues ("DungeonLeagues"): a tapped league opens its map through the screens
    // manager (nothing switches when it is null). The guided dungeon scenario reaches the window
    // through the services' dungeonTutorial.
    void ShowDungeonLeagues(DungeonController* dungeonController, ScreensManager* screensManager);

    // The mini-tutorials: one animated page each that explains the bet screen
    // ("BetInfoMiniTutorial"), the card information screen ("CharacterInfoMiniTutorial"), the
    // quests screen ("DailyQuestInfoMiniTutorial") and the dungeon map ("DungeonTutorInfo";
    // onClose, may be null, as soon as its close starts). Each opening makes a fresh window.
    void ShowBetInfoMiniTutorial();
    void ShowCharacterInfoMiniTutorial();
    void ShowDailyQuestInfoMiniTutorial();
    void ShowDungeonTutorInfo(Window::Action onClose);

protected:
    using Loaded = std::function<void(engine::GameObject& object)>;

    // Shows a created, initialised and preloaded window on top: "<window> open" in the
    // application log, onto the list, the dim layer under it when it asks for one, Load, Show,
    // then OnWindowShow.
    void ShowWindow(Window* window);

    // The routes. Each hands the callback the component T of the new object (null when it has
    // none), after Init when it is a window. The bundle and resources routes return at once and
    // call back when the load completes; a failed load is logged and never calls back.
    template <class T>
    void LoadWindowAsset(std::string name, std::function<void(T*)> callback);
    template <class T>
    void LoadWindowAsset(std::string name, engine::Transform* parent,
                         std::function<void(T*)> callback);
    // The template "Windows/<name>" of the built-in resources, under the windows parent.
    template <class T>
    void LoadWindowAssetFromResources(std::string name, std::function<void(T*)> callback);
    // A template kept in the scene, under the windows parent; the callback has run when this
    // returns. A missing template throws std::invalid_argument.
    template <class T>
    void LoadWindowAssetFromAppContent(T* windowTemplate, std::function<void(T*)> callback);

    // The openers' one shape: the route loads the template, a component that is not a T ends
    // there, fill hands the window the opener's arguments (may be null), then ShowWindow.
    template <class T>
    using Fill = std::function<void(T& window)>;
    template <class T>
    void Open(std::string name, Fill<T> fill = nullptr);
    template <class T>
    void Open(std::string name, engine::Transform* parent, Fill<T> fill);
    template <class T>
    void OpenFromResources(std::string name, Fill<T> fill);
    template <class T>
    void OpenFromAppContent(T* windowTemplate, Fill<T> fill);

private:
    template <class T>
    std::function<void(T*)> ThenShow(Fill<T> fill);
    // Init for every new component that is a window, with the manager's services.
    template <class T>
    void InitIfWindow(T* component);
    template <class T>
    Loaded Typed(std::function<void(T*)> callback);
    tasks::Task<void> LoadFromBundle(std::string name, engine::Ref<engine::Transform> parent,
                                     Loaded onLoaded);
    tasks::Task<void> LoadFromResources(std::string name, Loaded onLoaded);
    engine::Transform* WindowsParent() const;

    // Takes the window and every destroyed entry out of the list; false when nothing went.
    bool Forget(Window* window);
    // The top window, the dim layer and the all-hidden event after a removal.
    void AfterRemoval();
    void RearrangeHider();
    void TryShowHider();
    void TryHideHider();
    void OnHiderClick();

    std::shared_ptr<IWindowTemplateSource> _uiFactory;
    std::shared_ptr<kestrune::UiScaler> _uiScaler;
    std::shared_ptr<kestrune::PlayerController> _playerController;
    std::shared_ptr<kestrune::SettingsController> _settingsController;
    std::shared_ptr<IAppContent> _appContent;
    WindowServices _services;
    // Share loaders asked for whose templates are still loading, and the hides asked for
    // meanwhile, which each such loader takes as it is shown.
    int _shareLoadersLoading = 0;
    int _shareLoaderHidesOwed = 0;
    std::shared_ptr<kestrune::AnalyticsService> _analyticsService;
    std::shared_ptr<ReloadPublisher> _reloadPublisher;
    engine::Ref<Hider> _hider;
    engine::Ref<engine::Transform> _parent;
    std::shared_ptr<tween::Tween> _showHiderTween;
    std::shared_ptr<tween::Tween> _hideHiderTween;
    HiderState _state = HiderState::Hide;
    // Shown windows in the order they were shown; the last is the top.
    std::vector<engine::Ref<Window>> _showed;
    engine::Ref<Window> _currentWindow;
    vornhald::Subscription _hiderClickSubscription;
    // Loads that finish after the manager is gone stop there.
    std::shared_ptr<WindowsManager*> _lifetime;
};

template <class T>
void WindowsManager::HideWindow() {
    std::vector<engine::Ref<Window>> matching;
    for (const engine::Ref<Window>& shown : _showed) {
        if (dynamic_cast<T*>(shown.get()) != nullptr) matching.push_back(shown);
    }
    for (const engine::Ref<Window>& window : matching) {
        if (window) HideWindow(window.get());
    }
}

template <class T>
bool WindowsManager::IsShowed() const {
    for (const engine::Ref<Window>& shown : _showed) {
        if (dynamic_cast<T*>(shown.get()) != nullptr) return true;
    }
    return false;
}

template <class T>
void WindowsManager::LoadWindowAsset(std::string name, std::function<void(T*)> callback) {
    LoadWindowAsset<T>(std::move(name), WindowsParent(), std::move(callback));
}

template <class T>
void WindowsManager::LoadWindowAsset(std::string name, engine::Transform* parent,
                                     std::function<void(T*)> callback) {
    LoadFromBundle(std::move(name), parent, Typed<T>(std::move(callback))).Forget();
}

template <class T>
void WindowsManager::LoadWindowAssetFromResources(std::string name,
                                                  std::function<void(T*)> callback) {
    LoadFromResources(std::move(name), Typed<T>(std::move(callback))).Forget();
}

template <class T>
void WindowsManager::LoadWindowAssetFromAppContent(T* windowTemplate,
                                                   std::function<void(T*)> callback) {
    if (windowTemplate == nullptr) {
        throw std::invalid_argument("WindowsManager: the window template of the scene is missing");
    }
    T* component = engine::Instantiate(*windowTemplate, WindowsParent());
    InitIfWindow(component);
    if (callback) callback(component);
}

template <class T>
void WindowsManager::Open(std::string name, Fill<T> fill) {
    LoadWindowAsset<T>(std::move(name), ThenShow<T>(std::move(fill)));
}

template <class T>
void WindowsManager::Open(std::string name, engine::Transform* parent, Fill<T> fill) {
    LoadWindowAsset<T>(std::move(name), parent, ThenShow<T>(std::move(fill)));
}

template <class T>
void WindowsManager::OpenFromResources(std::string name, Fill<T> fill) {
    LoadWindowAssetFromResources<T>(std::move(name), ThenShow<T>(std::move(fill)));
}

template <class T>
void WindowsManager::OpenFromAppContent(T* windowTemplate, Fill<T> fill) {
    LoadWindowAssetFromAppContent<T>(windowTemplate, ThenShow<T>(std::move(fill)));
}

template <class T>
std::function<void(T*)> WindowsManager::ThenShow(Fill<T> fill) {
    return [this, fill = std::move(fill)](T* window) {
        if (window == nullptr) return;
        if (fill) fill(*window);
        ShowWindow(window);
    };
}

template <class T>
void WindowsManager::InitIfWindow(T* component) {
    auto* window = dynamic_cast<Window*>(component);
    if (window == nullptr) return;
    window->Init(this, _analyticsService, _playerController, _settingsController);
    window->_managerLifetime = _lifetime;
}

template <class T>
WindowsManager::Loaded WindowsManager::Typed(std::function<void(T*)> callback) {
    return [this, callback = std::move(callback)](engine::GameObject& object) {
        T* component = object.GetComponent<T>();
        InitIfWindow(component);
        if (callback) callback(component);
    };
}

}  // namespace kestrune::ui
