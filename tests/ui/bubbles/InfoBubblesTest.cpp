/*
 * Checks frame by frame how five kinds of info bubble open, which way they grow and what makes
 * them go: a tap, a release elsewhere, a second Show or a delay. The day and mutagen bubbles are
 * hidden and can be shown again, while the text and icon bubbles made by the factory destroy
 * themselves, so those are watched through engine::Ref. The fixture loads the delay and the locale
 * text, and places bubbles under hosts at chosen distances from the middle of the screen, since
 * that position decides the direction.
 */
#include "ui/ShippedUi.h"

#include "content/library/ControlLibrary.h"
#include "content/library/LibrariesData.h"
#include "content/library/LocaleLibrary.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/layout/HorizontalLayoutGroup.h"
#include "platform/engine/ui/layout/VerticalLayoutGroup.h"
#include "ui/bubbles/DayBubble.h"
#include "ui/bubbles/DayBubbleItem.h"
#include "ui/bubbles/IconAndTextBubble.h"
#include "ui/bubbles/MutagenBubble.h"
#include "ui/bubbles/TextBubble.h"
#include "ui/bubbles/WhiningBubble.h"
#include "ui/buttons/DummyBtn.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace uitest {
namespace {

using kestrune::ui::DayBubble;
using kestrune::ui::IconAndTextBubble;
using kestrune::ui::MutagenBubble;
using kestrune::ui::TextBubble;
using kestrune::ui::WhiningBubble;

// The in-animation lasts 0.25 s (15 frames), the out-animation 0.2 s (12 frames).
constexpr int kInFrames = 16;
// One frame more than the twelve, just as kInFrames has one more than its fifteen, so that the
// step that ends the animation has run as well.
constexpr int kOutFrames = 13;

class InfoBubblesTest : public ShippedUiTest {
protected:
    void SetUp() override {
        ShippedUiTest::SetUp();
        SetDelay(3);
        locale.Load(kestrune::LibrariesData::Parse(
            R"({"locale": {"screen": {"dailyQuest": {"dayDescription": "Day ends in"}}}})"));
    }

    // Loads the control library again with the number put between the two halves of the JSON: 3
    // gives {"control": {"client": {"bubbleDelay": 3}}}. A test that wants another delay calls
    // this before it makes its bubble.
    void SetDelay(int seconds) {
        control.Load(kestrune::LibrariesData::Parse(
            R"({"control": {"client": {"bubbleDelay": )" + std::to_string(seconds) + "}}}"));
    }

    // A press and release far from every bubble.
    void Release() {
        // Press and release are injected together, and the two frames afterwards let the bubbles
        // react. Those frames also advance running animations, so they add to the counts that
        // follow.
        engine::Input::InjectPointerDown({5.0f, 5.0f});
        engine::Input::InjectPointerUp({5.0f, 5.0f});
        RunFrames(2);
    }

    // A host at `position` from the screen's middle.
    engine::GameObject* Host(engine::Vector2 position) {
        // Every host has the same name, and clicks find bubbles by paths such as
        // "Canvas/Host/TextBubble/Bubble". Loops that make one host per case therefore destroy it
        // before the next.
        return MakeRect(canvas, "Host", {200.0f, 200.0f}, position);
    }

    static engine::RectTransform* RectOf(engine::GameObject* root, const std::string& path) {
        return root->transform()->Find(path)->gameObject()->GetComponent<engine::RectTransform>();
    }

    kestrune::ControlLibrary control;
    kestrune::LocaleLibrary locale;
};

TEST_F(InfoBubblesTest, TheDayBubbleFillsItsFirstColumnAndShowsItsItemOnceItsAnimationEnds) {
    engine::GameObject* root = Create("DayBubble", Host({-300.0f, 0.0f})->transform());
    auto* bubble = root->GetComponent<DayBubble>();
    bubble->Load("2h 5m");
    auto* item = bubble->CurrentBubbleItem();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->transform()->parent(), root->transform()->Find("Content/Column0"));
    EXPECT_TRUE(root->transform()->Find("Content/Column0")->gameObject()->activeSelf());
    EXPECT_FALSE(root->transform()->Find("Content/Column1")->gameObject()->activeSelf());
    EXPECT_EQ(testsupport::ReadText(*item->transform()->Find("Count")->gameObject()), "2h 5m");
    EXPECT_EQ(testsupport::ReadText(*item->transform()->Find("Description")->gameObject()),
              "Day ends in");
    bubble->Load("1h 0m");
    EXPECT_EQ(bubble->CurrentBubbleItem(), item) << "the item is made once";

