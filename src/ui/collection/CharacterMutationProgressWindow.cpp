/*
 * Shows one character's mutation from countdown to result and lets the player speed it up, retry
 * it or revert it. Preload stores the data that Load needs, and PreloadTutorial has to follow
 * Preload, which switches tutorial mode off. Load enters Progress or Animation, Update moves the
 * state on while _needUpdated is set, the reveal or the skip button ends in Complete, and an
 * accepted retry returns to Progress. NeedApplyUp in the local record says that a result is
 * waiting: it starts the reveal, and Hide applies it. Tween and subscription callbacks capture
 * this, so Dispose has to end them.
 */
#include "ui/collection/CharacterMutationProgressWindow.h"
#include "ui/windows/RequestFailedAlert.h"

#include "app/analytics/AdvButtonEvent.h"
#include "app/analytics/AnalyticsService.h"
#include "app/analytics/CharModificationEvent.h"
#include "app/analytics/SubTutorialEvent.h"
#include "content/cache/CacheContainer.h"
#include "content/cache/CacheManager.h"
#include "content/cache/FileCacheLayer.h"
#include "content/cache/Ktx.h"
#include "content/library/CharRarityLibrary.h"
#include "content/library/CharacterLibrary.h"
#include "content/library/ControlLibrary.h"
#include "content/library/LocaleLibrary.h"
#include "core/logging/Debug.h"
#include "core/tweens/DebugTweenShortcutExtensions.h"
#include "core/utils/TimeUtil.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/prefabs/Instantiate.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/UiShortcuts.h"
#include "player/CharactersController.h"
#include "player/GameController.h"
#include "server/game/EEventType.h"
#include "server/game/TimeUtil.h"
#include "server/responses/CharModifyResponse.h"
#include "server/responses/CharSwitchModResponse.h"
#include "server/responses/ResponseEvent.h"
#include "ui/buttons/PriceBtn.h"
#include "ui/buttons/StateBtn.h"
#include "ui/buttons/TextBtn.h"
#include "ui/cards/CharacterLoader.h"
#include "ui/collection/AnimationEvolve.h"
#include "ui/collection/IMutationGameController.h"
#include "ui/collection/IMutationShowMeHowTutorial.h"
#include "ui/collection/IMutationTutorialStep.h"
#include "ui/collection/IMutationWindows.h"
#include "ui/collection/MutationCardPictures.h"
#include "ui/collection/mutation/SlotItem.h"
#include "ui/framework/ICollectionsScreen.h"
#include "ui/framework/ScreenType.h"
#include "ui/framework/ScreensManager.h"
#include "ui/widgets/LightAnimation.h"
#include "ui/widgets/SlideDirection.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace kestrune::ui {
namespace {

using Dbg = vornhald::debugging::tweens::DebugTweenShortcutExtensions;

constexpr const char* kPlace = "mutationProgressWindow";
// Compared with ResponseEvent::type in OnEventGet; events of another type are ignored there.
constexpr std::int32_t kEventInstantModificationReady = 15;
// Sent by OnSpeedUpClick to shorten the wait, while kSpeedupFull is sent by OnGetNowClick. Both
// requests charge cardSpeedupPrice.
constexpr std::int32_t kSpeedupHalf = 1;
constexpr std::int32_t kSpeedupFull = 2;

// Null as long as there is no library, or when the library has no locale. Callers then leave the
// texts as they are.
const LocaleLibData* Locale() {
    const LocaleLibrary* library = LocaleLibrary::Instance();
    return library != nullptr ? library->Locale() : nullptr;
}

// Null without a library. Callers fall back to zero durations and default prices, so each use
// needs its own check.
const ControlClient* Client() {
    const ControlLibrary* library = ControlLibrary::Instance();
    return library != nullptr ? library->Client() : nullptr;
}

// Does nothing for an empty reference, which lets the state methods switch optional template
// objects without checks. For a Ref to a GameObject this overload wins over the template below,
// since a non-template is preferred on an equal match.
void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}
template <class T>
void SetActive(const engine::Ref<T>& component, bool active) {
    if (component) component->gameObject()->SetActive(active);
}
template <class T>
bool IsActive(const engine::Ref<T>& component) {
    // Reads the object's own flag; an empty reference counts as inactive.
    return component && component->gameObject()->activeSelf();
}

}  // namespace

void CharacterMutationProgressWindow::RegisterComponent() {
    engine::ComponentRegistry::Register<CharacterMutationProgressWindow>(
        "CharacterMutationProgressWindow");
}

// ---- Preload ----

void CharacterMutationProgressWindow::Preload(
    std::shared_ptr<UiFactory> uiFactory, CharactersController* charactersController,
    std::shared_ptr<IMutationGameController> gameController,
    std::shared_ptr<IMutationWindows> windows, ScreensManager* screensManager,
    const CharactersData::Character& card) {
    _uiFactory = std::move(uiFactory);
    _charactersController = charactersController;
    _gameController = std::move(gameController);
    _windows = std::move(windows);
    _screensManager = screensManager;
    // A snapshot for Card() to fall back on when the controller no longer has, or never had, a
    // live record of this id.
    _characterCopy = card;
    _characterId = card.Id;
    // Has to come after _charactersController and _characterId are set, because Local() returns
    // null without either of them.
    Local();
    // Modifiers on both generations at once are unexpected and get logged. The emptiness tests
    // also guard the front() calls in the message.
    const bool currentHasMods = card.CurrentGeneration && !card.CurrentGeneration->Mods.empty();
    const bool pendingHasMods = card.PendingGeneration && !card.PendingGeneration->Mods.empty();
    if (currentHasMods && pendingHasMods) {
        VH_LOG_WARNING(fmt::format("CharacterMutationProgressWindow. cur id={}, pend id={}",
                                   card.CurrentGeneration->Mods.front(),
                                   card.PendingGeneration->Mods.front()));
    }
    // The pending generation wins, because its modifiers are the ones being applied. With pending
    // {7, 9} and current {3} the window shows 7 and 9; with an empty pending list it shows 3; with
    // neither generation the list is cleared.
    if (pendingHasMods) {
        _modifiers = card.PendingGeneration->Mods;
    } else if (card.CurrentGeneration) {
        _modifiers = card.CurrentGeneration->Mods;
    } else {
        _modifiers.clear();
    }
    // Undone by PreloadTutorial, so calling that one before Preload would lose both the tutorial
    // mode and its modifiers.
    _isTutor = false;
    // The normal height, measured before OnEventGet can enlarge the window. AnimateShow uses it as
    // the distance to slide, and SetWindowHeight gets it back as the size to restore.
    _defBackHeight = _rectTransform ? _rectTransform->rect().height : 0.0f;
}

// Turns the window into the tutorial step: these modifiers replace those that Preload took from
// the card, and onApply runs from Hide when a finished mutation is applied. The controller is kept
// as a raw pointer, so it has to outlive its use here. With a null controller the tutorial mode is
// still on, but no request is started and no picture is fetched.
void CharacterMutationProgressWindow::PreloadTutorial(
    IMutationTutorialStep* tutorialStep3Controller, const std::vector<std::int32_t>& modifiers,
    std::function<void(const std::string&)> onApply) {
    _tutorialStep3Controller = tutorialStep3Controller;
    _onApplyCallback = std::move(onApply);
    _modifiers = modifiers;
    _isTutor = true;
    if (_tutorialStep3Controller == nullptr) return;
    _tutorialStep3Controller->NeedTutorialSelectModificationRequest(NeedApplyUp());
    const std::string image = _tutorialStep3Controller->GenerationImage();
    // Only fills the cache, so the reveal does not wait for the download.
    if (!image.empty()) {
        caching::FileCacheLayer::Create(caching::CacheContainer::Player)
            ->Fetch(image)
            .LoadAs<caching::Ktx>(engine::TextureWrapMode::Repeat);
    }
}

