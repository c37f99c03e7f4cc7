/*
 * Feeds made-up phone acceleration to a tilting picture and checks how far its view shifts. The
 * fixture loads client settings, fixes a resting pose and builds one object that carries both the
 * image and its controller. Every Tilt then runs one frame, in which the controller turns the
 * acceleration into an offset and the image writes it to the shared depth material, where the
 * tests read it back. Nothing moves until a test calls Activate, and the client settings and the
 * player's own setting must both allow it.
 */
#include "ui/framework/ParallaxController.h"
#include "ui/framework/ParallaxImage.h"

#include "support/GameClientParts.h"
#include "support/KtxFixture.h"
#include "support/UiTestHelpers.h"
#include "ui/widgets/WidgetTemplate.h"

#include "content/cache/CacheContainer.h"
#include "content/cache/CacheFileName.h"
#include "content/cache/FileCacheConfiguration.h"
#include "content/library/ControlLibrary.h"
#include "content/library/LibrariesData.h"
#include "platform/engine/EngineComponents.h"
#include "platform/engine/assets/Material.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/input/Input.h"
#include "platform/json/FieldSerializer.h"
#include "player/SettingsController.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

namespace uitest {
namespace {

using kestrune::ui::ParallaxController;
using kestrune::ui::ParallaxImage;

// "depth" is a name, not a path: BuildTemplate looks it up in the map that SetUp passes along with
// this text.
constexpr const char* kPicture = R"({
    "name": "Picture", "rect": {"size": [300, 400]},
    "components": [{"type": "ParallaxImage", "_parallaxMaterial": "depth"},
                   {"type": "ParallaxController"}]})";

// Both multiplier and maxOffset are pasted in as raw JSON, so a caller passes a whole array of
// quoted numbers such as ["0.1", "0.1"], x first and y second.
std::string Library(bool enable, const char* multiplier, const char* maxOffset) {
    return std::string(R"({"control": {"client": {"parallax": {"enable": )") +
           (enable ? "true" : "false") + R"(, "defaultEnable": true, "effectMultiplier": )" +
           multiplier + R"(, "maxOffset": )" + maxOffset + "}}}}";
}

class ParallaxTest : public testsupport::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        engine::EngineComponents::RegisterAll();
        ParallaxImage::RegisterComponent();
        ParallaxController::RegisterComponent();
        settings =
            std::make_shared<kestrune::SettingsController>(testsupport::MakeTestGameStorage());
        settings->SetIsParallaxEnabled(true);
        LoadLibrary(Library(true, R"(["1", "1"])", R"(["0.1", "0.1"])"));
        // Set before the picture is built, because the pose in force when the controller is
        // enabled becomes the zero from which later offsets are measured.
        Tilt({0.0f, 0.0f, -0.5f});
        object = BuildTemplate(kPicture, MakeCanvas()->transform(), {{"depth", depth}});
        image = object->GetComponent<ParallaxImage>();
        controller = object->GetComponent<ParallaxController>();
        controller->Init(nullptr, settings);
        controller->Add(image);
    }

    // Clears the library first, so a test can replace the settings that SetUp loaded. The document
    // stays in a member and thus lives as long as the fixture.
    void LoadLibrary(const std::string& text) {
        control.Clear();
        document = std::make_shared<kestrune::LibrariesData>(
            json::FromJson<kestrune::LibrariesData>(text));
        control.Load(document);
    }

    // The phone's acceleration from the next frame on.
    void Tilt(engine::Vector3 value) {
        // The frame that follows lets the controller see the new value, so offsets can be checked
        // as soon as Tilt returns.
        engine::Input::InjectAcceleration(value);
        RunFrames(1);
    }

    // Reads what the image wrote to the material, not what the controller worked out, so it covers
    // the last step of the path too.
    engine::Vector4 Center() const { return depth->GetVector(ParallaxImage::PerspectiveCenter); }

    kestrune::ControlLibrary control;
    std::shared_ptr<kestrune::LibrariesData> document;
    std::shared_ptr<kestrune::SettingsController> settings;
    std::shared_ptr<engine::Material> depth = engine::Object::Make<engine::Material>("UI/Depth");
    // Keeps the picture alive; image and controller below are plain pointers into it and own
    // nothing.
    std::shared_ptr<engine::GameObject> object;
    ParallaxImage* image = nullptr;
    ParallaxController* controller = nullptr;
};

