/*
 * Shows one dungeon as a scrollable map of bosses and leads from a tapped boss into its battle.
 * Init supplies the services and Preload the dungeon; Load then starts RunAsync, which fetches the
 * map, marks bosses and steps by progress, places the scroll and asks whether the dungeon is
 * complete. A tap goes from a boss node through OnItemClick to SwitchToDungeonBattle, which loads
 * the boss's art before changing screens. Both loads can outlive the page, so they hold Refs, and
 * _loadNumber tells a current map load from an abandoned one.
 */
#include "ui/dungeons/DungeonScreen.h"

#include "app/analytics/AnalyticsService.h"
#include "app/analytics/BattleArenaEvent.h"
#include "content/drops/Drops.h"
#include "content/library/BossLibItem.h"
#include "content/library/BossLibrary.h"
#include "content/library/DungeonLibItem.h"
#include "content/library/DungeonLibrary.h"
#include "content/ui/UiFactory.h"
#include "core/logging/Debug.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollRect.h"
#include "ui/buttons/DummyBtn.h"
#include "ui/dungeons/BossItem.h"
#include "ui/dungeons/DungeonController.h"
#include "ui/dungeons/DungeonScreenContent.h"
#include "ui/dungeons/IDungeonMapWindows.h"
#include "ui/dungeons/IDungeonTutorial.h"
#include "ui/dungeons/StepsItem.h"
#include "ui/framework/ScreensManager.h"
#include "ui/framework/WindowsManager.h"
#include "ui/windows/RequestFailedAlert.h"

#include <exception>
#include <string>
#include <utility>

namespace kestrune::ui {
namespace {

using vornhald::debugging::Debug;

// The width the map art is laid out for.
constexpr float kMapArtWidth = 1080.0f;

}  // namespace

void DungeonScreen::RegisterComponent() {
    engine::ComponentRegistry::Register<DungeonScreen>("DungeonScreen");
}

void DungeonScreen::Init(std::shared_ptr<DungeonController> dungeonController,
                         std::shared_ptr<kestrune::PlayerController> playerController,
                         std::shared_ptr<kestrune::SettingsController> settingsController,
                         std::shared_ptr<kestrune::AnalyticsService> analyticsService,
                         IDungeonTutorial* tutorialController) {
    _dungeonController = std::move(dungeonController);
    _playerController = std::move(playerController);
    _settingsController = std::move(settingsController);
    _analyticsService = std::move(analyticsService);
    _tutorialController = tutorialController;
}

// An unknown id leaves _currentDungeon null; RunAsync then logs an error and shows no map.
void DungeonScreen::Preload(std::int32_t dungeonId) {
    DungeonLibrary* dungeons = DungeonLibrary::Instance();
    _currentDungeon = dungeons != nullptr ? dungeons->GetSharedItem(dungeonId) : nullptr;
}

// Resets the tap guard, so a page shown again after a battle accepts a boss tap. The entry is
// logged before the map is requested, and therefore also when the map fails to load, with league 0
// if there is no dungeon.
void DungeonScreen::Load() {
    Screen::Load();
    _isReadyForInteraction = false;
    _enteringBattle = false;
    const std::int32_t league = _currentDungeon ? _currentDungeon->id : 0;
    if (_analyticsService) {
        _analyticsService->LogEvent(
            BattleArenaEvent(_playerController.get(), _settingsController.get(),
                             BattleArenaStatus::Enter_league, 0, league, {}, 0, 0));
    }
    RunAsync().Forget();
}

tasks::Task<void> DungeonScreen::RunAsync() {
    if (!_currentDungeon || !UiFactory || !_dungeonController) {
        Debug::LogError("DungeonScreen: no dungeon to show");
        co_return;
    }
    const engine::Ref<DungeonScreen> self(this);
    // Each run takes a new number and DestroyMap raises it again. If this run holds 1 and the page
    // is cleared while it waits, the member becomes 2 and the comparison after the load fails.
    const std::uint32_t load = ++_loadNumber;
    // The local pointer keeps the library item alive across the wait, even if Preload replaces the
    // member.
    std::shared_ptr<DungeonLibItem> dungeon = _currentDungeon;
    std::shared_ptr<engine::GameObject> map;
    try {
        map = co_await UiFactory->GetDungeonMap(*dungeon, _viewport.get());
    } catch (const std::exception& error) {
        // Without its map the page still has its close button.
        Debug::LogWarning(std::string("DungeonScreen: ") + error.what());
        if (DungeonScreen* screen = self.get(); screen != nullptr && screen->WindowsManager)
            ShowRequestFailedAlert(*screen->WindowsManager);
        co_return;
    }
    DungeonScreen* screen = self.get();
    if (screen == nullptr || screen->_loadNumber != load) {
        // The page was left while the map loaded.
        if (map) engine::Object::Destroy(map);
        co_return;
    }
    if (!map) co_return;
    screen->_mapContent = map->GetComponent<DungeonScreenContent>();
    if (!screen->_mapContent) {
        // The map is of no use without its content component, and DestroyMap could not find it
        // through the empty _mapContent, so it is removed before the throw.
        engine::Object::Destroy(map);
        throw std::runtime_error("DungeonScreen: the map of dungeon " +
                                 std::to_string(dungeon->id) + " has no DungeonScreenContent");
    }
    if (engine::RectTransform* background = screen->_mapContent->BackgroundTransform()) {
        const engine::Rect rect = background->rect();
        // Scales the height by the same factor as the width, keeping the art's proportions. A
        // background 540 wide and 2000 high gets 540 / 1080 * 2000 = 1000.
        background->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical,
                                              rect.width / kMapArtWidth * rect.height);
    }
    const std::int32_t available = screen->_dungeonController->GetAvailableBossIndex(dungeon->id);
    screen->LoadItems(available);
    screen->LoadSteps(available);
    const auto bosses = static_cast<std::int32_t>(dungeon->bosses.size());
    if (screen->_scroll) {
        screen->_scroll->SetContent(map->GetComponent<engine::RectTransform>());
        // Scrolls to the player's progress as a fraction of the bosses: 2 available of 8 gives
        // 0.25. A dungeon without bosses takes 0, which avoids a division by zero.
        screen->_scroll->SetVerticalNormalizedPosition(
            bosses == 0 ? 0.0f : static_cast<float>(available) / static_cast<float>(bosses));
        const bool playing =
            screen->_tutorialController != nullptr && screen->_tutorialController->IsPlaying();
        // The player cannot scroll the map while the tutorial is playing. The state is read once
        // here, so a tutorial that starts or ends later does not change it through this code.
        screen->_scroll->SetEnabled(!playing);
    }
    screen->CheckDungeonComplete();
}

