#pragma once

#include "../windows/GeneralWindowsScene.h"

#include "content/library/ArenaLibItem.h"
#include "content/library/ArenaLibrary.h"
#include "core/types/Event.h"
#include "player/CharactersController.h"
#include "server/responses/ResponseBattle.h"
#include "server/responses/ResponseEvent.h"
#include "ui/bets/IArenaTutorial.h"
#include "ui/bets/IBattleGameController.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace uitest {

// The battle requests as they leave; the answers come when a test raises them.
class FakeBattleGame : public kestrune::ui::IBattleGameController {
public:
    struct Started {
        std::string characterId;
        std::int32_t arenaId = 0;
    };

    void StartBattle(const std::string& characterId, const kestrune::ArenaLibItem& arena,
                     std::function<void()>) override {
        battles.push_back({characterId, arena.id});
    }
    void StartTutorialBattle(const std::string& characterId, const kestrune::ArenaLibItem& arena,
                             std::function<void(const std::string&)> onDone) override {
        tutorialBattles.push_back({characterId, arena.id});
        tutorialAnswer = std::move(onDone);
    }
    void GetBattleInfo(const std::string& battleId,
                       std::function<void(const kestrune::ResponseBattle&)> onDone) override {
        infoRequests.push_back(battleId);
        infoAnswer = std::move(onDone);
    }
    vornhald::Event<const kestrune::ResponseBattle&>& OnBattleInfoGet() override {
        return battleInfo;
    }
    vornhald::Event<const kestrune::ResponseEvent&>& OnEventGet() override { return eventGet; }

    // Answers the last battle information request as the game controller does.
    void Answer(const kestrune::ResponseBattle& battle) {
        if (infoAnswer) infoAnswer(battle);
        battleInfo.Raise(battle);
    }

    std::vector<Started> battles;
    std::vector<Started> tutorialBattles;
    std::function<void(const std::string&)> tutorialAnswer;
    std::vector<std::string> infoRequests;
    std::function<void(const kestrune::ResponseBattle&)> infoAnswer;
    vornhald::Event<const kestrune::ResponseBattle&> battleInfo;
    vornhald::Event<const kestrune::ResponseEvent&> eventGet;
};

// A tutorial whose state a test sets; steps map to triggers through `triggers`.
class FakeArenaTutorial : public kestrune::ui::IArenaTutorial {
public:
    void ActivateTrigger(std::int32_t trigger) override { activated.push_back(trigger); }
    bool IsPlaying() const override { return playingTrigger != 0; }
    std::int32_t PlayingStepTrigger() const override { return playingTrigger; }
    std::int32_t GetTriggerIdByStepId(std::int32_t stepId) const override {
        return stepId / 100;
    }
    vornhald::Event<std::int32_t>& OnStepCompleted() override { return stepCompleted; }
    TutorType CurrentTutorType() const override { return type; }
    std::int32_t LastFinishedStepTrigger() const override { return lastFinishedTrigger; }
    std::string GetCharacter() const override { return character; }
    void SetCharacter(const std::string& id) override { character = id; }
    void SetSelectedArenaId(std::int32_t id) override { selectedArenaId = id; }
    void SetBattleId(const std::string& id) override { battleId = id; }

    // The step of that trigger completes (step ids are the trigger times 100).
    void Complete(std::int32_t trigger) { stepCompleted.Raise(trigger * 100); }

    TutorType type = TutorType::None;
    std::int32_t playingTrigger = 0;
    std::int32_t lastFinishedTrigger = 0;
    std::string character;
    std::int32_t selectedArenaId = -1;
    std::string battleId;
    std::vector<std::int32_t> activated;
    vornhald::Event<std::int32_t> stepCompleted;
};

// The general windows with the texts of the arena and battle windows (each text its own key),
// the arenas of `kArenas`, and a collection of the cards "c-1" and "c-2".
class BetsWindowsTest : public GeneralWindowsTest {
public:
    void SetUp() override;
    void TearDown() override;

    // Loads another arena library.
    void LoadArenas(const std::string& arenasJson);
    kestrune::CharactersData::Character& Card(std::size_t index) {
        return characters->GetCollectionItems()[index];
    }
    // The window made from its template under the windows parent and initialised as the
    // manager does; not yet preloaded.
    template <class T>
    T* MakeWindow(const std::string& templateName) {
        engine::GameObject* root = Create(templateName, content->parent.get());
        root->SetName(templateName);
        auto* window = root->GetComponent<T>();
        window->Init(manager.get(), analytics, player, nullptr);
        return window;
    }
    // The text of the label at `below` under the object.
    static std::string TextOf(engine::GameObject* root, const std::string& below);
    static bool ActiveAt(engine::GameObject* root, const std::string& below);
    // Error lines written since SetUp that end with the message.
    bool LoggedError(const std::string& message) const;
    // Analytics events of that name.
    std::vector<json::Value> EventsNamed(const std::string& name) const;

    kestrune::ArenaLibrary arenas;
    std::shared_ptr<kestrune::CharactersController> characters;
    std::shared_ptr<FakeBattleGame> game = std::make_shared<FakeBattleGame>();
    FakeArenaTutorial tutorial;
    std::vector<std::string> errors;

private:
    std::uint64_t logListener_ = 0;
};

}  // namespace uitest
