#pragma once

#include "core/types/Event.h"
#include "platform/engine/core/Ref.h"
#include "platform/tasks/Task.h"
#include "ui/buttons/BaseBtn.h"
#include "ui/dungeons/IShowMeHowLeaguesWindow.h"
#include "ui/dungeons/TutorialTriggerHandOver.h"
#include "ui/framework/Window.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace engine {
class Prefab;
class Text;
class Transform;
}  // namespace engine

namespace kestrune::ui {

class DungeonController;
class IDungeonTutorial;
class LeagueItem;
class ScreensManager;
class StateBtn;
class UiFactory;

// The pop-up from which the player enters the dungeon mode: one league card per dungeon of the
// game library, in library order. A tap on an available card (started on the server first when
// the player has not started it) loads the dungeon's art bundle, switches to its map and hides
// the window; a failed start or bundle load leaves the window as it is. Opened after the guided
// dungeon scenario's dungeon-button step, it hands the scenario on to its league step.
//
// Template fields: those of Window; the references "_title", "_closeBtn" (a StateBtn),
// "_content" (the cards' parent); the card template "_leagueItem" (a LeagueItem).
class DungeonLeaguesWindow : public Window, public IShowMeHowLeaguesWindow {
public:
    static constexpr const char* TemplateName = "DungeonLeagues";
    // The guided dungeon scenario's steps before and at this window.
    static constexpr std::int32_t SMHDungeonClickDungeonBtnTrigger = 32;
    static constexpr std::int32_t SMHDungeonSelectLeagueTrigger = 33;

    static void RegisterComponent();

    // The tutorial may be null.
    void Preload(DungeonController* dungeonController, std::shared_ptr<UiFactory> uiFactory,
                 ScreensManager* screensManager, IDungeonTutorial* tutorialController);
    void Load() override;
    void Hide(Action onDone) override;
    void Dispose() override;

    // Tutorial hooks: set and raised when the show animation has completed.
    bool IsReadyForInteraction() const { return _isReadyForInteraction; }
    vornhald::Event<> ReadyForInteractionEvent;
    // The first available card in library order, or null.
    LeagueItem* CurrentLeagueItem() const;
    const std::vector<engine::Ref<LeagueItem>>& Items() const { return _items; }

    // The guided dungeon scenario's view of the window.
    bool IsReadyForTutorial() const override { return _isReadyForInteraction; }
    vornhald::Event<>& ReadyForTutorialEvent() override { return ReadyForInteractionEvent; }
    engine::RectTransform* CurrentLeagueRect() const override;
    BaseBtn* CurrentLeagueButton() const override;

    void GoToDungeon(std::int32_t dungeonId);
    tasks::Task<void> SwitchToDungeon(std::int32_t dungeonId);
    void OnCloseBtnClick();

    void Bind(engine::Binder& binder) override;

protected:
    void AttachListeners() override;
    void DetachListeners() override;
    void ShowAnimationComplete() override;

private:
    engine::Ref<engine::Text> _title;
    engine::Ref<StateBtn> _closeBtn;
    std::shared_ptr<engine::Prefab> _leagueItem;
    engine::Ref<engine::Transform> _content;

    bool _isReadyForInteraction = false;
    DungeonController* _dungeonController = nullptr;
    IDungeonTutorial* _tutorialController = nullptr;
    std::shared_ptr<UiFactory> _uiFactory;
    ScreensManager* _screensManager = nullptr;
    std::vector<engine::Ref<LeagueItem>> _items;
    std::optional<BaseBtn::ListenerHandle> _closeHandle;
    kestrune::TutorialTriggerHandOver _tutorialHandOver;
};

}  // namespace kestrune::ui
