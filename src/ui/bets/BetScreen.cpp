/*
 * Runs the voting page as a loop: a search asks the game controller for a battle, OnBattleGet
 * either plans another try or stores the battle and plays the entrance, a one-second routine
 * counts the bet time down, and the cards then leave so that the next search can begin. Each stage
 * starts the next through a callback, so control passes between the controller's answers, the
 * animation controller and the timer routine. The stages share the stored battle, the tween
 * handles and two flags: one bars betting outside the bet timer, the other makes late battle
 * answers harmless after Clear. Load lowers that second flag, so it has to run before a battle can
 * be accepted. Services are optional and tested before use, while most template references are
 * used unchecked once the page loads.
 */
#include "ui/bets/BetScreen.h"

#include "app/UiScaler.h"
#include "app/analytics/AnalyticsService.h"
#include "app/analytics/VoteEvent.h"
#include "content/cache/CacheContainer.h"
#include "content/library/ArenaLibrary.h"
#include "content/library/BetRewardLibItem.h"
#include "content/library/ControlLibrary.h"
#include "content/library/LocaleLibrary.h"
#include "content/ui/UiFactory.h"
#include "core/juggler/Juggler.h"
#include "core/tweens/DOVirtualDbg.h"
#include "platform/engine/animation/ParticleSystem.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/assets/Texture2D.h"
#include "platform/engine/core/BindFields.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/core/WaitInstructions.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/UiShortcuts.h"
#include "player/BetRewardController.h"
#include "player/EnergyController.h"
#include "player/PlayerController.h"
#include "server/game/TimeUtil.h"
#include "ui/bets/BetScreenAnimation.h"
#include "ui/bets/IBetGameController.h"
#include "ui/bets/IBetScreenWindows.h"
#include "ui/buttons/DummyBtn.h"
#include "ui/buttons/HoldBtnBehaviour.h"
#include "ui/buttons/PriceBtn.h"
#include "ui/cards/CharacterLoader.h"
#include "ui/framework/ICollectionsScreen.h"
#include "ui/framework/IEventsScreen.h"
#include "ui/framework/ParallaxController.h"
#include "ui/framework/ParallaxImage.h"
#include "ui/framework/ScreensManager.h"
#include "ui/framework/WindowsManager.h"
#include "ui/rewards/ChestBubble.h"
#include "ui/widgets/FrameRun.h"
#include "ui/widgets/LightAnimation.h"

#include <algorithm>
#include <string>

