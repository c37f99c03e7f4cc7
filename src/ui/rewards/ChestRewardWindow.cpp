/*
 * Runs the chest reward window as a chain of awaited steps: show the chest, open it, reveal the
 * drops one by one, show the summary, then hide. Preload stores the inputs and builds the chest
 * box, and must come before Load, which starts the chain. BeginStep ties a step to the
 * cancellation source, and EndStep completes the task the chain waits on. Skipping cancels that
 * source, so the running step cleans up, later reveals finish at once and the chain falls through
 * to the summary. After its awaits the chain checks _disposed before going on.
 */
#include "ui/rewards/ChestRewardWindow.h"

#include "app/analytics/AnalyticsEnums.h"
#include "app/analytics/AnalyticsService.h"
#include "app/analytics/GetRewardEvent.h"
#include "app/analytics/SubTutorialEvent.h"
#include "content/audio/AppAudio.h"
#include "content/audio/GameAudioController.h"
#include "content/drops/Drops.h"
#include "content/library/LocaleLibrary.h"
#include "core/logging/Debug.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/BindFields.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/prefabs/Instantiate.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/layout/LayoutGroup.h"
#include "platform/haptics/Haptics.h"
#include "platform/tasks/CancellationTokenSource.h"
#include "platform/tasks/CompletionSource.h"
#include "server/game/GameRequestController.h"
#include "ui/buttons/TextBtn.h"
#include "ui/framework/Hider.h"
#include "ui/rewards/ChestBox.h"
#include "ui/rewards/IChestRewardTutorial.h"
#include "ui/rewards/UiCardAnimation.h"
#include "ui/rewards/UiDropAnimation.h"
#include "ui/rewards/UiModifierAnimation.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace kestrune::ui {
namespace {

constexpr float kLoweredMusic = 0.3f;
constexpr float kMusicFade = 1.0f;

// Null while the library or its locale is not there. The pointer leads into the current locale, so
// it is fetched for each text and not stored.
const LocaleLibData::Windows::Chest* ChestTexts() {
    LocaleLibrary* library = LocaleLibrary::Instance();
    if (library == nullptr || library->Locale() == nullptr) return nullptr;
    return &library->Locale()->windows.chest;
}

// Takes a pointer to a member so one null check serves all the texts. Without a locale the label
// becomes empty instead of failing.
std::string ChestText(std::string LocaleLibData::Windows::Chest::*field) {
    const LocaleLibData::Windows::Chest* texts = ChestTexts();
    return texts != nullptr ? texts->*field : "";
}

// Accepts null, so step cleanup can run over views that are already gone or were never bound.
void SetActive(engine::Component* component, bool active) {
    if (component != nullptr) component->gameObject()->SetActive(active);
}

void SetActive(engine::GameObject* object, bool active) {
    if (object != nullptr) object->SetActive(active);
}

void LightImpact() { haptics::Haptics::Haptic(haptics::HapticTypes::LightImpact); }

// Gives null when the prefab is missing or its object has no T on it, so callers have to test the
// result.
template <class T>
T* Create(const std::shared_ptr<engine::Prefab>& prefab, engine::Transform* parent) {
    if (!prefab) return nullptr;
    std::shared_ptr<engine::GameObject> object = engine::Instantiate(*prefab, parent);
    return object->GetComponent<T>();
}

}  // namespace

void ChestRewardWindow::RegisterComponent() {
    engine::ComponentRegistry::Register<ChestRewardWindow>("ChestRewardWindow");
}

