/*
 * Tests how a tutorial step gets its trigger controller: InitController passes the step's own
 * trigger and the given tutorial controller to a factory and keeps the shared pointer that comes
 * back. A recording factory notes the addresses it receives and can be told to throw. The
 * controllers are mere addresses of plain storage, so the tests compare them and never use them as
 * objects.
 */
#include "content/library/TutorialStepLibItem.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "content/library/ITutorialTriggerControllerFactory.h"
#include "content/library/LibrariesData.h"

namespace kestrune::testing {
namespace {

// The tutorial's own classes stay opaque to the step: it only hands the controller through
// and keeps what the factory made. Stand-in objects of the right address are enough here.
struct Opaque {
    // The strictest ordinary alignment makes the address suitable for a pointer to either
    // controller class.
    alignas(std::max_align_t) unsigned char bytes[16] = {};
};

TutorialController& StandInController(Opaque& storage) {
    return *reinterpret_cast<TutorialController*>(&storage);
}

std::shared_ptr<TutorialTriggerController> StandInTrigger() {
    auto owner = std::make_shared<Opaque>();
    // The aliasing constructor shares ownership with owner but stores the cast pointer. The last
    // release therefore destroys an Opaque and never needs the definition of
    // TutorialTriggerController.
    return {owner, reinterpret_cast<TutorialTriggerController*>(owner.get())};
}

class RecordingFactory : public ITutorialTriggerControllerFactory {
public:
    std::shared_ptr<TutorialTriggerController> CreateController(
        const TutorialStepLibItem::Trigger& trigger,
        TutorialController& tutorialController) override {
        // Both addresses are noted before the possible throw, so they are recorded for a failing
        // call too.
        this->trigger = &trigger;
        this->controller = &tutorialController;
        if (fails) throw std::out_of_range("trigger");
        return created;
    }

    const TutorialStepLibItem::Trigger* trigger = nullptr;
    TutorialController* controller = nullptr;
    std::shared_ptr<TutorialTriggerController> created = StandInTrigger();
    bool fails = false;
};

class TutorialStepInitTest : public ::testing::Test {
protected:
    // The step lives inside document_, so the reference is valid while the fixture holds that
    // document.
    TutorialStepLibItem& Step() { return document_->tutorialStep->front(); }

    std::shared_ptr<LibrariesData> document_ =
        LibrariesData::Parse(R"({"tutorialStep":[{"id":5,"trigger":{"typeId":15,"params":"4"}}]})");
    Opaque controllerStorage_;
    RecordingFactory factory_;
};

TEST_F(TutorialStepInitTest, KeepsWhatTheFactoryMadeForTheStepsOwnTrigger) {
    EXPECT_FALSE(Step().TriggerController);

    Step().InitController(StandInController(controllerStorage_), factory_);

    EXPECT_EQ(factory_.trigger, &Step().trigger);
    // The document says 15, so this also fixes the number behind the enumerator.
    EXPECT_EQ(factory_.trigger->typeId, TutorialTrigger::TutorialStepCharacterAdditionalContent);
    EXPECT_EQ(factory_.trigger->params, "4");
    EXPECT_EQ(factory_.controller, &StandInController(controllerStorage_));
    EXPECT_EQ(Step().TriggerController.get(), factory_.created.get());
}

TEST_F(TutorialStepInitTest, AFactoryErrorReachesTheCallerAndKeepsTheOldController) {
    Step().InitController(StandInController(controllerStorage_), factory_);
    const auto first = Step().TriggerController;
    // From now on the factory throws before it returns anything. The step must therefore replace
    // its controller only after the factory call has succeeded.
    factory_.fails = true;

    EXPECT_THROW(Step().InitController(StandInController(controllerStorage_), factory_),
                 std::out_of_range);
    EXPECT_EQ(Step().TriggerController.get(), first.get());
}

}  // namespace
}  // namespace kestrune::testing
