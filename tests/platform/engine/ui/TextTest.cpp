#include "platform/engine/assets/Font.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "support/UiTestHelpers.h"

#include <gmock/gmock.h>

#include <string>
#include <utility>

namespace {

using engine::Color;
using engine::Text;
using testing::ElementsAre;

// Monospaced: every character 10 wide and lines 20 high at size 20.
std::shared_ptr<engine::Font> MonoFont() {
    engine::Font::Metrics metrics;
    metrics.advance = 0.5f;
    metrics.lineHeight = 1.0f;
    return engine::Object::Make<engine::Font>("Mono", metrics);
}

class TextTest : public testsupport::UiTest {
public:
    void SetUp() override {
        UiTest::SetUp();
        engine::GameObject* object = MakeRect(MakeCanvas(), "Label", {100.0f, 40.0f});
        label = object->AddComponent<Text>().get();
        label->SetFont(MonoFont());
        label->SetFontSize(20);
    }

    Text* label = nullptr;
};

TEST_F(TextTest, WrapsAtSpacesAndBreaksLongWords) {
    label->SetText("one two three\nabcdefghijkl");
    EXPECT_THAT(label->GetLines(), ElementsAre("one two", "three", "abcdefghij", "kl"));
}

TEST_F(TextTest, OverflowFollowsTheBox) {
    struct Case {
        const char* name;
        std::string text;
        Text::HorizontalWrapMode wrap;
        bool overflowing;
    };
    const Case cases[] = {
        {"fits on two lines", "one two three", Text::HorizontalWrapMode::Wrap, false},
        {"three lines are too high", "one two three four five", Text::HorizontalWrapMode::Wrap,
         true},
        {"one line too wide without wrapping", "one two three", Text::HorizontalWrapMode::Overflow,
         true},
        {"exactly the width", "abcdefghij", Text::HorizontalWrapMode::Overflow, false},
        {"empty", "", Text::HorizontalWrapMode::Wrap, false},
        {"markup takes no room", "<color=red>abcdefghij</color>",
         Text::HorizontalWrapMode::Overflow, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        label->SetHorizontalOverflow(c.wrap);
        label->SetText(c.text);
        EXPECT_EQ(label->isTextOverflowing(), c.overflowing);
    }
}

TEST_F(TextTest, PreferredSizeComesFromTheFontMetrics) {
    label->SetText("abc de\nf");
    EXPECT_FLOAT_EQ(label->preferredWidth(), 60.0f);
    EXPECT_FLOAT_EQ(label->preferredHeight(), 40.0f);
    label->SetLineSpacing(1.5f);
    EXPECT_FLOAT_EQ(label->preferredHeight(), 60.0f);
}

TEST_F(TextTest, ColourTagsSplitTheTextIntoRuns) {
    label->SetColor(Color::white());
    label->SetText("a <color=#FF000080>b<b>c</b></color> <color=blue>d</color> <nope>");
    EXPECT_EQ(label->visibleText(), "a bc d <nope>");
    const auto runs = label->GetRuns();
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_EQ(runs[1].text, "bc");
    EXPECT_TRUE(Color::Approximately(runs[1].color, {1.0f, 0.0f, 0.0f, 128.0f / 255.0f}));
    EXPECT_EQ(runs[3].text, "d");
    EXPECT_EQ(runs[3].color, Color::blue());
    EXPECT_EQ(runs[4].color, Color::white());
    label->SetSupportRichText(false);
    EXPECT_EQ(label->visibleText(), label->text());
}

TEST_F(TextTest, PictureTagsAreLeftOut) {
    const std::pair<const char*, const char*> cases[] = {
        {"<sprite name=\"ostrelle-gold-coin\">1.99", "1.99"},
        {"<sprite=3> x", " x"},
        {"a<sprite index=1>b", "ab"},
        {"<sprite>", "<sprite>"},
        {"<sprites=1>", "<sprites=1>"},
    };
    for (const auto& [text, visible] : cases) {
        SCOPED_TRACE(text);
        label->SetText(text);
        EXPECT_EQ(label->visibleText(), visible);
    }
}

TEST_F(TextTest, BestFitShrinksUntilTheTextFits) {
    label->SetText("one two three four five six");
    ASSERT_TRUE(label->isTextOverflowing());
    label->SetResizeTextForBestFit(true);
    label->SetResizeTextMinSize(5);
    label->SetResizeTextMaxSize(20);
    EXPECT_LT(label->resolvedFontSize(), 20);
    EXPECT_FALSE(label->isTextOverflowing());
}

}  // namespace