// Needs the bound fields, because InitTypeChest picks a bound prefab and parents the box to
// _chestContent.
void ChestRewardWindow::Preload(std::shared_ptr<UiFactory> uiFactory,
                                IChestRewardTutorial* tutorial, audio::AppAudio* appAudio,
                                std::shared_ptr<kestrune::Drops> drops, Action onDone,
                                ChestBoxType chestBoxType, bool needLogChestOpening) {
    _uiFactory = std::move(uiFactory);
    _tutorialController = tutorial;
    _appAudio = appAudio;
    // Null drops become an empty set, which lets Load and the steps dereference _drops without a
    // check.
    _drops = drops ? std::move(drops) : std::make_shared<kestrune::Drops>();
    // However the window is left, the opener hears of it once.
    auto called = std::make_shared<bool>(false);
    // The flag sits behind a shared pointer because the function is copied whenever it is handed
    // to Hide. The copies must share one flag, or two hides could each call onDone.
    _onDone = [called, onDone = std::move(onDone)] {
        if (*called) return;
        *called = true;
        if (onDone) onDone();
    };
    InitTypeChest(chestBoxType);
    if (AnalyticsService) {
        AnalyticsService->LogEvent(GetRewardEvent("chest", RewardStatus::Active, _drops.get(),
                                                  PlayerController.get(),
                                                  SettingsController.get()));
        if (needLogChestOpening) {
            AnalyticsService->LogEvent(SubTutorialEvent(SubTutorialType::open_chest_window, 0,
                                                        PlayerController.get(),
                                                        SettingsController.get()));
        }
    }
}

engine::RectTransform* ChestRewardWindow::TutorialTapArea() const { return _tutorialTapArea.get(); }

engine::Button* ChestRewardWindow::ChestTapBtn() const { return _chestTapBtn.get(); }

engine::Button* ChestRewardWindow::RewardTapBtn() const { return _rewardTapBtn.get(); }

// Starts with the three content panels hidden; the steps turn them on as they are reached. The
// texts, the last reveal index and the cancellation source must be ready before StartShow runs, as
// its steps use them.
void ChestRewardWindow::Load() {
    Window::Load();
    SetActive(_chestContent.get(), false);
    SetActive(_rewardContent.get(), false);
    SetActive(_allRewardsContent.get(), false);

    using Chest = LocaleLibData::Windows::Chest;
    _skipBtn->SetText(ChestText(&Chest::skip));
    _chestTitle->SetText(ChestText(&Chest::title));
    _titleAllReward->SetText(ChestText(&Chest::titleAllReward));
    _allRewardsTapText->SetText(ChestText(&Chest::allRewardsTapText));
    // With a single drop its reveal is the final screen, so the hint under it differs from the one
    // used when a summary follows.
    _rewardTapText->SetText(IsSingleDrops() ? ChestText(&Chest::rewardTapText)
                                            : ChestText(&Chest::allRewardsTapText));

    const auto all = static_cast<std::int32_t>(_drops->GetAllDropItems().size());
    const auto cards = static_cast<std::int32_t>(_drops->Cards.size());
    // Index of the last reveal that is not a card, since cards come after the others. Five items
    // of which two are cards give 5 - 1 - 2 = 2, the third reveal. The floor of 0 covers an empty
    // set and a set of cards alone.
    _lastDropIndex = std::max(0, all - 1 - cards);

    // Lowered for as long as the window is up. Both ways out, GoBack and the end of StartShow,
    // call RestoreMusic to bring it back.
    if (_appAudio) _appAudio->SetVolumeBackgroundMusic(kLoweredMusic, kMusicFade);
    if (_tutorialController != nullptr && _tutorialController->IsPlaying() &&
        _tutorialController->PlayingStepTrigger() == LevelUpTrigger) {
        // The level-up step opened this window and is still hiding: a trigger activated now
        // would be lost, so the reward step follows that step's completion.
        _levelUpStepCompleted =
            _tutorialController->OnStepCompleted().Subscribe([this](std::int32_t stepId) {
                if (_tutorialController->GetTriggerIdByStepId(stepId) != LevelUpTrigger) return;
                _levelUpStepCompleted = {};
                StartRewardStep();
            });
    }
    if (GameRequestController* requests = GameRequestController::Instance()) {
        requests->QuestWeekOpenChestRequest(nullptr);
    }

    // Must exist before StartShow, because BeginStep treats a missing source like a cancelled one
    // and finishes the step at once.
    _cancellationTokenSource = std::make_shared<tasks::CancellationTokenSource>();
    StartShow().Forget();
    // An active subscription means the level-up step is still ending, and its handler will start
    // the reward step. Starting it here as well would activate the trigger too early.
    if (!_levelUpStepCompleted.IsActive()) StartRewardStep();
}

