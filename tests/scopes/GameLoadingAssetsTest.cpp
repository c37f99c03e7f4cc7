/*
 * Checks that unloading the game destroys the object carrying the session scope, and that it
 * throws when no such object exists.
 */
#include "platform/engine/core/GameObject.h"
#include "scopes/GameLoadingAssets.h"
#include "scopes/SessionLifetimeScope.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace kestrune {
namespace {

class GameLoadingAssetsTest : public testsupport::EngineTest {
protected:
    GameLoadingAssets assets{nullptr, nullptr, nullptr};
};

TEST_F(GameLoadingAssetsTest, UnloadingDestroysTheObjectThatCarriesTheSessionScope) {
    auto session = engine::GameObject::Create("Game");
    // Inactive: the scope is found by its type and never builds here.
    session->SetActive(false);
    session->AddComponent<SessionLifetimeScope>();
    assets.UnloadGameAsset();
    // The object is checked after one more frame, so the destruction may be completed within that
    // frame.
    RunFrames(1);
    EXPECT_FALSE(session->IsAlive());
}

TEST_F(GameLoadingAssetsTest, UnloadingWithoutASessionFails) {
    // A missing session is reported as an exception, not passed over silently.
    EXPECT_THROW(assets.UnloadGameAsset(), std::runtime_error);
}

}  // namespace
}  // namespace kestrune
