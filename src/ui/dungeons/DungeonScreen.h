#pragma once

#include "core/types/Event.h"
#include "platform/engine/core/Ref.h"
#include "platform/tasks/Task.h"
#include "ui/buttons/BaseBtn.h"
#include "ui/dungeons/IShowMeHowDungeonMap.h"
#include "ui/framework/IDungeonScreen.h"
#include "ui/framework/Screen.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace engine {
class Binder;
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace kestrune {
class AnalyticsService;
class DungeonLibItem;
class PlayerController;
class SettingsController;
}  // namespace kestrune

namespace kestrune::ui {

class BossItem;
class DummyBtn;
class DungeonController;
class DungeonScreenContent;
class IDungeonMapWindows;
class IDungeonTutorial;

// The map of one dungeon: the dungeon bundle's "Map" template under a vertical scroll, one boss
// node per boss (beaten ones cracked, the next one current, later ones locked) and the dot rows
// between them, opened up to the current boss. The map loads after Load returns; the view then
// scrolls to the current boss, cannot be scrolled while a tutorial step plays, and presents the
// dungeon's final reward once every boss is beaten and it was not taken yet. A tap on the
// current boss prepares its battle, loads the boss's bundle and switches to the battle page;
// the close button and the back key lead back to the collection. Leaving the page destroys the
// map.
//
// Template fields: the references "_scroll" (a ScrollRect), "_closeBtn" and "_infoBtn"
// (DummyBtn), "_viewport" (the map's parent).
class DungeonScreen : public Screen, public IDungeonScreen, public IShowMeHowDungeonMap {
public:
    static void RegisterComponent();

    // Every service may be null but the dungeon controller; the tutorial null behaves as when no
    // step plays.
    void Init(std::shared_ptr<DungeonController> dungeonController,
              std::shared_ptr<kestrune::PlayerController> playerController,
              std::shared_ptr<kestrune::SettingsController> settingsController,
              std::shared_ptr<kestrune::AnalyticsService> analyticsService,
              IDungeonTutorial* tutorialController);
    // The how-it-works window's opener; without one the info button does nothing.
    void SetWindows(IDungeonMapWindows* windows) { _windows = windows; }

    // The dungeon shown next; an id the library lacks shows no map.
    void Preload(std::int32_t dungeonId) override;
    void Load() override;
    bool CanGoBack() override;
    void Clear() override;

    // Tutorial hooks: set and raised when the show animation has completed.
    bool IsReadyForInteraction() const { return _isReadyForInteraction; }
    vornhald::Event<> ReadyForInteractionEvent;
    // The node of the boss to fight next; null until the map has loaded and when every boss is
    // beaten.
    BossItem* CurrentBossItem() const;

    // The guided dungeon scenario's view of the page.
    bool IsReadyForTutorial() const override { return _isReadyForInteraction; }
    vornhald::Event<>& ReadyForTutorialEvent() override { return ReadyForInteractionEvent; }
    engine::RectTransform* CurrentBossRect() const override;
    BaseBtn* CurrentBossButton() const override;
    DungeonScreenContent* MapContent() const;

    void OnCloseBtnClick();
    void OnInfoClick();
    void OnItemClick(std::int32_t bossId);

    void Bind(engine::Binder& binder) override;

protected:
    void AttachListeners() override;
    void DetachListeners() override;
    void ShowAnimationComplete() override;
    void AnimateHide(SlideDirection direction) override;

private:
    tasks::Task<void> RunAsync();
    tasks::Task<void> SwitchToDungeonBattle(std::int32_t bossId);
    void LoadItems(std::int32_t availableBoss);
    void LoadSteps(std::int32_t availableBoss);
    void CheckDungeonComplete();
    void DestroyMap();

    engine::Ref<engine::ScrollRect> _scroll;
    engine::Ref<DummyBtn> _closeBtn;
    engine::Ref<DummyBtn> _infoBtn;
    engine::Ref<engine::RectTransform> _viewport;

    bool _isReadyForInteraction = false;
    std::shared_ptr<DungeonController> _dungeonController;
    std::shared_ptr<kestrune::PlayerController> _playerController;
    std::shared_ptr<kestrune::SettingsController> _settingsController;
    std::shared_ptr<kestrune::AnalyticsService> _analyticsService;
    IDungeonTutorial* _tutorialController = nullptr;
    IDungeonMapWindows* _windows = nullptr;
    std::shared_ptr<kestrune::DungeonLibItem> _currentDungeon;
    engine::Ref<DungeonScreenContent> _mapContent;
    engine::Ref<BossItem> _currentBossItem;
    // Counts the loads and clears, so that a map that arrives after its page was left is
    // dropped.
    std::uint32_t _loadNumber = 0;
    // A tap on the current boss is taken once per showing.
    bool _enteringBattle = false;
    std::optional<BaseBtn::ListenerHandle> _closeHandle;
    std::optional<BaseBtn::ListenerHandle> _infoHandle;
};

}  // namespace kestrune::ui