void ChestRewardWindow::StartRewardStep() {
    if (_tutorialController == nullptr) return;
    _tutorialController->ActivateTrigger(ShowRewardTrigger);
    // Activating the trigger need not start the step. If the tutorial is not playing it now, there
    // is no completion to wait for, and the quests-button trigger is left alone.
    if (!_tutorialController->IsPlaying() ||
        _tutorialController->PlayingStepTrigger() != ShowRewardTrigger) {
        return;
    }
    // The reward step completes once its hiding ends, which may be after this window has gone:
    // the quests-button step's activation does not depend on the window.
    IChestRewardTutorial* tutorial = _tutorialController;
    // The handler holds its own subscription and leaves the event when it has acted (the
    // tutorial's events are cleared when the tutorial goes).
    auto subscription = std::make_shared<vornhald::Subscription>();
    *subscription = tutorial->OnStepCompleted().Subscribe(
        [tutorial, subscription](std::int32_t stepId) {
            // Completions of other steps also arrive here. Those are ignored and the subscription
            // stays until the reward step's own completion comes.
            if (tutorial->GetTriggerIdByStepId(stepId) != ShowRewardTrigger) return;
            const std::shared_ptr<vornhald::Subscription> held = subscription;
            held->Dispose();
            tutorial->ActivateTrigger(QuestsButtonTrigger);
        });
}

void ChestRewardWindow::GoBack() {
    // The local copy keeps the source alive during Cancel. Cancelling can resume the chain, and
    // ShowAllRewards then clears the member.
    if (auto source = _cancellationTokenSource) source->Cancel();
    RestoreMusic();
    Close();
}

// Cancelling ends the step that is waiting, which can resume StartShow. _disposed is therefore set
// before Cancel, so that the resumed chain stops at its next check instead of moving on to the
// summary.
void ChestRewardWindow::Dispose() {
    Window::Dispose();
    _disposed = true;
    if (_chestBox) _chestBox->Dispose();
    if (_currentDropAnimation) _currentDropAnimation->Dispose();
    if (_previousDropAnimation) _previousDropAnimation->Dispose();
    _summary.Dispose();
    // Moved out of the member first, so code resumed by the cancel finds no source and BeginStep
    // refuses to start a step.
    if (auto source = std::move(_cancellationTokenSource)) source->Cancel();
    _stepRegistration.reset();
    _endStep = nullptr;
    _hiderClick = {};
    _levelUpStepCompleted = {};
}

void ChestRewardWindow::OnSwipe(Swipe) {}

void ChestRewardWindow::Bind(engine::Binder& binder) {
    Window::Bind(binder);
    binder.Reference("_skipBtn", _skipBtn);
    binder.Reference("_contentHider", _contentHider);
    binder.Reference("_chestContent", _chestContent);
    binder.Reference("_chestTitle", _chestTitle);
    binder.Reference("_chestTapBtn", _chestTapBtn);
    binder.Reference("_rewardContent", _rewardContent);
    binder.Reference("_rewardContentPlace", _rewardContentPlace);
    binder.Reference("_rewardTapBtn", _rewardTapBtn);
    binder.Reference("_rewardTapText", _rewardTapText);
    binder.Reference("_titleRect", _titleRect);
    binder.Reference("_titleAllReward", _titleAllReward);
    binder.Reference("_allRewardsContent", _allRewardsContent);
    binder.Reference("_allRewardsTapText", _allRewardsTapText);
    binder.Asset("_chestBoxBrown", _chestBoxBrown);
    binder.Asset("_chestBoxSilver", _chestBoxSilver);
    binder.Asset("_chestBoxGold", _chestBoxGold);
    binder.Asset("_dropAnimCurrency1", _dropAnimCurrency1);
    binder.Asset("_dropAnimCurrency2", _dropAnimCurrency2);
    binder.Asset("_dropAnimEnergy", _dropAnimEnergy);
    binder.Asset("_dropAnimUserXP", _dropAnimUserXP);
    binder.Asset("_uiCardAnimation", _uiCardAnimation);
    binder.Asset("_uiModifierAnimation", _uiModifierAnimation);
    _smallRewardRows.Bind(binder, "_ModifiersLayoutGroup");
    binder.Reference("_tutorialTapArea", _tutorialTapArea);
}