// A picture whose depth map cannot be had, and one that cannot be had itself: the image calls
// its waiter once all the same (its spinner would turn for ever otherwise).
TEST_F(ParallaxTest, AMissingPictureOrDepthMapStillEndsTheLoadOnce) {
    // Nothing listens there: only the seeded picture loads, never a depth map.
    kestrune::caching::FileCacheConfiguration::SetHost("http://127.0.0.1:9/");
    const std::string folder =
        kestrune::caching::GetContainerFolder(kestrune::caching::CacheContainer::Player);
    std::filesystem::create_directories(folder);
    // The file is stored under the name the cache derives from the key, so the first key is found
    // on disk. The second key has no such file and fails altogether.
    std::ofstream(folder + "/" + kestrune::caching::CacheFileName::Of("char_1.ktx2"),
                  std::ios::binary)
        << testsupport::MakeKtx(2, 2, "rd");
    for (const char* key : {"char_1.ktx2", "char_2.ktx2"}) {
        SCOPED_TRACE(key);
        int done = 0;
        image->Load(key, kestrune::caching::CacheContainer::Player, engine::TextureWrapMode::Clamp,
                    [&done] { ++done; });
        // The load ends at no fixed frame, so frames are pumped until the waiter is called. The
        // ten seconds only bound a load that never ends.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (done == 0 && std::chrono::steady_clock::now() < deadline) {
            RunFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // A second call would come late, so some more frames pass before the count is checked.
        RunFrames(10);
        EXPECT_EQ(done, 1);
    }
}

TEST_F(ParallaxTest, TheImageDrawsWithTheParallaxMaterial) {
    EXPECT_EQ(image->material(), depth);
    // Takes the material away first, so that the check below proves SetDefaultMaterial brings back
    // the one from the template.
    image->SetMaterial(nullptr);
    image->SetDefaultMaterial();
    EXPECT_EQ(image->material(), depth);
}

TEST_F(ParallaxTest, TheOffsetFollowsTheTiltWithinTheLimits) {
    controller->Activate();
    struct Case {
        engine::Vector3 acceleration;
        float x;
        float y;
    };
    // The resting pose is (0, 0, -0.5); the y offset follows z.
    for (const Case& c :
         {Case{{0.05f, 0.0f, -0.45f}, 0.05f, 0.05f}, Case{{0.8f, 0.0f, -0.5f}, 0.1f, 0.0f},
          Case{{-0.8f, 0.0f, 0.3f}, -0.1f, 0.1f}, Case{{0.0f, 0.0f, -0.55f}, 0.0f, -0.05f}}) {
        // The multiplier is 1 and the limit 0.1 on both axes. In the first case z goes from -0.5
        // to -0.45, which gives y 0.05; in the third it goes to 0.3, a change of 0.8 that is cut
        // to 0.1.
        Tilt(c.acceleration);
        EXPECT_FLOAT_EQ(controller->CurrentOffset().x, c.x) << c.acceleration.x;
        EXPECT_FLOAT_EQ(controller->CurrentOffset().y, c.y) << c.acceleration.z;
        EXPECT_FLOAT_EQ(Center().x, c.x);
        EXPECT_FLOAT_EQ(Center().y, c.y);
    }
}

TEST_F(ParallaxTest, SmallChangesOfTheRoundedTiltAreIgnored) {
    controller->Activate();
    Tilt({0.10f, 0.0f, -0.5f});
    EXPECT_FLOAT_EQ(controller->CurrentOffset().x, 0.1f);
    // A change of 0.02 from the accepted 0.10 is too small and leaves the offset alone.
    Tilt({0.08f, 0.0f, -0.5f});
    EXPECT_FLOAT_EQ(controller->CurrentOffset().x, 0.1f);
    // Accepted because it is 0.03 away from 0.10, the last value used. Measured from the ignored
    // 0.08 it would be only 0.01 and would be dropped as well.
    Tilt({0.07f, 0.0f, -0.5f});
    EXPECT_FLOAT_EQ(controller->CurrentOffset().x, 0.07f);
}

TEST_F(ParallaxTest, LyingFlatTheTurnShowsInTheYAcceleration) {
    // Limits of 1 leave room for the expected -0.65, which the fixture's limit would cut to -0.1.
    LoadLibrary(Library(true, R"(["1", "1"])", R"(["1", "1"])"));
    Tilt({0.0f, 0.1f, -0.5f});
    controller->Activate();
    // One active frame in the upright pose, so that y 0.1 is the last reading before the phone
    // lies flat.
    RunFrames(1);
    // Flat: -0.95 + 0.5, less the change of y (0.2) since the phone was last held up.
    Tilt({0.0f, 0.3f, -0.95f});
    EXPECT_FLOAT_EQ(controller->CurrentOffset().y, -0.65f);
}

