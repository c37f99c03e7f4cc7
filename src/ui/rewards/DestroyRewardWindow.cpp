/*
 * Asks the server to destroy an item while its tile is shown, then presents what the destroy gave.
 * Two flows meet: StartShow runs the fly-in, the destroy animation and the summary in turn, while
 * the answer fills _drops and raises OnDestroyResponse, which ShowDestroy waits for if _drops is
 * still null. The two animated steps share a cancellation source and a pending end in _endStep; a
 * cancel ends the current step and lets StartShow go on. Preload has to come before
 * SetDestroyItem, which sends the request through the game controller.
 */
#include "ui/rewards/DestroyRewardWindow.h"

#include "app/analytics/AnalyticsService.h"
#include "app/analytics/ModifierDeleteEvent.h"
#include "content/drops/Drops.h"
#include "content/library/LocaleLibrary.h"
#include "core/logging/Debug.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/prefabs/Instantiate.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/layout/LayoutGroup.h"
#include "platform/haptics/Haptics.h"
#include "platform/tasks/CancellationTokenSource.h"
#include "server/game/EEventStatus.h"
#include "server/game/EEventType.h"
#include "server/responses/CharDestroyResponse.h"
#include "server/responses/ModifierDestroyResponse.h"
#include "ui/buttons/TextBtn.h"
#include "ui/framework/Hider.h"
#include "ui/framework/WindowsManager.h"
#include "ui/rewards/CharacterBurnDestroyItem.h"
#include "ui/rewards/CharacterDestroyItem.h"
#include "ui/rewards/IRewardGameController.h"
#include "ui/rewards/ModifierDestroyItem.h"
#include "ui/windows/RequestFailedAlert.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace kestrune::ui {
namespace {

using vornhald::debugging::Debug;

void SetActive(engine::Component* component, bool active) {
    if (component != nullptr) component->gameObject()->SetActive(active);
}

void SetActive(engine::GameObject* object, bool active) {
    if (object != nullptr) object->SetActive(active);
}

// Gives null when the template or the parent is missing. The callers store that null and still
// send the request; the animated steps then pass without a tile.
template <class T>
T* Create(const std::shared_ptr<engine::Prefab>& prefab, engine::GameObject* parent) {
    if (!prefab || parent == nullptr) return nullptr;
    std::shared_ptr<engine::GameObject> object = engine::Instantiate(*prefab, parent->transform());
    return object->GetComponent<T>();
}

// Falls back to an empty caption when the library or its locale is not there.
std::string SkipText() {
    LocaleLibrary* library = LocaleLibrary::Instance();
    if (library == nullptr || library->Locale() == nullptr) return "";
    return library->Locale()->windows.chest.skip;
}

}  // namespace

void DestroyRewardWindow::RegisterComponent() {
    engine::ComponentRegistry::Register<DestroyRewardWindow>("DestroyRewardWindow");
}

void DestroyRewardWindow::Preload(std::shared_ptr<UiFactory> uiFactory,
                                  std::shared_ptr<IRewardGameController> gameController,
                                  Action onClose) {
    _uiFactory = std::move(uiFactory);
    _gameController = std::move(gameController);
    _onClose = std::move(onClose);
}

void DestroyRewardWindow::SetDestroyItem(const CharactersData::Character& character,
                                         ItemDestroyType destroyType) {
    std::string id;
    if (destroyType == ItemDestroyType::CharacterBurn) {
        auto* tile = Create<CharacterBurnDestroyItem>(_characterBurnDestroyItemTemplate,
                                                      _destroyContent.get());
        if (tile != nullptr) tile->Load(character);
        _currentDestroyItem = tile;
    } else if (destroyType == ItemDestroyType::Character) {
        auto* tile =
            Create<CharacterDestroyItem>(_characterDestroyItemTemplate, _destroyContent.get());
        if (tile != nullptr) tile->Load(character);
        _currentDestroyItem = tile;
    } else {
        // Thrown before the request is sent, so an unsupported type destroys nothing.
        throw std::out_of_range("destroyType: " +
                                std::to_string(static_cast<std::int32_t>(destroyType)));
    }
    if (!_gameController) return;
    // The answer can come after the window is gone. Dispose resets _alive, the weak pointer
    // expires, and both callbacks return before they touch this. The id is copied because
    // character is only a reference and may not live until the answer.
    const std::weak_ptr<int> alive = _alive;
    const std::string characterId = character.Id;
    _gameController->StartCharacterDestroy(
        characterId,
        [this, alive, characterId](const CharDestroyResponse& answer) {
            if (alive.expired()) return;
            OnCharacterDestroyed(characterId, answer);
        },
        [this, alive] {
            if (!alive.expired()) OnDestroyFailed();
        });
}