void ChestRewardWindow::AttachListeners() {
    // The returned handle is kept so that DetachListeners removes this one listener and leaves
    // others on the button alone.
    _skipListener = _skipBtn->AddListener([this] { OnSkipBtnClick(); });
}

void ChestRewardWindow::DetachListeners() {
    if (_skipListener && _skipBtn) _skipBtn->RemoveListener(*_skipListener);
    // Resetting the handle makes a second call harmless. ShowAllRewards already detaches once
    // before the window's own teardown may do so.
    _skipListener.reset();
}

void ChestRewardWindow::ShowAnimationComplete() {
    Window::ShowAnimationComplete();
    // Set before _closeWhenShown is tested. From here on Close hides at once instead of
    // postponing.
    IsReadyForInteraction = true;
    ReadyForInteractionEvent.Raise();
    // Carries out a Close that came in during the show animation.
    if (_closeWhenShown) Hide(_onDone);
}

// An unknown type logs a warning and leaves _chestBox empty. StartShow then skips the two chest
// steps and begins with the rewards.
void ChestRewardWindow::InitTypeChest(ChestBoxType chestBoxType) {
    std::shared_ptr<engine::Prefab> prefab;
    switch (chestBoxType) {
        case ChestBoxType::Gold: prefab = _chestBoxGold; break;
        case ChestBoxType::Silver: prefab = _chestBoxSilver; break;
        case ChestBoxType::Brown: prefab = _chestBoxBrown; break;
        default: engine::Log::Warning("ChestBoxType not defined!"); return;
    }
    _chestBox = Create<ChestBox>(prefab, _chestContent->transform());
    if (_chestBox) _chestBox->Init();
}

// Counts the items meant for the chest reward, which is a different list from the one behind
// _lastDropIndex. A single one means no summary screen.
bool ChestRewardWindow::IsSingleDrops() const {
    return _drops->GetAllDropItemsByShowInChestReward().size() == 1;
}

void ChestRewardWindow::Close() {
    // A hide asked for during the show animation would be refused and leave the window open
    // with nothing left to tap: it waits for the end of the show instead.
    if (!IsReadyForInteraction) {
        _closeWhenShown = true;
        return;
    }
    Hide(_onDone);
}

// Awaits one step after another and does not itself ask whether the player skipped: after a cancel
// the chest and reward steps return finished tasks, so the loops run through without showing
// anything. Disposal is different and has to stop the chain, hence the check after the awaits.
tasks::Task<void> ChestRewardWindow::StartShow() {
    if (_chestBox) {
        co_await ShowChest();
        if (_disposed) co_return;
        co_await OpenChest();
        if (_disposed) co_return;
    }

    std::vector<std::shared_ptr<DropItem>> reveals;
    // This order is what the player sees: currencies, energy and experience when above zero, then
    // parts, modifiers and finally cards.
    for (const std::shared_ptr<DropItem>& item :
         {std::static_pointer_cast<DropItem>(_drops->Currency1),
          std::static_pointer_cast<DropItem>(_drops->Currency2),
          std::static_pointer_cast<DropItem>(_drops->Energy),
          std::static_pointer_cast<DropItem>(_drops->UserXp)}) {
        if (item && item->value > 0) reveals.push_back(item);
    }
    for (const auto& item : _drops->ModifierParts) reveals.push_back(item);
    for (const auto& item : _drops->Modifiers) reveals.push_back(item);

    std::int32_t index = 0;
    for (const std::shared_ptr<DropItem>& item : reveals) {
        // index counts the non-card reveals from 0, matching how Load worked out _lastDropIndex.
        co_await ShowReward(item, index == _lastDropIndex);
        if (_disposed) co_return;
        ++index;
    }
    // A local copy, so the loop does not depend on the set's own list staying unchanged while it
    // is suspended.
    const std::vector<std::shared_ptr<CardDropItem>> cards = _drops->Cards;
    for (const auto& card : cards) {
        // Passes false because LoadDrop plays no sound for cards, and isLast affects nothing but
        // the sound.
        co_await ShowReward(card, false);
        if (_disposed) co_return;
    }
    SetActive(_rewardContent.get(), false);

    if (!IsSingleDrops()) {
        co_await ShowAllRewards();
        if (_disposed) co_return;
    } else {
        // A single reward has no summary: its own tap closed what the player was shown.
        OnClose.Raise();
    }
    // Drops the cancel callback before the closing animation, so that a late cancel cannot run a
    // finished step's cleanup.
    _stepRegistration.reset();
    _summary.HideTitle(_titleRect.get(), nullptr);
    // Closing waits for the small drops to finish hiding; until then the window and the lowered
    // music stay as they are.
    _summary.HideSmallDrops([this] {
        RestoreMusic();
        Close();
    });
}