// Independent of _isTutor: this controller only receives triggers from Load and
// OnShowMeHowStepCompleted. It has to be set before Load, which decides whether to fire the
// trigger or wait for a step. The pointer is not owned.
void CharacterMutationProgressWindow::PreloadTutorialShowMeHow(
    IMutationShowMeHowTutorial* tutorialController) {
    _tutorialController = tutorialController;
}

// ---- Records ----

CharactersData::Character* CharacterMutationProgressWindow::Card() {
    // Looked up anew on each call, so that changes made by the server's answers are seen. The
    // snapshot from Preload does not follow them.
    if (_charactersController != nullptr) {
        if (Character* live = _charactersController->GetCharacter(_characterId)) return live;
    }
    // Null only for an empty id; otherwise callers get at least the snapshot.
    return _characterId.empty() ? nullptr : &_characterCopy;
}

CharactersLocalData::Character* CharacterMutationProgressWindow::Local() {
    // Unlike Card() there is no fallback here, so callers must be ready for null.
    if (_charactersController == nullptr || _characterId.empty()) return nullptr;
    return _charactersController->GetLocalCharacter(_characterId, true);
}

// True while a finished mutation waits to be shown and applied. It selects the slide-in of
// AnimateShow, sends UpdateNormal into the reveal and makes Hide apply the result; a missing local
// record counts as false.
bool CharacterMutationProgressWindow::NeedApplyUp() {
    const LocalCharacter* local = Local();
    return local != nullptr && local->NeedApplyUp;
}

// ---- Hooks of the tutorial ----

PriceBtn* CharacterMutationProgressWindow::SpeedUpBtn() const { return _speedupBtn.get(); }
TextBtn* CharacterMutationProgressWindow::OkBtn() const { return _okBtn.get(); }
engine::RectTransform* CharacterMutationProgressWindow::CloseBtnAreaTap() const {
    return _closeBtnAreaTapRect.get();
}

void CharacterMutationProgressWindow::ShowTutorHand(engine::RectTransform* rect) {
    if (_tutorialStep3Controller != nullptr) _tutorialStep3Controller->ShowTutorHand(rect);
}

void CharacterMutationProgressWindow::HideTutorHand() {
    if (_tutorialStep3Controller != nullptr) _tutorialStep3Controller->HideTutorHand();
}

// ---- Load ----

void CharacterMutationProgressWindow::Load() {
    Window::Load();
    // The window may be loaded again after an earlier run, so flags left from that run are reset
    // before a state is chosen. A leftover _speedUpSending or _getNowSending would swallow taps.
    _isReadyForInteraction = false;
    _showAnimationComplete = false;
    _speedUpSending = false;
    _getNowSending = false;
    SetText();
    // Stops pictures still on their way from an earlier run before new ones are requested.
    _characterLoaderLeft->Abort();
    _characterLoaderRight->Abort();
    SetActive(_glowUnknownVFX, true);
    SetActive(_skipBtn, false);
    SetActive(_retryBtn, false);

    const ControlClient* client = Client();
    Price speedupPrice;
    if (_isTutor) {
        // The tutorial has its own length and price, independent of the card's rarity. Only
        // Currency1 is filled in; the rest of the price keeps its defaults.
        _modificationDuration = client != nullptr ? client->tutorialModificationDuration : 0;
        speedupPrice.Currency1.value =
            client != nullptr ? client->tutorialSpeedupModificationPrice : 0;
        // The player is held in the tutorial until the result: the close button is disabled,
        // closing by the hider is off and revert is hidden. LoadCompleteState enables the close
        // button again.
        _closeBtn->SetDisableState(true);
        SetActive(_revertBtn, false);
        _closeByHider = false;
        _lightAnimationSpeedUp->Init();
        _lightAnimationSpeedUp->Show();
        ShowTutorHand(_speedupBtn->gameObject()->GetComponent<engine::RectTransform>());
    } else {
        SetActive(_revertBtn, true);
        if (client != nullptr && _uiFactory) {
            _revertBtn->SetPrice(Price(client->switchModPrice), *_uiFactory);
        }
        // The length comes from the card's library item, then from the rarity of that item. If a
        // link of this chain is missing it stays 0, which ShowTime draws as a full bar.
        _modificationDuration = 0;
        if (const Character* card = Card()) {
            CharacterLibrary* characters = CharacterLibrary::Instance();
            CharRarityLibrary* rarities = CharRarityLibrary::Instance();
            const CharacterLibItem* libItem =
                characters != nullptr ? characters->GetItem(card->LibId) : nullptr;
            const CharRarityLibItem* rarity = libItem != nullptr && rarities != nullptr
                                                  ? rarities->GetItemByType(libItem->Rarity())
                                                  : nullptr;
            if (rarity != nullptr) _modificationDuration = rarity->modificationDuration;
        }
        // For display only: OnSpeedUpClick reads the price again when it charges.
        if (client != nullptr) speedupPrice = Price(client->cardSpeedupPrice);
    }
    if (_uiFactory) _speedupBtn->SetPrice(speedupPrice, *_uiFactory);

    SetActive(_speedupAdvBtn, false);
    SetActive(_speedupBtn, true);
    // One slot for each modifier, cloned from the template under _slotsContent. The slots are kept
    // because the evolve animation receives them and OnAnimationHideCharComplete shows their
    // icons.
    for (const std::int32_t id : _modifiers) {
        if (!_slotTemplate || !_uiFactory) break;
        mutation::SlotItem* slot = engine::Instantiate(*_slotTemplate, _slotsContent.get());
        slot->gameObject()->SetActive(true);
        slot->Load(*_uiFactory, id);
        _slotItems.emplace_back(slot);
    }

    // Without this reset a state left from an earlier run would make LoadProgressState or
    // LoadStateAnimation return at once and leave the content unset.
    _state = EState::None;
    StopLoader();

    // Normally a waiting result is enough to start with the reveal. The tutorial also needs its
    // request answered and its time used up: with the request done but 12 seconds left, the window
    // still opens in Progress.
    bool animation = NeedApplyUp();
    if (_isTutor) {
        animation = animation && _tutorialStep3Controller != nullptr &&
                    _tutorialStep3Controller->IsSelectModificationRequestDone() &&
                    _tutorialStep3Controller->GetRemainingTime() == 0;
    }
    if (animation) {
        // The new picture is not requested yet at this point, since _showAnimationComplete is
        // false; ShowAnimationComplete catches up on it.
        LoadStateAnimation();
    } else {
        LoadProgressState();
    }

    // Reports the revert button as offered, which is why the tutorial, where it is hidden, is left
    // out.
    if (!_isTutor && IsActive(_revertBtn) && AnalyticsService) {
        AnalyticsService->LogEvent(AdvButtonEvent(
            AdvButtonStatus::Available, kPlace, PlayerController.get(), SettingsController.get()));
    }

    // The closing hint must follow the step that selects modifiers. If that step was the last to
    // finish, the trigger fires now; if it is still playing, the window waits for its completion;
    // in other cases nothing happens.
    if (_tutorialController != nullptr) {
        if (!_tutorialController->IsPlaying()) {
            if (_tutorialController->LastFinishedStepTrigger() == TriggerSelectModifiers) {
                _tutorialController->ActivateTrigger(TriggerCloseProgressWindow);
            }
        } else if (_tutorialController->PlayingStepTrigger() == TriggerSelectModifiers) {
            // The callback captures this, so the subscription is released in Dispose, or earlier
            // when the awaited step completes.
            _stepCompleted = _tutorialController->OnStepCompleted().Subscribe(
                [this](std::int32_t stepId) { OnShowMeHowStepCompleted(stepId); });
        }
    }

    // The same age goes to both sides and to the animation's copy; without a card it is the text
    // for 0.
    const Character* card = Card();
    const std::string age = MutationCardPictures::AgeText(card != nullptr ? card->Age : 0);
    _leftAge->SetText(age);
    _rightAge->SetText(age);
    _animRightAge->SetText(age);
}

