#include "GameFlowFixture.h"

#include "player/GameServerRequests.h"
#include "player/IShareSheet.h"
#include "player/IShareWindows.h"
#include "player/ShareController.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kestrune::integration {
namespace {

// The share windows: the player shares (or not) when the test says so.
class ShareWindows : public IShareWindows {
public:
    void SetShareController(ShareController*) override {}
    void ShowShareOneCharacter(const std::string&, std::shared_ptr<Drops>, engine::Transform*,
                               ShareController&,
                               std::function<void(const std::string&)> onShared) override {
        reports.push_back(std::move(onShared));
    }
    void ShowShareConfrontationCharacters(
        const std::string&, const std::string&, std::shared_ptr<Drops>, engine::Transform*,
        ShareController&, std::function<void(const std::string&)> onShared) override {
        reports.push_back(std::move(onShared));
    }
    void ShowShareLoader(std::shared_ptr<Drops>, std::shared_ptr<engine::Texture2D>) override {}

    std::vector<std::function<void(const std::string&)>> reports;
};

class ShareSheet : public IShareSheet {
public:
    engine::Transform* ShareParent() const override { return nullptr; }
    void SetShareContentActive(bool) override {}
    void NativeShareWithScreenshot(const std::string&, const std::string&,
                                   std::function<void(std::shared_ptr<engine::Texture2D>)>,
                                   std::function<void(const std::string&)>) override {}
};

// Shares through the real share controller: the reward ("user.hackDrops") and the week quest's
// count ("questWeek.share") go to the real server, and the reward's drop reaches the client
// through the drop controller.
class ShareFlowTest : public GameFlowFixture {
protected:
    bool StartSharing() {
        if (!StartActiveSession()) return false;
        share = std::make_shared<ShareController>(player, shareWindows,
                                                  std::make_shared<ShareSheet>(),
                                                  std::make_shared<GameServerRequests>(), nullptr,
                                                  settings);
        return true;
    }

    // The player shares the battle `battleId` to an app; true once the week quest's count was
    // answered (and the reward's request, when one went).
    bool ShareBattle(const std::string& battleId) {
        const auto rewards = Count("user.hackDrops");
        const auto counted = Count("questWeek.share");
        const bool rewarded = share->CanBattleGetDrop(battleId);
        share->ShareBattleDone(battleId, {}, {}, nullptr, "battle", nullptr);
        shareWindows->reports.back()("com.chat");
        return RunUntil([&] {
            return Count("questWeek.share") > counted &&
                   Count("user.hackDrops") == rewards + (rewarded ? 1 : 0);
        });
    }

    std::shared_ptr<ShareWindows> shareWindows = std::make_shared<ShareWindows>();
    std::shared_ptr<ShareController> share;
};

TEST_F(ShareFlowTest, SharesAreRewardedOnBothSidesWithinTheDailyLimit) {
    ASSERT_TRUE(StartSharing()) << Diagnostics();
    const auto* card = ClientCard(FirstCardId());
    ASSERT_NE(card, nullptr);
    const std::int64_t coins = money->GetCount("currency2");

    // A card's share: the library's hack drop 9, 100 coins.
    const auto counted = Count("questWeek.share");
    share->ShareCharacterDone(*card, nullptr, "collection", nullptr);
    shareWindows->reports.back()("com.chat");
    ASSERT_TRUE(RunUntil([&] {
        return Count("questWeek.share") > counted && money->GetCount("currency2") == coins + 100;
    })) << Diagnostics();
    EXPECT_TRUE(ClientAgreesWithServer());

    // A battle's share: drop 10, 200 coins; the same battle again earns nothing.
    ASSERT_TRUE(ShareBattle("battle-1")) << Diagnostics();
    ASSERT_TRUE(RunUntil([&] { return money->GetCount("currency2") == coins + 300; }))
        << Diagnostics();
    const auto rewards = Count("user.hackDrops");
    ASSERT_TRUE(ShareBattle("battle-1")) << Diagnostics();
    // Two rewards a day: a new battle's share earns nothing more today.
    ASSERT_TRUE(ShareBattle("battle-2")) << Diagnostics();
    EXPECT_EQ(Count("user.hackDrops"), rewards);
    EXPECT_EQ(money->GetCount("currency2"), coins + 300);
    EXPECT_TRUE(ClientAgreesWithServer());
}

// A reward whose answer is refused, cut or unreadable: paid on neither side or on both, never
// twice, and the next reward is paid once.
class ShareRewardFaultTest : public ShareFlowTest,
                             public ::testing::WithParamInterface<const char*> {};

TEST_P(ShareRewardFaultTest, EndsTheSameOnBothSidesAndTheNextRewardIsPaidOnce) {
    ASSERT_TRUE(StartSharing()) << Diagnostics();
    server->SetFaults({{"user.hackDrops", GetParam()}});
    ASSERT_TRUE(ShareBattle("battle-1")) << Diagnostics();
    RunForReal(0.3);
    server->SetFaults({});
    EXPECT_TRUE(ClientAgreesWithServer());
    const std::int64_t coins = money->GetCount("currency2");

    ASSERT_TRUE(ShareBattle("battle-2")) << Diagnostics();
    ASSERT_TRUE(RunUntil([&] { return money->GetCount("currency2") == coins + 200; }))
        << Diagnostics();
    RunForReal(0.3);
    EXPECT_EQ(money->GetCount("currency2"), coins + 200);
    EXPECT_TRUE(ClientAgreesWithServer());
}

INSTANTIATE_TEST_SUITE_P(Faults, ShareRewardFaultTest,
                         ::testing::Values("cut", "malformed", "code:5"));

}  // namespace
}  // namespace kestrune::integration
