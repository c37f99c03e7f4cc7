/*
 * Checks how the button family changes its look, label, price and lock when its state setters are
 * called. Each test creates a button by its template name, calls a setter and reads the result
 * from child objects through paths such as Graphic/Text, so those paths are part of what the tests
 * fix. The lock is checked both by its flag and by real taps counted through a temporary listener.
 * Animated effects are sampled after a set time, and label or sprite changes are read at once.
 */
#include "ui/ShippedUi.h"

#include "content/drops/Price.h"
#include "platform/engine/assets/Material.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "ui/buttons/IconTextBtn.h"
#include "ui/buttons/IconTextStateBtn.h"
#include "ui/buttons/LanguageStateBtn.h"
#include "ui/buttons/PriceAnimationBtn.h"
#include "ui/buttons/PriceBtn.h"
#include "ui/buttons/StateBtn.h"
#include "ui/buttons/SwitchBtn.h"
#include "ui/buttons/TextBtn.h"
#include "ui/rewards/UiPrice.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace uitest {
namespace {

using namespace kestrune::ui;

// Both colours are compared for exact equality with what the buttons put on their labels, so a
// change of shade there has to be made here as well.
const engine::Color kNormalText{1, 1, 1, 1};
const engine::Color kDisabledText{0.6f, 0.6f, 0.6f, 1};

class ButtonStatesTest : public ShippedUiTest {
protected:
    // The path is relative to root and must exist in the template, because the result of Find is
    // dereferenced at once.
    engine::GameObject* Child(engine::GameObject* root, const std::string& path) const {
        return root->transform()->Find(path)->gameObject();
    }
    std::string SpriteOf(engine::GameObject* root, const std::string& path) const {
        const auto& sprite = Child(root, path)->GetComponent<engine::Image>()->sprite();
        // An Image without a sprite reads as an empty name, so a comparison fails with a message
        // instead of dereferencing null.
        return sprite ? sprite->name() : "";
    }
    engine::Color ColorOf(engine::GameObject* root, const std::string& path) const {
        // Asking for the base type Graphic lets one helper read the colour of whichever drawable
        // component the child has.
        return Child(root, path)->GetComponent<engine::Graphic>()->color();
    }
    std::string TextOf(engine::GameObject* root, const std::string& path) const {
        return Child(root, path)->GetComponent<engine::Text>()->text();
    }
    // Taps the button once and returns how many clicks arrived: 0 when locked, 1 otherwise. The
    // result of Click is ignored because a refused tap is a valid outcome here. The button must
    // sit directly under Canvas, since its path is built from its name alone.
    int ClicksOf(BaseBtn& button) {
        int clicks = 0;
        const auto handle = button.AddListener([&] { ++clicks; });
        Click("Canvas/" + button.gameObject()->name());
        // The listener holds a reference to the local counter, so it has to be removed before this
        // function returns; a later click would otherwise write to a dead variable.
        button.RemoveListener(handle);
        return clicks;
    }

