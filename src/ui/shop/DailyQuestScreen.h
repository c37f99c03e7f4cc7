#pragma once

#include "content/library/EFixedQuestType.h"
#include "content/library/EQuestType.h"
#include "core/types/Event.h"
#include "platform/engine/core/Ref.h"
#include "player/ServerData.h"
#include "ui/buttons/BaseBtn.h"
#include "ui/framework/Screen.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace engine {
class Binder;
class Prefab;
class ScrollRect;
class Text;
class Transform;
struct Vector2;
}  // namespace engine

namespace kestrune {
class AnalyticsService;
class CharactersController;
class DailyQuestsController;
class EnergyController;
class FixedQuestLibItem;
class FixedQuestsController;
class ITargetingService;
class ModifiersController;
class PlayerController;
class SettingsController;
}  // namespace kestrune

namespace kestrune::ui {

class BaseQuestItem;
class ChestsProgressPanel;
class DayItem;
class DummyBtn;
class FixedQuestItem;
class IQuestGameController;
class IQuestsTutorial;
class IQuestsWindows;
class QuestGameController;
class Window;

// The page of the weekly quest programme: seven day tabs and the favourite tab of the fixed
// quests, the rows of the selected tab, the time left in the week, the mini-tutorial button and
// the week's chest track. It holds no quest state of its own: it reads and changes the two
// quest models and claims through the game controller. One row at a time carries the pointing
// hand. The show-me-how rows of the favourite tab check what their guided scenario needs and
// start it through the tutorial, or say what is missing.
//
// Template fields: those of the page, "_title", "_favoriteDay", "_days", "_questsContent",
// "_questsScrollRect", "_questItem" and "_fixedQuestItem" (the row prefabs), "_timer",
// "_infoMiniTutorBtn", "_chestsProgressPanel".
class DailyQuestScreen : public Screen {
public:
    using Action = std::function<void()>;

    // Tutorial triggers the page reads or activates.
    static constexpr std::int32_t TriggerClickQuestsBottomPanelBtn = 25;
    static constexpr std::int32_t TriggerSMHModifyCardSelectModifiers = 22;
    static constexpr std::int32_t TriggerSMHModifyCardFinished = 24;
    static constexpr std::int32_t TriggerSMHSendCardToBattleFinished = 29;
    static constexpr std::int32_t TriggerSMHMakeBetFinished = 31;

    static void RegisterComponent();
    ~DailyQuestScreen() override;

    using Screen::Init;
    // The tutorial may be null (no step plays); so may the services a test leaves out.
    void Init(std::shared_ptr<DailyQuestsController> dailyQuestsController,
              std::shared_ptr<FixedQuestsController> fixedQuestsController,
              std::shared_ptr<AnalyticsService> analyticsService,
              std::shared_ptr<PlayerController> playerController,
              std::shared_ptr<SettingsController> settingsController,
              IQuestsTutorial* tutorialController,
              std::shared_ptr<CharactersController> charactersController,
              std::shared_ptr<ModifiersController> modifiersController,
              std::shared_ptr<EnergyController> energyController,
              std::shared_ptr<ITargetingService> targetingService);
    // The page's ways to the game controller and to the windows other parts build; by default
    // the game controller of Screen::Init and no such windows.
    void SetQuestServices(IQuestGameController* gameController, IQuestsWindows* windows);

    void Load() override;
    void OnSwipe(Swipe direction) override;
    bool CanGoBack() override;
    void Clear() override;

    // Tutorial hooks.
    bool IsReadyForInteraction = false;
    vornhald::Event<>& ReadyForInteractionEvent() { return _readyForInteraction; }
    // Opens the favourite tab as a tap on it does.
    void OnDayClickSMH();

    void OnDayClick(std::int32_t day);
    void OnFavoriteDayClick(std::int32_t day);
    void SelectDay(std::int32_t day);
    void UnselectDays();