void CharacterMutationProgressWindow::OnShowMeHowStepCompleted(std::int32_t stepId) {
    // Completions of other steps are ignored and the subscription stays in place.
    if (_tutorialController == nullptr ||
        _tutorialController->GetTriggerIdByStepId(stepId) != TriggerSelectModifiers) {
        return;
    }
    // Released before the trigger fires, so the trigger is sent once even if more steps complete
    // later.
    _stepCompleted.Dispose();
    _tutorialController->ActivateTrigger(TriggerCloseProgressWindow);
}

// Sets the texts that do not depend on the state; those of the progress and result parts are set
// when their state is entered.
void CharacterMutationProgressWindow::SetText() {
    const LocaleLibData* locale = Locale();
    if (locale == nullptr) return;
    const auto& texts = locale->windows.characterMutationProgress;
    _skipBtn->SetText(locale->windows.chest.skip);
    _title->SetText(texts.title);
    _slotsTitle->SetText(texts.slotsTitle);
    _waitDescription->SetText(texts.waitDescription);
    _collectionBtn->SetText(texts.collectionBtn);
}

// ---- Show ----

void CharacterMutationProgressWindow::AnimateShow(Action onDone) {
    // Without a waiting result the ordinary animation of the base class is used. The slide from
    // below is kept for the reveal.
    if (!NeedApplyUp()) {
        Window::AnimateShow(std::move(onDone));
        return;
    }
    engine::RectTransform* rect = _rectTransform.get();
    // Starts one window height below the resting position, for example at y = -800 for a height of
    // 800, then rises to 35 and settles at 0, in 0.255 + 0.085 = 0.34 seconds.
    rect->SetAnchoredPosition({rect->anchoredPosition().x, -_defBackHeight});
    // Also blocks Hide, which returns early while the canvas group is not interactable. The
    // completion handler below has to lift this, or the window could not be closed.
    if (_canvasGroup) _canvasGroup->SetInteractable(false);
    rect->SetLocalScale(engine::Vector3::one());
    rect->gameObject()->SetActive(true);
    // Two running sequences would move the same rect against each other.
    if (_sequenceShowUp) _sequenceShowUp->Kill();
    _sequenceShowUp = tween::Sequence::Create();
    _sequenceShowUp->Append(Dbg::DOAnchorPosYDbg(
        rect, "CharacterMutationProgressWindow :: AnimateShow", 35.0f, 0.255f));
    _sequenceShowUp->Append(Dbg::DOAnchorPosYDbg(
        rect, "CharacterMutationProgressWindow :: AnimateShow (1)", 0.0f, 0.085f));
    // Capturing this is acceptable because Dispose kills the sequence. ShowAnimationComplete is
    // called from here since this path bypasses Window::AnimateShow.
    _sequenceShowUp->OnComplete([this, onDone = std::move(onDone)] {
        if (_canvasGroup) _canvasGroup->SetInteractable(true);
        if (onDone) onDone();
        ShowAnimationComplete();
    });
    _sequenceShowUp->Play();
}

void CharacterMutationProgressWindow::ShowAnimationComplete() {
    // From now on LoadStateAnimation requests the new picture by itself.
    _showAnimationComplete = true;
    Window::ShowAnimationComplete();
    // Covers the case where Load had already entered Animation while the window was still moving
    // in. The reveal therefore does not start before the window is in place.
    if (_state == EState::Animation) LoadRightImage();
    // Set before the event is raised, so listeners that check the flag already see true.
    _isReadyForInteraction = true;
    ReadyForInteractionEvent.Raise();
}

// ---- States ----

void CharacterMutationProgressWindow::LoadPicture(const engine::Ref<engine::Image>& image,
                                                  const engine::Ref<CharacterLoader>& loader,
                                                  const std::string& key,
                                                  std::function<void()> onDone) {
    MutationCardPictures::LoadPicture(image, loader, key, std::move(onDone));
}

void CharacterMutationProgressWindow::LoadProgressState() {
    // Update calls this on each frame while the countdown runs, so only the first call may set up
    // the content and request the picture.
    if (_state == EState::Progress) return;
    _state = EState::Progress;
    const LocaleLibData* locale = Locale();
    if (locale != nullptr) {
        const auto& texts = locale->windows.characterMutationProgress;
        _progressDescription->SetText(texts.progressDescription);
        _speedupBtn->SetText(texts.speedupBtn);
        _speedupAdvBtn->SetText(texts.speedupBtn);
    }
    // While the mutation runs, the current generation is still the old look, so it belongs on the
    // left. The right side shows the unknown placeholder.
    const Character* card = Card();
    LoadPicture(_leftCharacterImage, _characterLoaderLeft,
                card != nullptr && card->CurrentGeneration ? card->CurrentGeneration->Image : "",
                nullptr);
    SetActive(_rightLookBtn, false);
    SetActive(_rightCharacterImage, false);
    SetActive(_rightUnknownItem, true);
    SetActive(_imageUnknownIcon, true);
    SetActive(_progressContent, true);
    SetActive(_waitResponseContent, false);
    SetActive(_completeContent, false);
    // The offer to finish at once is not part of the tutorial. Repeated calls do no harm, as
    // SubscribeGetNowCheck keeps a single subscription.
    if (!_isTutor) SubscribeGetNowCheck();
}

void CharacterMutationProgressWindow::LoadStateAnimation() {
    // AttachListeners can switch the updates on after Load has already entered this state. The
    // next Update then lands here and switches them off again without restarting the reveal.
    if (_state == EState::Animation) {
        _needUpdated = false;
        return;
    }
    _state = EState::Animation;
    // An outside tap must not close the window during the reveal; LoadCompleteState allows it
    // again for a normal run.
    _closeByHider = false;
    // By now CurrentGeneration holds the new look, so the picture from before the mutation has to
    // come from the local record.
    const LocalCharacter* local = Local();
    LoadPicture(_leftCharacterImage, _characterLoaderLeft,
                local != nullptr ? local->OldGeneration.Image : "", nullptr);
    SetActive(_frameGold, false);
    SetActive(_leftLookBtn, false);
    SetActive(_rightLookBtn, false);
    SetActive(_progressContent, false);
    SetActive(_waitResponseContent, false);
    SetActive(_completeContent, false);
    SetActive(_closeBtn, false);
    // Ends the waiting for the server that CheckCountdownEnd or UpdateTutorial may have started.
    _waiting = false;
    StopLoader();
    // The evolve animation or the skip button leads on from here, not the frame updates.
    _needUpdated = false;
    if (!_isTutor) {
        UnsubscribeGetNowCheck();
        // OnEventGet may have made the window 100 higher for the get-now button, which is hidden
        // along with the progress part.
        SetWindowHeight(_defBackHeight);
    }
    // If the window is still sliding in, ShowAnimationComplete makes this call instead.
    if (_showAnimationComplete) LoadRightImage();
    OnStateAnimationEvent.Raise();
}

