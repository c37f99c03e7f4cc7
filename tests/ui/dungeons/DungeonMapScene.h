#pragma once

#include "../windows/GeneralWindowsScene.h"

#include "content/library/BossLibrary.h"
#include "content/library/DungeonLibrary.h"
#include "core/library/BundleLibrary.h"
#include "platform/engine/core/SystemClock.h"
#include "server/responses/DungeonCompleteResponse.h"
#include "server/responses/DungeonStartResponse.h"
#include "ui/dungeons/DungeonController.h"
#include "ui/dungeons/DungeonScreen.h"
#include "ui/dungeons/IDungeonRequests.h"
#include "ui/dungeons/IDungeonTutorial.h"
#include "ui/framework/ScreensManager.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kestrune {
class CharactersController;
}

namespace uitest {

// The dungeon methods as a test answers them: each call is recorded as "method:dungeon" and its
// callback kept until the test answers (or never, as a failed request).
class ScriptedDungeonRequests final : public kestrune::ui::IDungeonRequests {
public:
    void DungeonGet(std::int32_t, Callback<kestrune::DungeonGetResponse>) override {}
    void DungeonStart(std::int32_t dungeonId,
                      Callback<kestrune::DungeonStartResponse> callback) override {
        calls.push_back("dungeon.start:" + std::to_string(dungeonId));
        start = std::move(callback);
    }
    void DungeonProcessBoss(std::int32_t, std::int32_t, const std::vector<std::string>&,
                            std::int32_t, Callback<kestrune::DungeonProcessBossResponse>,
                            Failed) override {}
    void DungeonHackDefeatBoss(std::int32_t, std::int32_t,
                               Callback<kestrune::DungeonProcessBossResponse>, Failed) override {}
    void DungeonComplete(std::int32_t dungeonId,
                         Callback<kestrune::DungeonCompleteResponse> callback, Failed) override {
        calls.push_back("dungeon.complete:" + std::to_string(dungeonId));
        complete = std::move(callback);
    }
    void CharGetModificatorCount(const std::string&,
                                 Callback<kestrune::CharGetModificatorCountResponse>) override {}

    std::vector<std::string> calls;
    Callback<kestrune::DungeonStartResponse> start;
    Callback<kestrune::DungeonCompleteResponse> complete;
};

// The tutorial as a test sets it.
class FakeDungeonTutorial final : public kestrune::ui::IDungeonTutorial {
public:
    bool IsPlaying() const override { return playingTrigger != 0; }
    std::int32_t PlayingStepTrigger() const override { return playingTrigger; }
    std::int32_t LastFinishedStepTrigger() const override { return lastFinishedTrigger; }
    // Step ids are their triggers plus 100.
    std::int32_t GetTriggerIdByStepId(std::int32_t stepId) const override { return stepId - 100; }
    vornhald::Event<std::int32_t>& OnStepCompleted() override { return stepCompleted; }
    void ActivateTrigger(std::int32_t trigger) override { activated.push_back(trigger); }

    std::int32_t playingTrigger = 0;
    std::int32_t lastFinishedTrigger = 0;
    vornhald::Event<std::int32_t> stepCompleted;
    std::vector<std::int32_t> activated;
};

// The shipped windows with the dungeon mode: a game library of three leagues and their bosses
// (kDungeonLibrary; each locale text is its own key), the dungeons' art bundle
// "dungeons/test-1" in the streaming assets (its "Map" template: three boss nodes "Boss0" ..
// "Boss2" and three dot rows "Steps0" .. "Steps2"), a dungeon controller over the player's
// records and scripted requests, a screens manager over the map page (made from the game UI's
// template under the canvas) and a fixed clock (kNow, server time alike).
class DungeonMapTest : public GeneralWindowsTest {
public:
    static constexpr std::int64_t kNow = 1'767'000'000;

    void SetUp() override;
    void TearDown() override;

    // The player's progress: one record per dungeon.
    void SetProgress(const std::string& dungeonsJson);
    // The map page, shown and its map loaded.
    void ShowMap(std::int32_t dungeonId);
    kestrune::ui::DungeonScreen* Map() const { return map; }

    std::shared_ptr<ScriptedDungeonRequests> requests;
    std::shared_ptr<kestrune::CharactersController> characters;
    std::shared_ptr<kestrune::ui::DungeonController> dungeons;
    std::unique_ptr<kestrune::ui::ScreensManager> screens;
    kestrune::ui::DungeonScreen* map = nullptr;
    FakeDungeonTutorial tutorial;
    std::shared_ptr<engine::FixedSystemClock> clock;

private:
    kestrune::DungeonLibrary dungeonLibrary_;
    kestrune::BossLibrary bossLibrary_;
};

}  // namespace uitest
