#pragma once

#include "app/analytics/AnalyticsComposite.h"
#include "app/analytics/AnalyticsService.h"
#include "app/analytics/IAnalytics.h"
#include "core/juggler/Juggler.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/PlayerPrefs.h"
#include "player/LocalData.h"
#include "player/PlayerController.h"
#include "player/ServerData.h"
#include "server/game/SyncController.h"
#include "support/EngineFixture.h"
#include "support/GameClientParts.h"

#include <memory>
#include <string>
#include <vector>

namespace kestrune::testing {

// An engine with the frame-loop hub and a player controller holding fresh records, as a game
// session finds it when its feature controllers are made.
class FeatureControllerTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        hub = engine::GameObject::Create("Juggler");
        hub->AddComponent<vornhald::Juggler>();
        vornhald::Juggler::Execute();
        sync = std::make_shared<SyncController>();
        player = std::make_shared<PlayerController>(testsupport::MakeTestGameStorage(), sync);
        player->Load(std::make_shared<ServerData>());
        player->LoadLocalData(std::make_shared<LocalData>());
    }

    void TearDown() override {
        player->Dispose();
        player.reset();
        engine::PlayerPrefs::DeleteAll();
        hub.reset();
        EngineTest::TearDown();
    }

    // An analytics service whose one sink adds each event to `logged`: its context with the
    // event's name under "event".
    static std::shared_ptr<AnalyticsService> AnalyticsInto(std::vector<json::Value>& logged) {
        class Sink : public IAnalytics {
        public:
            explicit Sink(std::vector<json::Value>& events) : _events(events) {}
            void Configure() override {}
            void LogEvent(const std::string& name, const json::Value& context) override {
                json::Value entry = context;
                entry["event"] = name;
                _events.push_back(entry);
            }

        private:
            std::vector<json::Value>& _events;
        };
        return std::make_shared<AnalyticsService>(std::make_shared<AnalyticsComposite>(
            std::vector<std::shared_ptr<IAnalytics>>{std::make_shared<Sink>(logged)}));
    }

    std::shared_ptr<engine::GameObject> hub;
    std::shared_ptr<SyncController> sync;
    std::shared_ptr<PlayerController> player;
};

}  // namespace kestrune::testing
