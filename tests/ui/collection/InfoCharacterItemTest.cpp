/*
 * Checks the large card view: its experience, state look, timers, burn countdown and sizes. Show
 * puts a card into the player's data, makes a new controller and binds a new view to it; tests
 * then change the stored card or its local record and run frames or call UpdateState. The system
 * clock is fixed, so a stamp written as kNow plus some seconds gives an exact timer text. Error
 * logs and finished burns are gathered in the fixture, where tests count them.
 */
#include "../ShippedUi.h"

#include "content/cache/FileCacheConfiguration.h"
#include "content/library/CharLevelLibrary.h"
#include "content/library/CharRarityLibrary.h"
#include "content/library/CharacterLibrary.h"
#include "content/library/ControlLibrary.h"
#include "content/library/LibrariesData.h"
#include "content/library/LocaleLibrary.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/SystemClock.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"
#include "player/CharactersController.h"
#include "player/LocalData.h"
#include "player/PlayerController.h"
#include "player/ServerData.h"
#include "server/game/SyncController.h"
#include "support/CardRecord.h"
#include "support/GameClientParts.h"
#include "ui/collection/InfoCharacterItem.h"
#include "ui/framework/ParallaxImage.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace uitest {
namespace {

using kestrune::ECharState;
using kestrune::ui::InfoCharacterItem;
using Character = kestrune::CharactersData::Character;

// Seconds since the clock's epoch. The cards' stamps are 32-bit, hence the casts in the tests;
// this value plus the 26 hours used below still fits.
constexpr std::int64_t kNow = 1773144000;

// Rare cards burn for a day; level 3 is the last.
constexpr const char* kLibrary = R"({
    "locale": {"shared": {"age": "age"},
               "screen": {"collection": {"item": {"maxLevel": "max",
                   "status": {"evolving": "evolving", "search": "search", "combat": "combat",
                              "resting": "resting", "burn": "burn"}}}}},
    "control": {"client": {"autoSyncTime": 10}},
    "char": [{"id": 7, "rarity": 2}],
    "charRarity": [{"id": 2, "title": "Rare", "duration": 86400}],
    "charLevel": [{"id": 1, "xp": 0}, {"id": 2, "xp": 100}, {"id": 3, "xp": 300}]})";

class InfoCharacterItemTest : public ShippedUiTest {
protected:
    void SetUp() override {
        ShippedUiTest::SetUp();
        // Set before any view is made, so that timers count from kNow and don't depend on how long
        // a test runs.
        engine::SystemClock::SetSource(std::make_shared<engine::FixedSystemClock>(
            engine::FixedSystemClock::TimePoint{std::chrono::seconds{kNow}}));
        // Nothing listens there: content downloads fail on this machine alone.
        kestrune::caching::FileCacheConfiguration::SetHost("http://127.0.0.1:9/");
        // All five libraries read the same document, and each takes its own section.
        auto document = kestrune::LibrariesData::Parse(kLibrary);
        locale.Load(document);
        control.Load(document);
        cards.Load(document);
        rarities.Load(document);
        levels.Load(document);
        player = std::make_shared<kestrune::PlayerController>(
            testsupport::MakeTestGameStorage(), std::make_shared<kestrune::SyncController>());
        // The player starts with empty server and local data; Show adds the cards.
        player->Load(std::make_shared<kestrune::ServerData>());
        player->LoadLocalData(std::make_shared<kestrune::LocalData>());
        // Gathers errors alone, not other log types. The lambda holds the fixture's pointer, so
        // the listener has to be removed before the fixture goes.
        logListener = engine::Log::AddListener(
            [this](const std::string& text, const std::string&, engine::LogType type) {
                if (type == engine::LogType::Error) errors.push_back(text);
            });
    }
    void TearDown() override {
        // Comes first, so that errors logged while the scene is taken down are no longer added to
        // the list.
        engine::Log::RemoveListener(logListener);
        ShippedUiTest::TearDown();
    }

