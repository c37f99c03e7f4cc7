/*
 * Checks tutorial bubbles from the record to the screen: size from the text, choice of tails,
 * placement in the parent, and the show and hide animations. Each test builds records with
 * MakeRecord and hands them to the tool, which creates the bubbles under a layer of known size, so
 * that expected positions can be worked out by hand. Animations advance only through RunFor and
 * RunFrames, and the times on either side of a check bracket the moment a callback is due. Error
 * lines from the log are gathered in the fixture, since some wrong calls are reported there and
 * not thrown.
 */
#include "tutorial/tools/TutorialBubbleTool.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/core/Log.h"
#include "ui/ShippedUi.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace uitest {
namespace {

using kestrune::TutorialBubble;
using kestrune::TutorialBubbleTool;
using Record = kestrune::TutorialStepLibItem::Bubble;
using Tail = Record::BubbleTail;
using HAlign = Record::Layout::HAlign;
using VAlign = Record::Layout::VAlign;

// The defaults describe a centred bubble with one lower tail and no offset, so a test names only
// what it is about.
Record MakeRecord(std::string text, Tail tail = Tail::MidBottom, HAlign h = HAlign::Center,
                  VAlign v = VAlign::Center, int padX = 0, int padY = 0) {
    Record record;
    record.text = std::move(text);
    record.bubbleTail = tail;
    record.vLayout.hAlign = h;
    record.vLayout.vAlign = v;
    record.vLayout.padding = {padX, padY};
    return record;
}

std::string Words(int count) {
    std::string text;
    // The std::string on the right is needed: two plain character pointers cannot be added.
    // Words(2) gives "tutorial tutorial", without a space at either end.
    for (int i = 0; i < count; ++i) text += (i > 0 ? " " : "") + std::string("tutorial");
    return text;
}

// The 1400 x 2400 layer is the parent of the bubbles, and the numbers in the tests below follow
// from that size.
class TutorialBubbleTest : public ShippedUiTest {
protected:
    void SetUp() override {
        ShippedUiTest::SetUp();
        layer = MakeRect(canvas, "Content", {1400.0f, 2400.0f});
        tool = std::make_unique<TutorialBubbleTool>(nullptr, layer->transform(), *uiFactory);
        // The listener captures this fixture, so it has to be removed before the fixture goes
        // away; TearDown does that first.
        logListener_ = engine::Log::AddListener(
            [this](const std::string& text, const std::string&, engine::LogType type) {
                if (type == engine::LogType::Error) errors.push_back(text);
            });
    }
    void TearDown() override {
        engine::Log::RemoveListener(logListener_);
        // The tool was given the layer's transform and a reference to the UI factory, so it goes
        // before the base class takes the UI down.
        tool.reset();
        ShippedUiTest::TearDown();
    }
    // Returns the bubble added last, so a test may call it repeatedly without destroying the
    // earlier ones. The pointer does not own the bubble.
    TutorialBubble* Add(const Record& record) {
        tool->AddBubbles({record});
        return tool->Bubbles().back();
    }
    static engine::Vector2 Size(TutorialBubble* bubble) { return bubble->Rect()->sizeDelta(); }
    static engine::RectTransform* Part(TutorialBubble* bubble, const char* path) {
        return dynamic_cast<engine::RectTransform*>(bubble->transform()->Find(path));
    }

    // Counts lines that contain the message, so text the logger puts around it does not matter.
    // Tests compare the count with 1 to catch a repeated report as well as a missing one.
    int Errors(const std::string& message) const {
        int count = 0;
        for (const std::string& line : errors) {
            if (line.find(message) != std::string::npos) ++count;
        }
        return count;
    }

