/*
 * Builds one card per dungeon and turns a tap on a card into a switch to that dungeon's map. Load
 * creates the cards and starts the tutorial hand-over; a card's callback goes through GoToDungeon
 * to the SwitchToDungeon coroutine, which waits for the art bundle before it changes the screen
 * and hides the window. Callbacks and the coroutine hold a Ref to the window, because it can be
 * destroyed while they wait. The ready flag is true only between the end of the show animation and
 * Hide.
 */
#include "ui/dungeons/DungeonLeaguesWindow.h"

#include "app/analytics/AnalyticsService.h"
#include "app/analytics/BattleArenaEvent.h"
#include "content/library/DungeonLibItem.h"
#include "content/library/DungeonLibrary.h"
#include "content/library/LocaleLibrary.h"
#include "content/ui/UiFactory.h"
#include "core/logging/Debug.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/prefabs/Instantiate.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "ui/buttons/StateBtn.h"
#include "ui/dungeons/IDungeonTutorial.h"
#include "ui/dungeons/LeagueItem.h"
#include "ui/framework/ScreensManager.h"
#include "ui/framework/WindowsManager.h"
#include "ui/windows/RequestFailedAlert.h"

#include <exception>
#include <string>

#include <utility>

namespace kestrune::ui {

void DungeonLeaguesWindow::RegisterComponent() {
    engine::ComponentRegistry::Register<DungeonLeaguesWindow>("DungeonLeaguesWindow");
}

void DungeonLeaguesWindow::Preload(DungeonController* dungeonController,
                                   std::shared_ptr<UiFactory> uiFactory,
                                   ScreensManager* screensManager,
                                   IDungeonTutorial* tutorialController) {
    _dungeonController = dungeonController;
    _uiFactory = std::move(uiFactory);
    _screensManager = screensManager;
    _tutorialController = tutorialController;
}

void DungeonLeaguesWindow::Load() {
    Window::Load();
    // Stays false until ShowAnimationComplete, so the tutorial does not point at cards that are
    // still moving.
    _isReadyForInteraction = false;
    if (AnalyticsService) {
        AnalyticsService->LogEvent(BattleArenaEvent(PlayerController.get(),
                                                    SettingsController.get(),
                                                    BattleArenaStatus::Open, 0, 0, {}, 0, 0));
    }
    const LocaleLibrary* locale = LocaleLibrary::Instance();
    if (const LocaleLibData* texts = locale != nullptr ? locale->Locale() : nullptr) {
        _title->SetText(texts->dungeons.leaguesWindow.title);
    }
    if (DungeonLibrary* dungeons = DungeonLibrary::Instance(); dungeons != nullptr && _leagueItem) {
        // The cards keep this callback, so it captures a Ref and not this: a call after the window
        // is destroyed then does nothing.
        const engine::Ref<DungeonLeaguesWindow> self(this);
        for (const DungeonLibItem& dungeon : dungeons->EnumerateItems()) {
            std::shared_ptr<engine::GameObject> card =
                engine::Instantiate(*_leagueItem, _content.get());
            auto* item = card->GetComponent<LeagueItem>();
            // A template copy without a LeagueItem component is not loaded and does not enter
            // _items, so the tutorial lookups never meet it.
            if (item == nullptr) continue;
            item->Load(dungeons->GetSharedItem(dungeon.id), _dungeonController, _uiFactory,
                       [self](std::int32_t dungeonId) {
                           if (auto* window = self.get()) window->GoToDungeon(dungeonId);
                       });
            _items.emplace_back(item);
        }
    }
    if (_tutorialController != nullptr) {
        // Comes after the cards are made, because CurrentLeagueRect and CurrentLeagueButton find
        // their target by searching _items.
        _tutorialHandOver.Start(*_tutorialController, SMHDungeonClickDungeonBtnTrigger,
                                SMHDungeonSelectLeagueTrigger);
    }
}

LeagueItem* DungeonLeaguesWindow::CurrentLeagueItem() const {
    for (const engine::Ref<LeagueItem>& item : _items) {
        if (item && item->IsAvailable()) return item.get();
    }
    return nullptr;
}

void DungeonLeaguesWindow::GoToDungeon(std::int32_t dungeonId) {
    // Nobody awaits the task. A failed bundle load therefore has to be handled inside the
    // coroutine, which catches it and shows the alert there.
    SwitchToDungeon(dungeonId).Forget();
}

tasks::Task<void> DungeonLeaguesWindow::SwitchToDungeon(std::int32_t dungeonId) {
    // Members must not be touched through this after the co_await, since the window may be gone by
    // then. The coroutine goes through self from there on.
    const engine::Ref<DungeonLeaguesWindow> self(this);
    DungeonLibrary* dungeons = DungeonLibrary::Instance();
    // The shared pointer keeps the dungeon record alive across the wait, as LoadDungeonBundle is
    // handed a reference to it.
    std::shared_ptr<DungeonLibItem> dungeon =
        dungeons != nullptr ? dungeons->GetSharedItem(dungeonId) : nullptr;
    if (!dungeon || !_uiFactory) co_return;
    try {
        co_await _uiFactory->LoadDungeonBundle(*dungeon, nullptr);
    } catch (const std::exception& error) {
        // The league's art did not come: the window stays, its league can be tapped again.
        vornhald::debugging::Debug::LogWarning(std::string("DungeonLeaguesWindow: ") +
                                               error.what());
        // The alert needs a living window with a windows manager; otherwise the failure is only
        // logged.
        if (DungeonLeaguesWindow* window = self.get(); window != nullptr && window->WindowsManager)
            ShowRequestFailedAlert(*window->WindowsManager);
        co_return;
    }
    // Looked up again after the wait. If the window was destroyed meanwhile, the screen is not
    // switched either.
    DungeonLeaguesWindow* window = self.get();
    if (window == nullptr) co_return;
    if (window->_screensManager != nullptr) {
        window->_screensManager->SwitchToDungeon(dungeonId, SlideDirection::None);
    }
    window->Hide(nullptr);
}

void DungeonLeaguesWindow::OnCloseBtnClick() { Hide(nullptr); }

void DungeonLeaguesWindow::AttachListeners() {
    // Detaching first keeps a repeated call from leaving a second listener whose handle would be
    // lost.
    DetachListeners();
    _closeHandle = _closeBtn->AddListener([this] { OnCloseBtnClick(); });
}

void DungeonLeaguesWindow::DetachListeners() {
    if (_closeHandle && _closeBtn) _closeBtn->RemoveListener(*_closeHandle);
    _closeHandle.reset();
}

void DungeonLeaguesWindow::ShowAnimationComplete() {
    Window::ShowAnimationComplete();
    // Set before the event is raised, so a listener that asks IsReadyForTutorial from its handler
    // already gets true.
    _isReadyForInteraction = true;
    ReadyForInteractionEvent.Raise();
}

void DungeonLeaguesWindow::Hide(Action onDone) {
    Window::Hide(std::move(onDone));
    // No event tells of this change: code that polls the flag sees it, listeners of
    // ReadyForInteractionEvent do not.
    _isReadyForInteraction = false;
}

void DungeonLeaguesWindow::Dispose() {
    Window::Dispose();
    // Ends the hand-over and drops the event's listeners, so neither outlasts the session of this
    // window.
    _tutorialHandOver.Stop();
    ReadyForInteractionEvent.Clear();
}

void DungeonLeaguesWindow::Bind(engine::Binder& binder) {
    Window::Bind(binder);
    binder.Reference("_title", _title);
    binder.Reference("_closeBtn", _closeBtn);
    binder.Asset("_leagueItem", _leagueItem);
    binder.Reference("_content", _content);
}

// Null when no card is available, or when the card's object has no RectTransform; callers must
// check.
engine::RectTransform* DungeonLeaguesWindow::CurrentLeagueRect() const {
    LeagueItem* item = CurrentLeagueItem();
    return item != nullptr ? item->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
}

BaseBtn* DungeonLeaguesWindow::CurrentLeagueButton() const {
    LeagueItem* item = CurrentLeagueItem();
    return item != nullptr ? item->Button() : nullptr;
}

}  // namespace kestrune::ui
