#pragma once

#include "content/library/NewsLibItem.h"
#include "platform/tasks/Waits.h"
#include "player/IChestRewardWindows.h"
#include "player/IDungeonController.h"
#include "player/IGameHudDropController.h"
#include "player/IGameScreens.h"
#include "player/IGameWindows.h"
#include "player/INotificationPanel.h"
#include "player/INotificationScreens.h"
#include "player/INotificationWindows.h"
#include "player/ITutorialController.h"
#include "server/responses/ResponseEvent.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kestrune::testing {

// The windows the game controller opens, on a popup stack of their own: each opener pushes a
// window; CloseTop closes the top one (running its onDone) and, when it was the last, raises
// OnAllWindowsHided as the windows manager does.
class RecordingGameWindows : public IGameWindows {
public:
    struct Window {
        // "levelUp", "burnInfo", "news", "offlineReward", "rateUs".
        std::string kind;
        // The event id, card id, news id or place.
        std::string subject;
        // The level of a level-up, the warning time of a burn warning.
        std::string detail;
        std::function<void()> onDone;
    };

    bool HasCurrentWindow() const override { return !stack.empty(); }
    vornhald::Event<>& OnAllWindowsHided() override { return allHided; }
    void SetGameController(GameController* controller) override { gameController = controller; }

    void ShowUserLevelUp(const ResponseEvent& e, std::function<void()> onDone) override {
        Push({"levelUp", e.id, std::to_string(e.level), std::move(onDone)});
    }
    void ShowCharacterBurnInfo(const CharactersData::Character& character,
                               const std::string& timeToBurn) override {
        Push({"burnInfo", character.Id, timeToBurn, nullptr});
    }
    void ShowNewsWindow(std::shared_ptr<const NewsLibItem> news, bool,
                        std::function<void()> callback) override {
        Push({"news", news ? std::to_string(news->id) : std::string(), {}, std::move(callback)});
    }
    void ShowOfflineReward(std::shared_ptr<Drops> drops, const std::string& place) override {
        offlineRewards.push_back(drops);
        Push({"offlineReward", place, {}, nullptr});
    }
    bool ShowRateUsWindow(const std::string& windowType, std::shared_ptr<RateUsController>,
                          std::function<void()> onDone) override {
        if (windowType != "stars" && windowType != "thumbsUp") return false;
        Push({"rateUs", windowType, {}, std::move(onDone)});
        return true;
    }

    // Opens a window of another kind (the game controller only sees that one is open).
    void OpenOther() { Push({"other", {}, {}, nullptr}); }
    void CloseTop() {
        if (stack.empty()) return;
        auto window = stack.back();
        stack.pop_back();
        if (window.onDone) window.onDone();
        if (stack.empty()) allHided.Raise();
    }
    void CloseAll() {
        while (!stack.empty()) CloseTop();
    }
    // The kinds opened so far, in order, with their subject ("levelUp:e5").
    std::vector<std::string> Opened() const {
        std::vector<std::string> names;
        for (const auto& window : opened) names.push_back(window.kind + ":" + window.subject);
        return names;
    }

    std::vector<Window> opened;
    std::vector<Window> stack;
    std::vector<std::shared_ptr<Drops>> offlineRewards;
    vornhald::Event<> allHided;
    GameController* gameController = nullptr;

private:
    void Push(Window window) {
        opened.push_back(window);
        stack.push_back(std::move(window));
    }
};

// The screens manager: which screen is shown, and a switch that announces itself.
class FakeGameScreens : public IGameScreens {
public:
    ScreenType CurrentScreenType() const override { return current; }
    vornhald::Event<ScreenType>& OnSwitch() override { return switched; }
    void SwitchTo(ScreenType type) {
        current = type;
        switched.Raise(type);
    }

    ScreenType current = ScreenType::Collections;
    vornhald::Event<ScreenType> switched;
};

// The HUD's reward flights: each flight is recorded; `land` (when set) runs when a flight is
// asked for, as the end of the flight would (closing the transaction).
class RecordingHudDrops : public IGameHudDropController {
public:
    void Init() override { ++inits; }
    void ShowHudDrop(const std::vector<std::array<float, 3>>& fromPositions, int transactionId,
                     std::function<void()> onDone) override {
        flights.push_back(transactionId);
        starts.push_back(fromPositions);
        if (land) land(transactionId);
        if (onDone) onDone();
    }

    int inits = 0;
    std::vector<int> flights;
    std::vector<std::vector<std::array<float, 3>>> starts;
    std::function<void(int)> land;
};

// The dungeon controller: counts what it was asked.
class FakeDungeonController : public IDungeonController {
public:
    void GetDungeonsInfo() override { ++infoRequests; }
    void GetCharsModsCount(std::function<void()> onDone) override {
        ++modsCountRequests;
        if (onDone) onDone();
    }
    void AddModsToChar(const std::string& charId, std::int32_t modsCount) override {
        modsAdded[charId] += modsCount;
    }

