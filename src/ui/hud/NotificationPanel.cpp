/*
 * Drives the single banner strip of the HUD: timed banners, two that stay until something replaces
 * or hides them, and a placeholder that fills the gaps. Most Show methods pass a banner id, an
 * icon and a rule for choosing a character name to ShowTimed, which fills the strip, waits and
 * hides it again. Hiding normally schedules the placeholder through _tween, the one pending
 * delayed call, so whatever puts a banner on the strip cancels that call first. The strip has one
 * click action, _onBtnClick, replaced with each banner. Screen switches hide the strip or bring
 * the placeholder back.
 */
#include "ui/hud/NotificationPanel.h"

#include "content/cache/CharacterJson.h"
#include "content/cache/FileCacheLayer.h"
#include "content/library/BannerLibrary.h"
#include "content/library/ControlLibrary.h"
#include "content/library/DungeonLibrary.h"
#include "core/tweens/DOVirtualDbg.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/tasks/CompletionSource.h"
#include "platform/tasks/Waits.h"
#include "platform/tween/Sequence.h"
#include "player/CharactersController.h"
#include "player/SettingsController.h"
#include "server/responses/ResponseEvent.h"
#include "ui/framework/ScreensManager.h"
#include "ui/hud/IHudWindows.h"

#include <algorithm>
#include <utility>