void CharacterMutationProgressWindow::LoadRightImage() {
    const Character* card = Card();
    const std::string image =
        card != nullptr && card->CurrentGeneration ? card->CurrentGeneration->Image : "";
    // The picture can arrive after the window is gone, so the callbacks hold a Ref and test it
    // before use.
    const engine::Ref<CharacterMutationProgressWindow> self(this);
    LoadPicture(_rightCharacterImage, _characterLoaderRight, image, [self] {
        CharacterMutationProgressWindow* window = self.get();
        // A picture that arrives after the state has moved on must not start the reveal again.
        if (window == nullptr || window->_state != EState::Animation) return;
        // In the tutorial the reveal cannot be skipped.
        if (!window->_isTutor) SetActive(window->_skipBtn, true);
        Character* live = window->Card();
        if (window->_animationEvolve && live != nullptr) {
            // The animation reports back in three ways: the old look is hidden, so the placeholder
            // can go; the animation is over, so the result is shown; or it waits for a tap on the
            // given rect.
            window->_animationEvolve->Init(
                window->_rectTransform.get(), window->_slotItems, *live,
                [self] {
                    if (auto* w = self.get()) w->OnAnimationHideCharComplete();
                },
                [self] {
                    if (auto* w = self.get()) w->LoadCompleteState();
                },
                [self](engine::RectTransform* rect) {
                    if (auto* w = self.get()) w->OnWaitTap(rect);
                });
        }
        // Activated after Init, so the animation's objects appear with their data and callbacks
        // already in place.
        SetActive(window->_animationContent, true);
    });
}

// The tutorial hand points at the rect to tap; the event is raised in either mode.
void CharacterMutationProgressWindow::OnWaitTap(engine::RectTransform* rect) {
    if (_isTutor) ShowTutorHand(rect);
    OnAnimationWaitTapEvent.Raise(rect);
}

// Replaces the unknown placeholder with the gold frame and shows the slots' modifier icons. It is
// reached from the evolve animation, and from OnSkipBtnClick when the animation is cut short.
void CharacterMutationProgressWindow::OnAnimationHideCharComplete() {
    if (_isTutor) HideTutorHand();
    for (const engine::Ref<mutation::SlotItem>& slot : _slotItems) {
        if (slot) slot->ShowIcon();
    }
    SetActive(_rightUnknownItem, false);
    SetActive(_frameGold, true);
    SetActive(_animationContent, false);
    OnHideCharCompleteEvent.Raise();
}

void CharacterMutationProgressWindow::OnSkipBtnClick() {
    // The animation is ended first, then the two steps that its callbacks would have made are made
    // here in the same order. Left running, it could report later and repeat them.
    if (_animationEvolve) _animationEvolve->Dispose();
    OnAnimationHideCharComplete();
    // The evolve animation was given this rect in LoadRightImage, so a skip has to put the window
    // back at its resting position.
    _rectTransform->SetAnchoredPosition({0.0f, 0.0f});
    LoadCompleteState();
}

// ---- Per frame ----

void CharacterMutationProgressWindow::Update() {
    // On from AttachListeners or an accepted retry, off during the reveal, in the result state and
    // once the listeners are detached.
    if (!_needUpdated) return;
    if (_isTutor) {
        UpdateTutorial();
    } else {
        UpdateNormal();
    }
}

void CharacterMutationProgressWindow::UpdateNormal() {
    // Checked on each frame, even while _waiting is set. This is how the window notices that the
    // result has come, because nothing else starts the reveal for it.
    if (NeedApplyUp()) {
        LoadStateAnimation();
    } else {
        LoadProgressState();
    }
    // NeedApplyUp is tested again so that no countdown is drawn after the reveal has started.
    // _waiting keeps an ended countdown from being handled twice.
    if (_waiting || NeedApplyUp()) return;
    const Character* card = Card();
    // Without a card the remaining time is 0, which ends the countdown at once.
    const std::int32_t remaining = card != nullptr ? card->GetModifyRemainingTime() : 0;
    ShowTime(remaining);
    CheckCountdownEnd(remaining);
}

void CharacterMutationProgressWindow::UpdateTutorial() {
    if (_tutorialStep3Controller == nullptr) return;
    // Two things have to come together: the server's answer to the request, and the end of the
    // wait, either by the clock or by the speed-up filling the bar.
    const bool done = _tutorialStep3Controller->IsSelectModificationRequestDone();
    const std::int32_t remaining = _tutorialStep3Controller->GetRemainingTime();
    // The bar is full but the answer is missing, so the loader runs. _waiting makes this setup
    // happen once instead of on each frame.
    if (!done && _isTutorSetCompleteStampFull) {
        if (!_waiting) {
            SetActive(_imageUnknownIcon, false);
            StartLoader();
            _waiting = true;
        }
        return;
    }
    // The clock ran out before the answer. Unlike the case above no speed-up was tapped, so the
    // button still has to be locked and its light hidden.
    if (!done && remaining == 0) {
        if (!_waiting) {
            _speedupBtn->SetDisableState(true);
            _lightAnimationSpeedUp->Hide();
            SetActive(_imageUnknownIcon, false);
            StartLoader();
            _waiting = true;
        }
        return;
    }
    // Answered and the wait is over. With the answer there, 8 seconds left and no finished
    // speed-up, the code goes on to the countdown below instead.
    if (done && (_isTutorSetCompleteStampFull || remaining == 0)) {
        LoadStateAnimation();
        return;
    }
    LoadProgressState();
    if (_waiting) return;
    const std::int32_t again = _tutorialStep3Controller->GetRemainingTime();
    ShowTime(again);
    CheckCountdownEnd(again);
}

void CharacterMutationProgressWindow::ShowTime(std::int32_t remaining) {
    // The text is clamped because the remaining time can fall below zero once the end has passed.
    _progressbarText->SetText(
        vornhald::utils::TimeUtil::SecondsToTime(std::max(remaining, 0), false, false, true, true));
    if (_modificationDuration != 0) {
        // The share of time already used: a length of 3600 with 900 left gives 2700 / 3600 = 0.75.
        // The casts are needed, as integer division would give 0.
        _progressbar->SetValue(static_cast<float>(_modificationDuration - remaining) /
                               static_cast<float>(_modificationDuration));
    } else {
        // A mutation without a length is as good as over.
        _progressbar->SetValue(1.0f);
    }
}