    engine::GameObject* layer = nullptr;
    std::unique_ptr<TutorialBubbleTool> tool;
    std::vector<std::string> errors;

private:
    engine::Log::Handle logListener_{};
};

TEST_F(TutorialBubbleTest, ShortTextEndsAtTheSmallestSize) {
    TutorialBubble* bubble = Add(MakeRecord("Tap here"));
    EXPECT_EQ(Size(bubble), (engine::Vector2{1032.0f, 193.0f}));
    // A new bubble has its final size but stays inactive until it is shown.
    EXPECT_FALSE(bubble->gameObject()->activeSelf());
}

TEST_F(TutorialBubbleTest, LongTextGrowsByHeightFirstAndFits) {
    TutorialBubble* bubble = Add(MakeRecord(Words(120)));
    const engine::Vector2 size = Size(bubble);
    EXPECT_GT(size.y, 193.0f);
    EXPECT_FALSE(bubble->transform()->Find("Text")->gameObject()->GetComponent<engine::Text>()
                     ->isTextOverflowing());
    // Wider than the smallest width only where the height allows the aspect ratio.
    if (size.x > 1032.0f) {
        EXPECT_GE(size.y / size.x, TutorialBubble::MIN_ASPECT_RATIO);
    }
    // Height steps of 40 from 193, width steps of 40 from 1032.
    EXPECT_EQ(static_cast<int>(size.y - 193.0f) % 40, 0);
    EXPECT_EQ(static_cast<int>(size.x - 1032.0f) % 40, 0);
}

// Both parents leave exactly the smallest bubble on one axis once the 24 margin on either side is
// taken off: 1080 - 48 = 1032 wide, and 241 - 48 = 193 high. Even this exact fit must count as too
// small.
TEST_F(TutorialBubbleTest, ParentTooSmallKeepsTheTemplateSize) {
    for (const engine::Vector2 parent : {engine::Vector2{1080.0f, 2400.0f},
                                         engine::Vector2{1400.0f, 241.0f}}) {
        SCOPED_TRACE(parent.x);
        layer->GetComponent<engine::RectTransform>()->SetSizeDelta(parent);
        TutorialBubble* bubble = Add(MakeRecord("Tap here"));
        // A size that the fitting would not produce, below the smallest on both axes, shows
        // whether SetText left it alone.
        bubble->Rect()->SetSizeDelta({500.0f, 100.0f});
        bubble->SetText(Words(60));
        EXPECT_EQ(Size(bubble), (engine::Vector2{500.0f, 100.0f}));
    }
}

TEST_F(TutorialBubbleTest, TailsStandBySide) {
    struct Case {
        Tail tail;
        const char* shown;
        float x;
        const char* second;  // the second lower tail, when shown
        float secondX;
    };
    // Bubble 1032 wide, tails 48 wide: -516 + 48 + 24 and 516 - 48 - 24.
    const Case cases[] = {
        {Tail::LeftBottom, "TailDown", -444.0f, nullptr, 0.0f},
        {Tail::MidBottom, "TailDown", 0.0f, nullptr, 0.0f},
        {Tail::RightBottom, "TailDown", 444.0f, nullptr, 0.0f},
        {Tail::LeftTop, "TailUp", -444.0f, nullptr, 0.0f},
        {Tail::MidTop, "TailUp", 0.0f, nullptr, 0.0f},
        {Tail::RightTop, "TailUp", 444.0f, nullptr, 0.0f},
        {Tail::SecondBottom, "TailDown", -444.0f, "TailSecondDown", 444.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.tail));
        TutorialBubble* bubble = Add(MakeRecord("Tap", c.tail));
        // All three tails are checked in each case, so a tail wrongly left on fails as well as a
        // missing one.
        for (const char* name : {"TailUp", "TailDown", "TailSecondDown"}) {
            const bool expected = std::string(name) == c.shown ||
                                  (c.second != nullptr && std::string(name) == c.second);
            EXPECT_EQ(Part(bubble, name)->gameObject()->activeSelf(), expected) << name;
        }
        EXPECT_EQ(Part(bubble, c.shown)->anchoredPosition().x, c.x);
        if (c.second != nullptr) {
            EXPECT_EQ(Part(bubble, c.second)->anchoredPosition().x, c.secondX);
        }
    }
}