// Follows the character overload, except that the tile also needs the UI factory from Preload:
// without it the tile is created but not loaded.
void DestroyRewardWindow::SetDestroyItem(std::int32_t modifierId, std::int32_t destroyCount) {
    auto* tile = Create<ModifierDestroyItem>(_modifierDestroyItemTemplate, _destroyContent.get());
    if (tile != nullptr && _uiFactory) tile->Load(*_uiFactory, modifierId);
    _currentDestroyItem = tile;
    if (!_gameController) return;
    const std::weak_ptr<int> alive = _alive;
    _gameController->ModifierDestroy(
        modifierId, destroyCount,
        [this, alive](const ModifierDestroyResponse& answer) {
            if (alive.expired()) return;
            OnModifierDestroyed(answer);
        },
        [this, alive] {
            if (!alive.expired()) OnDestroyFailed();
        });
}

void DestroyRewardWindow::OnDestroyFailed() {
    // Nothing was destroyed and nothing is to come: the window goes (its opener hears the close
    // as from any other way out) and the player hears why.
    ui::WindowsManager* windows = WindowsManager;
    // Set before GoBack, whose cancel can resume StartShow. The flag makes StartShow return there
    // instead of reaching LoadAllDrops, which throws while _drops is null.
    _failed = true;
    GoBack();
    // Uses the pointer read before GoBack, because closing may already have torn this window down.
    if (windows) ShowRequestFailedAlert(*windows);
}

void DestroyRewardWindow::OnCharacterDestroyed(const std::string& characterId,
                                               const CharDestroyResponse& answer) {
    if (!answer.events) {
        Debug::LogError("response CharacterDestroy : events is null");
        return;
    }
    if (answer.events->empty()) {
        Debug::LogError("response CharacterDestroy : events is empty");
        return;
    }
    // The first event that is new, is a card deletion and names this character supplies the drops;
    // an event for another target is passed over.
    for (const ResponseEvent& e : *answer.events) {
        if (e.status != static_cast<std::int32_t>(EEventStatus::New) ||
            e.type != static_cast<std::int32_t>(EEventType::CardDeleted) ||
            e.targetId != characterId) {
            continue;
        }
        // Filled before OnDropsKnown, since ShowDestroy and the summary both take a non-null
        // _drops as the sign that the answer is in.
        _drops = std::make_shared<kestrune::Drops>();
        _drops->AddToDrops(e.drop);
        OnDropsKnown();
        return;
    }
}

void DestroyRewardWindow::OnModifierDestroyed(const ModifierDestroyResponse& answer) {
    if (!answer.drop) {
        Debug::LogError("response ModifierDestroy : Drop is null");
        return;
    }
    if (answer.drop->empty()) {
        Debug::LogError("response ModifierDestroy : Drop is empty");
        return;
    }
    _drops = std::make_shared<kestrune::Drops>();
    _drops->AddToDrops(answer.drop);
    OnDropsKnown();
    auto* tile = dynamic_cast<ModifierDestroyItem*>(_currentDestroyItem.get());
    if (AnalyticsService && tile != nullptr && tile->GetModifierLibItem()) {
        AnalyticsService->LogEvent(ModifierDeleteEvent(*tile->GetModifierLibItem(), _drops.get(),
                                                       PlayerController.get(),
                                                       SettingsController.get()));
    }
}

// Raising the event starts the destroy animation if ShowDestroy is already waiting; during the
// fly-in nobody listens, and ShowDestroy later finds _drops set instead. The skip button appears
// only now because skipping leads to the summary, which cannot be built without drops.
void DestroyRewardWindow::OnDropsKnown() {
    OnDestroyResponse.Raise();
    SetActive(_skipBtn.get(), true);
}

void DestroyRewardWindow::Load() {
    Window::Load();
    SetActive(_destroyContent.get(), false);
    SetActive(_allRewardsContent.get(), false);
    _skipBtn->SetText(SkipText());
    // Has to exist before StartShow: without a source BeginStep ends the step at once and the item
    // would not be shown.
    _cancellationTokenSource = std::make_shared<tasks::CancellationTokenSource>();
    StartShow().Forget();
}