    // A card of the collection (or, burning, of the burning list), then the view on it.
    InfoCharacterItem* Show(Character card, bool isBurn = false) {
        // Ties the card to the library's entry 7, of rarity 2, and so to the burn length of 86400
        // seconds.
        card.LibId = 7;
        card.CurrentGeneration = Character::Generation{"g1", "pictures/g1", {}, 0};
        // The list keeps cards from earlier Show calls. A test that shows a second card either
        // gives it another id or clears the list first.
        auto& list = isBurn ? player->ServerData().Characters.BurnCharacters
                            : player->ServerData().Characters.Characters;
        list.push_back(card);
        // The item reads its card through the controller: an earlier item goes with the
        // controller it was shown with.
        if (item != nullptr) {
            engine::Object::DestroyImmediate(item->gameObject());
            item = nullptr;
        }
        characters = std::make_shared<kestrune::CharactersController>(player, nullptr, nullptr);
        item = CreateComponent<InfoCharacterItem>("InfoCharacterItem");
        // The view gets a plain pointer to the controller, which the fixture's shared pointer
        // keeps alive. The callback counts finished burns.
        item->Init(characters.get(), isBurn, false, nullptr, nullptr, [this] { ++burnFinished; });
        item->Load(card);
        return item;
    }
    // A level 1 card "c1" with 40 experience, aged 23. The stamp is an absolute time in seconds,
    // not a duration.
    Character Card(ECharState state, std::int32_t stamp = 0) {
        return testsupport::CardRecord("c1").Level(1).Xp(40).Age(23).State(state, stamp).Card();
    }
    // Returns the record itself, so tests can set flags such as NeedApplyUp in place. Valid only
    // after Show, which makes the controller.
    kestrune::CharactersLocalData::Character& Local() {
        return *characters->GetLocalCharacter("c1", true);
    }
    // Takes a path below the view's root and expects the object and its text to exist.
    std::string Text(const std::string& path) const {
        return item->transform()->Find(path)->gameObject()->GetComponent<engine::Text>()->text();
    }
    // Reads the object's own flag: a child that is switched on below a hidden parent still counts
    // as active here.
    bool Active(const std::string& path) const {
        return item->transform()->Find(path)->gameObject()->activeSelf();
    }
    // Gives an empty string when no sprite is set, so a comparison fails cleanly instead of
    // reading through null.
    std::string FadeSprite() const {
        const auto& sprite = item->transform()
                                 ->Find("Item/State/Fade")
                                 ->gameObject()
                                 ->GetComponent<engine::Image>()
                                 ->sprite();
        return sprite ? sprite->name() : "";
    }

    kestrune::LocaleLibrary locale;
    kestrune::ControlLibrary control;
    kestrune::CharacterLibrary cards;
    kestrune::CharRarityLibrary rarities;
    kestrune::CharLevelLibrary levels;
    std::shared_ptr<kestrune::PlayerController> player;
    std::shared_ptr<kestrune::CharactersController> characters;
    // Belongs to the scene. Show destroys the previous view at once before it makes the next one.
    InfoCharacterItem* item = nullptr;
    int burnFinished = 0;
    std::vector<std::string> errors;
    engine::Log::Handle logListener = 0;
};

TEST_F(InfoCharacterItemTest, ExperienceTowardTheNextLevelOrTheTopLevelText) {
    Show(Card(ECharState::Collection));
    // 40 experience of the 100 that level 2 asks for.
    EXPECT_EQ(Text("Item/Details/XpProgressbar/Title"), "40/100");
    EXPECT_EQ(Text("Item/Details/Age"), "age 23");
    // The bar is read after 0.3 seconds, unlike the texts, and should then stand at 40 / 100 =
    // 0.4.
    RunFor(0.3);
    EXPECT_NEAR(item->transform()
                    ->Find("Item/Details/XpProgressbar/Slider")
                    ->gameObject()
                    ->GetComponent<engine::Slider>()
                    ->value(),
                0.4f, 1e-4);

    Character top = Card(ECharState::Collection);
    // The first card is still on the list, so this one needs an id of its own to be found.
    top.Id = "c2";
    top.Level = 3;
    Show(top);
    EXPECT_EQ(Text("Item/Details/XpProgressbar/Title"), "max");
}