// Completes on the player's tap on the chest, not at the end of the show animation. The cancel
// callback undoes all that the step may have turned on, since a skip can come before or after the
// tap button appears.
tasks::Task<void> ChestRewardWindow::ShowChest() {
    tasks::CompletionSource<void> done;
    if (!BeginStep(done, [this] {
            if (_chestBox) _chestBox->Dispose();
            SetActive(_chestTitle.get(), false);
            if (_chestTapBtn) _chestTapBtn->onClick().RemoveAllListeners();
            SetActive(_chestTapBtn.get(), false);
            SetActive(_chestContent.get(), false);
        })) {
        return done.Task();
    }
    SetActive(_chestTapBtn.get(), false);
    SetActive(_chestTitle.get(), false);
    SetActive(_chestContent.get(), true);
    LightImpact();
    // Title and tap button appear once the chest has arrived, so the player cannot open it halfway
    // through its entrance.
    _chestBox->Show([this] {
        SetActive(_chestTitle.get(), true);
        SetActive(_chestTapBtn.get(), true);
    });
    _chestTapBtn->onClick().AddListener([this] {
        // Listeners go first, so a second tap cannot end a later step. The registration is
        // released before EndStep, because completing the task can start the next step, whose
        // registration would otherwise be the one dropped.
        _chestTapBtn->onClick().RemoveAllListeners();
        ReleaseStep();
        SetActive(_chestTitle.get(), false);
        SetActive(_chestTapBtn.get(), false);
        EndStep();
    });
    return done.Task();
}

tasks::Task<void> ChestRewardWindow::OpenChest() {
    tasks::CompletionSource<void> done;
    if (!BeginStep(done, [this] {
            if (_chestBox) _chestBox->Dispose();
            SetActive(_chestContent.get(), false);
        })) {
        return done.Task();
    }
    LightImpact();
    // The first callback ends the step and lets the rewards begin. Hiding the chest panel is left
    // to the second one, so it does not hold up the chain.
    _chestBox->Open(
        [this] {
            ReleaseStep();
            EndStep();
        },
        [this] { SetActive(_chestContent.get(), false); });
    return done.Task();
}

