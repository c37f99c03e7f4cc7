/*
 * Checks how owned modifiers and their parts are counted, how full sets of parts turn into
 * modifiers, and who is told about it. The tests put entries straight into the player's record,
 * call the controller, and then compare the record with three traces: the internal change count,
 * the ids announced to the modifier listeners, and the analytics event names. The subscriptions
 * are made in SetUp and must be released before the controller.
 */
#include "player/ModifiersController.h"

#include "app/analytics/AnalyticsComposite.h"
#include "app/analytics/AnalyticsService.h"
#include "app/analytics/IAnalytics.h"
#include "content/library/ContentTestDocument.h"
#include "content/library/ModifierLibrary.h"
#include "player/FeatureControllerFixture.h"
#include "player/ServerData.h"
#include "player/SettingsController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace kestrune {
namespace {

// Keeps the event names in order and drops their context, so the tests can check whether and how
// often something was logged, but not its details.
class RecordingAnalytics : public IAnalytics {
public:
    void Configure() override {}
    void LogEvent(const std::string& name, const json::Value& /*context*/) override {
        names.push_back(name);
    }
    std::vector<std::string> names;
};

// Modifier 7 is made of 5 parts; modifier 9 has no record.
constexpr const char* kModifiers = R"({"modifier":[{"id":7,"title":"Gilded","parts":5}]})";

class ModifiersControllerTest : public testing::FeatureControllerTest {
protected:
    void SetUp() override {
        FeatureControllerTest::SetUp();
        library.Load(testing::ParseContentDocument(kModifiers));
        // The test keeps its own pointer to the sink, since the service only gets it wrapped in
        // the composite.
        sink = std::make_shared<RecordingAnalytics>();
        analytics = std::make_shared<AnalyticsService>(
            std::make_shared<AnalyticsComposite>(std::vector<std::shared_ptr<IAnalytics>>{sink}));
        settings = std::make_shared<SettingsController>(testsupport::MakeTestGameStorage());
        controller = std::make_unique<ModifiersController>(player, analytics, settings);
        // The subscription handles are stored as members so that the listeners last for the whole
        // test.
        internal = controller->OnInternalDataChanged().Subscribe([this] { ++internalChanges; });
        changed = controller->OnModifierOnDataChanged.Subscribe(
            [this](std::int32_t id) { changedIds.push_back(id); });
    }

    // The handles are cleared while the controller that owns the events is still alive, and before
    // the counters their lambdas write to go away.
    void TearDown() override {
        internal = {};
        changed = {};
        controller.reset();
        FeatureControllerTest::TearDown();
    }

    // Writes the entry directly, with no event and no check for an id already there. It works
    // after the controller is made because the controller uses the player's own list, not a copy.
    void Own(std::int32_t id, std::int32_t count, std::int32_t parts) {
        ModifiersData::Modifier modifier;
        modifier.Id = id;
        modifier.Count = count;
        modifier.PartsCount = parts;
        player->ServerData().Modifiers.Modifiers.push_back(modifier);
    }

