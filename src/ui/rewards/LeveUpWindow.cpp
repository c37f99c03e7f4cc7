/*
 * Fills the level page from the event given to Preload and, on the first hide that starts, hands
 * over the level's reward. Load turns the server drop into a Drops object that later decides the
 * button caption, whether there is a chest row and which way the window ends. With drops,
 * ShowChestReward opens the chest window and the ending runs in its completion; without them
 * AfterReward runs it at once. Both endings keep one order: the caller's callback, the flying
 * drop, the rate-us hook. Preload has to come before Load, which reads the stored event.
 */
#include "ui/rewards/LeveUpWindow.h"

#include "app/analytics/AnalyticsEnums.h"
#include "app/analytics/AnalyticsService.h"
#include "app/analytics/SubTutorialEvent.h"
#include "content/drops/Drops.h"
#include "content/library/LocaleLibrary.h"
#include "content/library/UserLevelLibItem.h"
#include "core/logging/Debug.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "player/IChestRewardWindows.h"
#include "ui/buttons/DummyBtn.h"
#include "ui/buttons/TextBtn.h"
#include "ui/framework/WindowsManager.h"
#include "ui/rewards/IChestRewardTutorial.h"
#include "ui/rewards/IRewardGameController.h"
#include "ui/rewards/LevelRewardRows.h"
#include "ui/widgets/LightAnimation.h"
#include "ui/windows/PopUpAnalytics.h"

#include <exception>
#include <string>
#include <utility>