    // Diamonds go into Currency1 and coins into Currency2, which decides the icon a price button
    // shows.
    static kestrune::Price PriceOf(int diamonds, int coins) {
        kestrune::Price price;
        price.Currency1.value = diamonds;
        price.Currency2.value = coins;
        return price;
    }
};

TEST_F(ButtonStatesTest, DisabledLooksLockOnlyWhenAskedAndNormalUnlocks) {
    // The three state buttons of the family, each with its sprite and, with a label, its colour.
    for (const std::string name : {"StateBtn", "TextBtn", "PriceBtn"}) {
        SCOPED_TRACE(name);
        engine::GameObject* root = Create(name);
        // The lookup by StateBtn also finds TextBtn and PriceBtn, so one loop body can drive all
        // three through the shared interface.
        auto* button = root->GetComponent<StateBtn>();
        RunFrames(1);

        button->SetDisableState(true);
        EXPECT_EQ(SpriteOf(root, "Graphic"), "btn_disabled");
        EXPECT_TRUE(button->IsLocked());
        EXPECT_EQ(ClicksOf(*button), 0);

        // Passing false keeps the disabled look but lifts the lock set by the call above, so the
        // tap that counted 0 now counts 1.
        button->SetDisableState(false);
        EXPECT_FALSE(button->IsLocked());
        EXPECT_EQ(ClicksOf(*button), 1);
        if (name != "StateBtn") {
            EXPECT_EQ(ColorOf(root, "Graphic/Text"), kDisabledText);
        }
        if (name == "PriceBtn") {
            EXPECT_EQ(ColorOf(root, "Graphic/UiPrice/Count"), kDisabledText);
        }

        // Locks the button again first, so that the unlocked state checked below can only come
        // from SetNormalState.
        button->SetDisableState(true);
        button->SetNormalState();
        EXPECT_EQ(SpriteOf(root, "Graphic"), "btn_normal");
        EXPECT_FALSE(button->IsLocked());
        if (name != "StateBtn") {
            EXPECT_EQ(ColorOf(root, "Graphic/Text"), kNormalText);
        }
        if (name == "PriceBtn") {
            EXPECT_EQ(ColorOf(root, "Graphic/UiPrice/Count"), kNormalText);
        }
        // The button is removed and a frame is run before the next round, so buttons of earlier
        // rounds do not pile up on the canvas where the taps land.
        engine::Object::Destroy(root);
        RunFrames(1);
    }
}

TEST_F(ButtonStatesTest, TextButtonLabelAndSpecialLook) {
    engine::GameObject* root = Create("TextBtn");
    auto* button = root->GetComponent<TextBtn>();
    button->SetText("Collect");
    // Starting from a locked, disabled button shows that the special look replaces the sprite and
    // also releases the lock, while the label set before both changes stays.
    button->SetDisableState(true);
    button->SetSpecialState();
    EXPECT_EQ(TextOf(root, "Graphic/Text"), "Collect");
    EXPECT_EQ(SpriteOf(root, "Graphic"), "btn_selected");
    EXPECT_FALSE(button->IsLocked());
}

TEST_F(ButtonStatesTest, PriceButtonShowsItsPriceAndAnnouncesPressAndRelease) {
    engine::GameObject* root = Create("PriceBtn");
    auto* button = root->GetComponent<PriceBtn>();
    RunFrames(1);
    // Keeps each announcement in order, so one tap must give exactly true for the press and then
    // false for the release.
    std::vector<bool> pressed;
    auto subscription = button->OnPressDown.Subscribe([&](bool down) { pressed.push_back(down); });

    // With no diamonds and 150 coins the second currency is shown, both as the amount and as the
    // icon.
    button->SetPrice(PriceOf(0, 150), *uiFactory);
    EXPECT_EQ(TextOf(root, "Graphic/UiPrice/Count"), "150");
    EXPECT_EQ(SpriteOf(root, "Graphic/UiPrice/Icon"), "currency2_72x72");
    // When both amounts are zero the button still shows a price: "0" with the icon of the first
    // currency, replacing the second currency's icon from the call before.
    button->SetPrice(PriceOf(0, 0), *uiFactory);
    EXPECT_EQ(TextOf(root, "Graphic/UiPrice/Count"), "0");
    EXPECT_EQ(SpriteOf(root, "Graphic/UiPrice/Icon"), "currency1_72x72");

    Click("Canvas/PriceBtn");
    EXPECT_EQ(pressed, (std::vector<bool>{true, false}));
}

TEST_F(ButtonStatesTest, PriceAnimationButtonJoinsTextAndTimeWithOneSpace) {
    engine::GameObject* root = Create("PriceAnimationBtn");
    auto* button = root->GetComponent<PriceAnimationBtn>();
    button->SetText("Open");
    // The separating space is there even before a time is set. Text and time are kept apart, so
    // setting either one rebuilds the label with the other: "Open" and "01:20" give "Open 01:20",
    // and a new text keeps the time.
    EXPECT_EQ(TextOf(root, "Graphic/Text"), "Open ");
    button->SetTime("01:20");
    EXPECT_EQ(TextOf(root, "Graphic/Text"), "Open 01:20");
    button->SetText("Wait");
    EXPECT_EQ(TextOf(root, "Graphic/Text"), "Wait 01:20");
}

TEST_F(ButtonStatesTest, PriceAnimationButtonColoursItsStatesAndPulsesOnEachChange) {
    engine::GameObject* root = Create("PriceAnimationBtn");
    auto* button = root->GetComponent<PriceAnimationBtn>();
    // Both currencies are zero and the extra argument is 3, which selects the energy icon; a plain
    // PriceBtn given the same zero price shows the first currency.
    button->SetPrice(PriceOf(0, 0), *uiFactory, 3);
    EXPECT_EQ(SpriteOf(root, "Graphic/UiPrice/Icon"), "energy_92x92");
    engine::Transform* count = Child(root, "Graphic/UiPrice/Count")->transform();

    button->SetDisableState(false);
    // The count turns reddish while the label gets the ordinary disabled grey, so the two need
    // separate checks.
    EXPECT_EQ(ColorOf(root, "Graphic/UiPrice/Count"), (engine::Color{0.8f, 0.3f, 0.3f, 1}));
    EXPECT_EQ(ColorOf(root, "Graphic/Text"), kDisabledText);
    // The pulse lasts one second: it peaks at 1.2 after half of it and is back at 1.0 at the end.
    RunFor(0.5);
    EXPECT_NEAR(count->localScale().x, 1.2f, 0.01f);
    RunFor(0.5);
    EXPECT_NEAR(count->localScale().x, 1.0f, 0.01f);

    button->SetNormalState();
    EXPECT_EQ(ColorOf(root, "Graphic/UiPrice/Count"), kNormalText);
    EXPECT_EQ(ColorOf(root, "Graphic/Text"), kNormalText);
    // A quarter of a second is halfway up the pulse. A straight rise would give 1.1, and the bound
    // of 1.05 leaves room for easing while still proving that the second state change started a
    // pulse of its own.
    RunFor(0.25);
    EXPECT_GT(count->localScale().x, 1.05f);
}

TEST_F(ButtonStatesTest, LanguageSwitchAndIconButtonsShowTheirLooks) {
    engine::GameObject* language = Create("LanguageStateBtn");
    auto* languageBtn = language->GetComponent<LanguageStateBtn>();
    languageBtn->SetText("Deutsch");
    languageBtn->SetSelectedState(true);
    EXPECT_EQ(TextOf(language, "Graphic/Text"), "Deutsch");
    EXPECT_EQ(SpriteOf(language, "Graphic"), "lang_selected");
    // Selecting with true also locks the button, and SetNormalState below has to undo both the
    // sprite and the lock.
    EXPECT_TRUE(languageBtn->IsLocked());
    languageBtn->SetNormalState();
    EXPECT_EQ(SpriteOf(language, "Graphic"), "lang_normal");
    EXPECT_FALSE(languageBtn->IsLocked());

    engine::GameObject* sorting = Create("SwitchBtn");
    auto* switchBtn = sorting->GetComponent<SwitchBtn>();
    // The switch shows its state on the label by swapping the font material, so the Text component
    // is kept to read the material after each change.
    auto* label = Child(sorting, "Graphic/Text")->GetComponent<engine::Text>();
    switchBtn->Activate();
    EXPECT_EQ(SpriteOf(sorting, "Graphic"), "switch_active");
    EXPECT_EQ(label->material()->name(), "font_active");
    switchBtn->Deactivate();
    EXPECT_EQ(SpriteOf(sorting, "Graphic"), "switch_inactive");
    EXPECT_EQ(label->material()->name(), "font_inactive");
    EXPECT_FALSE(switchBtn->IsLocked());

    for (const std::string name : {"IconTextBtn", "IconTextStateBtn"}) {
        engine::GameObject* root = Create(name);
        // Load is called through each concrete type, so the name picks the matching lookup.
        if (name == "IconTextBtn") {
            root->GetComponent<IconTextBtn>()->Load("x3");
        } else {
            root->GetComponent<IconTextStateBtn>()->Load("x3");
        }
        EXPECT_EQ(TextOf(root, "Graphic/Text"), "x3") << name;
    }
}

}  // namespace
}  // namespace uitest
