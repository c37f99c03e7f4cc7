/*
 * Runs the card information page as a whole: its carousel, arrows, modifier slots and the windows
 * it opens. Open() stores the cards in the player's server data, builds the controllers on them,
 * registers the page with a ScreensManager and switches to one card. The tests then read the scene
 * below the page's MainArea, or ask the page for its items. After each arrow click they run time
 * on, because the page needs it to move to the next card.
 */
#include "../windows/GeneralWindowsScene.h"

#include "content/cache/FileCacheConfiguration.h"
#include "content/library/CharRarityLibrary.h"
#include "content/library/CharacterLibrary.h"
#include "content/library/ControlLibrary.h"
#include "content/library/LibrariesData.h"
#include "content/library/ModifierLibrary.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "player/CharactersController.h"
#include "player/ModifiersController.h"
#include "player/PlayerController.h"
#include "player/ServerData.h"
#include "support/CardRecord.h"
#include "ui/buttons/StateBtn.h"
#include "ui/buttons/TextBtn.h"
#include "ui/collection/CharacterInfoScreen.h"
#include "ui/collection/InfoCharacterItem.h"
#include "ui/collection/SlotItem.h"
#include "ui/framework/GameContentScreens.h"
#include "ui/framework/ScreensManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace uitest {
namespace {

using kestrune::ECharState;
using kestrune::ui::CharacterInfoScreen;
using kestrune::ui::SlotItem;
using Character = kestrune::CharactersData::Character;

// Rare cards open their second slot at level 3 and their third at 6.
constexpr const char* kLibrary = R"({
    "locale": {"shared": {"age": "age", "lvl": "lvl "},
               "screen": {"characterInfo": {"win": "win", "lose": "lose", "modifyBtn": "modify"}},
               "windows": {"chestBuy": {"title": "chestBuy.title"}}},
    "control": {"client": {"slotsMaxCount": 3}},
    "char": [{"id": 7, "rarity": 2}],
    "charRarity": [{"id": 2, "title": "Rare", "slotLevel": [3, 6]}],
    "modifier": [{"id": 31, "title": "Horns", "parts": 10, "rarity": 3, "bundle": 3}]})";

class CharacterInfoScreenTest : public GeneralWindowsTest {
protected:
    // The base set-up comes first, since locale and manager are used below it. All libraries read
    // the same parsed document, so the numbers in kLibrary refer to one another.
    void SetUp() override {
        GeneralWindowsTest::SetUp();
        auto document = kestrune::LibrariesData::Parse(kLibrary);
        locale.Load(document);
        control.Load(document);
        cards.Load(document);
        rarities.Load(document);
        modifierLibrary.Load(document);
        manager->Services().rewardUiFactory = uiFactory;
        kestrune::caching::FileCacheConfiguration::SetHost("http://127.0.0.1:9/");
    }
    // The manager holds a pointer to the page, so it is released before the base fixture cleans
    // up.
    void TearDown() override {
        screens.reset();
        GeneralWindowsTest::TearDown();
    }

