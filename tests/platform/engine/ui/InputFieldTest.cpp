/*
 * Checks that an input field edits its text from typed input once a tap has focused it, and that
 * given text is filtered before it is kept and shown. The fixture links the field to a label and
 * records the change and end-of-edit events in two lists. Tests compare the field's own text, the
 * label and those lists.
 */
#include "platform/engine/core/GameObject.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/Text.h"
#include "support/UiTestHelpers.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

using engine::Input;
using engine::InputField;
using testing::ElementsAre;

class InputFieldTest : public testsupport::UiTest {
public:
    void SetUp() override {
        UiTest::SetUp();
        engine::GameObject* object = MakeRect(MakeCanvas(), "Name", {400.0f, 80.0f});
        object->AddComponent<engine::Image>();
        engine::GameObject* labelObject = MakeRect(object, "Text", {400.0f, 80.0f});
        label = labelObject->AddComponent<engine::Text>().get();
        // Keeps the label, which covers the whole field, out of raycasts, so that the tap lands on
        // the field's image.
        label->SetRaycastTarget(false);
        field = object->AddComponent<InputField>().get();
        field->SetTextComponent(label);
        field->onValueChanged().AddListener([this](const std::string& t) { changes.push_back(t); });
        field->onEndEdit().AddListener([this](const std::string& t) { ends.push_back(t); });
    }

    InputField* field = nullptr;
    engine::Text* label = nullptr;
    std::vector<std::string> changes;
    std::vector<std::string> ends;
};

TEST_F(InputFieldTest, TypingAfterATapEditsUntilReturn) {
    ASSERT_TRUE(Click("Canvas/Name"));
    EXPECT_TRUE(field->isFocused());
    Input::InjectText("héllo");
    // The backspace removes the last "l" before "!" is added: "héllo" becomes "héll!". The two
    // edits make one change event, as changes are reported per injected text and not per
    // character.
    Input::InjectText("\b!");
    // The line break ends the edit and drops the focus; it adds neither text nor a change event.
    Input::InjectText("\n");
    RunFrames(3);
    EXPECT_EQ(field->text(), "héll!");
    EXPECT_EQ(label->text(), "héll!");
    EXPECT_THAT(changes, ElementsAre("héllo", "héll!"));
    EXPECT_THAT(ends, ElementsAre("héll!"));
    EXPECT_FALSE(field->isFocused());
}

TEST_F(InputFieldTest, TextIsCutToTheLimitAndTheContentType) {
    struct Case {
        const char* name;
        InputField::ContentType type;
        // 0 means no limit. Characters are counted, not bytes: "añb" fits a limit of 3 although
        // "ñ" takes two bytes in UTF-8.
        int limit;
        std::string given;
        // What text() returns. For a pin this stays readable while the label shows asterisks.
        std::string kept;
        std::string shown;
    };
    const Case cases[] = {
        {"limit counts characters", InputField::ContentType::Standard, 3, "añbc", "añb", "añb"},
        {"integers", InputField::ContentType::IntegerNumber, 0, "-12a3-", "-123", "-123"},
        {"decimals keep one point", InputField::ContentType::DecimalNumber, 0, "1.2.3", "1.23",
         "1.23"},
        {"pins are masked", InputField::ContentType::Pin, 4, "12345", "1234", "****"},
        {"single line drops line breaks", InputField::ContentType::Standard, 0, "a\nb", "ab", "ab"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the field first, so that text from the previous case isn't filtered under the
        // new type and limit.
        field->SetTextWithoutNotify("");
        field->SetContentType(c.type);
        field->SetCharacterLimit(c.limit);
        field->SetText(c.given);
        EXPECT_EQ(field->text(), c.kept);
        EXPECT_EQ(label->text(), c.shown);
    }
}

TEST_F(InputFieldTest, NoTypingWithoutFocus) {
    Input::InjectText("abc");
    RunFrames(1);
    EXPECT_EQ(field->text(), "");
    EXPECT_TRUE(changes.empty());
}

}  // namespace