    bubble->Show();
    EXPECT_TRUE(root->activeSelf());
    // The bubble is active from the first moment, but its item stays transparent until the
    // in-animation has ended.
    EXPECT_FLOAT_EQ(item->CanvasGroup()->alpha(), 0.0f);
    Release();  // ignored during the in-animation
    RunFrames(kInFrames);
    ASSERT_TRUE(bubble->IsShowDone());
    EXPECT_TRUE(root->activeSelf());
    EXPECT_FLOAT_EQ(item->CanvasGroup()->alpha(), 1.0f);
    EXPECT_TRUE(root->transform()->Find("Content")->gameObject()->GetComponent<engine::HorizontalLayoutGroup>()->enabled());
    // The host is left of the middle. A pivot of 0 is the left edge, so the content extends to the
    // right, into the screen.
    EXPECT_FLOAT_EQ(RectOf(root, "Content")->pivot().x, 0.0f) << "placed toward the middle";

    bubble->Show();  // a tap on the day while it is visible
    RunFrames(kOutFrames);
    EXPECT_FALSE(root->activeSelf());
    // Hiding resets the flag and keeps the object, so the same bubble can go through its
    // in-animation again below.
    EXPECT_FALSE(bubble->IsShowDone());
    bubble->Show();
    RunFrames(kInFrames);
    EXPECT_TRUE(bubble->IsShowDone());
    Release();
    RunFrames(kOutFrames);
    EXPECT_FALSE(root->activeSelf());
}

TEST_F(InfoBubblesTest, ADelayShorterThanTheDayBubblesAnimationLeavesItUntilATap) {
    // A delay of 0 s is over before the 0.25 s in-animation has ended, and it is not made up for
    // later. The 200 frames are more than three seconds at 60 frames a second, so just a tap can
    // still close the bubble.
    SetDelay(0);
    engine::GameObject* root = Create("DayBubble");
    auto* bubble = root->GetComponent<DayBubble>();
    bubble->Load("0h 1m");
    bubble->Show();
    RunFrames(200);
    EXPECT_TRUE(root->activeSelf());
    Release();
    RunFrames(kOutFrames);
    EXPECT_FALSE(root->activeSelf());
}

TEST_F(InfoBubblesTest, TheMutagenBubbleTogglesHidesByItselfAndOnAReleaseDuringItsAnimation) {
    engine::GameObject* root = Create("MutagenBubble");
    auto* bubble = root->GetComponent<MutagenBubble>();
    bubble->Load("Mutagens change a card");
    EXPECT_EQ(TextAt("Canvas/MutagenBubble/Content/Description"), "Mutagens change a card");

    bubble->Show();
    RunFrames(kInFrames);
    EXPECT_TRUE(root->transform()->Find("Content")->gameObject()->GetComponent<engine::HorizontalLayoutGroup>()->enabled());
    bubble->Show();  // toggles
    RunFrames(kOutFrames);
    EXPECT_FALSE(root->activeSelf());

    // The delay runs from Show and includes the in-animation. At 60 frames a second 3 s are 180
    // frames: after 170 the bubble is still up, and 23 more make 193, which is the delay plus the
    // 13 frames for going out.
    bubble->Show();
    RunFrames(170);  // 3 s of real time
    EXPECT_TRUE(root->activeSelf());
    RunFrames(kOutFrames + 10);
    EXPECT_FALSE(root->activeSelf());

    bubble->Show();
    // Three frames are well inside the fifteen of the in-animation. The day bubble ignores a
    // release at this point; this one starts to hide.
    RunFrames(3);
    Release();
    RunFrames(kOutFrames);
    EXPECT_FALSE(root->activeSelf()) << "a release during the in-animation hides at once";

    bubble->Show();
    RunFrames(kInFrames);
    EXPECT_TRUE(Click("Canvas/MutagenBubble/Bubble"));
    RunFrames(kOutFrames);
    EXPECT_FALSE(root->activeSelf()) << "a tap on it hides it";
}