namespace kestrune::ui {

using vornhald::debugging::tweens::DOVirtualDbg;

namespace {

// The shortest pause between two tries at finding a battle.
constexpr float kMinGetBattlePause = 1.0f;

// Null when the control library or its data is absent. Callers then fall back to zeros, or to the
// built-in delays in PlayFakeLike.
const ControlClient* Client() {
    const ControlLibrary* library = ControlLibrary::Instance();
    return library != nullptr ? library->Client() : nullptr;
}

// With a label of "Age" and an age of 25 this gives "Age 25"; without a locale the label is empty
// and the line is " 25", leading space included.
std::string AgeLine(const LocaleLibData* locale, std::int32_t age) {
    return (locale != nullptr ? locale->shared.age : std::string()) + " " + std::to_string(age);
}

// Switches the whole game object the component sits on, not just the component, and skips an empty
// reference.
template <class T>
void ShowObjectOf(const engine::Ref<T>& component, bool active) {
    if (component) component->gameObject()->SetActive(active);
}

// Takes the handle by reference so that the owner's own slot is emptied. A second call on the same
// slot then does nothing.
void KillTween(std::shared_ptr<tween::Sequence>& tween) {
    if (tween) tween->Kill();
    tween = nullptr;
}

// Keys that are absent leave the values already in the settings, so partial data overrides only
// what it names; anything but an object changes nothing.
void ReadRes(const json::Value& in, BetScreen::ResolutionSettings::Res& res) {
    if (!in.is_object()) return;
    if (const auto pos = in.find("Pos"); pos != in.end()) engine::from_json(*pos, res.Pos);
    if (const auto size = in.find("Size"); size != in.end()) engine::from_json(*size, res.Size);
}

// The keys must stay the same as those ReadRes looks up, or written settings would be skipped when
// read back.
json::Value WriteRes(const BetScreen::ResolutionSettings::Res& res) {
    json::Value out = json::Value::object();
    engine::to_json(out["Pos"], res.Pos);
    engine::to_json(out["Size"], res.Size);
    return out;
}

}  // namespace

void to_json(json::Value& out, const BetScreen::ResolutionSettings& settings) {
    out = json::Value::object();
    out["Normal"] = WriteRes(settings.Normal);
    out["Wide"] = WriteRes(settings.Wide);
}

// Each layout is read on its own: input holding only "Wide" changes Wide and leaves Normal as it
// was.
void from_json(const json::Value& in, BetScreen::ResolutionSettings& settings) {
    if (!in.is_object()) return;
    if (const auto normal = in.find("Normal"); normal != in.end())
        ReadRes(*normal, settings.Normal);
    if (const auto wide = in.find("Wide"); wide != in.end()) ReadRes(*wide, settings.Wide);
}

void BetScreen::RegisterComponent() { engine::ComponentRegistry::Register<BetScreen>("BetScreen"); }

// Has to run before the listeners are attached and the page loads: AttachListeners subscribes only
// to the services that are set at that moment, and without a game controller no battle is
// requested.
void BetScreen::Init(std::shared_ptr<IBetGameController> gameController,
                     std::shared_ptr<EnergyController> energyController,
                     std::shared_ptr<BetRewardController> betRewardController,
                     std::shared_ptr<PlayerController> playerController,
                     std::shared_ptr<SettingsController> settingsController,
                     std::shared_ptr<AnalyticsService> analyticsService, UiScaler* uiScaler) {
    _gameController = std::move(gameController);
    _energyController = std::move(energyController);
    _betRewardController = std::move(betRewardController);
    _playerController = std::move(playerController);
    _settingsController = std::move(settingsController);
    _analyticsService = std::move(analyticsService);
    _uiScaler = uiScaler;
}

// Null while no locale library exists. SetText then leaves the labels as they are, and the alert
// in OnBattleGet is shown with empty strings.
const LocaleLibData* BetScreen::Locale() {
    const LocaleLibrary* library = LocaleLibrary::Instance();
    return library != nullptr ? library->Locale() : nullptr;
}

PriceBtn* BetScreen::LeftBetButton() const { return _leftBetBtn.get(); }

PriceBtn* BetScreen::RightBetButton() const { return _rightBetBtn.get(); }

// Puts the page into its searching state: the content is hidden and betting barred until a battle
// arrives and its entrance ends. The references used here are not tested, so Bind must have filled
// them.
void BetScreen::Load() {
    _isReadyForInteraction = false;
    Screen::Load();
    // Clear leaves this flag set, and OnBattleGet drops every answer while it is. It must
    // therefore be lowered before PrepareDataBattle sends the request.
    _isCleaning = false;

    AdjustResolution();
    // Takes over a multiplier chosen in the tutorial before UpdateVoteMultiplier and UpdateButtons
    // run further down.
    GetVoteMultiplierAfterClickMultiplyButtonInTutor();

    _content->SetActive(false);
    ShowObjectOf(_skipBtn, false);

    PrepareDataBattle();

    _characterLoaderLeft->Abort();
    _characterLoaderRight->Abort();
    SetText();

    _timerContent->SetActive(false);
    _betButtonsLocked = true;
    _lockButtonsByEnergy = false;
    _lightAnimationMultiply->Init();

    UpdateVoteMultiplier();
    UpdateButtons(false);
    // Disabled after UpdateButtons, so that the buttons start out disabled whatever state that
    // call picked. StartTimer refreshes them once the entrance is over.
    _leftBetBtn->SetDisableState(true);
    _rightBetBtn->SetDisableState(true);
    _multiplyBtn->SetDisableState(true);

    LoadBetRewards();
    // Both totals cover one showing of the page, from this load to the Finish event that Hide
    // logs.
    _betCount = 0;
    _energySpend = 0;
    LoadLogAnalyticsService();

    if (_parallaxController) {
        _parallaxController->Init(_playerController, _settingsController);
        _parallaxController->Add(_leftImage.get());
        _parallaxController->Add(_rightImage.get());
    }
}

// Starts the first search of a showing with a full count of tries. Without control data both the
// count and the timeout are 0, which means tries without limit, one second apart.
void BetScreen::PrepareDataBattle() {
    const ControlClient* client = Client();
    _getBattleCount = client != nullptr ? client->getBattleCount : 0;
    _getBattleTimeout = client != nullptr ? client->getBattleTimeout : 0;
    // Started before the request: if the answer came within the call, OnBattleGet would stop the
    // timer, and starting it afterwards would leave it running over a battle already found.
    StartSearchTimer();
    if (_gameController) {
        _gameController->GetBattleForBet(
            [this](const ResponseBattle* battle) { OnBattleGet(battle); });
    }
}

void BetScreen::SetText() {
    const LocaleLibData* locale = Locale();
    if (locale == nullptr) return;
    _searchTimerDescription->SetText(locale->screen.bet.searchTimerDescription);
    // The bet buttons place a vote: their label is the library's, as on the tutorial's page.
    _leftBetBtn->SetText(locale->screen.bet.betBtn);
    _rightBetBtn->SetText(locale->screen.bet.betBtn);
}

// Opens the pair of vote events for this showing, with zero bets and energy;
// HideLogAnalyticsService closes it with the totals.
void BetScreen::LoadLogAnalyticsService() {
    if (!_analyticsService) return;
    _analyticsService->LogEvent(VoteEvent(VoteStatus::Start, nullptr, "", 0, 0, "",
                                          _playerController.get(), _settingsController.get()));
}

// A one-time handover: -1 means nothing is waiting. Any other value becomes the current
// multiplier, and -1 is written back so that a later load does not apply it again.
void BetScreen::GetVoteMultiplierAfterClickMultiplyButtonInTutor() {
    if (!_gameController) return;
    const std::int32_t left = _gameController->GetVoteMultiplierAfterClickMultiplyButtonInTutor();
    if (left == -1) return;
    _voteMultiplier = left;
    _gameController->SetVoteMultiplierAfterClickMultiplyButtonInTutor(-1);
}

// The answer to every battle request, first tries and repeats alike. Null means no battle was
// found. An answer that arrives after Clear is dropped, since the page's loaders and images have
// been disposed of by then.
void BetScreen::OnBattleGet(const ResponseBattle* battle) {
    if (_isCleaning) return;
    if (battle != nullptr) {
        const ControlClient* client = Client();
        // Refills the tries here because SearchNextBattle does not, so the search after this
        // battle starts with the full count.
        _getBattleCount = client != nullptr ? client->getBattleCount : 0;
        // Kept as a copy, because the arena, the cards and the timer read the battle long after
        // this call has returned.
        _data = *battle;
        LoadCharacters();
        // The bet timer starts only when the entrance ends or is skipped, so the animation does
        // not use up the configured betting time.
        ShowBattle([this] { StartTimer(); });
        StopSearchTimer();
        return;
    }
    // Lowered before the test: with a count of 3, failures leave 2, 1 and 0, so the first two plan
    // another try and the third shows the alert.
    --_getBattleCount;
    if (_getBattleCount == 0) {
        // On a hidden page the search ends quietly, with neither an alert nor another try.
        if (!gameObject()->activeInHierarchy() || !WindowsManager) return;
        const LocaleLibData* locale = Locale();
        WindowsManager->ShowAlert(
            locale != nullptr ? locale->screen.bet.noBattlesAlert.title : "",
            locale != nullptr ? locale->screen.bet.noBattlesAlert.description : "",
            locale != nullptr ? locale->shared.buttons.ok : "",
            [this] {
                if (ScreensManager != nullptr) {
                    ScreensManager->SwitchToCollections(
                        SlideDirection::Right, ICollectionsScreen::ECollectionTab::Characters);
                }
            },
            PopUpPlace::Nofights);
        return;
    }
    // Drops a try that is still waiting, so that at most one delayed request is pending.
    KillGetBattleTween();
    // A count of 0 or less never runs out: such tries go on while the page is shown, never
    // faster than one a second.
    const float pause = std::max(static_cast<float>(_getBattleTimeout), kMinGetBattlePause);
    _getBattleTween = DOVirtualDbg::DelayedCall(
        "BetScreen :: OnBattleGet", pause,
        [this] {
            if (!gameObject()->activeInHierarchy()) return;
            if (_gameController) {
                _gameController->GetBattleForBet(
                    [this](const ResponseBattle* next) { OnBattleGet(next); });
            }
        },
        true);
}

void BetScreen::KillGetBattleTween() { KillTween(_getBattleTween); }

// Besides noting the start time, this ends the like effects of the previous cards: hiding takes
// the visible ones away, and stopping kills the delayed step that would play the next. The timer
// itself stays hidden until UpdateSearchTimer shows it.
void BetScreen::StartSearchTimer() {
    _startSearchStamp = TimeUtil::GetCachedServerTime();
    _needSearchTimerUpdate = true;
    HideFakeLikes();
    StopFakeLikes();
}

void BetScreen::StopSearchTimer() {
    _needSearchTimerUpdate = false;
    _searchTimerContent->SetActive(false);
}

// Shows the timer only once more than two whole seconds have passed, so a quick search does not
// flash it. With a start stamp of 100 it is still hidden at 102 and appears at 103.
void BetScreen::UpdateSearchTimer() {
    if (!_needSearchTimerUpdate) return;
    // Held at zero or above: if the cached server time falls behind the start stamp, say 98
    // against 100, the text shows zero and not a negative time.
    const int passed = std::max(TimeUtil::GetCachedServerTime() - _startSearchStamp, 0);
    _searchTimer->SetText(TimeUtil::SecondsToTime(passed, false, false, true, true));
    if (passed > 2 && !_searchTimerContent->activeSelf()) _searchTimerContent->SetActive(true);
}

void BetScreen::HideFakeLikes() {
    ShowObjectOf(_leftFakeLikeVFX, false);
    ShowObjectOf(_rightFakeLikeVFX, false);
}

void BetScreen::StopFakeLikes() {
    KillTween(_leftLikeTween);
    KillTween(_rightLikeTween);
}

// Copies the two cards out of the stored battle and starts both image loads. A battle with no card
// list or fewer than two cards gets default characters for the empty places, so no index runs past
// the list.
void BetScreen::LoadCharacters() {
    const std::vector<ResponseChar> cards = _data.cards.value_or(std::vector<ResponseChar>{});
    _leftChar = cards.size() > 0 ? cards[0] : ResponseChar{};
    _rightChar = cards.size() > 1 ? cards[1] : ResponseChar{};
    const LocaleLibData* locale = Locale();
    _leftAge->SetText(AgeLine(locale, _leftChar.age));
    _rightAge->SetText(AgeLine(locale, _rightChar.age));
    ShowObjectOf(_leftAge, true);
    ShowObjectOf(_rightAge, true);

    // The loader starts before the image is requested, because the completion callback stops it.
    // In the other order, an image that was ready at once would leave the loader running.
    _characterLoaderLeft->Play();
    _leftImage->SetDefaultMaterial();
    _leftImage->Load(_leftChar.currentGeneration.image, caching::CacheContainer::Opponents,
                     engine::TextureWrapMode::Repeat, [this] { OnLoadLeftImageComplete(); });
    _characterLoaderRight->Play();
    _rightImage->SetDefaultMaterial();
    _rightImage->Load(_rightChar.currentGeneration.image, caching::CacheContainer::Opponents,
                      engine::TextureWrapMode::Repeat, [this] { OnLoadRightImageComplete(); });
}

// Each side begins its likes as soon as its own image is in, without waiting for the other side.
void BetScreen::OnLoadLeftImageComplete() {
    _characterLoaderLeft->Stop();
    ShowObjectOf(_leftFakeLikeVFX, true);
    PlayFakeLike(_leftFakeLikeVFX.get(), _leftLikeTween);
}

void BetScreen::OnLoadRightImageComplete() {
    _characterLoaderRight->Stop();
    ShowObjectOf(_rightFakeLikeVFX, true);
    PlayFakeLike(_rightFakeLikeVFX.get(), _rightLikeTween);
}

// Plays the effect over and over by planning one delayed step at a time, each with a fresh random
// pause. The handle must be a member and not a local, since the delayed step keeps its address and
// writes the next step into it. Killing what the handle holds ends the chain.
void BetScreen::PlayFakeLike(engine::ParticleSystem* effect,
                             std::shared_ptr<tween::Sequence>& handle) {
    // A new chain on a side replaces the one still running there.
    KillTween(handle);
    float minValue = ControlClient::BetFakeLikesDelayTime::kDefaultMinValue;
    float maxValue = ControlClient::BetFakeLikesDelayTime::kDefaultMaxValue;
    if (const ControlClient* client = Client();
        client != nullptr && client->betFakeLikesDelayTime) {
        // A limit of 0 counts as not set, so a client with a minimum of 0 and a maximum of 5 gets
        // the default minimum and 5.
        if (client->betFakeLikesDelayTime->minValue != 0.0f) {
            minValue = client->betFakeLikesDelayTime->minValue;
        }
        if (client->betFakeLikesDelayTime->maxValue != 0.0f) {
            maxValue = client->betFakeLikesDelayTime->maxValue;
        }
    }
    const float delay = engine::Random::Range(minValue, maxValue);
    const engine::Ref<engine::ParticleSystem> target = effect;
    std::shared_ptr<tween::Sequence>* slot = &handle;
    handle = DOVirtualDbg::DelayedCall(
        "BetScreen :: PlayFakeLike", delay,
        [this, target, slot] {
            // The step that fired is over: forget it without killing it, then go on.
            slot->reset();
            // The chain ends here if the effect is gone by the time the pause is over.
            if (!target) return;
            target->Play();
            PlayFakeLike(target.get(), *slot);
        },
        true);
}

// Picks the layout by height over width: 1.33 is wide, 2.0 is normal, and exactly 1.78 is still
// normal. Sizes go straight to the cards, but positions go to the animation controller, which
// moves the cards. Runs at load and on each size change the UI scaler reports.
void BetScreen::AdjustResolution() {
    const bool wide = UiScaler::GetRatio() < RatioSeparatingValue;
    const ResolutionSettings::Res& left = wide ? _leftResSettings.Wide : _leftResSettings.Normal;
    const ResolutionSettings::Res& right = wide ? _rightResSettings.Wide : _rightResSettings.Normal;
    _leftItem->SetSizeDelta(left.Size);
    _rightItem->SetSizeDelta(right.Size);
    _animationController->AdjustResolution(left.Pos, right.Pos);
}

void BetScreen::OnShowChestBubble() { _chestBubble->Show(); }

// Hides the button at once so that the entrance is skipped only once. StartTimer hides it as well,
// for an entrance that plays to its end.
void BetScreen::OnSkipBtnClick() {
    _animationController->SkipShowBattle();
    ShowObjectOf(_skipBtn, false);
}

void BetScreen::OnInfoMiniTutorBtnClick() {
    if (_windows != nullptr) _windows->ShowBetInfoMiniTutorial();
}

void BetScreen::OnLeftLookBtnClick() {
    if (WindowsManager) {
        WindowsManager->ShowCharacterPreview(_leftChar.currentGeneration.image, _leftChar, nullptr);
    }
}

void BetScreen::OnRightLookBtnClick() {
    if (WindowsManager) {
        WindowsManager->ShowCharacterPreview(_rightChar.currentGeneration.image, _rightChar,
                                             nullptr);
    }
}

void BetScreen::OnPlayerDataChanged() { LoadBetRewards(); }

// Refreshes the reward bar, the chest picture and the bubble, at load and whenever the reward data
// changes. With no current reward item the whole block is hidden.
void BetScreen::LoadBetRewards() {
    const std::shared_ptr<const BetRewardLibItem> lib =
        _betRewardController ? _betRewardController->GetCurrentLib() : nullptr;
    if (!lib) {
        _rewardContent->SetActive(false);
        return;
    }
    const std::int32_t index = _betRewardController->GetCurrentIndex();
    const std::int32_t progress = _betRewardController->GetCurrentProgress();
    const std::int32_t max = _betRewardController->GetCurrentMax();
    _rewardText->SetText(std::to_string(progress) + "/" + std::to_string(max));
    // Progress 3 of 10 gives 0.3; a maximum of 0 gives an empty bar and avoids the division.
    const float ratio = max != 0 ? static_cast<float>(progress) / static_cast<float>(max) : 0.0f;
    // A fill that is still running would go on moving the bar towards the old value, so it is
    // killed before the new one is set.
    if (_rewardBarTween) _rewardBarTween->Kill();
    _rewardBarTween = nullptr;
    // Only growth is animated. When progress falls, for instance from 0.8 to 0.1, the bar jumps
    // and does not run backwards.
    if (_rewardProgressbar->value() < ratio) {
        _rewardBarTween = tween::DOValue(_rewardProgressbar.get(), ratio, 0.2f);
    } else {
        _rewardProgressbar->SetValue(ratio);
    }
    // The index is checked against the pictures here and against the tasks below, because the two
    // lists come from different sources and may differ in length. Out of range, the previous
    // picture or bubble content stays.
    if (index >= 0 && static_cast<std::size_t>(index) < _chests.size()) {
        _rewardChest->SetSprite(_chests[static_cast<std::size_t>(index)]);
    }
    if (index >= 0 && static_cast<std::size_t>(index) < lib->tasks.size()) {
        const BetRewardLibItem::RewardTask& task = lib->tasks[static_cast<std::size_t>(index)];
        _chestBubble->Load(task.drop, task.randomDrop, UiFactory);
    }
}

// The content is made visible and the arena filled in before the entrance starts. When it ends,
// the given callback runs first, so listeners of OnShowBattleEvent find the bet timer already
// started.
void BetScreen::ShowBattle(std::function<void()> onDone) {
    ShowObjectOf(_skipBtn, true);
    _content->SetActive(true);
    SetArena();
    _animationController->ShowBattle([this, onDone = std::move(onDone)] {
        if (onDone) onDone();
        OnShowBattleEvent.Raise();
    });
}

void BetScreen::SetArena() {
    ArenaLibrary* arenas = ArenaLibrary::Instance();
    const ArenaLibItem* arena = arenas != nullptr ? arenas->GetItem(_data.arenaId) : nullptr;
    // An unknown arena leaves the title, the icons and the block's visibility as they were.
    if (arena == nullptr) return;
    // A negative question index is read as 0, and one past the end of the list gives an empty
    // title.
    const std::size_t index = static_cast<std::size_t>(std::max(0, _data.arenaQuestionIndex));
    _arenaTitle->SetText(index < arena->questions.size() ? arena->questions[index].question : "");
    if (UiFactory) {
        try {
            const std::shared_ptr<engine::Sprite> sprite =
                UiFactory->GetSpriteArenaByType(arena->Type(), false);
            _imageArenaLeft->SetSprite(sprite);
            _imageArenaRight->SetSprite(sprite);
        } catch (const std::invalid_argument&) {
            // An arena type the game does not know keeps the icons as they were.
        }
    }
    _arenaContent->SetActive(true);
}

// Opens betting: the end of the entrance leads here, and from now until HideBattle the bet buttons
// are not barred.
void BetScreen::StartTimer() {
    ShowObjectOf(_skipBtn, false);
    // An earlier countdown is stopped first; two routines running together would take two seconds
    // off per second.
    StopTimeUpdate();
    const ControlClient* client = Client();
    const std::int32_t timeForBet = client != nullptr ? client->timeForBet : 0;
    // The shorter of the configured time and what is left of the battle: with 30 configured, an
    // end stamp of 1012 and a server time of 1000, it is 12. A battle already over gives 0 or
    // less, which shows as zero and finishes at the first tick.
    _timeForBet = std::min(timeForBet, _data.completeStamp - TimeUtil::GetCachedServerTime());
    SetTimer();
    _timerContent->SetActive(true);
    _betButtonsLocked = false;
    UpdateButtons(true);
    StartTimerRoutine();
}

void BetScreen::StartTimerRoutine() {
    _timerRoutine = vornhald::Juggler::StartRoutine(TimerUpdate());
}

void BetScreen::StopTimeUpdate() {
    if (_timerRoutine.IsRunning()) vornhald::Juggler::StopRoutine(_timerRoutine);
    _timerRoutine = {};
}

// Counts the bet time down once a second. A start of 3 goes to 2, 1 and 0, and TimerFinished runs
// on the third tick. The routine waits before it counts, so the full first second is shown.
engine::Routine BetScreen::TimerUpdate() {
    while (true) {
        if (_isCleaning) {
            _animationController->Clear();
            co_return;
        }
        co_yield engine::WaitForSeconds{1.0f};
        --_timeForBet;
        SetTimer();
        if (_timeForBet <= 0) {
            // This routine ends here; forgetting it first keeps TimerFinished from stopping it.
            _timerRoutine = {};
            TimerFinished();
            co_return;
        }
    }
}

void BetScreen::SetTimer() {
    _timer->SetText(TimeUtil::SecondsToTime(std::max(_timeForBet, 0), false, false, true, true));
    const ControlClient* client = Client();
    const std::int32_t timeForBet = client != nullptr ? client->timeForBet : 0;
    const std::int32_t divisor =
        std::min(timeForBet, _data.completeStamp - TimeUtil::GetCachedServerTime());
    // A battle that ends as the timer does leaves nothing to divide: the bar is then empty.
    const float value =
        divisor > 0 ? static_cast<float>(_timeForBet) / static_cast<float>(divisor) : 0.0f;
    // Each tick starts a new short slide of the bar; the old one is killed so that the two do not
    // pull it towards different values.
    if (_timerBarTween) _timerBarTween->Kill();
    _timerBarTween = tween::DOValue(_timerProgressbar.get(), value, 0.2f);
}

// Closes the round. HideBattle runs its callback at once, so the likes vanish immediately, while
// the next search waits until the cards have left; otherwise a quick answer could load new cards
// into the ones still moving out.
void BetScreen::TimerFinished() {
    StopTimeUpdate();
    HideBattle([this] { HideFakeLikes(); });
    _animationController->HideCards([this] { SearchNextBattle(); });
}

// Unlike PrepareDataBattle this leaves the count of tries alone, as the battle just finished has
// already refilled it.
void BetScreen::SearchNextBattle() {
    StartSearchTimer();
    if (_gameController) {
        _gameController->GetBattleForBet(
            [this](const ResponseBattle* battle) { OnBattleGet(battle); });
    }
}

// Calls back before it returns, with no animation of its own. The bet buttons stay disabled until
// StartTimer opens the next round.
void BetScreen::HideBattle(std::function<void()> onDone) {
    _arenaContent->SetActive(false);
    _timerContent->SetActive(false);
    _betButtonsLocked = true;
    _leftBetBtn->SetDisableState(true);
    _rightBetBtn->SetDisableState(true);
    if (onDone) onDone();
}

void BetScreen::OnSwipe(Swipe direction) {
    Screen::OnSwipe(direction);
    if (ScreensManager == nullptr) return;
    if (direction == Swipe::Right) {
        ScreensManager->SwitchToCollections(SlideDirection::Right,
                                            ICollectionsScreen::ECollectionTab::Characters);
    } else if (direction == Swipe::Left) {
        ScreensManager->SwitchToEvents(SlideDirection::Left, IEventsScreen::EEventsTab::Bets);
    }
}

// Does the going back itself by switching to the collection, so calling it is more than a
// question. It answers true even when there is no screens manager to switch with.
bool BetScreen::CanGoBack() {
    if (ScreensManager != nullptr) {
        ScreensManager->SwitchToCollections(SlideDirection::Right,
                                            ICollectionsScreen::ECollectionTab::Characters);
    }
    return true;
}

void BetScreen::Update() { UpdateScreen(); }

// Keeps each button together with its listener handle, since removal needs both; buttons that are
// not there are skipped. The event subscriptions are kept in a separate list.
void BetScreen::AttachListeners() {
    const auto listen = [this](const engine::Ref<BaseBtn>& button, BaseBtn::Action action) {
        if (button) _listeners.emplace_back(button, button->AddListener(std::move(action)));
    };
    listen(engine::Ref<BaseBtn>(_multiplyBtn.get()), [this] { OnMultiplyBtnClick(); });
    listen(engine::Ref<BaseBtn>(_leftLookBtn.get()), [this] { OnLeftLookBtnClick(); });
    listen(engine::Ref<BaseBtn>(_rightLookBtn.get()), [this] { OnRightLookBtnClick(); });
    listen(engine::Ref<BaseBtn>(_leftBetBtn.get()), [this] { OnLeftBetBtnClick(); });
    listen(engine::Ref<BaseBtn>(_rightBetBtn.get()), [this] { OnRightBetBtnClick(); });
    listen(engine::Ref<BaseBtn>(_chestBtn.get()), [this] { OnShowChestBubble(); });
    listen(engine::Ref<BaseBtn>(_skipBtn.get()), [this] { OnSkipBtnClick(); });
    listen(engine::Ref<BaseBtn>(_infoMiniTutorBtn.get()), [this] { OnInfoMiniTutorBtnClick(); });
    // Holding one bet button keeps the other from being pressed.
    _subscriptions.push_back(_leftBetBtn->OnPressDown.Subscribe(
        [this](bool isPressDown) { isPressDown ? _rightBetBtn->Lock() : _rightBetBtn->Unlock(); }));
    _subscriptions.push_back(_rightBetBtn->OnPressDown.Subscribe(
        [this](bool isPressDown) { isPressDown ? _leftBetBtn->Lock() : _leftBetBtn->Unlock(); }));
    if (_energyController) {
        _subscriptions.push_back(_energyController->OnInternalDataChanged().Subscribe(
            [this] { OnEnergyCountChange(); }));
    }
    if (_betRewardController) {
        _subscriptions.push_back(
            _betRewardController->OnDataChanged.Subscribe([this] { OnPlayerDataChanged(); }));
    }
    if (_uiScaler) {
        _subscriptions.push_back(
            _uiScaler->OnRectDimensionsChanged.Subscribe([this] { AdjustResolution(); }));
    }
}

// Buttons are tested again because one may be gone by now. Both lists are emptied, so attaching
// later does not leave old entries beside the new ones.
void BetScreen::DetachListeners() {
    for (auto& [button, handle] : _listeners) {
        if (button) button->RemoveListener(handle);
    }
    _listeners.clear();
    _subscriptions.clear();
}

void BetScreen::ShowAnimationComplete() {
    // Set before the event is raised, so that its listeners already read the page as ready.
    _isReadyForInteraction = true;
    ReadyForInteractionEvent.Raise();
    Screen::ShowAnimationComplete();
}

void BetScreen::AnimateHide(SlideDirection direction) {
    // Lowered before the hiding animation begins, so the page does not count as ready while it
    // moves out.
    _isReadyForInteraction = false;
    Screen::AnimateHide(direction);
}

void BetScreen::Hide(SlideDirection direction) {
    Screen::Hide(direction);
    HideLogAnalyticsService();
    _animationController->Clear();
}

// Must run before the next Load, which sets both totals back to zero.
void BetScreen::HideLogAnalyticsService() {
    if (!_analyticsService) return;
    _analyticsService->LogEvent(VoteEvent(VoteStatus::Finish, nullptr, "", _betCount, _energySpend,
                                          "", _playerController.get(), _settingsController.get()));
}

// Stops what could still act on the page: the waiting try, the like chains and the countdown.
// References are tested here, unlike in Load, so a page with some of them empty can still be
// cleared.
void BetScreen::Clear() {
    KillGetBattleTween();
    if (_leftImage) _leftImage->Dispose();
    if (_rightImage) _rightImage->Dispose();
    if (_characterLoaderLeft) _characterLoaderLeft->Dispose();
    if (_characterLoaderRight) _characterLoaderRight->Dispose();
    if (_frameRunLeftVFX) _frameRunLeftVFX->Dispose();
    if (_frameRunRightVFX) _frameRunRightVFX->Dispose();
    StopFakeLikes();
    StopTimeUpdate();
    if (_chestBubble) _chestBubble->Dispose();
    if (_lightAnimationMultiply) _lightAnimationMultiply->Dispose();
    // Stays set until the next Load, so a battle answer still on its way is ignored.
    _isCleaning = true;
    // Removes the listeners of all three events; whoever needs them after a Clear has to subscribe
    // again.
    ReadyForInteractionEvent.Clear();
    OnTrueBetEvent.Clear();
    OnShowBattleEvent.Clear();
    Screen::Clear();
}

void BetScreen::LockClickImage(engine::Ref<engine::Button> button) {
    if (button) button->SetInteractable(false);
}

void BetScreen::UnlockClickImage(engine::Ref<engine::Button> button) {
    if (button) button->SetInteractable(true);
}

// The strings are the field names the template is matched by, so renaming one here means renaming
// it in the template too.
void BetScreen::Bind(engine::Binder& binder) {
    Screen::Bind(binder);
    binder.Reference("_content", _content);
    binder.Reference("_multiplyBtn", _multiplyBtn);
    binder.Reference("_multiplyHoldBtn", _multiplyHoldBtn);
    binder.Reference("_multiplyText", _multiplyText);
    // The one optional reference: a template may leave it out, and Load tests it before use.
    engine::BindFields::OptionalReference(binder, "_parallaxController", _parallaxController);
    binder.Reference("_infoMiniTutorBtn", _infoMiniTutorBtn);
    binder.Reference("_leftItem", _leftItem);
    binder.Reference("_leftImage", _leftImage);
    binder.Reference("_leftLookBtn", _leftLookBtn);
    binder.Reference("_leftBetBtn", _leftBetBtn);
    binder.Field("_leftResSettings", _leftResSettings);
    binder.Reference("_characterLoaderLeft", _characterLoaderLeft);
    binder.Reference("_frameRunLeftVFX", _frameRunLeftVFX);
    binder.Reference("_leftFakeLikeVFX", _leftFakeLikeVFX);
    binder.Reference("_leftReactionVFX", _leftReactionVFX);
    binder.Reference("_leftAge", _leftAge);
    binder.Reference("_rightItem", _rightItem);
    binder.Reference("_rightImage", _rightImage);
    binder.Reference("_rightLookBtn", _rightLookBtn);
    binder.Reference("_rightBetBtn", _rightBetBtn);
    binder.Field("_rightResSettings", _rightResSettings);
    binder.Reference("_characterLoaderRight", _characterLoaderRight);
    binder.Reference("_frameRunRightVFX", _frameRunRightVFX);
    binder.Reference("_rightFakeLikeVFX", _rightFakeLikeVFX);
    binder.Reference("_rightReactionVFX", _rightReactionVFX);
    binder.Reference("_rightAge", _rightAge);
    binder.Reference("_timerContent", _timerContent);
    binder.Reference("_timerProgressbar", _timerProgressbar);
    binder.Reference("_timer", _timer);
    binder.Reference("_searchTimerContent", _searchTimerContent);
    binder.Reference("_searchTimer", _searchTimer);
    binder.Reference("_searchTimerDescription", _searchTimerDescription);
    binder.Reference("_rewardContent", _rewardContent);
    binder.Reference("_rewardProgressbar", _rewardProgressbar);
    binder.Reference("_rewardText", _rewardText);
    binder.Reference("_rewardChest", _rewardChest);
    // The order of these pictures matters: LoadBetRewards picks one by the current reward index.
    binder.Assets("_chests", _chests);
    binder.Reference("_chestBubble", _chestBubble);
    binder.Reference("_chestBtn", _chestBtn);
    binder.Reference("_skipBtn", _skipBtn);
    binder.Reference("_arenaContent", _arenaContent);
    binder.Reference("_imageArenaLeft", _imageArenaLeft);
    binder.Reference("_imageArenaRight", _imageArenaRight);
    binder.Reference("_arenaTitle", _arenaTitle);
    binder.Reference("_animationController", _animationController);
    binder.Reference("_lightAnimationMultiply", _lightAnimationMultiply);
}

}  // namespace kestrune::ui