void CharacterMutationProgressWindow::CheckCountdownEnd(std::int32_t remaining) {
    if (remaining > 0) return;
    // Both update methods test this flag before they come here again, so the end is handled and
    // reported once per countdown.
    _waiting = true;
    // The tutorial keeps its progress content and loses just the speed-up button. A normal run
    // swaps the content for the waiting text and the loader until NeedApplyUp is set.
    if (_isTutor) {
        _speedupBtn->SetDisableState(true);
        SetActive(_speedupBtn, false);
        _lightAnimationSpeedUp->Hide();
    } else {
        SetActive(_progressContent, false);
        SetActive(_waitResponseContent, true);
        SetActive(_imageUnknownIcon, false);
        StartLoader();
    }
    if (AnalyticsService) {
        AnalyticsService->LogEvent(CharModificationEvent(ModificationTimerStatus::Finish, Card(),
                                                         nullptr, nullptr, PlayerController.get(),
                                                         SettingsController.get()));
    }
}

// ---- Speed-up and get-now ----

void CharacterMutationProgressWindow::ShowNotEnough(const std::string& currencyId,
                                                    Action onShopClick) {
    // An id other than these two shows nothing. That includes the empty id left when the caller
    // has no game controller to check the price.
    if (!_windows) return;
    if (currencyId == "currency1") {
        _windows->ShowNotEnoughDiamonds(_screensManager, std::move(onShopClick));
    } else if (currencyId == "currency2") {
        _windows->ShowNotEnoughCoins(_screensManager, std::move(onShopClick));
    }
}

void CharacterMutationProgressWindow::OnSpeedUpClick() {
    if (_isTutor) {
        OnSpeedUpTutorialClick();
        return;
    }
    // One purchase at a time: the button stays locked until its answer.
    if (_speedUpSending) return;
    // Kept in one local value that the callbacks copy, so a refund returns exactly what was paid.
    const ControlClient* client = Client();
    const Price price = client != nullptr ? Price(client->cardSpeedupPrice) : Price();
    std::string currencyId;
    const engine::Ref<CharacterMutationProgressWindow> self(this);
    if (!_gameController || !_gameController->CheckPrice(price, currencyId)) {
        // Going to the shop closes this window through the usual path, including the applying done
        // in Hide.
        ShowNotEnough(currencyId, [self] {
            if (auto* w = self.get()) w->OnCloseBtnClick();
        });
        return;
    }
    // Paid on the client before the request is sent, so the balance drops at once; OnSpeedUpFailed
    // gives it back.
    _gameController->PayPrice(price);
    GameController::ShowLogCharacterModifySpeedUpWriteOff(
        "characterModifySpeedUp :: SpeedupType.Half", _characterId, price);
    _speedUpSending = true;
    _speedupBtn->SetDisableState(true);
    // The controller keeps the request's callbacks: they hold it weakly.
    std::weak_ptr<IMutationGameController> game = _gameController;
    // Success only unlocks the button. The shorter time needs no handling here, since UpdateNormal
    // reads the remaining time from the card on each frame.
    _gameController->StartCharacterModifySpeedUp(
        _characterId, kSpeedupHalf,
        [self] {
            if (auto* w = self.get()) {
                w->_speedUpSending = false;
                w->_speedupBtn->SetNormalState();
            }
        },
        [self, game, price] { OnSpeedUpFailed(self, game, price, false); });
    // Logged when the request is sent, not when it succeeds.
    if (AnalyticsService) {
        AnalyticsService->LogEvent(CharModificationEvent(ModificationTimerStatus::Skip_hard, Card(),
                                                         &price, nullptr, PlayerController.get(),
                                                         SettingsController.get()));
    }
}

// Nothing is paid and no speed-up request is sent from here: the tap only plays the filling of the
// bar. The click counter picks the analytics type, the first tap having its own and later taps
// sharing the other.
void CharacterMutationProgressWindow::OnSpeedUpTutorialClick() {
    HideTutorHand();
    _lightAnimationSpeedUp->Hide();
    _speedupBtn->SetDisableState(true);
    StartCompleteStampFull();
    LogSubTutorial(static_cast<std::int32_t>(_tutorSpeedUpClickCount == 0
                                                 ? SubTutorialType::first_tap_speed_up
                                                 : SubTutorialType::second_tap_speed_up));
    ++_tutorSpeedUpClickCount;
}

void CharacterMutationProgressWindow::StartCompleteStampFull() {
    if (_sequenceCompleteStampFull) _sequenceCompleteStampFull->Kill();
    // The bar is about to run ahead of the real time, so the remaining time is hidden.
    SetActive(_progressbarText, false);
    _sequenceCompleteStampFull = tween::Sequence::Create();
    _sequenceCompleteStampFull->Append(tween::DOValue(_progressbar.get(), 1.0f, 0.5f));
    if (AnalyticsService) {
        AnalyticsService->LogEvent(CharModificationEvent(ModificationTimerStatus::Finish, Card(),
                                                         nullptr, nullptr, PlayerController.get(),
                                                         SettingsController.get()));
    }
    // The flag is set only after the half second of filling, so the speed-up alone cannot open the
    // reveal in UpdateTutorial before the bar is full. Dispose kills the sequence, which keeps the
    // captured this valid.
    _sequenceCompleteStampFull->OnComplete([this] {
        _isTutorSetCompleteStampFull = true;
        if (_tutorialStep3Controller != nullptr) _tutorialStep3Controller->SetCompleteStampFull();
    });
    _sequenceCompleteStampFull->Play();
}

void CharacterMutationProgressWindow::SubscribeGetNowCheck() {
    // An active subscription is kept, so one event is not handled twice. It captures this and is
    // released by DetachListeners and Dispose.
    if (!_gameController || _getNowCheck.IsActive()) return;
    _getNowCheck =
        _gameController->OnEventGet().Subscribe([this](const ResponseEvent& e) { OnEventGet(e); });
}

void CharacterMutationProgressWindow::UnsubscribeGetNowCheck() { _getNowCheck.Dispose(); }

void CharacterMutationProgressWindow::OnEventGet(const ResponseEvent& e) {
    if (e.type != kEventInstantModificationReady || e.targetId != _characterId) return;
    const Character* card = Card();
    if (card == nullptr) return;
    const ControlClient* client = Client();
    // Minutes to seconds: a setting of 5 opens the offer during the last 300 seconds. Without
    // settings the limit is 0, so the offer needs a countdown that has ended.
    const std::int32_t window = (client != nullptr ? client->timeLeftForShowEndModify : 0) * 60;
    // An event that comes too early is dropped but the subscription stays, so a later one can
    // still open the offer.
    if (card->GetModifyRemainingTime() > window) return;
    if (card->Generations.empty() || !e.cards || e.cards->empty()) return;
    // The event must concern the card's newest generation; one about an earlier mutation of the
    // same character is ignored.
    if (card->Generations.back() != e.cards->front().pendingGeneration.id) return;

    // One offer is enough for this run; entering Progress again after a retry subscribes anew.
    UnsubscribeGetNowCheck();
    SetActive(_speedupBtn, false);
    SetActive(_speedupAdvBtn, false);
    _lightAnimationSpeedUp->Hide();
    // Makes room for the get-now button and its description. The height is restored when the
    // request succeeds or when the reveal starts.
    SetWindowHeight(_defBackHeight + 100.0f);
    const LocaleLibData* locale = Locale();
    if (locale != nullptr) {
        _getNowBtn->SetText(locale->windows.characterMutationProgress.getNowBtn);
        _getNowDescription->SetText(locale->windows.characterMutationProgress.getNowDescription);
    }
    SetActive(_getNowBtn, true);
    SetActive(_getNowDescription, true);
    OnShowGetNowBtnEvent.Raise();
}

