#pragma once

#include "../ShippedUi.h"

#include "content/library/ArenaLibItem.h"
#include "content/library/ArenaLibrary.h"
#include "content/library/CharLevelLibrary.h"
#include "content/library/CharRarityLibrary.h"
#include "content/library/CharacterLibrary.h"
#include "content/library/ControlLibrary.h"
#include "content/library/LocaleLibrary.h"
#include "content/library/ModifierLibrary.h"
#include "content/library/ShopLibrary.h"
#include "player/CharactersData.h"
#include "server/responses/ResponseBattle.h"
#include "server/responses/ResponseEvent.h"
#include "ui/bets/IBattleGameController.h"
#include "ui/collection/ICollectionTutorial.h"
#include "ui/collection/ICollectionWindows.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kestrune {
class AnalyticsService;
class CharactersController;
class ModifiersController;
class PlayerController;
class SyncController;
}  // namespace kestrune

namespace engine {
class GameObject;
}

namespace kestrune::ui {
class CharactersContent;
class CollectionsScreen;
}  // namespace kestrune::ui

namespace uitest {

// Every opener the collections page calls, recorded as "<Opener>:<argument>"; the slot purchase
// keeps its two callbacks for the test to answer.
class RecordingCollectionWindows : public kestrune::ui::ICollectionWindows {
public:
    void ShowSelectArena(const Card& card, kestrune::CharactersController&,
                         std::function<void()>) override {
        opened.push_back("ShowSelectArena:" + card.Id);
    }
    void ShowSelectArenaTutorialCommon(const Card& card, kestrune::CharactersController&) override {
        opened.push_back("ShowSelectArenaTutorialCommon:" + card.Id);
    }
    void ShowSelectArenaTutorialShowMeHow(const Card& card, kestrune::CharactersController&,
                                          std::function<void()>) override {
        opened.push_back("ShowSelectArenaTutorialShowMeHow:" + card.Id);
    }
    void ShowBattle(const std::string& id, kestrune::CharactersController&) override {
        opened.push_back("ShowBattle:" + id);
    }
    void ShowCharacterMutationProgress(kestrune::ui::ScreensManager*,
                                       kestrune::CharactersController&, const Card& card) override {
        opened.push_back("ShowCharacterMutationProgress:" + card.Id);
    }
    void ShowModification(const std::string& id, kestrune::CharactersController&,
                          kestrune::ModifiersController&, kestrune::ui::ScreensManager*) override {
        opened.push_back("ShowModification:" + id);
    }
    void ShowCharacterAdd(kestrune::ui::ScreensManager*) override {
        opened.push_back("ShowCharacterAdd:");
    }
    void ShowSlotBuy(kestrune::ui::ScreensManager*, kestrune::AnalyticsService*,
                     const kestrune::ShopLibItem& offer,
                     std::function<void(std::int32_t)> onShopBuy,
                     std::function<void()> onOkCanBuyClick) override {
        opened.push_back("ShowSlotBuy:" + std::to_string(offer.id));
        shopBuy = std::move(onShopBuy);
        okCanBuy = std::move(onOkCanBuyClick);
    }
    void ShowDungeonLeagues(kestrune::ui::ScreensManager*) override {
        opened.push_back("ShowDungeonLeagues:");
    }

    std::vector<std::string> opened;
    std::function<void(std::int32_t)> shopBuy;
    std::function<void()> okCanBuy;
};

// Battles started, recorded as "<card>:<arena id>".
class RecordingBattles : public kestrune::ui::IBattleGameController {
public:
    void StartBattle(const std::string& characterId, const kestrune::ArenaLibItem& arena,
                     std::function<void()>) override {
        started.push_back(characterId + ":" + std::to_string(arena.id));
    }
    void StartTutorialBattle(const std::string&, const kestrune::ArenaLibItem&,
                             std::function<void(const std::string&)>) override {}
    void GetBattleInfo(const std::string&,
                       std::function<void(const kestrune::ResponseBattle&)>) override {}
    vornhald::Event<const kestrune::ResponseBattle&>& OnBattleInfoGet() override {
        return battleInfo;
    }
    vornhald::Event<const kestrune::ResponseEvent&>& OnEventGet() override { return eventGet; }

