#include <gtest/gtest.h>

#include <string>

#include "content/library/DocumentTestSupport.h"
#include "content/library/LibrariesData.h"
#include "platform/json/FieldSerializer.h"
#include "platform/json/Value.h"

namespace kestrune::testing {
namespace {

// The fixture gives every field of every dungeon, quest, message and tutorial record a value
// other than its initial one: read and written again, each record must keep its keys in
// declaration order and its values.
TEST(ContentRecords, EveryFieldOfEveryRecordReadsUnderItsKey) {
    const std::string text = ReadContentData("content_records.json");
    const json::Value fixture = json::Parse(text);
    const json::Value written = json::Parse(json::ToJson(*LibrariesData::Parse(text)));

    for (const auto& [library, records] : fixture.items()) {
        SCOPED_TRACE(library);
        ASSERT_TRUE(written.contains(library));
        ASSERT_EQ(written[library].size(), records.size());
        for (std::size_t i = 0; i < records.size(); ++i) {
            EXPECT_EQ(KeysOf(written[library][i]), KeysOf(records[i]));
            ExpectContains(records[i], written[library][i], library);
        }
    }
}

TEST(ContentRecords, TutorialValuesReadAsTheirEnumerations) {
    const auto data = LibrariesData::Parse(ReadContentData("content_records.json"));
    const auto& step = data->tutorialStep->front();
    using Layout = TutorialStepLibItem::Bubble::Layout;

    EXPECT_EQ(step.trigger.typeId, TutorialTrigger::SMHDungeon_TutorialStepSelectCards);
    EXPECT_EQ(step.object.typeId, TutorialObject::SMHDungeon_CardItem);
    EXPECT_EQ(step.bubble.front().vLayout.hAlign, Layout::HAlign::RightOfCenter);
    EXPECT_EQ(step.bubble.front().vLayout.vAlign, Layout::VAlign::AboveCenter);
    EXPECT_EQ(step.bubble.front().bubbleTail,
              TutorialStepLibItem::Bubble::BubbleTail::SecondBottom);
}

TEST(ContentRecords, AbsentBubbleTextIsEmpty) {
    const auto data = LibrariesData::Parse(R"({"tutorialStep":[{"id":1,"bubble":[{}]}]})");
    EXPECT_EQ(data->tutorialStep->front().bubble.front().text, "");
    EXPECT_EQ(data->tutorialStep->front().trigger.typeId, TutorialTrigger::None);
}

}  // namespace
}  // namespace kestrune::testing
