/*
 * Drives a collection slot built from the SlotItem template and checks its states, its tap
 * handling and its scale animations. The fixture loads the libraries, creates the object and then
 * initialises the slot, so a test starts with an empty slot and a level prefix in place. Besides
 * the reported state, checks read the child objects by path. Taps go through the event system into
 * callbacks, and timed tests advance a frame clock kept by the fixture.
 */
#include "ui/ShippedUi.h"

#include "content/library/LibrariesData.h"
#include "content/library/LocaleLibrary.h"
#include "content/library/ModifierLibrary.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "ui/collection/SlotItem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace uitest {
namespace {

using kestrune::ui::SlotItem;

class SlotItemTest : public ShippedUiTest {
protected:
    // The prefix is spliced into the JSON text unescaped, so it must not hold a quote or a
    // backslash. Tests may call this again to swap the prefix; modifier 7, titled Horns, is the
    // only modifier either way.
    void SetUpLibrary(const std::string& lvl) {
        auto document = kestrune::LibrariesData::Parse(
            R"({"locale": {"shared": {"lvl": ")" + lvl +
            R"("}}, "modifier": [{"id": 7, "title": "Horns", "parts": 10, "rarity": 3,
                                  "bundle": 3}]})");
        locale.Load(document);
        modifiers.Load(document);
    }

    void SetUp() override {
        ShippedUiTest::SetUp();
        SetUpLibrary("Lvl ");
        root = Create("SlotItem");
        slot = root->GetComponent<SlotItem>();
        slot->Init(*uiFactory);
    }

    bool Active(const std::string& path) const {
        return root->transform()->Find(path)->gameObject()->activeSelf();
    }
    std::string Text(const std::string& path) const {
        return root->transform()->Find(path)->gameObject()->GetComponent<engine::Text>()->text();
    }
    bool ButtonEnabled() const {
        return root->transform()->Find("Button")->gameObject()->GetComponent<engine::Button>()->enabled();
    }
    // A tap as the player makes it, through the event system.
    void Tap() { ASSERT_TRUE(Click("Canvas/SlotItem/Button")); }
    float Scale() const { return root->transform()->localScale().x; }
    // Frames until `seconds` have passed since the test's first RunUntil.
    void RunUntil(double seconds) {
        // The small allowance absorbs rounding in the summed steps. With a step of 0.01f, eight
        // frames add up to just under 0.08; without the allowance RunUntil(0.08) would run a ninth
        // frame.
        while (elapsed_ + 1e-6 < seconds) {
            RunFrames(1);
            elapsed_ += step();
        }
    }
    double elapsed_ = 0.0;

    kestrune::LocaleLibrary locale;
    kestrune::ModifierLibrary modifiers;
    engine::GameObject* root = nullptr;
    SlotItem* slot = nullptr;
    std::vector<std::string> taps;
};

TEST_F(SlotItemTest, EachStateShowsItsMarkerAndTapsReachOnlyItsCallback) {
    EXPECT_EQ(slot->State(), SlotItem::EState::Empty);

    slot->SetModifier(7, [this](SlotItem& s, int id) {
        EXPECT_EQ(&s, slot);
        taps.push_back("used " + std::to_string(id));
    });
    EXPECT_EQ(slot->State(), SlotItem::EState::Used);
    EXPECT_TRUE(Active("Used"));
    EXPECT_FALSE(Active("Empty"));
    EXPECT_FALSE(Active("Lock"));
    EXPECT_EQ(Text("Used/Title"), "Horns");
    Tap();

    slot->SetLock([this](SlotItem& s) {
        EXPECT_EQ(&s, slot);
        taps.push_back("lock");
    });
    EXPECT_EQ(slot->State(), SlotItem::EState::Lock);
    EXPECT_TRUE(Active("Lock"));
    EXPECT_FALSE(Active("Used"));
    Tap();

    slot->SetEmpty([this] { taps.push_back("empty"); });
    EXPECT_EQ(slot->State(), SlotItem::EState::Empty);
    EXPECT_TRUE(Active("Empty"));
    EXPECT_FALSE(Active("Lock"));
    Tap();

    EXPECT_EQ(taps, (std::vector<std::string>{"used 7", "lock", "empty"}));
}

TEST_F(SlotItemTest, StatesWithoutACallbackDisableTheTapArea) {
    struct Case {
        const char* name;
        std::function<void(SlotItem&)> without;
        SlotItem::EState state;
    };
    const std::vector<Case> cases = {
        {"modifier", [](SlotItem& s) { s.SetModifier(7); }, SlotItem::EState::Used},
        {"empty", [](SlotItem& s) { s.SetEmpty(); }, SlotItem::EState::Empty},
        {"lock", [](SlotItem& s) { s.SetLock(); }, SlotItem::EState::Lock},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        taps.clear();
        // Every callback an earlier call could have left behind.
        slot->SetModifier(7, [this](SlotItem&, int) { taps.push_back("used"); });
        slot->SetEmpty([this] { taps.push_back("empty"); });
        slot->SetLock([this](SlotItem&) { taps.push_back("lock"); });
        EXPECT_TRUE(ButtonEnabled());
        // The last state set above is Lock with its button enabled, so the disabled button below
        // is the work of this one call.
        c.without(*slot);
        EXPECT_EQ(slot->State(), c.state);
        EXPECT_FALSE(ButtonEnabled());
        Tap();
        // Also when something invokes the button's listeners directly.
        root->transform()->Find("Button")->gameObject()->GetComponent<engine::Button>()->onClick().Invoke();
        EXPECT_TRUE(taps.empty());
    }
}