// The cast makes a value outside the seven tails tested above. The exception text must be exactly
// the field's name, so that a bad record can be traced to its field.
TEST_F(TutorialBubbleTest, UnknownTailFailsNamingIt) {
    try {
        Add(MakeRecord("Tap", static_cast<Tail>(9)));
        FAIL() << "no error";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "bubbleTail");
    }
}

TEST_F(TutorialBubbleTest, LayoutPlacesFromTheTopLeftAndStaysInside) {
    struct Case {
        HAlign h;
        VAlign v;
        int padX;
        int padY;
        engine::Vector2 position;  // anchored: x + w/2, -y - h/2
    };
    // Parent 1400 x 2400, bubble 1032 x 193: x range [24, 344], y range [24, 2183].
    const Case cases[] = {
        {HAlign::Left, VAlign::Top, 0, 0, {24.0f + 516.0f, -24.0f - 96.5f}},
        {HAlign::Center, VAlign::Center, 0, 0, {184.0f + 516.0f, -1103.5f - 96.5f}},
        {HAlign::Right, VAlign::Bottom, 0, 0, {344.0f + 516.0f, -2183.0f - 96.5f}},
        {HAlign::LeftOfCenter, VAlign::AboveCenter, 0, 0, {24.0f + 516.0f, -1007.0f - 96.5f}},
        {HAlign::RightOfCenter, VAlign::UnderCenter, 0, 0, {344.0f + 516.0f, -1200.0f - 96.5f}},
        // Offsets move right and down, but never out of the parent.
        {HAlign::Left, VAlign::Top, 100, 300, {124.0f + 516.0f, -324.0f - 96.5f}},
        {HAlign::Right, VAlign::Bottom, 500, 500, {344.0f + 516.0f, -2183.0f - 96.5f}},
        {HAlign::Left, VAlign::Top, -500, -500, {24.0f + 516.0f, -24.0f - 96.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.h) * 10 + static_cast<int>(c.v));
        // The bubble of the previous case is removed first, so that the step data places exactly
        // one.
        tool->DestroyBubbles();
        TutorialBubble* bubble = Add(MakeRecord("Tap", Tail::MidBottom, c.h, c.v, c.padX, c.padY));
        tool->SetPositionFromStepData();
        EXPECT_EQ(bubble->Rect()->anchoredPosition(), c.position);
    }
}

TEST_F(TutorialBubbleTest, WorldPointPutsTheTailTipThere) {
    tool->AddBubbles({MakeRecord("Below", Tail::SecondBottom), MakeRecord("Above", Tail::MidTop)});
    // The layer is centred on the screen (1080 x 1920).
    tool->SetPositions({{540.0f + 100.0f, 960.0f + 50.0f, 0.0f}, {540.0f, 960.0f - 200.0f, 0.0f}});
    const auto bubbles = tool->Bubbles();
    EXPECT_EQ(bubbles[0]->Rect()->pivot(), (engine::Vector2{0.5f, 0.0f}));
    EXPECT_EQ(bubbles[0]->Rect()->anchoredPosition(), (engine::Vector2{100.0f, 50.0f + 40.0f}));
    EXPECT_EQ(bubbles[1]->Rect()->pivot(), (engine::Vector2{0.5f, 1.0f}));
    EXPECT_EQ(bubbles[1]->Rect()->anchoredPosition(), (engine::Vector2{0.0f, -200.0f - 40.0f}));
}

