#include "../windows/GeneralWindowsScene.h"

#include "content/cache/FileCacheConfiguration.h"
#include "content/library/LibrariesData.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Image.h"
#include "player/CharactersController.h"
#include "player/PlayerController.h"
#include "player/ServerData.h"
#include "server/responses/CharHistoryResponse.h"
#include "server/responses/CharSwitchModResponse.h"
#include "ui/buttons/TextBtn.h"
#include "ui/collection/CharacterLogItem.h"
#include "ui/collection/CharacterLogScreen.h"
#include "ui/collection/ICardGameController.h"
#include "ui/framework/GameContentScreens.h"
#include "ui/framework/ScreensManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace uitest {
namespace {

using kestrune::CharHistoryResponse;
using kestrune::ECharState;
using kestrune::ResponseGeneration;
using kestrune::ui::CharacterLogScreen;
using kestrune::ui::ScreenType;
using Character = kestrune::CharactersData::Character;

// Answers the history with the records it holds, at once or when told.
class History : public kestrune::ui::ICardGameController {
public:
    // The page needs these to be implemented, but the tests use only the history request. No price
    // is ever met, and a switch of generation never calls back.
    bool CheckPrice(const kestrune::Price&, std::string&) const override { return false; }
    void PayPrice(const kestrune::Price&) override {}
    void SwitchGeneration(const std::string&, const std::string&,
                          std::function<void(const kestrune::CharSwitchModResponse&)>) override {}
    void GetModificationsInfo(const std::vector<std::string>& generations,
                              std::function<void(const CharHistoryResponse&)> callback) override {
        asked = generations;
        // The callback is stored before the answer, because Answer() sends the response through
        // it.
        pending = std::move(callback);
        if (atOnce) Answer();
    }
    void Answer() {
        CharHistoryResponse response;
        response.modifications = records;
        // Does nothing before the page has asked. The callback is kept afterwards, so another call
        // would deliver the records again.
        if (pending) pending(response);
    }

    std::vector<ResponseGeneration> records;
    std::vector<std::string> asked;
    std::function<void(const CharHistoryResponse&)> pending;
    // Must be set to false before Open(), since the request is made during the switch to the page.
    bool atOnce = true;
};

// The card id "c1" matches the card that Open() stores. A record counts as current only through
// its id, which is compared with the card's current generation.
ResponseGeneration Generation(const std::string& id, std::vector<std::int32_t> mods = {}) {
    ResponseGeneration generation;
    generation.id = id;
    generation.cardId = "c1";
    generation.image = "pictures/" + id;
    generation.modifiers = std::move(mods);
    return generation;
}

class CharacterLogScreenTest : public GeneralWindowsTest {
protected:
    void SetUp() override {
        GeneralWindowsTest::SetUp();
        locale.Load(kestrune::LibrariesData::Parse(
            R"({"locale": {"shared": {"age": "age"},
                "screen": {"characterLog": {"slotsTitle": "slots", "item": {"revertBtn": "revert"}}}}})"));
        kestrune::caching::FileCacheConfiguration::SetHost("http://127.0.0.1:9/");
        history = std::make_shared<History>();
    }
    void TearDown() override {
        // Releases the manager, which points to the page, ahead of the base fixture's clean-up.
        screens.reset();
        GeneralWindowsTest::TearDown();
    }

    void Open(std::vector<std::string> generations, const std::string& current,
              ECharState state = ECharState::Collection) {
        Character card;
        card.Id = "c1";
        card.Age = 40;
        card.State = state;
        card.Generations = std::move(generations);
        card.CurrentGeneration = Character::Generation{current, "pictures/" + current, {}, 0};
        // Replaces the whole list with a copy, so later changes to the local card would not reach
        // the page.
        player->ServerData().Characters.Characters = {card};
        characters = std::make_shared<kestrune::CharactersController>(player, nullptr, nullptr);
        screen = Create("CharacterLogScreen")->GetComponent<CharacterLogScreen>();
        kestrune::ui::GameContentScreens pages;
        pages.CharacterLog = screen;
        screens = std::make_unique<kestrune::ui::ScreensManager>(pages);
        // The base Init is named explicitly because the page has its own Init with other
        // parameters, called next.
        screen->kestrune::ui::Screen::Init(screens.get(), manager, nullptr, uiFactory);
        screen->Init(characters, player, nullptr, analytics, nullptr);
        // Has to precede the switch: the page sends its request there, and with atOnce the answer
        // arrives within the same call.
        screen->SetGameController(history);
        screens->SwitchToCharacterLog("c1", kestrune::ui::SlideDirection::None);
    }
    std::vector<std::string> Ids() const {
        std::vector<std::string> ids;
        for (const auto& item : screen->Items()) ids.push_back(item->Data().id);
        return ids;
    }
    // The items exist only after the history has been answered, so the index is valid only from
    // then on.
    bool RevertShown(int index) const {
        return screen->Items()[index]
            ->transform()
            ->Find("Item/RevertBtn")
            ->gameObject()
            ->activeSelf();
    }
    // The arrows are judged by the alpha of their graphic: 0 when there is nothing further that
    // way, 0.4 when there is.
    float ArrowAlpha(const std::string& arrow) const {
        return testsupport::FindByPath("Canvas/CharacterLogScreen/" + arrow + "/Graphic")
            ->GetComponent<engine::Image>()
            ->color()
            .a;
    }