// Completes when the player has tapped the reward and its hide animation is over. A cancel may
// find the view still entering or already waiting for the tap, so the cleanup destroys both
// references.
tasks::Task<void> ChestRewardWindow::ShowReward(std::shared_ptr<DropItem> drop, bool isLast) {
    tasks::CompletionSource<void> done;
    if (!BeginStep(done, [this] {
            if (_rewardTapBtn) _rewardTapBtn->onClick().RemoveAllListeners();
            SetActive(_rewardTapBtn.get(), false);
            DestroyView(_previousDropAnimation);
            DestroyView(_currentDropAnimation);
        })) {
        return done.Task();
    }
    SetActive(_rewardContent.get(), true);
    // Stays off until the view has finished its entrance; ClearCurrentDropItem turns the button
    // and its hint on again.
    SetActive(_rewardTapBtn.get(), false);
    SetActive(_rewardTapText.get(), false);
    LightImpact();
    LoadDrop(*drop, isLast);

    // The button is shared by all the reveals. Without clearing it, listeners would pile up and a
    // tap would run the hide once for each earlier reveal.
    _rewardTapBtn->onClick().RemoveAllListeners();
    _rewardTapBtn->onClick().AddListener([this] {
        // Filled once the entrance is over, so an earlier tap does nothing.
        if (!_previousDropAnimation) return;
        // Turned off before the hide starts, so a second tap cannot hide the same view twice.
        SetActive(_rewardTapBtn.get(), false);
        _previousDropAnimation->Hide([this] {
            ReleaseStep();
            // The view goes before EndStep, because completing the task can load the next reward
            // into the same fields.
            DestroyView(_previousDropAnimation);
            EndStep();
        });
    });
    return done.Task();
}

// Builds the view that suits the drop's type and starts its entrance. A view that cannot be made,
// because of an unlisted type or a missing prefab, ends the step instead of leaving the chain
// waiting for a tap that cannot come.
void ChestRewardWindow::LoadDrop(const DropItem& drop, bool isLast) {
    using Chest = LocaleLibData::Windows::Chest;
    UiDropBaseAnim* view = nullptr;
    std::optional<std::string> description;
    const std::string count = std::to_string(drop.value);
    engine::Transform* place = _rewardContentPlace.get();
    // Shared by the four plain amounts, which differ in prefab and text alone. A missing prefab
    // gives null, which the check after the switch handles.
    const auto amount = [&](const std::shared_ptr<engine::Prefab>& prefab, auto field) {
        auto* large = Create<UiDropAnimation>(prefab, place);
        if (large != nullptr) large->SetCount(count);
        description = ChestText(field);
        return large;
    };
    switch (static_cast<EDropType>(drop.type)) {
        case EDropType::CURRENCY1: view = amount(_dropAnimCurrency1, &Chest::currency1); break;
        case EDropType::CURRENCY2: view = amount(_dropAnimCurrency2, &Chest::currency2); break;
        case EDropType::ENERGY: view = amount(_dropAnimEnergy, &Chest::energy); break;
        case EDropType::USER_XP: view = amount(_dropAnimUserXP, &Chest::userXp); break;
        case EDropType::CARDS: {
            auto* card = Create<UiCardAnimation>(_uiCardAnimation, place);
            // The cast depends on a drop of type CARDS really being a CardDropItem.
            const auto& item = static_cast<const CardDropItem&>(drop);
            if (card != nullptr) card->Load(item.id, item.Image, item.Age);
            description = ChestText(&Chest::card);
            view = card;
            break;
        }
        case EDropType::MODIFIERS:
        case EDropType::PARTS: {
            auto* modifier = Create<UiModifierAnimation>(_uiModifierAnimation, place);
            if (modifier != nullptr && _uiFactory) modifier->Load(*_uiFactory, drop.id);
            if (modifier != nullptr) {
                // Modifiers and parts share one view, and the type decides how the number is
                // shown. No description is set for either, so the one in the view is left as it
                // is.
                if (drop.type == static_cast<std::int32_t>(EDropType::MODIFIERS)) {
                    modifier->SetCount(drop.value);
                } else {
                    modifier->SetPartsCount(drop.value);
                }
            }
            view = modifier;
            break;
        }
        default: break;
    }
    if (view == nullptr) {
        // Nothing to reveal: the step ends as if it had been tapped away.
        ReleaseStep();
        EndStep();
        return;
    }
    // A view is in _currentDropAnimation while it enters and moves to _previousDropAnimation when
    // its entrance ends. Despite the name, the latter is the view now on screen waiting for the
    // tap.
    _currentDropAnimation = view;
    if (description) view->SetDescription(*description);
    view->Show([this, view] {
        // Assigned before ClearCurrentDropItem enables the button, so that a tap finds a view to
        // hide.
        _previousDropAnimation = view;
        ClearCurrentDropItem();
    });
    if (drop.type != static_cast<std::int32_t>(EDropType::CARDS)) {
        // The special sound needs at least three non-card drops: with two, _lastDropIndex is 1 and
        // the last reveal sounds like the others.
        audio::GameAudioController::PlaySound(
            *this, isLast && _lastDropIndex > 1 ? "chest_open_03" : "chest_open_02");
    }
}

