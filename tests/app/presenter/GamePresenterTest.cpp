/*
 * Checks the order and timing of a session's opening. Fakes for the screens and the windows write
 * into one list, and a counter follows the presenter's OnOpened event. After Start the panels are
 * prepared at once, while the remainder waits until the gameEntered function returns true. The
 * tests run frames by hand to look at the opening before, during and after that wait.
 */
#include "app/presenter/GamePresenter.h"
#include "app/presenter/ISessionUi.h"
#include "app/states/IBootWindows.h"
#include "player/PlayerController.h"
#include "server/game/SyncController.h"
#include "support/EngineFixture.h"
#include "support/GameClientParts.h"
#include "support/NoTutorial.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kestrune {
namespace {

// What the session's opening asked of the screens and the windows, in order.
struct Calls {
    std::vector<std::string> list;
};

// The query about going back answers with a constant and leaves no entry, so the list holds only
// requests that change the screen.
class RecordingUi final : public ISessionUi {
public:
    explicit RecordingUi(Calls& calls) : _calls(calls) {}
    void InitPanels() override { _calls.list.emplace_back("InitPanels"); }
    void ShowAllPanels() override { _calls.list.emplace_back("ShowAllPanels"); }
    void SwitchToCollections() override { _calls.list.emplace_back("SwitchToCollections"); }
    bool CurrentScreenCanGoBack() override { return false; }

private:
    Calls& _calls;
};

// Callbacks are dropped and never called, so an opening that waited for the player to close a
// window would stop there, with the window's name as the last entry in the list.
class RecordingWindows final : public IBootWindows {
public:
    explicit RecordingWindows(Calls& calls) : _calls(calls) {}
    void ShowDisconnection(std::function<void()>) override { Add("ShowDisconnection"); }
    bool IsDisconnectionShown() const override { return false; }
    void ShowServerDeathWindow() override { Add("ShowServerDeathWindow"); }
    void ShowSessionErrorWindow() override { Add("ShowSessionErrorWindow"); }
    void ShowAppVersionError(const std::string&, const std::string&, const std::string&,
                             std::function<void()>) override {
        Add("ShowAppVersionError");
    }
    void ShowLibraryUpdate(const std::string&, const std::string&, const std::string&,
                           const std::string&, std::function<void()>,
                           std::function<void()>) override {
        Add("ShowLibraryUpdate");
    }
    // Init and the two calls that hide or go back do nothing and leave no entry; they can happen
    // without changing the expected list.
    void Init() override {}
    void HideDisconnection() override {}
    void ShowPrivacyPolicyWindow(std::function<void()>) override { Add("ShowPrivacyPolicy"); }
    void ShowWelcome(std::function<void()>) override { Add("ShowWelcome"); }
    void ShowRestorePurchaseWindow(const BankLibItem&, const std::vector<ResponseDrop>&,
                                   std::function<void()>) override {
        Add("ShowRestorePurchaseWindow");
    }
    void ShowGameExit(std::function<void()>, std::function<void()>) override {
        Add("ShowGameExit");
    }
    bool HasCurrentWindow() const override { return false; }
    void GoBackTopWindow() override {}
    void ShowOfflineReward(const std::vector<ResponseDrop>&, const std::string&) override {
        Add("ShowOfflineReward");
    }
    void ShowAdminRewardWindow(const std::string&, const std::string&,
                               std::function<void()>) override {
        Add("ShowAdminRewardWindow");
    }
    void ShowChestReward(const std::vector<ResponseDrop>&, int, std::function<void()>,
                         bool) override {
        Add("ShowChestReward");
    }

private:
    void Add(const char* call) { _calls.list.emplace_back(call); }
    Calls& _calls;
};

// The session's opening runs under the loading screen, while start-up still shows its consent
// windows; the part of it that opens the session's windows waits for the game state.
class GamePresenterTest : public testsupport::EngineTest {
protected:
    // Subscribes before the presenter is returned, so an opening that completes right after Start
    // is counted too. The fixture keeps a single subscription: a second presenter made in the same
    // test would replace that of the first.
    std::shared_ptr<GamePresenter> MakePresenter(std::function<bool()> gameEntered) {
        GamePresenter::Services services;
        services.ui = std::make_shared<RecordingUi>(calls);
        services.windows = std::make_shared<RecordingWindows>(calls);
        services.playerController = std::make_shared<PlayerController>(
            testsupport::MakeTestGameStorage(), std::make_shared<SyncController>());
        services.tutorialController = std::make_shared<NoTutorial>();
        services.gameEntered = std::move(gameEntered);
        // The services are moved into the presenter, so the local struct is not to be read after
        // this line.
        auto presenter = std::make_shared<GamePresenter>(std::move(services));
        opened = presenter->OnOpened.Subscribe([this] { ++openedCount; });
        return presenter;
    }

    // The fakes refer to this list, so it belongs to the fixture and outlives the presenters,
    // which are local to the tests.
    Calls calls;
    int openedCount = 0;
    vornhald::Subscription opened;
};

TEST_F(GamePresenterTest, TheOpeningWaitsForTheGameStateBeforeItsWindows) {
    bool entered = false;
    // Captured by reference, so the later change to the flag reaches the waiting presenter. The
    // flag is declared first and therefore outlives it.
    const auto presenter = MakePresenter([&entered] { return entered; });
    presenter->Start();
    RunFrames(30);
    // The panels and the first screen are ready under the loading screen ...
    EXPECT_EQ(calls.list,
              (std::vector<std::string>{"InitPanels", "ShowAllPanels", "SwitchToCollections"}));
    // ... but the rest of the opening has not run.
    EXPECT_EQ(openedCount, 0);

    entered = true;
    // A couple of frames are enough for the wait to notice the change and for the rest to run.
    RunFrames(2);
    EXPECT_EQ(openedCount, 1);
    // Still the three entries from before the wait: the rest of the opening asked for no window,
    // since any of the recorded ones would have added a fourth.
    EXPECT_EQ(calls.list.size(), 3u) << "nothing waits for the player here";
}

TEST_F(GamePresenterTest, WithoutAGameStateToWaitForTheOpeningRunsThrough) {
    // A null pointer makes an empty std::function, which must be taken as "do not wait"; calling
    // it would throw std::bad_function_call.
    const auto presenter = MakePresenter(nullptr);
    presenter->Start();
    RunFrames(1);
    EXPECT_EQ(openedCount, 1);
}

TEST_F(GamePresenterTest, APresenterDisposedWhileWaitingEndsItsOpening) {
    // The condition never holds, so the opening is sure to be waiting when the presenter goes
    // away.
    auto presenter = MakePresenter([] { return false; });
    presenter->Start();
    RunFrames(3);
    // Gives up the test's reference in mid-wait. The frames that follow would reveal an opening
    // that carried on without its presenter, as the counter would then rise.
    presenter.reset();
    RunFrames(3);
    EXPECT_EQ(openedCount, 0);
}

}  // namespace
}  // namespace kestrune