    int infoRequests = 0;
    int modsCountRequests = 0;
    std::map<std::string, std::int32_t> modsAdded;
};

// The bet-reward chest window: records the box types opened.
class RecordingChestWindows : public IChestRewardWindows {
public:
    void ShowChestReward(std::shared_ptr<Drops>, int boxType, std::function<void()> onDone,
                         bool) override {
        boxTypes.push_back(boxType);
        if (onDone) onDone();
    }

    std::vector<int> boxTypes;
};

// The HUD banners: each is recorded by kind and event id and stays for `durationMs`.
class RecordingNotificationPanel : public INotificationPanel {
public:
    tasks::Task<void> ShowModifyComplete(const ResponseEvent& e, OnClick) override {
        return Show("modify", e);
    }
    tasks::Task<void> ShowBattleWin(const ResponseEvent& e, OnClick) override {
        return Show("battleWin", e);
    }
    tasks::Task<void> ShowBattleLose(const ResponseEvent& e, OnClick) override {
        return Show("battleLose", e);
    }
    tasks::Task<void> ShowCardSwitch(const ResponseEvent& e, OnClick) override {
        return Show("cardSwitch", e);
    }
    tasks::Task<void> ShowBetWin(const ResponseEvent& e, OnClick) override {
        return Show("betWin", e);
    }
    tasks::Task<void> ShowBetLose(const ResponseEvent& e, OnClick) override {
        return Show("betLose", e);
    }
    tasks::Task<void> ShowLevelupUser(const ResponseEvent& e, OnClick) override {
        return Show("levelupUser", e);
    }
    tasks::Task<void> ShowLevelupChar(const ResponseEvent& e, OnClick) override {
        return Show("levelupChar", e);
    }
    tasks::Task<void> ShowUnreadEvents(const ResponseEvent& e, OnClick) override {
        return Show("unread", e);
    }
    tasks::Task<void> ShowCanBuy(const ResponseEvent& e, OnClick) override {
        return Show("canBuy", e);
    }
    tasks::Task<void> ShowBurnedCard(const ResponseEvent& e, OnClick) override {
        return Show("burned", e);
    }
    tasks::Task<void> ShowEnergyFull(const ResponseEvent& e, OnClick) override {
        return Show("energyFull", e);
    }
    tasks::Task<void> ShowBetTutorialWin(OnClick) override {
        return Show("tutorialBetWin", ResponseEvent{});
    }
    void TryShowBattleEvent() override {}

    // "kind:eventId" of each banner shown, in order.
    std::vector<std::string> shown;
    int durationMs = 100;

private:
    tasks::Task<void> Show(const char* kind, const ResponseEvent& e) {
        shown.push_back(std::string(kind) + ":" + e.id);
        return tasks::Delay(durationMs);
    }
};

// The screens the banners look at and open, following the game screens' current screen.
class FakeNotificationScreens : public INotificationScreens {
public:
    explicit FakeNotificationScreens(std::shared_ptr<FakeGameScreens> screens)
        : _screens(std::move(screens)) {}
    ScreenType CurrentScreenType() const override {
        return static_cast<ScreenType>(_screens->CurrentScreenType());
    }
    void SwitchToEvents(EventsTab) override {}
    void SwitchToShopFromNotification() override {}
    void SwitchToCollections() override {}
    void SwitchToBet() override {}
    void SwitchToCharacterInfo(const std::string&, bool) override {}

private:
    std::shared_ptr<FakeGameScreens> _screens;
};

// The windows a banner's tap opens: nothing happens.
class InertNotificationWindows : public INotificationWindows {
public:
    void ShowBetResult(const ResponseEvent&, const std::string&) override {}
    void ShowProfile(std::shared_ptr<RateUsController>) override {}
};

// The tutorial, as a test sets it.
class FakeTutorialController : public ITutorialController {
public:
    bool IsPlaying() const override { return playing; }
    std::optional<std::int32_t> LastFinishedStepId() const override { return lastFinishedStep; }
    TutorType CurrentTutorType() const override { return type; }
    bool StepIsDone(std::int32_t step) const override {
        for (const auto done : doneSteps) {
            if (done == step) return true;
        }
        return false;
    }
    std::int32_t GetStepByTypeTriggerId(std::int32_t trigger) const override {
        const auto it = stepsByTrigger.find(trigger);
        return it == stepsByTrigger.end() ? 0 : it->second;
    }
    void ClearSMHData(std::int32_t questType) override { cleared.push_back(questType); }

    bool playing = false;
    std::optional<std::int32_t> lastFinishedStep;
    TutorType type = TutorType::None;
    std::vector<std::int32_t> doneSteps;
    std::map<std::int32_t, std::int32_t> stepsByTrigger;
    std::vector<std::int32_t> cleared;
};

}  // namespace kestrune::testing
