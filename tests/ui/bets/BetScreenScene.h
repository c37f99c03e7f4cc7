#pragma once

#include "../windows/SmallWindowsScene.h"

#include "content/library/ArenaLibrary.h"
#include "platform/engine/core/SystemClock.h"
#include "server/responses/ResponseBattle.h"
#include "ui/bets/IBetGameController.h"
#include "ui/framework/ICollectionsScreen.h"
#include "ui/framework/IEventsScreen.h"
#include "ui/framework/Screen.h"
#include "ui/framework/ScreensManager.h"

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kestrune {
class BetRewardController;
}

namespace kestrune::ui {
class BetScreen;
}

namespace uitest {

// The game controller of the bet screens: answers battle fetches from `battles` at once (none
// when it is empty, or keeps the fetch waiting with holdFetches), keeps bets waiting for an
// answer the test gives, and records everything asked.
class FakeBetGameController : public kestrune::ui::IBetGameController {
public:
    struct Bet {
        std::string battleId;
        std::string characterId;
        std::int32_t voteCount = 0;
        bool complete = false;
        std::function<void(kestrune::EBetStatus)> onDone;
    };

    void GetBattleForBet(std::function<void(const kestrune::ResponseBattle*)> onDone) override;
    void BetBattle(const std::string& battleId, const std::string& characterId,
                   std::int32_t voteCount,
                   std::function<void(kestrune::EBetStatus)> onDone) override;
    bool BetTutorialBattle(const std::string& battleId, const std::string& characterId,
                           bool complete, std::int32_t voteCount) override;
    void GetBattleForBetTutorial(
        std::int32_t count,
        const std::vector<kestrune::BetBattleTutorialCreateRequest::ArenaSettingsItem>& arenas,
        std::function<void(const std::vector<std::string>&)> onDone) override;
    void GetBattleInfo(const std::string& battleId,
                       std::function<void(const kestrune::ResponseBattle&)> onDone) override;
    std::int32_t GetVoteMultiplierAfterClickMultiplyButtonInTutor() const override {
        return tutorMultiplier;
    }
    void SetVoteMultiplierAfterClickMultiplyButtonInTutor(std::int32_t value) override {
        tutorMultiplier = value;
    }

    // Answers the last bet.
    void Answer(kestrune::EBetStatus status);

    std::deque<kestrune::ResponseBattle> battles;
    bool holdFetches = false;
    std::vector<std::function<void(const kestrune::ResponseBattle*)>> heldFetches;
    int fetches = 0;
    std::vector<Bet> bets;
    // Tutorial answers: the energy check of a tutorial bet, the ids made, the battles by id.
    bool tutorialBetAccepted = true;
    std::vector<std::vector<kestrune::BetBattleTutorialCreateRequest::ArenaSettingsItem>>
        tutorialRequests;
    std::vector<std::function<void(const std::vector<std::string>&)>> tutorialAnswers;
    std::vector<std::string> infoRequests;
    std::vector<std::function<void(const kestrune::ResponseBattle&)>> infoAnswers;
    std::int32_t tutorMultiplier = -1;
};

class CollectionsPage : public kestrune::ui::Screen, public kestrune::ui::ICollectionsScreen {
public:
    void Preload(ECollectionTab tab) override { tabs.push_back(tab); }
    std::vector<ECollectionTab> tabs;
};

class EventsPage : public kestrune::ui::Screen, public kestrune::ui::IEventsScreen {
public:
    void Preload(EEventsTab tab) override { tabs.push_back(tab); }
    std::vector<EEventsTab> tabs;
};

// The small windows' scene with the bet texts (each its own key, "screen.bet.multiply"), client
// settings of the bet screens, a level with kMaxBet votes at most, two arenas (1 "Fear" with
// two questions, 2 "Power"), a fixed server clock, pages for the collections and events
// switches, and the page made from the shipped template `templateName`.
class BetScreenTest : public SmallWindowsTest {
public:
    static constexpr int kMaxBet = 5;
    static constexpr int kTimeForBet = 30;
    static constexpr std::int64_t kNow = 1773144000;

    void SetUp() override;
    void TearDown() override;

    // A battle of cards "L" and "R" in arena 1 that ends `secondsLeft` from now.
    kestrune::ResponseBattle Battle(const std::string& id, int secondsLeft = 300) const;
    // Moves the game clock and the server clock together.
    void Advance(double seconds);
    // Makes the page and loads and shows it, as a switch would.
    template <class T>
    T* Open(const std::string& templateName);
    void MakePage(const std::string& templateName);
    void LoadAndShow();
    // The sprite name of a button's look ("btn_normal", "btn_disabled", "btn_selected").
    std::string LookOf(const std::string& below) const;
    std::string TextAt(const std::string& below) const;
    bool ActiveAt(const std::string& below) const;
    std::string PagePath(const std::string& below) const { return pageName + "/" + below; }
    // The statuses ("start", "bet", ...) of every vote event logged so far.
    std::vector<std::string> VoteStatuses() const;

    std::shared_ptr<engine::FixedSystemClock> clock;
    kestrune::ArenaLibrary arenas;
    std::shared_ptr<FakeBetGameController> bets = std::make_shared<FakeBetGameController>();
    // Handed to the page when a test makes one.
    std::shared_ptr<kestrune::BetRewardController> betReward;
    std::shared_ptr<kestrune::ui::ScreensManager> screens;
    CollectionsPage* collections = nullptr;
    EventsPage* eventsPage = nullptr;
    engine::GameObject* pageObject = nullptr;
    kestrune::ui::BetScreen* page = nullptr;
    std::string pageName;
};

template <class T>
T* BetScreenTest::Open(const std::string& templateName) {
    MakePage(templateName);
    LoadAndShow();
    return pageObject->GetComponent<T>();
}

}  // namespace uitest