    ModifierLibrary library;
    std::shared_ptr<RecordingAnalytics> sink;
    std::shared_ptr<AnalyticsService> analytics;
    std::shared_ptr<SettingsController> settings;
    std::unique_ptr<ModifiersController> controller;
    vornhald::Subscription internal;
    vornhald::Subscription changed;
    int internalChanges = 0;
    std::vector<std::int32_t> changedIds;
};

// With 4 parts owned, 3 more make 7: one set of 5 becomes a modifier and 2 parts remain.
TEST_F(ModifiersControllerTest, AFullSetOfPartsBecomesAModifierOnce) {
    Own(7, 0, 4);
    // Starts as true so that the clearing can be seen: adding zero modifiers sets it to false
    // without announcing a change, and the assembled modifier sets it to true again.
    player->ServerData().Modifiers.Modifiers[0].IsNew = true;

    // A drop of no modifiers and three parts, applied as the drop controller does.
    controller->AddModifier(7, 0);
    EXPECT_FALSE(controller->GetModifier(7)->IsNew);
    EXPECT_EQ(internalChanges, 0);
    controller->AddParts(7, 3);

    const auto* modifier = controller->GetModifier(7);
    ASSERT_NE(modifier, nullptr);
    EXPECT_EQ(modifier->Count, 1);
    EXPECT_EQ(modifier->PartsCount, 2);
    EXPECT_TRUE(modifier->IsNew);
    EXPECT_EQ(sink->names, std::vector<std::string>{"GetModifierEvent"});
    // Parts and count both changed, but the listeners hear of it once per call.
    EXPECT_EQ(changedIds, std::vector<std::int32_t>{7});
    EXPECT_EQ(internalChanges, 1);
    // Compares addresses: the controller must hand out the player's own list, so that changes land
    // in the saved record.
    EXPECT_EQ(&controller->GetModifiers(), &player->ServerData().Modifiers.Modifiers);
}

TEST_F(ModifiersControllerTest, PartsCountAndAssemble) {
    // The id, ownedParts and added are the input; count, parts and events are expected. The events
    // number holds for both the internal changes and the announced ids.
    struct Case {
        const char* name;
        std::int32_t id, ownedParts, added;
        std::int32_t count, parts;
        int events;
    };
    // For two sets at once, 1 + 11 = 12 parts give 2 modifiers and leave 2, with a single event.
    // For exactly a set, 3 + 2 = 5 leaves 0. Modifier 9 has no set size to divide by, so its 8
    // parts stay as they are, and the change is still announced.
    const Case cases[] = {
        {"short of a set", 7, 0, 2, 0, 2, 1},
        {"two sets at once", 7, 1, 11, 2, 2, 1},
        {"exactly a set", 7, 3, 2, 1, 0, 1},
        {"no parts added", 7, 3, 0, 0, 3, 0},
        {"no library record keeps the parts", 9, 0, 8, 0, 8, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The record and the change traces start afresh for each case; the analytics names are
        // left to add up over the whole table.
        player->ServerData().Modifiers.Modifiers.clear();
        Own(c.id, 0, c.ownedParts);
        changedIds.clear();
        internalChanges = 0;

        controller->AddParts(c.id, c.added);

        const auto* modifier = controller->GetModifier(c.id);
        ASSERT_NE(modifier, nullptr);
        EXPECT_EQ(modifier->Count, c.count);
        EXPECT_EQ(modifier->PartsCount, c.parts);
        EXPECT_EQ(internalChanges, c.events);
        EXPECT_EQ(static_cast<int>(changedIds.size()), c.events);
    }
    // Only assembled modifiers are logged.
    EXPECT_EQ(sink->names.size(), 2u);
}

// Nothing is owned beforehand, so the controller has to add the entry itself, with a count of 0.
// Two parts are short of the set of 5, hence no analytics event.
TEST_F(ModifiersControllerTest, APartsOnlyDropForANewModifierCreatesItsEntry) {
    controller->AddParts(7, 2);

    ASSERT_EQ(controller->GetModifiers().size(), 1u);
    EXPECT_EQ(controller->GetModifier(7)->Count, 0);
    EXPECT_EQ(controller->GetModifier(7)->PartsCount, 2);
    EXPECT_TRUE(sink->names.empty());
}

// An entry goes only when both its count and its parts are 0: 7 and 5 vanish, while 8 stays with a
// count of 0 because its 2 parts would otherwise be lost.
TEST_F(ModifiersControllerTest, RemovingTheLastModifierDropsAnEntryWithoutParts) {
    Own(7, 1, 0);
    Own(8, 1, 2);
    Own(5, 2, 0);

    controller->RemoveModifier(7, 1);
    controller->RemoveModifier(8, 1);
    controller->RemoveModifier(5, 3);  // more than owned: stops at 0

    EXPECT_EQ(controller->GetModifier(7), nullptr);
    ASSERT_NE(controller->GetModifier(8), nullptr);
    EXPECT_EQ(controller->GetModifier(8)->Count, 0);
    EXPECT_EQ(controller->GetModifier(5), nullptr);
    // Each removal is announced once, in call order, also when it deletes the entry; a listener
    // may therefore find no modifier under the id it receives.
    EXPECT_EQ(changedIds, (std::vector<std::int32_t>{7, 8, 5}));
    EXPECT_EQ(internalChanges, 3);

    controller->RemoveModifier(42, 1);  // not owned: nothing happens
    EXPECT_EQ(internalChanges, 3);
    // Only modifier 8 is left; the call for 42 has not created an entry either.
    EXPECT_EQ(controller->GetModifiers().size(), 1u);
}

// The change is dispatched by hand after Dispose, while the test still holds its subscription, so
// it is the controller that must have let go of the listener.
TEST_F(ModifiersControllerTest, DisposeForgetsTheModifierListeners) {
    controller->Dispose();
    controller->DispatchDataChanged(7);
    EXPECT_TRUE(changedIds.empty());
}

}  // namespace
}  // namespace kestrune