// Pairs bosses and map nodes by position. With an available index of 2 and 5 bosses, nodes 0 and 1
// are cracked, 2 is current, 3 and 4 are locked. When the index equals the number of bosses, all
// are cracked and there is no current item. Nodes beyond the last boss are left untouched.
void DungeonScreen::LoadItems(std::int32_t availableBoss) {
    _currentBossItem = nullptr;
    const auto& items = _mapContent->Items();
    const engine::Ref<DungeonScreen> self(this);
    for (std::size_t i = 0; i < _currentDungeon->bosses.size(); ++i) {
        if (i >= items.size() || !items[i]) {
            Debug::LogError("DungeonScreen: the map of dungeon " +
                            std::to_string(_currentDungeon->id) + " has fewer nodes than bosses");
            // Later bosses have no node to go to, so the loop stops; the nodes already filled stay
            // usable.
            break;
        }
        BossItem& item = *items[i];
        const DungeonLibItem::BossData& boss = _currentDungeon->bosses[i];
        // The node's callback holds a Ref to the screen, so a tap that arrives after the screen is
        // gone does nothing.
        item.Init(UiFactory, [self](std::int32_t bossId) {
            if (auto* screen = self.get()) screen->OnItemClick(bossId);
        });
        item.Load(_currentDungeon->id, boss.boss, boss.winDrop);
        const auto index = static_cast<std::int32_t>(i);
        if (index > availableBoss) {
            item.SetLocked();
        } else if (index < availableBoss) {
            item.SetCracked();
        } else {
            item.LoadCurrent();
            _currentBossItem = &item;
        }
    }
}

// Step i opens once boss i is beaten: with an available index of 2, steps 0 and 1 are open and the
// rest closed. Empty entries are skipped but still count as positions.
void DungeonScreen::LoadSteps(std::int32_t availableBoss) {
    const auto& steps = _mapContent->Steps();
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (!steps[i]) continue;
        if (static_cast<std::int32_t>(i) < availableBoss) {
            steps[i]->SetOpened();
        } else {
            steps[i]->SetClosed();
        }
    }
}

// The callback holds the windows manager and not the screen, so the reward can still appear after
// the page has been left. The drops are cloned because the window needs its own copy, while the
// callback only receives a plain pointer.
void DungeonScreen::CheckDungeonComplete() {
    const std::shared_ptr<ui::WindowsManager> windows = WindowsManager;
    _dungeonController->CheckDungeonComplete(
        _currentDungeon->id, [windows](bool completed, const Drops* drops) {
            if (!completed || drops == nullptr || !windows) return;
            windows->ShowChestReward(std::make_shared<Drops>(drops->Clone()), 0, nullptr, false);
        });
}

// The guard is set before the coroutine starts, so a second tap during the art's load cannot
// create another battle. A successful load leaves it set until the next Load, which also covers
// the screen change.
void DungeonScreen::OnItemClick(std::int32_t bossId) {
    if (_enteringBattle) return;
    _enteringBattle = true;
    SwitchToDungeonBattle(bossId).Forget();
}