// Both wrong calls are logged and not thrown: points without bubbles, then two points for one
// bubble. The second must not move the bubble even though the first point could be matched.
TEST_F(TutorialBubbleTest, WorldPointsThatDoNotMatchPlaceNothing) {
    tool->SetPositions({{0.0f, 0.0f, 0.0f}});
    tool->AddBubbles({MakeRecord("One")});
    const engine::Vector2 before = tool->Bubbles()[0]->Rect()->anchoredPosition();
    tool->SetPositions({{0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f}});
    EXPECT_EQ(tool->Bubbles()[0]->Rect()->anchoredPosition(), before);
    EXPECT_EQ(Errors("_tutorialBubbles is empty"), 1);
    EXPECT_EQ(Errors("Length bubbles and length wordPoints do not match. "
                          "_tutorialBubbles.Count = 1, wordPoints.Length = 2"),
              1);
}

TEST_F(TutorialBubbleTest, ShownTogetherAndHiddenTogetherThenDestroyed) {
    tool->AddBubbles({MakeRecord("One"), MakeRecord("Two")});
    int shown = 0;
    tool->ShowBubbles([&] { ++shown; });
    // The bubbles are active as soon as ShowBubbles returns, before any frame of the animation has
    // run.
    for (TutorialBubble* bubble : tool->Bubbles()) {
        EXPECT_TRUE(bubble->IsActive());
        EXPECT_TRUE(bubble->gameObject()->activeSelf());
    }
    RunFor(0.25);
    // One callback serves both bubbles, and it comes between 0.25 and 0.35 s, when the animation
    // has ended at full scale.
    EXPECT_EQ(shown, 0);
    RunFor(0.1);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(tool->Bubbles()[0]->transform()->localScale(), (engine::Vector3{1.0f, 1.0f, 1.0f}));
    // Showing a bubble that is already shown is a caller's error and throws.
    EXPECT_THROW(tool->Bubbles()[0]->Show(nullptr), std::logic_error);

    int hidden = 0;
    tool->HideBubbles([&] { ++hidden; });
    RunFor(0.15);
    EXPECT_EQ(hidden, 0);
    RunFor(0.05);
    EXPECT_EQ(hidden, 1);
    EXPECT_TRUE(tool->Bubbles().empty());
    // The list is empty by the time hiding has ended, while the objects are looked for under the
    // layer one frame later.
    RunFrames(1);
    EXPECT_EQ(layer->transform()->childCount(), 0);
}

TEST_F(TutorialBubbleTest, WithoutBubblesCallbacksComeAtOnce) {
    int calls = 0;
    tool->ShowBubbles([&] { ++calls; });
    tool->HideBubbles([&] { ++calls; });
    // No frame has run, so both callbacks must have come from inside the calls. A step without
    // bubbles therefore does not stall its caller.
    EXPECT_EQ(calls, 2);
}

TEST_F(TutorialBubbleTest, BubblesOfTheNextStepOutliveTheHidingOnes) {
    tool->AddBubbles({MakeRecord("Old")});
    tool->ShowBubbles(nullptr);
    RunFor(0.35);
    tool->HideBubbles(nullptr);
    // Added while "Old" is still hiding. The end of that animation must remove only the bubbles it
    // began with, and 0.25 s is enough for it to finish.
    tool->AddBubbles({MakeRecord("New")});
    RunFor(0.25);
    ASSERT_EQ(tool->Bubbles().size(), 1u);
    EXPECT_EQ(tool->Bubbles()[0]->transform()->Find("Text")->gameObject()
                  ->GetComponent<engine::Text>()->text(),
              "New");
}

TEST_F(TutorialBubbleTest, ForceHideResetsWithoutAnimating) {
    TutorialBubble* bubble = Add(MakeRecord("Tap", Tail::LeftTop));
    bubble->Show(nullptr);
    bubble->ForceHide();
    EXPECT_FALSE(bubble->IsActive());
    EXPECT_FALSE(bubble->gameObject()->activeSelf());
    EXPECT_FALSE(Part(bubble, "TailUp")->gameObject()->activeSelf());
    // A second Show throws on a bubble that is still shown, so its success here proves that
    // ForceHide reset the state.
    EXPECT_NO_THROW(bubble->Show(nullptr));
}

}  // namespace
}  // namespace uitest