TEST_F(ParallaxTest, NothingMovesWhenTheClientSettingsOrThePlayerTurnItOff) {
    LoadLibrary(Library(false, R"(["1", "1"])", R"(["0.1", "0.1"])"));
    controller->Activate();
    EXPECT_FALSE(controller->IsActive());
    Tilt({0.5f, 0.0f, -0.5f});
    // The property is absent, not zero: while the client settings forbid the effect, the material
    // is not written at all.
    EXPECT_FALSE(depth->HasProperty(ParallaxImage::PerspectiveCenter));

    LoadLibrary(Library(true, R"(["1", "1"])", R"(["0.1", "0.1"])"));
    // The phone is still at x 0.5 here, yet the tilt to 0.05 gives 0.05 and not -0.45 cut to -0.1.
    // Activate therefore keeps the old resting pose.
    controller->Activate();
    EXPECT_TRUE(controller->IsActive());
    Tilt({0.05f, 0.0f, -0.5f});
    EXPECT_FLOAT_EQ(Center().x, 0.05f);
    // The player's setting off freezes the picture; on again, it follows the tilt.
    settings->SetIsParallaxEnabled(false);
    Tilt({-0.05f, 0.0f, -0.5f});
    EXPECT_FLOAT_EQ(Center().x, 0.05f);
    settings->SetIsParallaxEnabled(true);
    // The acceleration is still -0.05 from the tilt made while the setting was off, so one frame
    // without a new tilt is enough to catch up.
    RunFrames(1);
    EXPECT_FLOAT_EQ(Center().x, -0.05f);
    controller->Deactivate();
    Tilt({0.09f, 0.0f, -0.5f});
    EXPECT_FLOAT_EQ(Center().x, -0.05f);
}

TEST_F(ParallaxTest, MultipliersAndLimitsAreReadWithAPointAndEnablingRecalibrates) {
    LoadLibrary(Library(true, R"(["2.5", "0.5"])", R"(["0.3", "0.2"])"));
    controller->Activate();
    // x is 0.1 * 2.5 = 0.25, and y is (-0.3 + 0.5) * 0.5 = 0.1. Both stay under their limits of
    // 0.3 and 0.2, so the multipliers show unclamped.
    Tilt({0.1f, 0.0f, -0.3f});
    EXPECT_FLOAT_EQ(controller->CurrentOffset().x, 0.25f);
    EXPECT_FLOAT_EQ(controller->CurrentOffset().y, 0.1f);
    // Enabled again in this pose: the picture is centred.
    object->SetActive(false);
    object->SetActive(true);
    RunFrames(1);
    EXPECT_FLOAT_EQ(controller->CurrentOffset().x, 0.0f);
    EXPECT_FLOAT_EQ(controller->CurrentOffset().y, 0.0f);
}

TEST_F(ParallaxTest, ADestroyedImageIsSkippedAndAnUnchangedOffsetIsNotWritten) {
    controller->Activate();
    // Shares the depth material with the first picture, and its object is a child of that picture.
    auto other = BuildTemplate(kPicture, object->transform(), {{"depth", depth}});
    auto* second = other->GetComponent<ParallaxImage>();
    controller->Add(second);
    // Adding the same image twice must do no harm, neither now nor once it is destroyed.
    controller->Add(second);
    Tilt({0.05f, 0.0f, -0.5f});
    EXPECT_FLOAT_EQ(second->CurrentOffset().x, 0.05f);
    // The image is not taken off the controller, so the next frame has to pass over a dead entry.
    engine::Object::Destroy(other.get());
    RunFrames(1);
    // Written only when the offset changes: a value set meanwhile stays.
    depth->SetVector(ParallaxImage::PerspectiveCenter, {9.0f, 9.0f, 0.0f, 0.0f});
    // The phone keeps still, so the offset stays at 0.05 and the marker value 9 must survive these
    // frames.
    RunFrames(2);
    EXPECT_FLOAT_EQ(Center().x, 9.0f);
    // A changed offset is written again, which also shows that the remaining image is still served
    // after the other one died.
    Tilt({-0.05f, 0.0f, -0.5f});
    EXPECT_FLOAT_EQ(Center().x, -0.05f);
    EXPECT_FLOAT_EQ(image->CurrentOffset().x, -0.05f);
}

}  // namespace
}  // namespace uitest