void DestroyRewardWindow::GoBack() {
    // The local copy keeps the source alive while Cancel runs its handlers: they can resume
    // StartShow, and ShowAllRewards then sets the member to null.
    if (auto source = _cancellationTokenSource) source->Cancel();
    if (_disposed) return;
    Close();
}

void DestroyRewardWindow::Dispose() {
    Window::Dispose();
    // Set ahead of the cancel below, so that StartShow, if resumed by it, returns instead of
    // opening the summary.
    _disposed = true;
    _alive.reset();
    _drops = nullptr;
    OnDestroyResponse.Clear();
    _destroyResponse = {};
    _summary.Dispose();
    if (_currentDestroyItem) _currentDestroyItem->Dispose();
    // Moved out first, so BeginStep finds no source from here on. The registration is released
    // only after the cancel, which lets the handler of a step in progress still end its task. That
    // handler disposes the tile a second time, which the base allows because killed sequences are
    // already null.
    if (auto source = std::move(_cancellationTokenSource)) source->Cancel();
    _stepRegistration.reset();
    _endStep = nullptr;
    _hiderClick = {};
}

void DestroyRewardWindow::Bind(engine::Binder& binder) {
    Window::Bind(binder);
    binder.Reference("_destroyContent", _destroyContent);
    binder.Reference("_skipBtn", _skipBtn);
    binder.Asset("_characterDestroyItemTemplate", _characterDestroyItemTemplate);
    binder.Asset("_characterBurnDestroyItemTemplate", _characterBurnDestroyItemTemplate);
    binder.Asset("_modifierDestroyItemTemplate", _modifierDestroyItemTemplate);
    binder.Reference("_allRewardsContentHider", _allRewardsContentHider);
    binder.Reference("_titleRect", _titleRect);
    binder.Reference("_allRewardsContent", _allRewardsContent);
    binder.Reference("_currencyLayoutGroup", _smallRewardRows.currencyLayoutGroup);
    // Spelled with a small m here, whereas the chest window's template names its row
    // "_ModifiersLayoutGroup".
    binder.Reference("_modifiersLayoutGroup", _smallRewardRows.modifiersLayoutGroup);
    // These three small templates go with the three kinds LoadAllDrops passes on; a further kind
    // would need its own template bound here.
    binder.Asset("_dropSmallCurrency2", _smallRewardRows.dropSmallCurrency2);
    binder.Asset("_dropSmallUserXP", _smallRewardRows.dropSmallUserXP);
    binder.Asset("_dropSmallModifier", _smallRewardRows.dropSmallModifier);
}

void DestroyRewardWindow::AttachListeners() {
    _skipListener = _skipBtn->AddListener([this] { OnSkipBtnClick(); });
}

void DestroyRewardWindow::DetachListeners() {
    if (_skipListener && _skipBtn) _skipBtn->RemoveListener(*_skipListener);
    // Cleared so that a repeated detach does nothing; ShowAllRewards already detaches before the
    // window closes.
    _skipListener.reset();
}

void DestroyRewardWindow::ShowAnimationComplete() {
    Window::ShowAnimationComplete();
    _shown = true;
    if (_closeWhenShown) Hide(nullptr);
}

tasks::Task<void> DestroyRewardWindow::StartShow() {
    // A failed destroy has nothing to show past the item.
    co_await ShowItem();
    // Dispose or a failure can end the awaited step, so both flags are read again before going on.
    // After a skip neither is set: a skip during the fly-in makes ShowDestroy complete at once,
    // and the summary follows.
    if (_disposed || _failed) co_return;
    co_await ShowDestroy();
    if (_disposed || _failed) co_return;
    co_await ShowAllRewards();
    if (_disposed || _failed) co_return;
    _stepRegistration.reset();
    _summary.HideTitle(_titleRect.get(), nullptr);
    // The window closes only when the small items have finished hiding.
    _summary.HideSmallDrops([this] { Close(); });
}

tasks::Task<void> DestroyRewardWindow::ShowItem() {
    tasks::CompletionSource<void> done;
    if (!BeginStep(done)) return done.Task();
    SetActive(_destroyContent.get(), true);
    if (!_currentDestroyItem) {
        ReleaseStep();
        EndStep();
        return done.Task();
    }
    _currentDestroyItem->Show([this] {
        // Released before EndStep, which can resume StartShow and so begin the next step;
        // releasing afterwards would drop that step's registration.
        ReleaseStep();
        EndStep();
    });
    return done.Task();
}