namespace kestrune::ui {
namespace {

using vornhald::debugging::Debug;

// Null when there is no library or no current locale, so callers need a single test before reading
// texts.
const LocaleLibData* Texts() {
    LocaleLibrary* library = LocaleLibrary::Instance();
    return library != nullptr ? library->Locale() : nullptr;
}

}  // namespace

void LeveUpWindow::RegisterComponent() {
    engine::ComponentRegistry::Register<LeveUpWindow>("LeveUpWindow");
}

DummyBtn* LeveUpWindow::CloseBtn() const { return _page.closeBtn.get(); }

TextBtn* LeveUpWindow::OkBtn() const { return _page.okBtn.get(); }

void LeveUpWindow::Preload(const ResponseEvent& e,
                           std::shared_ptr<IRewardGameController> gameController,
                           IChestRewardTutorial* tutorial, Action onDone,
                           IChestRewardWindows* chestRewardWindows) {
    // Nothing is shown yet. The tutorial and the chest windows are kept as plain pointers and must
    // outlive their use here, while the game controller is shared.
    _responseEvent = e;
    _gameController = std::move(gameController);
    _tutorialController = tutorial;
    _onDone = std::move(onDone);
    _chestRewardWindows = chestRewardWindows;
}

void LeveUpWindow::Load() {
    Window::Load();
    const LocaleLibData* texts = Texts();
    // Without a locale the title and description are blanked, while the OK button further down
    // keeps its template caption.
    _page.title->SetText(texts != nullptr ? texts->windows.userLevelup.title : "");
    _page.description->SetText(texts != nullptr ? texts->windows.userLevelup.description : "");
    _page.titleLevelUp->SetText(std::to_string(_responseEvent.level));

    _drops = std::make_shared<kestrune::Drops>();
    // An event without a drop leaves an empty Drops object rather than a null pointer, so the
    // IsEmpty calls here and in ShowChestReward need no null test.
    if (_responseEvent.drop) _drops->LoadFromServer(*_responseEvent.drop);
    if (texts != nullptr) {
        _page.okBtn->SetText(_drops->IsEmpty() ? texts->shared.buttons.ok
                                               : texts->windows.userLevelup.btn);
    }
    _lightAnimation->Init();
    _lightAnimation->Show();

    // A level record that is missing, or a chest the client does not know, is a content
    // error: the window still shows and closes with the level's drops.
    try {
        // Compares the level before with the one reached: an event for level 5 reads records 4 and
        // 5.
        _currentLevelLib = &LevelRewardRows::Level(_responseEvent.level - 1);
        _newLevelLib = &LevelRewardRows::Level(_responseEvent.level);
        // If Add throws on the chest, this assignment never happens: the box stays None, though
        // the energy and time rows already added remain.
        _chestBoxType = LevelRewardRows::Add(_page.rewardContent.get(), _page.rows,
                                             *_currentLevelLib, *_newLevelLib, !_drops->IsEmpty());
    } catch (const std::exception& error) {
        Debug::LogException(error);
        // Leaving here skips the tutorial trigger and the open event below, so both happen only
        // when the rows were built.
        return;
    }

    if (_tutorialController != nullptr) _tutorialController->ActivateTrigger(ShowLevelUpTrigger);
    PopUpAnalytics::Log(AnalyticsService.get(), PopUpStatus::Open, PopUpPlace::Lvl_up,
                        PlayerController.get(), SettingsController.get());
}

void LeveUpWindow::Hide(Action onDone) {
    _lightAnimation->Hide();
    // The base ignores a hide while an animation runs; the reward follows only the one that
    // starts, so that the chest and the completion come once.
    const bool starts = _canvasGroup->interactable();
    // This onDone belongs to the single hide and goes to the base; the callback from Preload is a
    // different one and runs with the reward.
    Window::Hide(std::move(onDone));
    PopUpAnalytics::Log(AnalyticsService.get(), PopUpStatus::Close, PopUpPlace::Lvl_up,
                        PlayerController.get(), SettingsController.get());
    if (starts && !_rewardShown) {
        // Set before the call, so a further hide that comes while the reward is being shown cannot
        // start it again.
        _rewardShown = true;
        ShowChestReward();
    }
}

void LeveUpWindow::ShowChestReward() {
    // Reads _drops untested, so Load must have run before a hide reaches this point.
    if (_drops->IsEmpty()) {
        AfterReward();
        return;
    }
    // Only level 2 reports leaving the chest window; the same flag is also passed to the chest
    // window as the last argument.
    const bool needLog = _responseEvent.level == 2;
    IChestRewardWindows* windows = _chestRewardWindows;
    // Windows given to Preload take precedence over the windows manager.
    if (windows == nullptr) windows = WindowsManager;
    if (windows == nullptr) return;
    // The completion may come after this window is gone: it keeps what it needs.
    windows->ShowChestReward(
        _drops, static_cast<int>(_chestBoxType),
        [needLog, onDone = _onDone, gameController = _gameController, analytics = AnalyticsService,
         player = PlayerController, settings = SettingsController] {
            // The lambda works on its own copies and does not capture this, which is what lets it
            // run after the window has been destroyed. A new use of a member here would need its
            // own capture.
            if (needLog && analytics) {
                analytics->LogEvent(SubTutorialEvent(SubTutorialType::exit_chest_window, 0,
                                                     player.get(), settings.get()));
            }
            if (onDone) onDone();
            if (gameController) {
                gameController->ShowFakeDrop(EDropPlace::EventUserLevelUp);
                gameController->TryShowRateUsWindow(CollectionsScreen, nullptr);
            }
        },
        needLog);
}

// The ending for a level without drops. It is called directly from within Hide, so unlike the
// chest completion it can read the members. Keep its steps matching those of that lambda.
void LeveUpWindow::AfterReward() {
    if (_onDone) _onDone();
    if (_gameController) {
        _gameController->ShowFakeDrop(EDropPlace::EventUserLevelUp);
        _gameController->TryShowRateUsWindow(CollectionsScreen, nullptr);
    }
}

void LeveUpWindow::Dispose() {
    Window::Dispose();
    if (_lightAnimation) _lightAnimation->Dispose();
}

void LeveUpWindow::Bind(engine::Binder& binder) {
    Window::Bind(binder);
    _page.Bind(binder);
    binder.Reference("_lightAnimation", _lightAnimation);
    binder.References("_tutorialMask", _tutorialMask);
}

// The button callbacks hold a reference to this window, so they must be detached before it goes
// away.
void LeveUpWindow::AttachListeners() { _page.AttachHide(*this); }

void LeveUpWindow::DetachListeners() { _page.DetachHide(); }

void LeveUpWindow::ShowAnimationComplete() {
    Window::ShowAnimationComplete();
    // Set before the event is raised, so a listener that reads the flag already finds it true.
    IsReadyForInteraction = true;
    ReadyForInteractionEvent.Raise();
}

}  // namespace kestrune::ui