    // The name, look id and picture are derived from the id: "c2" gives "name c2", "g-c2" and
    // "pictures/c2", so a text on the page tells which card it belongs to. The default level 4
    // lies between the slot levels 3 and 6, which leaves the second slot open and the third
    // locked.
    static Character Card(const std::string& id, std::int32_t level = 4,
                          std::vector<std::int32_t> mods = {}) {
        return testsupport::CardRecord(id)
            .Name("name " + id)
            .LibId(7)
            .Level(level)
            .State(ECharState::Collection)
            .Look("g-" + id, "pictures/" + id, std::move(mods))
            .Card();
    }
    // The page on the cards, centred on `id` once its start-up delay has passed.
    void Open(std::vector<Character> list, const std::string& id, bool isBurn = false) {
        (isBurn ? player->ServerData().Characters.BurnCharacters
                : player->ServerData().Characters.Characters) = std::move(list);
        // The controllers are made after the list is stored in the player they share, so they find
        // the cards from the start.
        characters = std::make_shared<kestrune::CharactersController>(player, nullptr, nullptr);
        modifiers = std::make_shared<kestrune::ModifiersController>(player, nullptr, nullptr);
        engine::GameObject* object = Create("CharacterInfoScreen");
        screen = object->GetComponent<CharacterInfoScreen>();
        kestrune::ui::GameContentScreens pages;
        // The page has to be in the table before the manager is built from it, or the switch below
        // would have no page to show.
        pages.CharacterInfo = screen;
        screens = std::make_unique<kestrune::ui::ScreensManager>(pages);
        // The base class is named because CharacterInfoScreen has an Init of its own with other
        // parameters. The general services are set here and the page's own on the next line; both
        // must be in place before the switch.
        screen->kestrune::ui::Screen::Init(screens.get(), manager, nullptr, uiFactory);
        screen->Init(characters, modifiers, player, nullptr, analytics, nullptr);
        screens->SwitchToCharacterInfo(id, isBurn, kestrune::ui::SlideDirection::None);
        RunFor(1.0);
    }
    std::string Text(const std::string& path) {
        return TextAt("Canvas/CharacterInfoScreen/MainArea/" + path);
    }
    // Reads the node's own flag. The node itself must exist, even when it is hidden.
    bool Active(const std::string& path) const {
        return testsupport::FindByPath("Canvas/CharacterInfoScreen/MainArea/" + path)->activeSelf();
    }
    // Tells whether the carousel has been revealed: 1 once the page is centred on a card, 0 while
    // it is hidden.
    float BlockAlpha() const {
        return testsupport::FindByPath("Canvas/CharacterInfoScreen/MainArea/Carousel")
            ->GetComponent<engine::CanvasGroup>()
            ->alpha();
    }
    // Follows the child order, so index 0 is the first slot and the indexes match the order in
    // which levels open them.
    std::vector<SlotItem*> Slots() const {
        std::vector<SlotItem*> slots;
        engine::Transform* parent =
            testsupport::FindByPath("Canvas/CharacterInfoScreen/MainArea/Modifiers/Slots")
                ->transform();
        for (int i = 0; i < parent->childCount(); ++i) {
            slots.push_back(parent->GetChild(i)->gameObject()->GetComponent<SlotItem>());
        }
        return slots;
    }
    // Counts live, active copies of a window, which lets a test notice one that was opened twice.
    int ShownCount(const std::string& name) const {
        int count = 0;
        engine::Transform* parent = content->parent.get();
        for (int i = 0; i < parent->childCount(); ++i) {
            engine::GameObject* object = parent->GetChild(i)->gameObject();
            if (object->name() == name && object->IsAlive() && object->activeSelf()) ++count;
        }
        return count;
    }
    int CharacterTabEvents() const {
        int count = 0;
        for (const auto& [name, context] : events) {
            // The name is compared first, so "status" is read only from tab events; other events
            // need not have that field.
            if (name == "OpenCharTabEvent" && context["status"].get<std::string>() == "Collection")
                ++count;
        }
        return count;
    }

    kestrune::ControlLibrary control;
    kestrune::CharacterLibrary cards;
    kestrune::CharRarityLibrary rarities;
    kestrune::ModifierLibrary modifierLibrary;
    std::shared_ptr<kestrune::CharactersController> characters;
    std::shared_ptr<kestrune::ModifiersController> modifiers;
    std::unique_ptr<kestrune::ui::ScreensManager> screens;
    // Belongs to the scene object that Open() creates. It stays null until then, so Open() must
    // come before any use.
    CharacterInfoScreen* screen = nullptr;
};

// With c2 selected, the card itself and one neighbour on each side are loaded. c4 is two places
// away and must not be, which gives true, true, true, false. Both arrows show, as there are cards
// on either side.
TEST_F(CharacterInfoScreenTest, OpensCentredOnTheCardWithItsNeighboursLoaded) {
    Open({Card("c1"), Card("c2"), Card("c3"), Card("c4")}, "c2");
    EXPECT_FLOAT_EQ(BlockAlpha(), 1.0f);
    EXPECT_EQ(Text("Stats/Name"), "name c2");
    EXPECT_EQ(CharacterTabEvents(), 1);
    ASSERT_EQ(screen->Items().size(), 4u);
    ASSERT_NE(screen->SelectedItem(), nullptr);
    EXPECT_EQ(screen->SelectedItem()->Data()->Id, "c2");
    const bool loaded[] = {true, true, true, false};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(screen->Items()[i]->IsUpdating(), loaded[i]) << i;
    EXPECT_TRUE(Active("LeftArrow/Graphic"));
    EXPECT_TRUE(Active("RightArrow/Graphic"));
}