tasks::Task<void> DestroyRewardWindow::ShowDestroy() {
    tasks::CompletionSource<void> done;
    if (!BeginStep(done)) return done.Task();
    const auto destroy = [this] {
        const auto finish = [this] {
            ReleaseStep();
            SetActive(_destroyContent.get(), false);
            EndStep();
        };
        if (_currentDestroyItem) {
            _currentDestroyItem->ShowDestroy(finish);
        } else {
            finish();
        }
    };
    // The answer may have come during the fly-in, when its event had no subscriber, so _drops is
    // checked before waiting for the event.
    if (_drops) {
        destroy();
    } else {
        // The subscription is kept in a member so that the cancel handler can drop it; an answer
        // arriving after a cancel then starts no animation.
        _destroyResponse = OnDestroyResponse.Subscribe([this, destroy] {
            OnDestroyResponse.Clear();
            destroy();
        });
    }
    return done.Task();
}

tasks::Task<void> DestroyRewardWindow::ShowAllRewards() {
    tasks::CompletionSource<void> done;
    // After a skip the source arrives here cancelled. The summary does not go through BeginStep,
    // which would end it at once, and it must appear after a skip as well.
    if (_cancellationTokenSource && _cancellationTokenSource->IsCancellationRequested()) {
        _cancellationTokenSource = nullptr;
        SetActive(_destroyContent.get(), false);
    }
    _summary.ShowTitle(_titleRect.get(), nullptr);
    LoadAllDrops();
    haptics::Haptics::Haptic(haptics::HapticTypes::LightImpact);
    // Skipping has no meaning once the summary is up, so its listener goes together with the
    // button.
    DetachListeners();
    SetActive(_skipBtn.get(), false);
    SetActive(_allRewardsContent.get(), true);
    _hiderClick = _allRewardsContentHider->OnHiderClick.Subscribe([this, done] {
        _hiderClick = {};
        done.TrySetResult();
    });
    return done.Task();
}

void DestroyRewardWindow::LoadAllDrops() {
    // Stops a summary without an answer; StartShow avoids this after a failure by checking
    // _failed.
    if (!_drops) throw std::logic_error("LoadAllDrops drops not exists");
    // Destroying gives coins, user experience and modifier parts; nothing else is summarised.
    _smallRewardRows.Load(*_drops, _summary, _uiFactory.get(),
                          {EDropType::CURRENCY2, EDropType::USER_XP, EDropType::PARTS});
}

// On false, done is already completed, so the caller returns its task and the awaiting StartShow
// continues without a pause. On true, the caller must see to it that EndStep is reached, or
// StartShow stays suspended.
bool DestroyRewardWindow::BeginStep(const tasks::CompletionSource<void>& done) {
    if (!_cancellationTokenSource || _cancellationTokenSource->IsCancellationRequested()) {
        done.TrySetResult();
        return false;
    }
    // Stored before the handler is registered, because the handler ends the step through it.
    _endStep = [done] { done.TrySetResult(); };
    // Cancelling stops waiting for the answer, kills the tile's sequences and hides the item
    // before the step ends, so nothing of it stays behind the summary.
    _stepRegistration = _cancellationTokenSource->Token().Register([this] {
        _destroyResponse = {};
        if (_currentDestroyItem) _currentDestroyItem->Dispose();
        SetActive(_destroyContent.get(), false);
        EndStep();
    });
    return true;
}

void DestroyRewardWindow::ReleaseStep() { _stepRegistration.reset(); }

void DestroyRewardWindow::EndStep() {
    // Emptied before the call: the end can resume StartShow, whose next step stores a new _endStep
    // that a later reset would wipe out.
    Action end = std::exchange(_endStep, nullptr);
    if (end) end();
}

// Cancels without closing, unlike GoBack, so StartShow runs on to the summary. The local copy
// serves the same purpose as there.
void DestroyRewardWindow::OnSkipBtnClick() {
    if (auto source = _cancellationTokenSource) source->Cancel();
}

void DestroyRewardWindow::Close() {
    // Taken out of the member before the call, so the opener hears the close once even if back is
    // pressed while the summary is hiding.
    if (Action onClose = std::exchange(_onClose, nullptr)) onClose();
    // The opener's callback may itself dispose the window, in which case there is nothing left to
    // hide.
    if (_disposed) return;
    // A hide asked for during the show animation would be refused: it waits for its end.
    if (!_shown) {
        // ShowAnimationComplete reads this and does the hide; a destroy that fails while the
        // window is still animating in takes this path.
        _closeWhenShown = true;
        return;
    }
    Hide(nullptr);
}

}  // namespace kestrune::ui