void ChestRewardWindow::ClearCurrentDropItem() {
    _currentDropAnimation = nullptr;
    SetActive(_rewardTapBtn.get(), true);
    SetActive(_rewardTapText.get(), true);
}

// Takes the field by reference and clears it, so repeated calls on the same field do nothing.
void ChestRewardWindow::DestroyView(engine::Ref<UiDropBaseAnim>& view) {
    if (!view) return;
    view->Dispose();
    engine::Object::Destroy(view->gameObject());
    view = nullptr;
}

// When the source is missing or cancelled, it completes done and returns false, and the caller
// must return the finished task without showing anything. Otherwise the step is active until
// EndStep, reached through its own callback or through the cancel callback, which cleans up first.
bool ChestRewardWindow::BeginStep(const tasks::CompletionSource<void>& done,
                                  std::function<void()> onCancel) {
    if (!_cancellationTokenSource || _cancellationTokenSource->IsCancellationRequested()) {
        done.TrySetResult();
        return false;
    }
    // Set before registering, because the cancel callback relies on EndStep finding it.
    _endStep = [done] { done.TrySetResult(); };
    _stepRegistration =
        _cancellationTokenSource->Token().Register([this, onCancel = std::move(onCancel)] {
            onCancel();
            EndStep();
        });
    return true;
}

// Called at the normal end of a step, so a later cancel does not run its cleanup on top of the
// next one.
void ChestRewardWindow::ReleaseStep() { _stepRegistration.reset(); }

void ChestRewardWindow::EndStep() {
    // Emptied before the call, since completing the task can run into the next BeginStep, which
    // stores a new function here. Clearing it afterwards would lose that one. It also makes a
    // second EndStep do nothing.
    Action end = std::exchange(_endStep, nullptr);
    if (end) end();
}

// Does not go through BeginStep, because it has to appear after a skip too, when that would return
// false. A click on the content hider completes it.
tasks::Task<void> ChestRewardWindow::ShowAllRewards() {
    tasks::CompletionSource<void> done;
    // After a skip the chest steps may never have run to their end, so the chest is put away again
    // here.
    if (_cancellationTokenSource && _cancellationTokenSource->IsCancellationRequested()) {
        _cancellationTokenSource = nullptr;
        if (_chestBox) _chestBox->Dispose();
        SetActive(_chestContent.get(), false);
    }
    // The summary is the last screen, so there is nothing left to skip.
    DetachListeners();
    SetActive(_skipBtn.get(), false);
    _summary.ShowTitle(_titleRect.get(), nullptr);
    LoadAllDrops();
    LightImpact();
    SetActive(_allRewardsContent.get(), true);
    _hiderClick = _contentHider->OnHiderClick.Subscribe([this, done] {
        // Dropped at the first click, so that OnClose is raised once for the summary.
        _hiderClick = {};
        OnClose.Raise();
        done.TrySetResult();
    });
    return done.Task();
}

void ChestRewardWindow::LoadAllDrops() {
    if (!_drops) return;
    audio::GameAudioController::PlaySound(*this, "chest_open_final");
    _smallRewardRows.Load(*_drops, _summary, _uiFactory.get());
}

void ChestRewardWindow::OnSkipBtnClick() {
    // Does no more than cancel; the running step's callback and StartShow do the rest. The local
    // copy keeps the source alive if the resumed chain clears the member during the call.
    if (auto source = _cancellationTokenSource) source->Cancel();
}


void ChestRewardWindow::RestoreMusic() {
    if (_appAudio) _appAudio->SetVolumeBackgroundMusic(1.0f, kMusicFade);
}

}  // namespace kestrune::ui