namespace kestrune::ui {
namespace {

constexpr const char* kCharName = "{charName}";

// Null when the library does not exist yet or, as the callers allow for, has no such record; each
// caller then leaves the strip as it is.
BannerLibItem* Banner(std::int32_t id) {
    BannerLibrary* library = BannerLibrary::Instance();
    return library != nullptr ? library->GetItem(id) : nullptr;
}

// Without the client settings or their notification block the delay is zero, so the placeholder is
// still scheduled, just with no pause.
float DummyDelay() {
    const ControlLibrary* library = ControlLibrary::Instance();
    const ControlClient* client = library != nullptr ? library->Client() : nullptr;
    if (client == nullptr || !client->notification) return 0.0f;
    return static_cast<float>(client->notification->dummyDelay);
}

// Every "{charName}" replaced literally: library texts are never format strings.
std::string ReplaceName(std::string text, const std::string& name) {
    const std::string token = kCharName;
    for (std::size_t at = text.find(token); at != std::string::npos;
         at = text.find(token, at + name.size())) {
        // The search goes on behind the inserted name, so a name that itself contains the token
        // cannot make the loop run forever. With "{charName} won" and "Ann" the text becomes "Ann
        // won" and the next search starts at index 3.
        text.replace(at, token.size(), name);
    }
    return text;
}

}  // namespace

void NotificationPanel::RegisterComponent() {
    engine::ComponentRegistry::Register<NotificationPanel>("NotificationPanel");
}

void NotificationPanel::Init(ScreensManager* screensManager,
                             CharactersController* charactersController,
                             PlayerController* playerController,
                             SettingsController* settingsController,
                             ITargetingService* targetingService,
                             const IServerTimeSource* serverTime, IHudWindows* windows) {
    _screensManager = screensManager;
    _charactersController = charactersController;
    _playerController = playerController;
    _settingsController = settingsController;
    _targetingService = targetingService;
    _serverTime = serverTime;
    _windowsManager = windows;
}

void NotificationPanel::Load() {
    _isReadyForInteraction = false;
    if (_screensManager != nullptr) {
        _switchSubscription =
            _screensManager->OnSwitch.Subscribe([this](ScreenType type) { OnSwitchScreens(type); });
    }
    // The button listener is added on the first Load only. A second one would run the click action
    // twice for one tap.
    if (!_listening) {
        _listening = true;
        _button->onClick().AddListener([this] { OnBtnClick(); });
    }
    // Starts the cycle: the strip is off and the placeholder is due after its delay.
    Hide(true);
}

// Cancels the pending placeholder in both cases and schedules a new one only when asked. With
// false the strip stays off until a later call shows it.
void NotificationPanel::Hide(bool needShowDummy) {
    _isReadyForInteraction = false;
    gameObject()->SetActive(false);
    KillTween();
    if (!needShowDummy) return;
    // The delayed call holds a Ref and tests it, so it does nothing if the panel has been
    // destroyed in the meantime.
    _tween = vornhald::debugging::tweens::DOVirtualDbg::DelayedCall(
        "NotificationPanel.Hide", DummyDelay(), [self = engine::Ref<NotificationPanel>(this)] {
            if (self) self->ShowDummy();
        });
}

tasks::Task<void> NotificationPanel::ShowBattleWin(const ResponseEvent& data, OnClick onClick) {
    // These wrappers are not coroutines: they return the task of ShowTimed, which takes its own
    // copy of the data, so the reference need not outlive the call.
    return ShowTimed(BannerLibrary::BattleWin, _battleWinIcon, data, NamedCard::Winner,
                     std::move(onClick));
}

tasks::Task<void> NotificationPanel::ShowBattleLose(const ResponseEvent& data, OnClick onClick) {
    return ShowTimed(BannerLibrary::BattleLose, _battleLoseIcon, data, NamedCard::Loser,
                     std::move(onClick));
}

tasks::Task<void> NotificationPanel::ShowBetWin(const ResponseEvent& data, OnClick onClick) {
    return ShowTimed(BannerLibrary::BetWin, _betWinIcon, data, NamedCard::None, std::move(onClick));
}

tasks::Task<void> NotificationPanel::ShowBetLose(const ResponseEvent& data, OnClick onClick) {
    return ShowTimed(BannerLibrary::BetLose, _betLoseIcon, data, NamedCard::None,
                     std::move(onClick));
}

tasks::Task<void> NotificationPanel::ShowModifyComplete(const ResponseEvent& data,
                                                        OnClick onClick) {
    return ShowTimed(BannerLibrary::Mutation, _mutationIcon, data, NamedCard::First,
                     std::move(onClick));
}

tasks::Task<void> NotificationPanel::ShowLevelupChar(const ResponseEvent& data, OnClick onClick) {
    return ShowTimed(BannerLibrary::LevelupChar, _levelupCharIcon, data, NamedCard::First,
                     std::move(onClick));
}

tasks::Task<void> NotificationPanel::ShowLevelupUser(const ResponseEvent& data, OnClick onClick) {
    return ShowTimed(BannerLibrary::LevelupUser, _levelupUserIcon, data, NamedCard::None,
                     std::move(onClick));
}

tasks::Task<void> NotificationPanel::ShowCardSwitch(const ResponseEvent& data, OnClick onClick) {
    return ShowTimed(BannerLibrary::CardSwitch, _cardSwitchIcon, data, NamedCard::First,
                     std::move(onClick));
}

tasks::Task<void> NotificationPanel::ShowUnreadEvents(const ResponseEvent& data, OnClick onClick) {
    return ShowTimed(BannerLibrary::UnreadEvents, _unreadEventsIcon, data, NamedCard::None,
                     std::move(onClick));
}

tasks::Task<void> NotificationPanel::ShowRecoveryDone(const ResponseEvent& data, OnClick onClick) {
    // The name comes from the player's own characters, looked up by the event's target id, and not
    // from the cards in the event.
    return ShowTimed(BannerLibrary::RecoveryDone, _recoveryDoneIcon, data, NamedCard::Player,
                     std::move(onClick));
}

tasks::Task<void> NotificationPanel::ShowCanBuy(const ResponseEvent& data, OnClick onClick) {
    return ShowTimed(BannerLibrary::CanBuy, _canBuyIcon, data, NamedCard::None, std::move(onClick));
}

tasks::Task<void> NotificationPanel::ShowBurnedCard(const ResponseEvent& data, OnClick onClick) {
    return ShowTimed(BannerLibrary::BurnedCard, _burnedCardIcon, data, NamedCard::None,
                     std::move(onClick));
}

tasks::Task<void> NotificationPanel::ShowEnergyFull(const ResponseEvent& data, OnClick onClick) {
    return ShowTimed(BannerLibrary::EnergyFull, _energyFullIcon, data, NamedCard::None,
                     std::move(onClick));
}

tasks::Task<void> NotificationPanel::ShowUnfinishedQuest(const ResponseEvent& data,
                                                         OnClick onClick) {
    return ShowTimed(BannerLibrary::UnfinishedQuest, _unfinishedQuestIcon, data, NamedCard::None,
                     std::move(onClick));
}

// Shows the bet win without a duration: nothing here hides it again, and the task does not wait
// for the tap. Without the library record the ready event is not raised.
tasks::Task<void> NotificationPanel::ShowBetTutorialWin(OnClick onClick) {
    if (const BannerLibItem* item = Banner(BannerLibrary::BetWin)) {
        Present(*item, _betWinIcon, std::move(onClick));
        // The flag is set before the event, so a handler that reads it already finds it true.
        _isReadyForInteraction = true;
        ReadyForInteractionEvent.Raise();
    }
    co_return;
}

// Shows the boss-battle banner if a dungeon is available and the current screen allows it. On
// every early return the strip keeps what it had. The banner has no duration and gives way to the
// next banner or Hide.
void NotificationPanel::TryShowBattleEvent() {
    if (_targetingService == nullptr || _serverTime == nullptr) return;
    DungeonLibrary* dungeons = DungeonLibrary::Instance();
    if (dungeons == nullptr ||
        dungeons->GetAvailableDungeons(*_targetingService, *_serverTime).empty()) {
        return;
    }
    if (IsCurrentScreenAnyOf({ScreenType::Shop, ScreenType::Events, ScreenType::Dungeon,
                              ScreenType::DungeonBattle, ScreenType::Tutorial1,
                              ScreenType::Tutorial2})) {
        return;
    }
    const BannerLibItem* item = Banner(BannerLibrary::BossBattleEvent);
    if (item == nullptr) return;
    // The action captures the windows pointer itself, so a tap uses the one that was set when the
    // banner was shown.
    Present(*item, _battleEventIcon, [windows = _windowsManager] {
        if (windows != nullptr) windows->ShowDungeonLeagues();
    });
}

// Locking only stops the button from taking taps; banners still change and time out.
void NotificationPanel::Lock() { _button->SetInteractable(false); }

void NotificationPanel::UnLock() { _button->SetInteractable(true); }

engine::Button* NotificationPanel::NotificationPanelButton() const { return _button.get(); }

engine::Image* NotificationPanel::TutorialPanelMask() const { return _tutorialPanelMask.get(); }

engine::RectTransform* NotificationPanel::TutorialAreaTap() const {
    return _tutorialAreaTapRect.get();
}

void NotificationPanel::Bind(engine::Binder& binder) {
    binder.Reference("_button", _button);
    binder.Reference("_icon", _icon);
    binder.Reference("_description", _description);
    binder.Reference("_subdescription", _subdescription);
    binder.Asset("_battleWinIcon", _battleWinIcon);
    binder.Asset("_battleLoseIcon", _battleLoseIcon);
    binder.Asset("_betWinIcon", _betWinIcon);
    binder.Asset("_betLoseIcon", _betLoseIcon);
    binder.Asset("_mutationIcon", _mutationIcon);
    binder.Asset("_levelupCharIcon", _levelupCharIcon);
    binder.Asset("_levelupUserIcon", _levelupUserIcon);
    binder.Asset("_cardSwitchIcon", _cardSwitchIcon);
    binder.Asset("_unreadEventsIcon", _unreadEventsIcon);
    binder.Asset("_recoveryDoneIcon", _recoveryDoneIcon);
    binder.Asset("_canBuyIcon", _canBuyIcon);
    binder.Asset("_burnedCardIcon", _burnedCardIcon);
    binder.Asset("_energyFullIcon", _energyFullIcon);
    binder.Asset("_unfinishedQuestIcon", _unfinishedQuestIcon);
    binder.Asset("_dummyIcon", _dummyIcon);
    binder.Asset("_battleEventIcon", _battleEventIcon);
    binder.Reference("_tutorialPanelMask", _tutorialPanelMask);
    binder.Reference("_tutorialAreaTapRect", _tutorialAreaTapRect);
}

void NotificationPanel::PerformDispose() { KillTween(); }

void NotificationPanel::OnDestroy() { KillTween(); }

// Fills the strip for one timed banner. Data, icon and action are taken by value because the
// coroutine can be suspended while the name loads, after the caller's arguments are gone.
tasks::Task<void> NotificationPanel::ShowTimed(std::int32_t id,
                                               std::shared_ptr<engine::Sprite> icon,
                                               ResponseEvent data, NamedCard named,
                                               OnClick onClick) {
    const engine::Ref<NotificationPanel> self(this);
    const BannerLibItem* item = Banner(id);
    // Without its record there is nothing to show: the caller goes on with the next banner.
    if (item == nullptr) co_return;
    // The record's fields are copied before any wait, so nothing below depends on the library
    // keeping that record.
    const std::string description = item->description;
    const std::string actionInfo = item->actionInfo;
    const int duration = item->showDuration;
    _icon->SetSprite(std::move(icon));

    std::string text = description;
    // Banners with no named card keep their text exactly as it is in the library, without any
    // replacement.
    if (named != NamedCard::None) {
        std::string baseImage;
        std::string ownName;
        if (named == NamedCard::Player) {
            const auto* card = _charactersController != nullptr
                                   ? _charactersController->GetCharacter(data.targetId)
                                   : nullptr;
            if (card != nullptr) {
                baseImage = card->BaseImage;
                ownName = card->Name;
            }
        } else if (data.cards && !data.cards->empty()) {
            const auto& cards = *data.cards;
            // The first card is the default and serves NamedCard::First. The other two rules
            // search by id: with cards 4 and 7 and winner 7, Winner picks 7 and Loser picks 4.
            auto found = cards.begin();
            if (named == NamedCard::Winner) {
                found = std::find_if(cards.begin(), cards.end(),
                                     [&](const ResponseChar& c) { return c.id == data.winner; });
            } else if (named == NamedCard::Loser) {
                found = std::find_if(cards.begin(), cards.end(),
                                     [&](const ResponseChar& c) { return c.id != data.winner; });
            }
            // When no card matches, both strings stay empty and the token is replaced by nothing.
            if (found != cards.end()) {
                baseImage = found->baseImage;
                ownName = found->name;
            }
        }
        std::optional<std::string> loaded;
        // Only a card with a base image is worth a fetch; otherwise the name it came with is used
        // directly.
        if (!baseImage.empty()) loaded = co_await LoadName(baseImage);
        // The panel may be destroyed during the wait, and every line below touches its members.
        if (!self) co_return;
        // The name from the character file wins; the card's own name steps in when loading failed
        // or gave an empty one.
        text = ReplaceName(text, loaded && !loaded->empty() ? *loaded : ownName);
    }
    _description->SetText(text);
    _subdescription->SetText(actionInfo);
    _onBtnClick = std::move(onClick);
    co_await Show(duration);
}

tasks::Task<void> NotificationPanel::Show(int time) {
    const engine::Ref<NotificationPanel> self(this);
    // A placeholder still pending from an earlier Hide would otherwise overwrite this banner and
    // clear its click action.
    KillTween();
    gameObject()->SetActive(true);
    // Nothing cuts this wait short: whatever showed meanwhile, its end hides the strip.
    co_await tasks::Delay(time * 1000, false);
    // The duration is in seconds, so 3 means a wait of 3000 ms. The strip then goes off and the
    // placeholder is scheduled.
    if (self) Hide(true);
}

// The untimed way onto the strip: it fills in the content and cancels the pending placeholder, but
// starts no wait.
void NotificationPanel::Present(const BannerLibItem& item,
                                const std::shared_ptr<engine::Sprite>& icon, OnClick onClick) {
    _icon->SetSprite(icon);
    _description->SetText(item.description);
    _subdescription->SetText(item.actionInfo);
    _onBtnClick = std::move(onClick);
    KillTween();
    gameObject()->SetActive(true);
}

void NotificationPanel::ShowDummy() {
    // The screen is checked when the delay has run out, not when it was started, so a switch in
    // between counts. On these screens the strip stays off.
    if (IsCurrentScreenAnyOf({ScreenType::Shop, ScreenType::Events, ScreenType::DungeonBattle,
                              ScreenType::Tutorial1, ScreenType::Tutorial2})) {
        return;
    }
    const BannerLibItem* item = Banner(BannerLibrary::Dummy);
    if (item == nullptr) return;
    _icon->SetSprite(_dummyIcon);
    _description->SetText(item->description);
    _subdescription->SetText(item->actionInfo);
    // The placeholder has no action; without this line a tap would repeat that of the previous
    // banner.
    _onBtnClick = nullptr;
    gameObject()->SetActive(true);
}

// Entering one of the three screens hides the strip with no placeholder. Leaving Shop or Events
// for any other screen starts the placeholder again; all other switches change nothing. Going from
// Shop to Events and then elsewhere gives Hide(false) twice and then Hide(true).
void NotificationPanel::OnSwitchScreens(ScreenType type) {
    if (type == ScreenType::Shop || type == ScreenType::Events ||
        type == ScreenType::DungeonBattle) {
        Hide(false);
    } else if (_lastScreenType == ScreenType::Events || _lastScreenType == ScreenType::Shop) {
        Hide(true);
    }
    // Stored last, because the test above needs the screen that was left.
    _lastScreenType = type;
}

void NotificationPanel::OnBtnClick() {
    if (_onBtnClick) _onBtnClick();
}

// Turns the cache layer's completion callback into a task. The result is empty when the layer is
// gone or has no character data, and ShowTimed then falls back to the card's name.
tasks::Task<std::optional<std::string>> NotificationPanel::LoadName(const std::string& baseImage) {
    tasks::CompletionSource<std::optional<std::string>> done;
    auto layer = caching::FileCacheLayer::Create(caching::CacheContainer::Player);
    // The callback is attached before the load starts, so an immediate completion is not missed.
    // It holds the layer weakly and so does not itself keep it alive.
    layer->Fetch(baseImage).OnComplete([done, weak = std::weak_ptr(layer)] {
        const auto live = weak.lock();
        if (live && live->CharacterData) {
            done.TrySetResult(std::optional<std::string>(live->CharacterData->name));
        } else {
            done.TrySetResult(std::optional<std::string>());
        }
    });
    const std::string locale = _settingsController != nullptr ? _settingsController->Locale() : "";
    layer->LoadAs<caching::CharacterJson>(locale);
    return done.Task();
}

// Clearing the pointer lets this be called repeatedly, as Hide, Show, Present, dispose and destroy
// do.
void NotificationPanel::KillTween() {
    if (_tween) _tween->Kill();
    _tween = nullptr;
}

bool NotificationPanel::IsCurrentScreenAnyOf(std::initializer_list<ScreenType> types) const {
    // Without a screens manager no screen counts as a match, so banners are not held back.
    if (_screensManager == nullptr) return false;
    const ScreenType current = _screensManager->CurrentScreenType();
    return std::find(types.begin(), types.end(), current) != types.end();
}

}  // namespace kestrune::ui