void CharacterMutationProgressWindow::OnSpeedUpFailed(
    const engine::Ref<CharacterMutationProgressWindow>& self,
    const std::weak_ptr<IMutationGameController>& game, const Price& price, bool getNow) {
    // The server took nothing: the price comes back, the button takes taps again.
    if (const auto controller = game.lock()) controller->RefundPrice(price);
    // The refund above does not depend on the window, so the price also comes back when the player
    // has already closed it. Only the buttons and the alert need it alive.
    CharacterMutationProgressWindow* window = self.get();
    if (window == nullptr) return;
    // Tells the two purchases apart, so that the right sending flag and button are released.
    if (getNow) {
        window->_getNowSending = false;
        window->_getNowBtn->SetNormalState();
    } else {
        window->_speedUpSending = false;
        window->_speedupBtn->SetNormalState();
    }
    if (window->WindowsManager) ShowRequestFailedAlert(*window->WindowsManager);
}

void CharacterMutationProgressWindow::OnGetNowClick() {
    // Guards against a second payment while the first request is unanswered.
    if (_getNowSending) return;
    const ControlClient* client = Client();
    const Price price = client != nullptr ? Price(client->cardSpeedupPrice) : Price();
    std::string currencyId;
    const engine::Ref<CharacterMutationProgressWindow> self(this);
    if (!_gameController || !_gameController->CheckPrice(price, currencyId)) {
        ShowNotEnough(currencyId, [self] {
            if (auto* w = self.get()) w->OnCloseBtnClick();
        });
        return;
    }
    // Same order as in OnSpeedUpClick: pay, lock, send, and refund through OnSpeedUpFailed if the
    // request fails.
    _gameController->PayPrice(price);
    GameController::ShowLogCharacterModifySpeedUpWriteOff(
        "characterModifySpeedUp :: SpeedupType.Full", _characterId, price);
    _getNowSending = true;
    _getNowBtn->SetDisableState(true);
    std::weak_ptr<IMutationGameController> game = _gameController;
    _gameController->StartCharacterModifySpeedUp(
        _characterId, kSpeedupFull,
        [self] {
            // Success takes back the extra height and the listener, so another tap cannot pay
            // again for a mutation that is already being finished. The result itself arrives
            // through NeedApplyUp.
            CharacterMutationProgressWindow* w = self.get();
            if (w == nullptr) return;
            w->_getNowSending = false;
            w->_getNowBtn->SetNormalState();
            SetActive(w->_getNowDescription, false);
            w->SetWindowHeight(w->_defBackHeight);
            w->DetachGetNowBtn();
        },
        [self, game, price] { OnSpeedUpFailed(self, game, price, true); });
}

void CharacterMutationProgressWindow::AttachGetNowBtn() {
    // The flag makes attaching repeatable. After a successful get-now the retry has to attach
    // again, but without one the listener is still there and must not be added twice.
    if (_getNowAttached) return;
    _getNowHandle = _getNowBtn->AddListener([this] { OnGetNowClick(); });
    _getNowAttached = true;
}

void CharacterMutationProgressWindow::DetachGetNowBtn() {
    if (!_getNowAttached) return;
    if (_getNowBtn) _getNowBtn->RemoveListener(_getNowHandle);
    _getNowAttached = false;
}

// ---- Other buttons ----

void CharacterMutationProgressWindow::OnLeftLookClick() {
    Character* card = Card();
    if (card == nullptr || !_windows) return;
    // After a mutation the old look is found only in the local record. If that has no picture, the
    // current generation is still the look on the left.
    const LocalCharacter* local = Local();
    std::string image = local != nullptr ? local->OldGeneration.Image : "";
    if (image.empty() && card->CurrentGeneration) image = card->CurrentGeneration->Image;
    _windows->ShowCharacterPreview(image, *card, nullptr);
}

void CharacterMutationProgressWindow::OnRightLookClick() {
    Character* card = Card();
    if (card == nullptr || !_windows) return;
    _windows->ShowCharacterPreview(card->CurrentGeneration ? card->CurrentGeneration->Image : "",
                                   *card, nullptr);
}

void CharacterMutationProgressWindow::OnCollectionClick() {
    StopLoader();
    // Copied before Hide, so the switch of screens does not read a member of a window that has
    // just been closed.
    ScreensManager* screens = _screensManager;
    Hide(nullptr);
    if (screens != nullptr) {
        screens->SwitchToCollections(SlideDirection::None,
                                     ICollectionsScreen::ECollectionTab::Characters);
    }
}

void CharacterMutationProgressWindow::StartLoader() {
    // Callers may come here again while the loader runs; without the flag the clip would start
    // over. The object is activated before Play so that the animator can run.
    if (_isPlayingLoader || !_animatorLoader) return;
    _isPlayingLoader = true;
    _animatorLoader->gameObject()->SetActive(true);
    _animatorLoader->SetEnabled(true);
    _animatorLoader->Play("Start");
}

void CharacterMutationProgressWindow::StopLoader() {
    if (!_isPlayingLoader || !_animatorLoader) return;
    _isPlayingLoader = false;
    _animatorLoader->SetEnabled(false);
    _animatorLoader->gameObject()->SetActive(false);
}

void CharacterMutationProgressWindow::SetWindowHeight(float height) {
    // Changes the height only and keeps the width as it is.
    if (!_rectTransform) return;
    const engine::Vector2 size = _rectTransform->sizeDelta();
    _rectTransform->SetSizeDelta({size.x, height});
}

void CharacterMutationProgressWindow::LogSubTutorial(std::int32_t type) {
    if (!AnalyticsService) return;
    AnalyticsService->LogEvent(SubTutorialEvent(static_cast<SubTutorialType>(type), 0,
                                                PlayerController.get(), SettingsController.get()));
}

// ---- The result ----