TEST_F(InfoBubblesTest, EachTextBubbleHidesAndDestroysItselfOnItsOwn) {
    engine::GameObject* slot = Host({-300.0f, 0.0f});
    const engine::Color lilac{0.8862745f, 0.8235294f, 0.9921569f, 1.0f};
    // A Ref turns false once its object is destroyed, so a bubble can be asked about after it has
    // gone, which a plain pointer would not allow.
    std::vector<engine::Ref<TextBubble>> bubbles;
    for (int i = 0; i < 2; ++i) {
        auto* bubble = uiFactory->CreateTextBubble<TextBubble>(slot->transform());
        ASSERT_NE(bubble, nullptr);
        bubble->Load("Locked", {0.0f, 280.0f});
        auto* body = bubble->transform()->Find("Content")->gameObject()->GetComponent<engine::Image>();
        EXPECT_EQ(body->color(), (engine::Color{1.0f, 1.0f, 1.0f, 1.0f}));
        EXPECT_FALSE(bubble->gameObject()->activeSelf());
        // The tint has to reach the body and the tail alike, or the two would no longer match.
        bubble->SetColor(lilac);
        EXPECT_EQ(body->color(), lilac);
        EXPECT_EQ(bubble->transform()->Find("Tail")->gameObject()->GetComponent<engine::Image>()->color(), lilac);
        bubble->Show();
        auto* rect = bubble->gameObject()->GetComponent<engine::RectTransform>();
        EXPECT_FLOAT_EQ(rect->anchoredPosition().y, 280.0f);
        bubbles.emplace_back(bubble);
        // With 30 frames between them both bubbles are past their in-animation, and the older one,
        // at 60 frames, is far from its 180-frame delay. Neither can have gone by itself before
        // the tap.
        RunFrames(30);
    }
    EXPECT_TRUE(bubbles[0] && bubbles[1]);
    EXPECT_TRUE(Click("Canvas/Host/TextBubble/Bubble"));  // the first one's tap area
    RunFrames(kOutFrames);
    EXPECT_FALSE(bubbles[0]);
    EXPECT_FALSE(bubbles[1]) << "the tap's release reaches every bubble";

    auto* late = uiFactory->CreateTextBubble<TextBubble>(slot->transform());
    late->Load("Locked", {0.0f, 280.0f});
    late->Show();
    engine::Ref<TextBubble> ref(late);
    // 180 frames are the 3 s delay, and the rest covers the out-animation, after which the object
    // itself is destroyed and not just hidden.
    RunFrames(180 + kOutFrames);
    EXPECT_FALSE(ref) << "the delay destroys it";
    RunFrames(60);  // nothing left behind fires
}

TEST_F(InfoBubblesTest, TheTapThatOpensABubbleDoesNotCloseIt) {
    engine::GameObject* slot = Host({-300.0f, -500.0f});
    auto* opener = Create("DummyBtn")->GetComponent<kestrune::ui::DummyBtn>();
    engine::Ref<IconAndTextBubble> bubble;
    // The bubble is made inside the click handler, so it comes into being during the very release
    // that other bubbles take as the sign to go.
    opener->AddListener([&] {
        bubble = uiFactory->CreateIconAndTextBubble<IconAndTextBubble>(slot->transform());
        bubble->Load(nullptr, "Horns", {0.0f, 280.0f});
        bubble->Show();
    });
    ASSERT_TRUE(Click("Canvas/DummyBtn"));
    // Long enough for a whole entrance and exit: had the opening tap counted as a release, the
    // bubble would be destroyed by now.
    RunFrames(kInFrames + kOutFrames);
    ASSERT_TRUE(bubble);
    EXPECT_TRUE(bubble->gameObject()->activeSelf());
    EXPECT_EQ(TextAt("Canvas/Host/IconAndTextBubble/Content/Text"), "Horns");
    Release();
    RunFrames(kOutFrames);
    EXPECT_FALSE(bubble);
}

TEST_F(InfoBubblesTest, MadeBubblesGrowTowardTheMiddleOfTheScreen) {
    struct Case {
        float x;  // of the slot, from the middle of the screen
        float pivotX;
        float anchoredX;
    };
    // Left of the middle the pivot is the left edge and the content is shifted by -60, so it grows
    // to the right. Right of the middle is the mirror image, and a slot exactly in the middle gets
    // a centred bubble without a shift. The height of 60 is the same in all three cases.
    for (const Case& c : std::vector<Case>{{-300.0f, 0.0f, -60.0f},
                                           {300.0f, 1.0f, 60.0f},
                                           {0.0f, 0.5f, 0.0f}}) {
        SCOPED_TRACE(c.x);
        engine::GameObject* slot = Host({c.x, 0.0f});
        auto* text = uiFactory->CreateTextBubble<TextBubble>(slot->transform());
        text->Load("Locked", {0.0f, 0.0f});
        text->Show();
        auto* icon = uiFactory->CreateIconAndTextBubble<IconAndTextBubble>(slot->transform());
        icon->Load(nullptr, "Horns", {0.0f, 0.0f});
        icon->Show();
        for (engine::GameObject* root : {text->gameObject(), icon->gameObject()}) {
            engine::RectTransform* content = RectOf(root, "Content");
            EXPECT_FLOAT_EQ(content->pivot().x, c.pivotX);
            EXPECT_FLOAT_EQ(content->pivot().y, 0.0f);
            EXPECT_FLOAT_EQ(content->anchoredPosition().x, c.anchoredX);
            EXPECT_FLOAT_EQ(content->anchoredPosition().y, 60.0f);
        }
        // The bubbles are children of the slot and go with it, so the next case starts with a
        // single "Host" on the canvas.
        engine::Object::Destroy(slot);
        RunFrames(1);
    }
}