    std::shared_ptr<History> history;
    std::shared_ptr<kestrune::CharactersController> characters;
    std::unique_ptr<kestrune::ui::ScreensManager> screens;
    CharacterLogScreen* screen = nullptr;
};

TEST_F(CharacterLogScreenTest, OlderGenerationsComeFirstAndTheCurrentOneLast) {
    // The records come in the order g1, g3, g2, so the expected g1, g2, g3 shows that the page
    // sorts them and does not keep the order of the answer.
    history->records = {Generation("g1"), Generation("g3", {31}), Generation("g2")};
    history->atOnce = false;
    Open({"g1", "g2", "g3"}, "g3");
    EXPECT_EQ(history->asked, (std::vector<std::string>{"g1", "g2", "g3"}));
    history->Answer();
    RunFor(0.3);
    EXPECT_EQ(Ids(), (std::vector<std::string>{"g1", "g2", "g3"}));
    // Only 0.3 seconds have passed, so the page has not yet moved to the current generation: g1 is
    // selected and only the right arrow shows.
    EXPECT_EQ(screen->SelectedItem()->Data().id, "g1");
    EXPECT_TRUE(RevertShown(0));
    EXPECT_FLOAT_EQ(ArrowAlpha("LeftArrow"), 0.0f);
    EXPECT_FLOAT_EQ(ArrowAlpha("RightArrow"), 0.4f);
}

TEST_F(CharacterLogScreenTest, AHistoryBeforeTheSlideInEndsOnTheCurrentGeneration) {
    history->records = {Generation("g1"), Generation("g2"), Generation("g3", {31})};
    Open({"g1", "g2", "g3"}, "g3");
    // Long enough for the slide-in to end and the carousel to reach g3. As the current generation,
    // it has no revert button, and as the last item, no right arrow.
    RunFor(1.5);
    ASSERT_NE(screen->SelectedItem(), nullptr);
    EXPECT_EQ(screen->SelectedItem()->Data().id, "g3");
    EXPECT_FALSE(RevertShown(2));
    EXPECT_FLOAT_EQ(ArrowAlpha("RightArrow"), 0.0f);
}

TEST_F(CharacterLogScreenTest, AHistoryAfterTheSlideInStaysOnTheFirstGeneration) {
    history->records = {Generation("g1"), Generation("g2")};
    history->atOnce = false;
    Open({"g1", "g2"}, "g2");
    // The slide-in is over before the answer arrives, so the move to the current generation no
    // longer takes place.
    RunFor(1.0);
    history->Answer();
    RunFor(1.0);
    EXPECT_EQ(screen->SelectedItem()->Data().id, "g1");
}

TEST_F(CharacterLogScreenTest, OnlyTheCurrentGenerationHasNoRevertAndNoArrows) {
    history->records = {Generation("g1")};
    Open({"g1"}, "g1");
    RunFor(1.0);
    ASSERT_EQ(screen->Items().size(), 1u);
    EXPECT_FALSE(RevertShown(0));
    EXPECT_FLOAT_EQ(ArrowAlpha("LeftArrow"), 0.0f);
    EXPECT_FLOAT_EQ(ArrowAlpha("RightArrow"), 0.0f);
}

TEST_F(CharacterLogScreenTest, ACardInBattleCannotRevert) {
    history->records = {Generation("g1"), Generation("g2")};
    history->atOnce = false;
    Open({"g1", "g2"}, "g2", ECharState::Battle);
    history->Answer();
    RunFor(0.2);
    // Index 0 is g1, an older generation, so its button is present; the battle only locks it.
    ASSERT_TRUE(RevertShown(0));
    EXPECT_TRUE(screen->Items()[0]
                    ->transform()
                    ->Find("Item/RevertBtn")
                    ->gameObject()
                    ->GetComponent<kestrune::ui::TextBtn>()
                    ->IsLocked());
}

TEST_F(CharacterLogScreenTest, TheBackKeyReturnsToTheCardsInformation) {
    history->records = {Generation("g1")};
    Open({"g1"}, "g1");
    RunFor(1.0);
    // The call does more than answer: it performs the switch to the card's information itself,
    // which is why the screen type can be read straight after it.
    EXPECT_TRUE(screen->CanGoBack());
    EXPECT_EQ(screens->CurrentScreenType(), ScreenType::CharacterInfo);
}

}  // namespace
}  // namespace uitest
