#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string_view>

#include "content/library/LibrariesData.h"
#include "platform/engine/core/SystemClock.h"
#include "platform/json/FieldSerializer.h"
#include "platform/net/ConnectivityMonitor.h"
#include "player/FeatureControllerFixture.h"

namespace kestrune::testing {

// The feature controllers' fixture with the wall clock fixed at a chosen moment and local zone
// (the game's server clock follows it, its difference being 0), and a game library document.
class SessionControllersTest : public FeatureControllerTest {
protected:
    // 2026-03-10 12:00:00 UTC.
    static constexpr std::int64_t kStart = 1773144000;

    void SetUp() override {
        FeatureControllerTest::SetUp();
        clock_ = std::make_shared<engine::FixedSystemClock>(
            engine::FixedSystemClock::TimePoint{std::chrono::seconds{kStart}});
        engine::SystemClock::SetSource(clock_);
    }

    void TearDown() override {
        library_.reset();
        FeatureControllerTest::TearDown();
    }

    // Moves the wall clock (and so the server clock) by `seconds`.
    void AdvanceSeconds(std::int64_t seconds) { clock_->Advance(std::chrono::seconds{seconds}); }
    // What the connectivity check reports (none at first: no connection).
    void SetOnline(bool online) {
        ::net::ConnectivityMonitor::Start({"127.0.0.1", 9, 3600.0, 3.0}).ForceState(online);
    }
    void SetLocalOffsetHours(int hours) { clock_->SetLocalOffset(std::chrono::hours{hours}); }
    std::int32_t Now() const {
        return static_cast<std::int32_t>(
            std::chrono::duration_cast<std::chrono::seconds>(clock_->UtcNow().time_since_epoch())
                .count());
    }

    // Loads a library from a game library document in JSON; the document lives for the test.
    template <class TLibrary>
    void LoadLibrary(TLibrary& library, std::string_view text) {
        library_ = std::make_shared<LibrariesData>(json::FromJson<LibrariesData>(text));
        library.Load(library_);
    }

    ServerData& server() { return player->ServerData(); }
    LocalData& local() { return player->LocalData(); }

private:
    std::shared_ptr<engine::FixedSystemClock> clock_;
    std::shared_ptr<LibrariesData> library_;
};

}  // namespace kestrune::testing