    std::vector<std::string> started;
    vornhald::Event<const kestrune::ResponseBattle&> battleInfo;
    vornhald::Event<const kestrune::ResponseEvent&> eventGet;
};

class ScriptedCollectionTutorial : public kestrune::ui::ICollectionTutorial {
public:
    bool IsPlaying() const override { return playing; }
    TutorType CurrentTutorType() const override { return type; }
    std::int32_t PlayingStepTrigger() const override { return trigger; }

    bool playing = false;
    TutorType type = TutorType::None;
    std::int32_t trigger = 0;
};

// The shipped collections page over a player with fresh records and a small library: cards 1
// (common) to 4 (legendary), levels 1 to 3 (10 and 30 experience), two card-slot offers (ids 71
// for 10 diamonds and 72 for 20), arenas 8 (disabled Power), 9 (Power) and 10 (Beauty), modifiers 7 and 9, and
// locale texts that are their own keys ("screen.collection.item.infoBtn"; the all-fight label
// is "Fight {count}"). Windows, battles and the tutorial are recorded fakes.
class CollectionTest : public ShippedUiTest {
protected:
    using Card = kestrune::CharactersData::Character;

    void SetUp() override;
    void TearDown() override;

    // Loads the library with the shop's slot offers given (none for an empty list).
    void LoadLibrary(const std::string& slotOffers =
                         R"([{"id": 72, "type": 3, "price": [{"id": 1, "data": {"currency1": 20}}]},
                             {"id": 71, "type": 3, "price": [{"id": 1, "data": {"currency1": 10}}]}])");
    // A burning card.
    Card& AddBurningCard(const std::string& id, std::int32_t remaining = 600);
    // A card in the collection.
    Card& AddCard(const std::string& id,
                  kestrune::ECharState state = kestrune::ECharState::Collection,
                  std::int32_t libId = 1, std::int32_t level = 1, std::int32_t dropStamp = 0);
    // The page made from its template, prepared as the session does, preloaded and shown.
    kestrune::ui::CollectionsScreen* OpenPage();
    kestrune::ui::CharactersContent* Grid() const;
    // Destroys the page, as a new session would find none.
    void ClosePage();
    // The grid's cells, in sibling order, as their template kind: "Item:<id>", "Empty",
    // "Add:<offer>", "Lock".
    std::vector<std::string> Cells() const;
    // Error and warning lines written to the engine's log.
    std::vector<std::string> errors;
    std::vector<std::string> warnings;

    std::shared_ptr<kestrune::SyncController> sync;
    std::shared_ptr<kestrune::PlayerController> player;
    std::shared_ptr<kestrune::CharactersController> characters;
    std::shared_ptr<kestrune::ModifiersController> modifiers;
    std::shared_ptr<kestrune::AnalyticsService> analytics;
    std::vector<std::string> events;
    RecordingCollectionWindows windows;
    std::shared_ptr<RecordingBattles> battles = std::make_shared<RecordingBattles>();
    ScriptedCollectionTutorial tutorial;
    kestrune::ui::CollectionsScreen* page = nullptr;

    kestrune::LocaleLibrary locale;
    kestrune::CharacterLibrary cards;
    kestrune::CharLevelLibrary levels;
    kestrune::CharRarityLibrary rarities;
    kestrune::ShopLibrary shop;
    kestrune::ControlLibrary control;
    kestrune::ArenaLibrary arenas;
    kestrune::ModifierLibrary modifierLibrary;

private:
    std::uint64_t logListener_ = 0;
};

}  // namespace uitest
