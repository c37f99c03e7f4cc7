/*
 * Opens the card preview and card information windows through the window manager and reads the
 * resulting scene by path. The fixture fills the locale, card, rarity and modifier libraries from
 * one JSON document before each test, and the card records built here refer to that document by
 * number. A window is shown, time is run on with Settle(), and then texts, active flags and clicks
 * are checked. Where a test shows the preview again itself, it goes Back() first so that the paths
 * lead to the new window.
 */
#include "../windows/GeneralWindowsScene.h"

#include "content/cache/FileCacheConfiguration.h"
#include "content/library/CharRarityLibrary.h"
#include "content/library/CharacterLibrary.h"
#include "content/library/LibrariesData.h"
#include "content/library/ModifierLibrary.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "player/CharactersData.h"
#include "player/PlayerController.h"
#include "player/ServerData.h"
#include "server/responses/ResponseChar.h"
#include "ui/framework/Swipe.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace uitest {
namespace {

using kestrune::ui::Swipe;
using Character = kestrune::CharactersData::Character;

// Card 7 has rarity 2, so its windows read "Rare". Rarity 1 has no card here; its title is what an
// unknown card is expected to show.
constexpr const char* kLibrary = R"({
    "locale": {"shared": {"age": "age", "lvl": "lvl "},
               "windows": {"tapText": "tap", "charInfo": {"title": "info.title",
                                                           "titleModifiers": "info.modifiers"}}},
    "char": [{"id": 7, "rarity": 2}],
    "charRarity": [{"id": 1, "title": "Common"}, {"id": 2, "title": "Rare"}],
    "modifier": [{"id": 31, "title": "Horns", "parts": 10, "rarity": 3, "bundle": 3},
                 {"id": 32, "title": "Tail", "parts": 10, "rarity": 3, "bundle": 3}]})";

class CardPreviewWindowsTest : public GeneralWindowsTest {
protected:
    // The base set-up has to come first, because the lines after it use locale, manager and
    // uiFactory, which this fixture does not declare.
    void SetUp() override {
        GeneralWindowsTest::SetUp();
        auto document = kestrune::LibrariesData::Parse(kLibrary);
        locale.Load(document);
        cards.Load(document);
        rarities.Load(document);
        modifiers.Load(document);
        manager->SetRewardWindowServices(uiFactory, nullptr, nullptr);
        // A loopback host keeps picture requests such as "pictures/g1" on this machine, so the
        // tests need no network.
        kestrune::caching::FileCacheConfiguration::SetHost("http://127.0.0.1:9/");
    }

    // The modifiers go into the current generation, which is where the windows look for them. The
    // generation id "g1" differs from the name "Rex", so a test can tell which of the two a label
    // shows.
    static Character Card(std::vector<std::int32_t> mods, std::int32_t libId = 7) {
        Character card;
        card.Id = "c1";
        card.LibId = libId;
        card.Name = "Rex";
        card.Level = 4;
        card.Age = 30;
        card.CurrentGeneration = Character::Generation{"g1", "pictures/g1", std::move(mods), 0};
        return card;
    }
    // Counts copies of one window among the direct children of the content parent. Shown() answers
    // whether there is one; this tells a stacked second copy from the first. Destroyed or hidden
    // children are left out.
    int ShownCount(const std::string& name) const {
        int count = 0;
        engine::Transform* parent = content->parent.get();
        for (int i = 0; i < parent->childCount(); ++i) {
            engine::GameObject* object = parent->GetChild(i)->gameObject();
            if (object->name() == name && object->IsAlive() && object->activeSelf()) ++count;
        }
        return count;
    }
    // The active slots under the window's modifiers row.
    int Slots(const std::string& window) const {
        // The window must already be showing, as the result of Shown() is used at once.
        engine::Transform* slots = Shown(window)->transform()->Find("Modifiers/Slots");
        int count = 0;
        for (int i = 0; i < slots->childCount(); ++i) {
            if (slots->GetChild(i)->gameObject()->activeSelf()) ++count;
        }
        return count;
    }

    kestrune::CharacterLibrary cards;
    kestrune::CharRarityLibrary rarities;
    kestrune::ModifierLibrary modifiers;
};