void CharacterMutationProgressWindow::LoadCompleteState() {
    // A second arrival, for example from an animation callback after a skip, must not set up the
    // result again.
    if (_state == EState::Complete) {
        _needUpdated = false;
        return;
    }
    _state = EState::Complete;
    SetActive(_completeDescription, false);
    const LocaleLibData* locale = Locale();
    if (locale != nullptr) {
        _okBtn->SetText(locale->shared.buttons.ok);
        _revertBtn->SetText(locale->windows.characterMutationProgress.revertBtn);
    }
    const ControlClient* client = Client();
    if (client != nullptr && client->regenerationEnable) {
        // Shown first: a button wakes up with its object.
        SetActive(_retryBtn, true);
        _retryBtn->Unlock();
        if (locale != nullptr)
            _retryBtn->SetText(locale->windows.characterMutationProgress.retryBtn);
    }
    // The price grows with the retries already made: the first price, plus each step multiplied by
    // RegenerationCount. With a count of 2 each step goes in as MultiplyPrice(2).
    std::vector<PriceData> retry;
    if (client != nullptr) {
        retry = client->firstRegenerationPrice;
        const Character* card = Card();
        const std::int32_t retries = card != nullptr && card->CurrentGeneration
                                         ? card->CurrentGeneration->RegenerationCount
                                         : 0;
        for (const PriceData& step : client->regenerationPriceStep) {
            PriceData entry = step;
            entry.data = step.MultiplyPrice(retries);
            retry.push_back(entry);
        }
    }
    // Stored because OnRetryBtnClick checks and pays this same value, so the player is charged
    // what the button shows.
    _currentRetryPrice = Price(retry);
    if (_uiFactory) _retryBtn->SetPrice(_currentRetryPrice, *_uiFactory);

    _lightAnimationOk->Init();
    _lightAnimationOk->Show();
    SetActive(_closeBtn, true);
    _closeBtn->SetNormalState();
    // Has to stay above the line that clears _isTutor, or the hand would not move to the OK
    // button.
    if (_isTutor) ShowTutorHand(_okBtnArea.get());

    SetActive(_leftLookBtn, true);
    SetActive(_rightCharacterImage, true);
    // Hidden until the picture below has loaded, so there is no preview of something that is not
    // shown yet.
    SetActive(_rightLookBtn, false);
    const Character* card = Card();
    const engine::Ref<CharacterMutationProgressWindow> self(this);
    LoadPicture(_rightCharacterImage, _characterLoaderRight,
                card != nullptr && card->CurrentGeneration ? card->CurrentGeneration->Image : "",
                [self] {
                    CharacterMutationProgressWindow* w = self.get();
                    if (w == nullptr) return;
                    SetActive(w->_glowUnknownVFX, false);
                    SetActive(w->_rightLookBtn, true);
                });

    SetActive(_progressContent, false);
    SetActive(_waitResponseContent, false);
    SetActive(_completeContent, true);
    _waiting = false;
    StopLoader();
    // Nothing is left to count; an accepted retry switches the updates on again.
    _needUpdated = false;

    // Read before _isTutor is cleared: after a tutorial run the window still does not close by an
    // outside tap. From here on it behaves normally, so a later countdown would go through
    // UpdateNormal.
    if (!_isTutor) _closeByHider = true;
    _isTutor = false;
    SetActive(_skipBtn, false);
    OnCompleteStateEvent.Raise();
}

// Shared by the close and OK buttons, the way to the shop and a completed revert. Each of them
// therefore asks for the rating window and logs ok_mutation, outside the tutorial too.
void CharacterMutationProgressWindow::OnCloseBtnClick() {
    _lightAnimationOk->Hide();
    Hide(nullptr);
    if (_gameController) {
        _gameController->TryShowRateUsWindow(static_cast<std::int32_t>(ScreenType::Collections),
                                             nullptr);
    }
    LogSubTutorial(static_cast<std::int32_t>(SubTutorialType::ok_mutation));
}

void CharacterMutationProgressWindow::OnRetryBtnClick() {
    std::string currencyId;
    if (!_gameController || !_gameController->CheckPrice(_currentRetryPrice, currencyId)) {
        ShowNotEnough(currencyId, nullptr);
        return;
    }
    // Stays locked while the request runs; LoadCompleteState unlocks it for the next result.
    _retryBtn->Lock();
    _gameController->PayPrice(_currentRetryPrice);
    const engine::Ref<CharacterMutationProgressWindow> self(this);
    _gameController->StartCharacterRegenerate(_characterId, _modifiers, [self] {
        CharacterMutationProgressWindow* w = self.get();
        if (w == nullptr) return;
        LocalCharacter* local = w->Local();
        if (local != nullptr) local->NeedUpdate = true;
        const Character* card = w->Card();
        // The new attempt may deliver a different picture under the same key, so the cached one is
        // dropped. Otherwise the next reveal could show the previous result.
        if (card != nullptr && card->PendingGeneration && !card->PendingGeneration->Image.empty()) {
            caching::CacheManager::ClearByKey(caching::CacheContainer::Player,
                                              card->PendingGeneration->Image);
        }
        // Must be cleared before updates resume, or UpdateNormal would take the old result for a
        // new one and start the reveal at once.
        if (local != nullptr) local->NeedApplyUp = false;
        // Back to the look of a fresh countdown: the speed-up button may have been hidden by the
        // get-now offer, and the right side is unknown again.
        SetActive(w->_speedupAdvBtn, false);
        SetActive(w->_speedupBtn, true);
        SetActive(w->_retryBtn, false);
        SetActive(w->_getNowBtn, false);
        SetActive(w->_getNowDescription, false);
        SetActive(w->_glowUnknownVFX, true);
        SetActive(w->_glowGoldVFX, false);
        w->_state = EState::None;
        w->StopLoader();
        w->LoadProgressState();
        // A get-now in the previous round removed this listener; if it is still attached, the call
        // changes nothing.
        w->AttachGetNowBtn();
        // LoadCompleteState had switched the updates off, and without them the new countdown would
        // stand still.
        w->_needUpdated = true;
    });
}

void CharacterMutationProgressWindow::OnRevertBtnClick() {
    // Reports the press itself, before the player has confirmed anything.
    if (AnalyticsService) {
        AnalyticsService->LogEvent(AdvButtonEvent(
            AdvButtonStatus::Press, kPlace, PlayerController.get(), SettingsController.get()));
    }
    LogSubTutorial(static_cast<std::int32_t>(SubTutorialType::revert_mutation));
    Character* card = Card();
    if (card == nullptr || !_windows) return;
    const engine::Ref<CharacterMutationProgressWindow> self(this);
    // The first callback carries out the revert, the second only hides this window. Both may run
    // after the window is gone, hence the Ref.
    _windows->ShowCharacterRollbackConfirm(
        _charactersController, *card, _screensManager,
        [self] {
            if (auto* w = self.get()) w->OnRevertApply();
        },
        [self] {
            if (auto* w = self.get()) w->Hide(nullptr);
        });
}

void CharacterMutationProgressWindow::OnRevertApply() {
    // Asks for the live record and not Card(), whose snapshot would hide that the controller no
    // longer knows the character.
    Character* card = _charactersController != nullptr
                          ? _charactersController->GetCharacter(_characterId)
                          : nullptr;
    const LocalCharacter* local = Local();
    // Without the id of the old generation there is nothing to switch back to, so the method logs
    // which part is missing and stops.
    const bool noOld = local == nullptr || local->OldGeneration.Id.empty();
    if (card == nullptr || local == nullptr || noOld) {
        VH_LOG_WARNING(fmt::format(
            "character is null = {}; characterLocal is null = {}; OldGeneration is null = {})",
            card == nullptr ? "True" : "False", local == nullptr ? "True" : "False",
            noOld ? "True" : "False"));
        return;
    }
    if (!_gameController) return;
    const engine::Ref<CharacterMutationProgressWindow> self(this);
    _gameController->SwitchGeneration(
        _characterId, local->OldGeneration.Id, [self](const CharSwitchModResponse& response) {
            CharacterMutationProgressWindow* w = self.get();
            if (w == nullptr) return;
            if (w->AnalyticsService) {
                // The event takes a CharModifyResponse, so the drop of this answer is carried over
                // into one.
                CharModifyResponse answer;
                answer.drop = response.drop;
                w->AnalyticsService->LogEvent(CharModificationEvent(
                    ModificationTimerStatus::Revert, w->Card(), nullptr, &answer,
                    w->PlayerController.get(), w->SettingsController.get()));
            }
            // Closes only after the server has answered, through the same path as the close
            // button.
            w->OnCloseBtnClick();
        });
}

// ---- Hide and listeners ----