// The arrows follow the position in the list: none to the left of c1, none to the right of c3. The
// run after each click lets the move finish before the selected card is read.
TEST_F(CharacterInfoScreenTest, TheRightArrowPagesToTheNextCard) {
    Open({Card("c1"), Card("c2"), Card("c3")}, "c1");
    EXPECT_FALSE(Active("LeftArrow/Graphic"));
    ASSERT_TRUE(Click("Canvas/CharacterInfoScreen/MainArea/RightArrow"));
    RunFor(1.0);
    EXPECT_EQ(screen->SelectedItem()->Data()->Id, "c2");
    EXPECT_EQ(Text("Stats/Name"), "name c2");
    ASSERT_TRUE(Click("Canvas/CharacterInfoScreen/MainArea/RightArrow"));
    RunFor(1.0);
    EXPECT_EQ(screen->SelectedItem()->Data()->Id, "c3");
    EXPECT_FALSE(Active("RightArrow/Graphic"));
}

TEST_F(CharacterInfoScreenTest, ASingleCardCannotBeDestroyedAndHasNoArrows) {
    Open({Card("c1")}, "c1");
    // The button for destroying stays on the page but is locked, so that the last card cannot be
    // given up.
    EXPECT_TRUE(testsupport::FindByPath("Canvas/CharacterInfoScreen/MainArea/BanishBtn")
                    ->GetComponent<kestrune::ui::TextBtn>()
                    ->IsLocked());
    EXPECT_FALSE(Active("LeftArrow/Graphic"));
    EXPECT_FALSE(Active("RightArrow/Graphic"));
}

TEST_F(CharacterInfoScreenTest, SlotsFollowTheRarityLevelsAndTheCurrentLook) {
    // At level 4 the first slot holds modifier 31, the second is open because 3 <= 4 but has
    // nothing in it, and the third waits for level 6, which its label names.
    Open({Card("c1", 4, {31})}, "c1");
    const std::vector<SlotItem*> slots = Slots();
    ASSERT_EQ(slots.size(), 3u);
    EXPECT_EQ(slots[0]->State(), SlotItem::EState::Used);
    EXPECT_EQ(slots[1]->State(), SlotItem::EState::Empty);
    EXPECT_EQ(slots[2]->State(), SlotItem::EState::Lock);
    EXPECT_EQ(testsupport::ReadText(*slots[2]->transform()->Find("Lock/LvlOpened")->gameObject()),
              "lvl 6");
}

// Neither the cards nor the player are given a modifier here, so the button has nothing to offer
// and opens the chest purchase instead.
TEST_F(CharacterInfoScreenTest, ModifyWithoutModifiersOffersChests) {
    Open({Card("c1"), Card("c2")}, "c1");
    ASSERT_TRUE(Click("Canvas/CharacterInfoScreen/MainArea/ModifyArea/SetModifiersBtn"));
    Settle();
    EXPECT_NE(Shown("ChestBuy"), nullptr);
}

// With an unknown id there is no card to centre on. The carousel stays transparent, and no tab
// event is sent for a page that shows nothing.
TEST_F(CharacterInfoScreenTest, ACardNotInTheListLeavesTheCarouselHidden) {
    Open({Card("c1"), Card("c2")}, "missing");
    EXPECT_FLOAT_EQ(BlockAlpha(), 0.0f);
    EXPECT_EQ(CharacterTabEvents(), 0);
}

TEST_F(CharacterInfoScreenTest, ABurnedCardOpensTheBurnWindowOnceAndItsEmptySlotsStayShut) {
    Character burning = Card("b1");
    // A Temp card goes into the burn list through the last argument of Open(). The completion
    // stamp 0 lies in the past, so its time has already run out when the page opens.
    burning.State = ECharState::Temp;
    burning.StateCompleteStamp = 0;
    Open({burning}, "b1", true);
    EXPECT_EQ(ShownCount("CharacterBurn"), 1);
    // The page keeps running for another while with the stamp still expired; the window must not
    // open a second time.
    RunFor(1.0);
    EXPECT_EQ(ShownCount("CharacterBurn"), 1);
    const std::vector<SlotItem*> slots = Slots();
    ASSERT_FALSE(slots.empty());
    EXPECT_EQ(slots[0]->State(), SlotItem::EState::Empty);
    // The slot counts as Empty, yet its button is disabled: a card that is burning cannot be given
    // modifiers.
    EXPECT_FALSE(slots[0]
                     ->transform()
                     ->Find("Button")
                     ->gameObject()
                     ->GetComponent<engine::Button>()
                     ->enabled());
}

}  // namespace
}  // namespace uitest