    void ClearQuests();
    void LoadQuests(std::int32_t day);
    bool IsSMHQuest(FixedQuestItem& questItem, const FixedQuestLibItem& questLib,
                    const FixedQuestData::Quest& questData);

    // Null for a type without a destination.
    Action GetTodoAction(EQuestType type);
    void OpenCharactersCollection();
    void OpenBets();
    void OpenShop();
    void OpenEvents();
    void OpenModifiersCollection();

    void OnQuestClaimAction(std::int32_t questId);
    void OnFixedQuestClaimAction(std::int32_t questId);

    // Show-me-how quests.
    Action GetTodoActionForSMH(EFixedQuestType type);
    void CheckRunSMHMakeBet();
    void CheckRunSMHSendCardToBattle();
    void CheckRunSMHModifyCard();
    void CheckRunSMHDungeon();
    void OnQuestClaimActionSMHMakeBet(std::int32_t questId);
    void OnQuestClaimActionSMHSendCardToBattle(std::int32_t questId);
    void OnQuestClaimActionSMHModifyCard(std::int32_t questId);
    void OnQuestClaimActionSMHDungeon(std::int32_t questId);
    void TryShowHandInQuestItemAfterSMH();

    void TryShowHandInQuestItem(bool checkRunSMH);
    void ShowHandInQuestItem();
    void HideHandInQuestItem(Window* window);
    void OnScrollValueChanged(engine::Vector2 value);

    void OnInfoMiniTutorBtnClick();

    const std::vector<engine::Ref<BaseQuestItem>>& Quests() const { return _quests; }
    BaseQuestItem* CurrentShowHandQuestItem() const;
    FixedQuestItem* QuestItemSMH() const;

    void Bind(engine::Binder& binder) override;

protected:
    void AttachListeners() override;
    void DetachListeners() override;
    void AnimateHide(SlideDirection direction) override;
    void ShowAnimationComplete() override;

private:
    bool SMHRunning() const;
    IQuestGameController* Game();
    void ShowNotEnough(std::int32_t type);
    void ClaimSMH(std::int32_t questId, EFixedQuestType type);

    engine::Ref<engine::Text> _title;
    engine::Ref<DayItem> _favoriteDay;
    std::vector<engine::Ref<DayItem>> _days;
    engine::Ref<engine::Transform> _questsContent;
    engine::Ref<engine::ScrollRect> _questsScrollRect;
    std::shared_ptr<engine::Prefab> _questItem;
    std::shared_ptr<engine::Prefab> _fixedQuestItem;
    engine::Ref<engine::Text> _timer;
    engine::Ref<DummyBtn> _infoMiniTutorBtn;
    engine::Ref<ChestsProgressPanel> _chestsProgressPanel;
    vornhald::Event<> _readyForInteraction;

    std::shared_ptr<DailyQuestsController> _dailyQuestsController;
    std::shared_ptr<FixedQuestsController> _fixedQuestsController;
    std::shared_ptr<AnalyticsService> _analyticsService;
    std::shared_ptr<PlayerController> _playerController;
    std::shared_ptr<SettingsController> _settingsController;
    IQuestsTutorial* _tutorialController = nullptr;
    std::shared_ptr<CharactersController> _charactersController;
    std::shared_ptr<ModifiersController> _modifiersController;
    std::shared_ptr<EnergyController> _energyController;
    std::shared_ptr<ITargetingService> _targetingService;
    IQuestGameController* _questGame = nullptr;
    IQuestsWindows* _questsWindows = nullptr;
    std::unique_ptr<QuestGameController> _defaultQuestGame;

    std::vector<engine::Ref<BaseQuestItem>> _quests;
    engine::Ref<FixedQuestItem> _questItemSMH;
    engine::Ref<BaseQuestItem> _currentShowHandQuestItem;
    bool _isScrolling = false;

    vornhald::Subscription _windowShown;
    vornhald::Subscription _allWindowsHidden;
    std::optional<std::uint64_t> _scrollListener;
    std::optional<BaseBtn::ListenerHandle> _infoListener;
};

}  // namespace kestrune::ui