TEST_F(InfoCharacterItemTest, StateLookFollowsTheCard) {
    struct Case {
        ECharState state;
        bool needApplyUp;
        std::int32_t searchStart;
        const char* fade;
        const char* status;  // null: hidden
        bool timer;
    };
    // A card in Collection looks different only through NeedApplyUp, which brings the upgrade fade
    // but neither status nor timer. Battle has two looks: a search start of 0 means combat, and
    // one set 5 seconds ago means the search is still on.
    const Case cases[] = {
        {ECharState::Modification, true, 0, "info_fade_upgrade", "evolving", true},
        {ECharState::Collection, true, 0, "info_fade_upgrade", nullptr, false},
        {ECharState::Recovery, false, 0, "info_fade_empty", "resting", true},
        {ECharState::Collection, false, 0, "info_fade_empty", nullptr, false},
        {ECharState::Battle, false, 0, "info_fade_in_battle", "combat", true},
        {ECharState::Battle, false, static_cast<std::int32_t>(kNow) - 5, "info_fade_battle_search",
         "search", true},
    };
    for (const Case& c : cases) {
        // The cases share the id "c1"; without this the controller could find the card of an
        // earlier case.
        player->ServerData().Characters.Characters.clear();
        Show(Card(c.state, static_cast<std::int32_t>(kNow) + 60));
        // Show has already drawn the view with the old local record, so the look is refreshed by
        // UpdateState after both fields are set.
        Local().NeedApplyUp = c.needApplyUp;
        Local().BattleSearchStartTime = c.searchStart;
        item->UpdateState();
        const int state = static_cast<int>(c.state);
        EXPECT_EQ(FadeSprite(), c.fade) << state;
        EXPECT_EQ(Active("Item/State/Status"), c.status != nullptr) << state;
        if (c.status != nullptr) {
            EXPECT_EQ(Text("Item/State/Status"), c.status) << state;
        }
        EXPECT_EQ(Active("Item/State/Timer"), c.timer) << state;
        item->gameObject()->SetActive(false);
    }
}

TEST_F(InfoCharacterItemTest, StateTimersDropHoursAndTheBurnCountdownDropsDays) {
    // 65 minutes are 01:05:00; the state timer drops the hour and shows "05:00".
    Show(Card(ECharState::Modification, static_cast<std::int32_t>(kNow) + 65 * 60));
    RunFrames(1);
    EXPECT_EQ(Text("Item/State/Timer"), "05:00");

    // 26 hours are one day and two hours; the burn countdown drops the day and shows "02:00:00".
    Character burning = Card(ECharState::Temp, static_cast<std::int32_t>(kNow) + 26 * 3600);
    burning.Id = "b1";
    Show(burning, true);
    RunFrames(1);
    EXPECT_EQ(Text("Item/Burn/ProgressText"), "02:00:00");
    EXPECT_TRUE(Active("Item/Burn"));
    EXPECT_EQ(Text("Item/Burn/StatusText"), "burn");
}

TEST_F(InfoCharacterItemTest, ACardBackFromBattleTakesTheFreeLookOnce) {
    Show(Card(ECharState::Battle, static_cast<std::int32_t>(kNow) + 60));
    EXPECT_EQ(FadeSprite(), "info_fade_in_battle");
    // Changes the controller's record, not the copy given to Show. The stamp still lies 60 seconds
    // ahead, so the new look comes from the state and not from a timer that ran out.
    characters->GetCharacter("c1")->State = ECharState::Collection;
    RunFrames(1);
    EXPECT_EQ(FadeSprite(), "info_fade_empty");
    EXPECT_FALSE(Active("Item/State/Timer"));
}