void CharacterMutationProgressWindow::Hide(Action onDone) {
    // During its own animations the window does not close, so nothing may be applied either.
    if (_canvasGroup && !_canvasGroup->interactable()) return;
    // Raised after the check above, so a refused attempt to close is not announced.
    OnHide.Raise();
    if (_tutorialStep3Controller != nullptr) HideTutorHand();
    _isReadyForInteraction = false;
    // Closing is what applies a waiting result, whichever button led here. The callback is the one
    // from PreloadTutorial and may be empty.
    if (NeedApplyUp()) {
        if (_gameController) _gameController->ApplyCharacterModification(_characterId);
        if (_onApplyCallback) _onApplyCallback(_characterId);
    }
    StopLoader();
    // These references are tested because Hide can be called on a window whose template lacks
    // them.
    if (_lightAnimationSpeedUp) _lightAnimationSpeedUp->Hide();
    if (_lightAnimationOk) _lightAnimationOk->Hide();
    Window::Hide(std::move(onDone));
}

void CharacterMutationProgressWindow::AttachListeners() {
    // Starts the frame updates. If Load has already entered the reveal, the next Update switches
    // them off again.
    _needUpdated = true;
    // Keeps each button together with its handle, which DetachListeners needs for removal. Empty
    // references are skipped.
    const auto add = [this](const engine::Ref<BaseBtn>& button, Action action) {
        if (button) _listeners.emplace_back(button, button->AddListener(std::move(action)));
    };
    add(engine::Ref<BaseBtn>(_closeBtn.get()), [this] { OnCloseBtnClick(); });
    add(engine::Ref<BaseBtn>(_okBtn.get()), [this] { OnCloseBtnClick(); });
    add(engine::Ref<BaseBtn>(_revertBtn.get()), [this] { OnRevertBtnClick(); });
    add(engine::Ref<BaseBtn>(_retryBtn.get()), [this] { OnRetryBtnClick(); });
    add(engine::Ref<BaseBtn>(_speedupBtn.get()), [this] { OnSpeedUpClick(); });
    // The advert speed-up has no behaviour of its own yet; it stays hidden.
    add(engine::Ref<BaseBtn>(_speedupAdvBtn.get()), [] {});
    add(_leftLookBtn, [this] { OnLeftLookClick(); });
    add(_rightLookBtn, [this] { OnRightLookClick(); });
    add(engine::Ref<BaseBtn>(_collectionBtn.get()), [this] { OnCollectionClick(); });
    add(engine::Ref<BaseBtn>(_skipBtn.get()), [this] { OnSkipBtnClick(); });
    // Not part of _listeners, because this listener is also removed and added on its own between
    // rounds.
    AttachGetNowBtn();
}

void CharacterMutationProgressWindow::DetachListeners() {
    _needUpdated = false;
    // The button is tested again, since it may have been destroyed after it was attached.
    for (auto& [button, handle] : _listeners) {
        if (button) button->RemoveListener(handle);
    }
    _listeners.clear();
    DetachGetNowBtn();
    UnsubscribeGetNowCheck();
}

// A swipe does nothing in this window.
void CharacterMutationProgressWindow::OnSwipe(Swipe) {}

void CharacterMutationProgressWindow::Dispose() {
    Window::Dispose();
    // Reset so that a later Load does not request the new picture before the window has moved in
    // again.
    _showAnimationComplete = false;
    _needUpdated = false;
    if (_characterLoaderLeft) _characterLoaderLeft->Dispose();
    if (_characterLoaderRight) _characterLoaderRight->Dispose();
    SetActive(_glowUnknownVFX, false);
    SetActive(_frameGold, false);
    StopLoader();
    _waiting = false;
    UnsubscribeGetNowCheck();
    // Killed before being released: the completion handlers of both sequences use this and must
    // not run afterwards.
    if (_sequenceShowUp) _sequenceShowUp->Kill();
    _sequenceShowUp.reset();
    if (_animationEvolve) _animationEvolve->Dispose();
    if (_lightAnimationSpeedUp) _lightAnimationSpeedUp->Dispose();
    if (_lightAnimationOk) _lightAnimationOk->Dispose();
    if (_sequenceCompleteStampFull) _sequenceCompleteStampFull->Kill();
    _sequenceCompleteStampFull.reset();
    // Drops the subscribers of this run, so they are not called when the window is shown again.
    OnStateAnimationEvent.Clear();
    OnCompleteStateEvent.Clear();
    OnShowGetNowBtnEvent.Clear();
    OnAnimationWaitTapEvent.Clear();
    OnHideCharCompleteEvent.Clear();
    _stepCompleted.Dispose();
}

// The strings are the field names used in the template, so changing one here needs the same change
// there. The base class binds its own references first.
void CharacterMutationProgressWindow::Bind(engine::Binder& binder) {
    Window::Bind(binder);
    binder.Reference("_skipBtn", _skipBtn);
    binder.Reference("_title", _title);
    binder.Reference("_closeBtn", _closeBtn);
    binder.Reference("_slotsTitle", _slotsTitle);
    binder.Reference("_slotTemplate", _slotTemplate);
    binder.Reference("_slotsContent", _slotsContent);
    binder.Reference("_leftCharacterImage", _leftCharacterImage);
    binder.Reference("_leftLookBtn", _leftLookBtn);
    binder.Reference("_characterLoaderLeft", _characterLoaderLeft);
    binder.Reference("_leftAge", _leftAge);
    binder.Reference("_rightCharacterImage", _rightCharacterImage);
    binder.Reference("_rightLookBtn", _rightLookBtn);
    binder.Reference("_rightUnknownItem", _rightUnknownItem);
    binder.Reference("_characterLoaderRight", _characterLoaderRight);
    binder.Reference("_glowUnknownVFX", _glowUnknownVFX);
    binder.Reference("_glowGoldVFX", _glowGoldVFX);
    binder.Reference("_rightAge", _rightAge);
    binder.Reference("_progressContent", _progressContent);
    binder.Reference("_speedupBtn", _speedupBtn);
    binder.Reference("_speedupAdvBtn", _speedupAdvBtn);
    binder.Reference("_progressbar", _progressbar);
    binder.Reference("_progressbarText", _progressbarText);
    binder.Reference("_progressDescription", _progressDescription);
    binder.Reference("_getNowBtn", _getNowBtn);
    binder.Reference("_getNowDescription", _getNowDescription);
    binder.Reference("_completeContent", _completeContent);
    binder.Reference("_completeDescription", _completeDescription);
    binder.Reference("_okBtn", _okBtn);
    binder.Reference("_revertBtn", _revertBtn);
    binder.Reference("_retryBtn", _retryBtn);
    binder.Reference("_waitResponseContent", _waitResponseContent);
    binder.Reference("_waitDescription", _waitDescription);
    binder.Reference("_collectionBtn", _collectionBtn);
    binder.Reference("_imageUnknownIcon", _imageUnknownIcon);
    binder.Reference("_animatorLoader", _animatorLoader);
    binder.Reference("_animationEvolve", _animationEvolve);
    binder.Reference("_animationContent", _animationContent);
    binder.Reference("_frameGold", _frameGold);
    binder.Reference("_animRightAge", _animRightAge);
    binder.Reference("_okBtnArea", _okBtnArea);
    binder.Reference("_closeBtnAreaTapRect", _closeBtnAreaTapRect);
    binder.Reference("_lightAnimationSpeedUp", _lightAnimationSpeedUp);
    binder.Reference("_lightAnimationOk", _lightAnimationOk);
}

}  // namespace kestrune::ui