// The preview is opened with no modifiers and then with two, so the row is seen both hidden and
// filled. The information window follows for a card without modifiers and must have no active
// slots, even though the preview opened before it had two.
TEST_F(CardPreviewWindowsTest, ModifiersShowOnlyWhenTheCurrentLookHasThem) {
    manager->ShowCharacterPreview("pictures/g1", Card({}), nullptr);
    Settle();
    EXPECT_FALSE(testsupport::FindByPath(Path("CharacterPreview", "Modifiers"))->activeSelf());
    EXPECT_EQ(TextAt(Path("CharacterPreview", "Age")), "age 30");
    EXPECT_EQ(TextAt(Path("CharacterPreview", "Rarity/Title")), "Rare");
    Back();
    Settle();

    manager->ShowCharacterPreview("pictures/g1", Card({31, 32}), nullptr);
    Settle();
    EXPECT_TRUE(testsupport::FindByPath(Path("CharacterPreview", "Modifiers"))->activeSelf());
    EXPECT_EQ(Slots("CharacterPreview"), 2);

    manager->ShowCharacterInfo(Card({}), "character_preview");
    Settle();
    EXPECT_EQ(Slots("CharacterInfo"), 0);
    EXPECT_EQ(TextAt(Path("CharacterInfo", "Name")), "Rex");
    // Without a character record the description holds the age line alone.
    EXPECT_EQ(TextAt(Path("CharacterInfo", "Description")), "age 30\n");
}

// Library id 99 is not among the "char" entries, so no rarity can be found through the card and
// the title of rarity 1 is expected.
TEST_F(CardPreviewWindowsTest, ACardTheLibraryLacksShowsTheCommonLook) {
    manager->ShowCharacterPreview("pictures/g1", Card({}, 99), nullptr);
    Settle();
    EXPECT_EQ(TextAt(Path("CharacterPreview", "Rarity/Title")), "Common");
}

TEST_F(CardPreviewWindowsTest, AnAdministratorsThirdTapOnTheNameShowsTheLookId) {
    struct Case {
        const char* type;
        const char* afterThird;
    };
    // The type is set before the preview opens. Two taps are checked first and must leave "Rex",
    // which pins the change to the third tap; for "User" the third tap changes nothing either.
    for (const Case& c : {Case{"Admin", "id:g1"}, Case{"User", "Rex"}}) {
        player->ServerData().Type = c.type;
        manager->ShowCharacterPreview("pictures/g1", Card({}), nullptr);
        Settle();
        const std::string name = Path("CharacterPreview", "Name/NameBtn");
        ASSERT_TRUE(Click(name));
        ASSERT_TRUE(Click(name));
        EXPECT_EQ(TextAt(Path("CharacterPreview", "Name")), "Rex") << c.type;
        ASSERT_TRUE(Click(name));
        EXPECT_EQ(TextAt(Path("CharacterPreview", "Name")), c.afterThird) << c.type;
        Back();
        Settle();
    }
}

// The preview's look button opens the information window, whose own look button opens another
// preview. Nothing is closed on the way, so two previews and one information window remain.
TEST_F(CardPreviewWindowsTest, LookButtonsStackInformationAndPreview) {
    manager->ShowCharacterPreview("pictures/g1", Card({31}), nullptr);
    Settle();
    ASSERT_TRUE(Click(Path("CharacterPreview", "LookBtn")));
    Settle();
    ASSERT_NE(Shown("CharacterInfo"), nullptr);
    ASSERT_TRUE(Click(Path("CharacterInfo", "Picture/LookBtn")));
    Settle();
    EXPECT_EQ(ShownCount("CharacterPreview"), 2);
    EXPECT_EQ(ShownCount("CharacterInfo"), 1);
}

TEST_F(CardPreviewWindowsTest, ADownwardSwipeClosesThePreviewButNotTheInformation) {
    int closed = 0;
    manager->ShowCharacterPreview("pictures/g1", Card({}), [&closed] { ++closed; });
    Settle();
    // The swipe is handed straight to the current window, with no pointer gesture simulated.
    manager->CurrentWindow()->OnSwipe(Swipe::Down);
    Settle();
    EXPECT_EQ(Shown("CharacterPreview"), nullptr);
    EXPECT_EQ(closed, 1);

    // This goes through the overload that takes a server response instead of a stored card. libId
    // 7 keeps the opponent within the library.
    kestrune::ResponseChar opponent;
    opponent.libId = 7;
    opponent.name = "Rival";
    opponent.currentGeneration.image = "pictures/rival";
    manager->ShowCharacterInfo(opponent, "bet_result");
    Settle();
    manager->CurrentWindow()->OnSwipe(Swipe::Down);
    Settle();
    // The same downward swipe that closed the preview must leave this window open.
    EXPECT_NE(Shown("CharacterInfo"), nullptr);
    EXPECT_EQ(TextAt(Path("CharacterInfo", "Name")), "Rival");
}

TEST_F(CardPreviewWindowsTest, ATapAnywhereClosesThePreviewAndCallsBackOnce) {
    int closed = 0;
    manager->ShowCharacterPreview("pictures/g1", Card({}), [&closed] { ++closed; });
    Settle();
    ASSERT_TRUE(Click(Path("CharacterPreview", "TapBtn")));
    Settle();
    EXPECT_EQ(Shown("CharacterPreview"), nullptr);
    // Comparing with exactly 1 also catches a callback that runs twice, for instance once for the
    // tap and once for the closing.
    EXPECT_EQ(closed, 1);
}

}  // namespace
}  // namespace uitest