tasks::Task<void> DungeonScreen::SwitchToDungeonBattle(std::int32_t bossId) {
    const engine::Ref<DungeonScreen> self(this);
    const std::int32_t dungeonId = _currentDungeon ? _currentDungeon->id : 0;
    BossLibrary* bosses = BossLibrary::Instance();
    std::shared_ptr<BossLibItem> boss = bosses != nullptr ? bosses->GetSharedItem(bossId) : nullptr;
    if (!boss || !UiFactory) {
        // Released before the throw, otherwise the map would ignore further taps.
        _enteringBattle = false;
        throw std::runtime_error("DungeonScreen: no boss " + std::to_string(bossId));
    }
    _dungeonController->CreateBattle(dungeonId, bossId);
    // The controller is held locally so that a failed load can cancel the battle even when the
    // screen has been destroyed meanwhile.
    std::shared_ptr<DungeonController> dungeons = _dungeonController;
    try {
        // The battle already exists at this point, so a failure has to undo it with CancelBattle.
        co_await UiFactory->LoadDungeonBossBundle(*boss, nullptr);
    } catch (const std::exception& error) {
        // The boss's art did not come: no battle, and the map takes taps again.
        Debug::LogWarning(std::string("DungeonScreen: ") + error.what());
        dungeons->CancelBattle();
        if (DungeonScreen* screen = self.get()) {
            screen->_enteringBattle = false;
            if (screen->WindowsManager) ShowRequestFailedAlert(*screen->WindowsManager);
        }
        co_return;
    }
    DungeonScreen* screen = self.get();
    if (screen == nullptr) co_return;
    if (screen->ScreensManager != nullptr) {
        screen->ScreensManager->SwitchToDungeonBattle(dungeonId, SlideDirection::None);
    }
}

BossItem* DungeonScreen::CurrentBossItem() const { return _currentBossItem.get(); }

DungeonScreenContent* DungeonScreen::MapContent() const { return _mapContent.get(); }

void DungeonScreen::OnCloseBtnClick() {
    if (ScreensManager != nullptr) {
        ScreensManager->SwitchToCollections(SlideDirection::Right,
                                            ICollectionsScreen::ECollectionTab::Characters);
    }
}

// Performs the close itself and then returns true; calling it is not a mere question, as it
// already switches to the collections.
bool DungeonScreen::CanGoBack() {
    OnCloseBtnClick();
    return true;
}

void DungeonScreen::OnInfoClick() {
    if (_windows != nullptr) _windows->ShowDungeonTutorInfo(nullptr);
}

void DungeonScreen::AttachListeners() {
    Screen::AttachListeners();
    DetachListeners();
    _closeHandle = _closeBtn->AddListener([this] { OnCloseBtnClick(); });
    _infoHandle = _infoBtn->AddListener([this] { OnInfoClick(); });
}

// The handles are optional, so this may run before anything was attached or twice in a row.
// Resetting them keeps an old handle from being removed again.
void DungeonScreen::DetachListeners() {
    Screen::DetachListeners();
    if (_closeHandle && _closeBtn) _closeBtn->RemoveListener(*_closeHandle);
    if (_infoHandle && _infoBtn) _infoBtn->RemoveListener(*_infoHandle);
    _closeHandle.reset();
    _infoHandle.reset();
}

// The flag is raised before the event, so a listener that asks for readiness already gets true.
void DungeonScreen::ShowAnimationComplete() {
    _isReadyForInteraction = true;
    ReadyForInteractionEvent.Raise();
    Screen::ShowAnimationComplete();
}

void DungeonScreen::AnimateHide(SlideDirection direction) {
    Screen::AnimateHide(direction);
    _isReadyForInteraction = false;
}

// The map goes first, while the members that lead to it are still intact, and the base class
// clears afterwards.
void DungeonScreen::Clear() {
    DestroyMap();
    Screen::Clear();
}

void DungeonScreen::DestroyMap() {
    // Raising the number cancels a load still on its way: when it resumes it no longer matches and
    // destroys its own map.
    ++_loadNumber;
    _currentBossItem = nullptr;
    if (_mapContent) engine::Object::Destroy(_mapContent->gameObject());
    _mapContent = nullptr;
}

void DungeonScreen::Bind(engine::Binder& binder) {
    Screen::Bind(binder);
    binder.Reference("_scroll", _scroll);
    binder.Reference("_closeBtn", _closeBtn);
    binder.Reference("_infoBtn", _infoBtn);
    binder.Reference("_viewport", _viewport);
}

// Null until the map has loaded, after it is destroyed and when every boss is beaten, so callers
// must test the result. CurrentBossButton follows the same rule.
engine::RectTransform* DungeonScreen::CurrentBossRect() const {
    BossItem* boss = CurrentBossItem();
    return boss != nullptr ? boss->ContentRect() : nullptr;
}

BaseBtn* DungeonScreen::CurrentBossButton() const {
    BossItem* boss = CurrentBossItem();
    return boss != nullptr ? boss->Button() : nullptr;
}

}  // namespace kestrune::ui