TEST_F(InfoBubblesTest, TheWhiningBubbleOpensAwayFromTheCardsEdgeAndGoesAtTheNextRelease) {
    struct Case {
        engine::Vector2 card;  // from the middle of the screen (y up)
        float tailX;
        float bodyX;
        float bodyY;
        engine::Vector2 pivot;
        bool upTail;
    };
    // The template's offsets: tails -120, 0, 120; bodies -60, 0, 60; up 140, down -140.
    const std::vector<Case> cases = {
        {{-300.0f, -400.0f}, -120.0f, -60.0f, 140.0f, {0.0f, 0.0f}, false},
        {{300.0f, -400.0f}, 120.0f, 60.0f, 140.0f, {1.0f, 0.0f}, false},
        {{0.0f, 400.0f}, 0.0f, 0.0f, -140.0f, {0.5f, 1.0f}, true},
        {{-300.0f, 0.0f}, -120.0f, -60.0f, 140.0f, {0.0f, 0.0f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.card.x) + "," + std::to_string(c.card.y));
        engine::GameObject* card = Host(c.card);
        engine::GameObject* root = Create("WhiningBubble", card->transform());
        root->GetComponent<WhiningBubble>()->Load("I am tired");
        EXPECT_TRUE(root->activeSelf());
        EXPECT_EQ(testsupport::ReadText(*root->transform()->Find("Content/Message")->gameObject()),
                  "I am tired");
        engine::RectTransform* body = RectOf(root, "Content");
        EXPECT_FLOAT_EQ(body->pivot().x, c.pivot.x);
        EXPECT_FLOAT_EQ(body->pivot().y, c.pivot.y);
        EXPECT_FLOAT_EQ(body->anchoredPosition().x, c.bodyX);
        EXPECT_FLOAT_EQ(body->anchoredPosition().y, c.bodyY);
        // Both tails are moved to the same x, whichever of them is visible; the active flags alone
        // decide which one is seen.
        EXPECT_FLOAT_EQ(RectOf(root, "Content/UpTail")->anchoredPosition().x, c.tailX);
        EXPECT_FLOAT_EQ(RectOf(root, "Content/DownTail")->anchoredPosition().x, c.tailX);
        EXPECT_EQ(RectOf(root, "Content/UpTail")->gameObject()->activeSelf(), c.upTail);
        EXPECT_EQ(RectOf(root, "Content/DownTail")->gameObject()->activeSelf(), !c.upTail);
        RunFrames(5);
        EXPECT_TRUE(root->activeSelf());
        // There is no out-animation to wait for: the bubble is inactive within the two frames that
        // Release runs.
        Release();
        EXPECT_FALSE(root->activeSelf());
        engine::Object::Destroy(card);
        RunFrames(1);
    }
}

TEST_F(InfoBubblesTest, TheWhiningBubbleShowsOneOfItsMessagesEmptyOnesIncluded) {
    engine::GameObject* root = Create("WhiningBubble", Host({0.0f, -300.0f})->transform());
    auto* bubble = root->GetComponent<WhiningBubble>();
    std::set<std::string> seen;
    // Each Load picks one of the four parts between the bars, and the empty one counts as a
    // message. If all four are equally likely, the chance that 200 draws miss one is about 4 *
    // 0.75^200, roughly 4e-25.
    for (int i = 0; i < 200; ++i) {
        bubble->Load("Rest|Food||Sleep");
        seen.insert(testsupport::ReadText(*root->transform()->Find("Content/Message")->gameObject()));
    }
    EXPECT_EQ(seen, (std::set<std::string>{"", "Rest", "Food", "Sleep"}));
}

}  // namespace
}  // namespace uitest