TEST_F(InfoCharacterItemTest, AStuckBattleSearchIsLoggedOncePerView) {
    Character card = Card(ECharState::Battle);
    card.BattleId = "b7";
    Show(card);
    // A search that began 51 seconds ago. The timer shows that full time, while the logged text
    // names 50.
    Local().BattleSearchStartTime = static_cast<std::int32_t>(kNow) - 51;
    RunFrames(5);
    std::vector<std::string> stuck;
    // Other errors, such as failed downloads, may be in the list as well, so the line is picked by
    // its text. Five frames must give a single one.
    for (const std::string& line : errors) {
        if (line.find("Не находит противника") != std::string::npos) stuck.push_back(line);
    }
    ASSERT_EQ(stuck.size(), 1u);
    EXPECT_NE(stuck[0].find("боя b7 с картой c1. Время ожидания: 50"), std::string::npos);
    EXPECT_EQ(Text("Item/State/Timer"), "00:51");
}

TEST_F(InfoCharacterItemTest, ABurnCountdownAtZeroCallsBackOnceAndStops) {
    // The stamp equals the present time, so the countdown is over from the start. Five frames
    // would give five calls if the view went on updating after the first.
    Show(Card(ECharState::Temp, static_cast<std::int32_t>(kNow)), true);
    RunFrames(5);
    EXPECT_EQ(burnFinished, 1);
    EXPECT_FALSE(item->IsUpdating());
    EXPECT_FLOAT_EQ(item->transform()
                        ->Find("Item/Burn/Progress")
                        ->gameObject()
                        ->GetComponent<engine::Slider>()
                        ->value(),
                    1.0f);
}

// A burning card that leaves the burning list is announced as burned only when its time is up
// (the server's burn may come before the view's countdown ends): one destroyed or saved before
// it is not.
TEST_F(InfoCharacterItemTest, ABurningCardThatLeavesTheListEarlyIsNotTakenForBurned) {
    struct Case {
        const char* name;
        std::int32_t stampFromNow;
        int burned;
    };
    // With 600 seconds left, the card's absence must not count as a burn; with 0 left it counts
    // once. In both cases the view stops updating.
    for (const Case& c : {Case{"destroyed early", 600, 0}, Case{"burned on time", 0, 1}}) {
        SCOPED_TRACE(c.name);
        // Both cases run in one fixture, so the count starts again for each.
        burnFinished = 0;
        player->ServerData().Characters.BurnCharacters.clear();
        Show(Card(ECharState::Temp, static_cast<std::int32_t>(kNow) + c.stampFromNow), true);
        // The card leaves the list before the view's next frame.
        player->ServerData().Characters.BurnCharacters.clear();
        RunFrames(3);
        EXPECT_EQ(burnFinished, c.burned);
        EXPECT_FALSE(item->IsUpdating());
    }
}

TEST_F(InfoCharacterItemTest, MainAndMinorSizes) {
    Show(Card(ECharState::Collection));
    auto* rect =
        item->transform()->Find("Item")->gameObject()->GetComponent<engine::RectTransform>();
    auto* details =
        item->transform()->Find("Item/Details")->gameObject()->GetComponent<engine::CanvasGroup>();
    // The sizes are read half a second later, longer than the 0.2 passed here, so that the change
    // has ended.
    item->SetMinorState(0.2f);
    RunFor(0.5);
    EXPECT_FLOAT_EQ(rect->sizeDelta().x, 480.0f);
    // The details are fully faded out in the minor size and fully back in the main one.
    EXPECT_FLOAT_EQ(details->alpha(), 0.0f);
    item->SetMainState(0.2f);
    RunFor(0.5);
    EXPECT_FLOAT_EQ(rect->sizeDelta().y, 860.0f);
    EXPECT_FLOAT_EQ(details->alpha(), 1.0f);
    EXPECT_FLOAT_EQ(item->Width(), 600.0f);
}

}  // namespace
}  // namespace uitest