TEST_F(SlotItemTest, RepeatedSetsBindTheTapOnce) {
    int empty = 0;
    slot->SetEmpty([&empty] { ++empty; });
    slot->SetEmpty([&empty] { ++empty; });
    Tap();
    EXPECT_EQ(empty, 1);

    int used = 0;
    slot->SetModifier(7, [&used](SlotItem&, int) { ++used; });
    slot->SetModifier(7, [&used](SlotItem&, int) { ++used; });
    Tap();
    EXPECT_EQ(used, 1);
    // Still 1: switching to a modifier dropped the tap of the empty state.
    EXPECT_EQ(empty, 1);
}

TEST_F(SlotItemTest, DisposeForgetsEveryListener) {
    int count = 0;
    slot->SetEmpty([&count] { ++count; });
    slot->Dispose();
    Tap();
    EXPECT_EQ(count, 0);
    // A later state binds its tap afresh.
    slot->SetEmpty([&count] { ++count; });
    Tap();
    EXPECT_EQ(count, 1);
}

TEST_F(SlotItemTest, LevelTextFollowsThePrefixWithoutASeparatorOfItsOwn) {
    EXPECT_EQ(Text("Lock/LvlOpened"), "");
    slot->SetTextLvlOpened(7);
    EXPECT_EQ(Text("Lock/LvlOpened"), "Lvl 7");
    // Reloading replaces the prefix, and the next SetTextLvlOpened call uses the new one. The
    // number follows it directly: the space in "Lvl 7" comes from the prefix, and "lv." gives
    // "lv.12".
    SetUpLibrary("lv.");
    slot->SetTextLvlOpened(12);
    EXPECT_EQ(Text("Lock/LvlOpened"), "lv.12");
}

TEST_F(SlotItemTest, UnknownModifierKeepsTheTemplateTitle) {
    // The library holds only id 7. An id it lacks still moves the slot to Used, and the title
    // stays the template's empty text.
    slot->SetModifier(99);
    EXPECT_EQ(slot->State(), SlotItem::EState::Used);
    EXPECT_EQ(Text("Used/Title"), "");
}

TEST_F(SlotItemTest, ShowAnimSwapsTheContentAtTheBottomOfTheDip) {
    SetStep(0.01f);
    bool done = false;
    // Each half lasts 0.2 s after a delay of 0.1 s: the scale stays 1 until 0.1, reaches the
    // bottom near 0.3, where the callback runs, and is back at 1 near 0.5. The samples around
    // these points sit two or three frames off them, so a frame of rounding does not matter.
    slot->ShowAnim(0.2f, 0.1f, [&] {
        done = true;
        slot->SetLock();
    });
    RunUntil(0.08);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    RunUntil(0.2);
    EXPECT_LT(Scale(), 1.0f);
    RunUntil(0.28);
    EXPECT_FALSE(done);
    EXPECT_LT(Scale(), 0.2f);
    RunUntil(0.32);
    EXPECT_TRUE(done);
    EXPECT_EQ(slot->State(), SlotItem::EState::Lock);
    RunUntil(0.47);
    EXPECT_LT(Scale(), 1.0f);
    RunUntil(0.53);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
}

TEST_F(SlotItemTest, InitAnimDropsToZeroAfterTheDelayThenGrows) {
    SetStep(0.01f);
    // The delay passes at full scale, then the slot drops at once and grows for 0.2 s, so it is
    // full again near 0.3. There is no shrinking half as in ShowAnim.
    slot->InitAnim(0.2f, 0.1f);
    RunUntil(0.08);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    RunUntil(0.11);
    EXPECT_LT(Scale(), 0.5f);
    RunUntil(0.25);
    EXPECT_LT(Scale(), 1.0f);
    RunUntil(0.33);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
}

TEST_F(SlotItemTest, DestroyingTheViewKillsItsLastAnimation) {
    bool done = false;
    slot->ShowAnim(0.2f, 0.0f, [&done] { done = true; });
    // Stops inside the shrinking half, which would end near 0.2 s. The 0.5 s run after the destroy
    // goes well past that point, so a surviving animation would have called back.
    RunFor(0.05);
    engine::Object::Destroy(static_cast<engine::Object*>(root));
    RunFor(0.5);
    EXPECT_FALSE(done);
}

}  // namespace
}  // namespace uitest
