/*
 * Parses animator controllers from JSON text and checks both the values they end up with and the
 * inputs that FromJson rejects by throwing.
 */
#include "platform/engine/assets/AnimatorController.h"

#include <gtest/gtest.h>

namespace {

using engine::AnimatorController;

TEST(AnimatorControllerTest, ReadsStatesAndEvents) {
    auto controller = AnimatorController::FromJson(json::Parse(R"({"states": [
        {"name": "Open", "length": 0.5, "events": [{"name": "OnOpened"}, {"time": 0.1, "name": "Flash"}]},
        {"name": "Idle", "length": 2, "loop": true}]})"),
                                                   "Window");
    // The JSON names no default state, so the first one listed is taken.
    EXPECT_EQ(controller->defaultState(), "Open");
    const auto* open = controller->FindState("Open");
    ASSERT_NE(open, nullptr);
    EXPECT_FLOAT_EQ(open->length, 0.5f);
    ASSERT_EQ(open->events.size(), 2u);
    // OnOpened has no time and lands at the end of its state, 0.5 s. Events keep the order of the
    // JSON: Flash at 0.1 s stays second.
    EXPECT_FLOAT_EQ(open->events[0].time, 0.5f);
    EXPECT_EQ(open->events[1].name, "Flash");
    EXPECT_TRUE(controller->FindState("Idle")->loop);
    EXPECT_EQ(controller->FindState("Close"), nullptr);
}

TEST(AnimatorControllerTest, MalformedControllersAreRefused) {
    // In order: no name, negative length, event after the end of its state, duplicate name,
    // unknown default state, length that is no number.
    const char* cases[] = {
        R"({"states": [{"length": 1}]})",
        R"({"states": [{"name": "A", "length": -1}]})",
        R"({"states": [{"name": "A", "length": 1, "events": [{"time": 2, "name": "Late"}]}]})",
        R"({"states": [{"name": "A"}, {"name": "A"}]})",
        R"({"defaultState": "B", "states": [{"name": "A"}]})",
        R"({"states": [{"name": "A", "length": "long"}]})",
    };
    for (const char* text : cases) {
        EXPECT_THROW(AnimatorController::FromJson(json::Parse(text), "Bad"), std::invalid_argument)
            << text;
    }
}

}  // namespace
