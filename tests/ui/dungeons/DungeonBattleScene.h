#pragma once

#include "../widgets/WidgetTemplate.h"
#include "../windows/GeneralWindowsScene.h"

#include "content/library/BossLibrary.h"
#include "content/library/CharacterLibrary.h"
#include "content/library/ControlLibrary.h"
#include "content/library/DungeonElementLibrary.h"
#include "content/library/DungeonLibrary.h"
#include "platform/engine/core/SystemClock.h"
#include "ui/dungeons/DungeonController.h"
#include "ui/dungeons/IDungeonRequests.h"
#include "ui/framework/ScreensManager.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kestrune {
class CharactersController;
}

namespace kestrune::ui {
class CardItem;
class CardListItem;
class ChooseCardsPanel;
class DungeonBattleScreen;
}  // namespace kestrune::ui

namespace uitest {

// Records the dungeon requests and keeps their callbacks for the test to answer.
class HeldDungeonRequests final : public kestrune::ui::IDungeonRequests {
public:
    void DungeonGet(std::int32_t, Callback<kestrune::DungeonGetResponse>) override {}
    void DungeonStart(std::int32_t, Callback<kestrune::DungeonStartResponse>) override {}
    void DungeonProcessBoss(std::int32_t dungeonId, std::int32_t bossIndex,
                            const std::vector<std::string>& cards, std::int32_t revives,
                            Callback<kestrune::DungeonProcessBossResponse> callback,
                            Failed onFailed) override;
    void DungeonHackDefeatBoss(std::int32_t, std::int32_t,
                               Callback<kestrune::DungeonProcessBossResponse>, Failed) override {}
    void DungeonComplete(std::int32_t dungeonId,
                         Callback<kestrune::DungeonCompleteResponse> callback,
                         Failed onFailed) override;
    void CharGetModificatorCount(const std::string&,
                                 Callback<kestrune::CharGetModificatorCountResponse>) override {}

    std::vector<std::string> calls;
    Callback<kestrune::DungeonProcessBossResponse> onBoss;
    Failed onBossFailed;
    Callback<kestrune::DungeonCompleteResponse> onComplete;
    Failed onCompleteFailed;
};

// The dungeon battle page of the shipped game UI between a plain dungeon map page, over the
// real windows manager, on a fixed device clock. Dungeon 1 has bosses 7 (hp 100; two attacks of
// Temptation, power 10), 8 (hp 10; Intrigue, power 1000) and 9 (hp 1000; Temptation, power
// 1000). The collection, in order: a (Temptation, level 3), b (Intrigue, level 2), c
// (Domination, level 1), d (Submission, level 2), e (Temptation, level 1), f (Intrigue, level 1)
// and x (no element). Every card attacks for 10 (b for 30 once AddModsToChar("b", 3)); hp is
// ten per level; Temptation deals double to Intrigue, half to Domination.
class DungeonBattleTest : public GeneralWindowsTest {
protected:
    static constexpr std::int64_t kNow = 1'700'000'000;

    void SetUp() override;
    void TearDown() override;

    // Makes the battle with that boss and switches to the page (its slide done).
    void Open(std::int32_t bossId = 7);
    // Taps the list entry of the card; false when the card has no active entry.
    bool TapEntry(const std::string& cardId);
    // Adds the cards through the list and presses the fight button.
    void Fight(const std::vector<std::string>& cardIds);
    // Taps the fight row's slot.
    void TapSlot(int index);
    // Lets a round's two animations play out.
    void PlayOut() { RunFor(4.0); }

    kestrune::ui::CardListItem* Entry(const std::string& cardId) const;
    kestrune::ui::CardItem* Slot(int index) const;
    kestrune::ui::ChooseCardsPanel* Chooser() const;
    std::string At(const std::string& below) const;
    bool ActiveAt(const std::string& below) const;
    std::string PagePath(const std::string& below) const { return "Canvas/DungeonBattle/" + below; }
    // The statuses of the logged dungeon records, in order.
    std::vector<std::string> Statuses() const;
    kestrune::ui::ScreenType CurrentPage() const { return screens->CurrentScreenType(); }
    bool LoggedError(const std::string& text) const;

    std::shared_ptr<engine::FixedSystemClock> clock;
    kestrune::CharacterLibrary characterLibrary;
    kestrune::DungeonLibrary dungeons;
    kestrune::BossLibrary bosses;
    kestrune::DungeonElementLibrary elements;
    kestrune::ControlLibrary control;
    std::shared_ptr<kestrune::CharactersController> characters;
    std::shared_ptr<HeldDungeonRequests> requests;
    std::shared_ptr<kestrune::ui::DungeonController> dungeon;
    std::unique_ptr<kestrune::ui::ScreensManager> screens;
    engine::GameObject* root = nullptr;
    engine::GameObject* mapPage = nullptr;
    kestrune::ui::DungeonBattleScreen* screen = nullptr;
    std::vector<std::string> errors;

private:
    std::uint64_t logListener_ = 0;
};

}  // namespace uitest
