/*
 * Checks that ApiListener::Create works with one named game object and one listener on it, whether
 * an earlier call or someone else made the object.
 */
#include "core/social/restapi/ApiListener.h"

#include "platform/engine/core/GameObject.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace vornhald::social::restapi {
namespace {

class PageListener : public ApiListener {};

class ApiListenerTest : public testsupport::EngineTest {};

TEST_F(ApiListenerTest, CreateFindsOrMakesTheNamedObjectWithOneListener) {
    auto* first = ApiListener::Create<PageListener>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject()->name(), "WebGLApiListener");
    EXPECT_EQ(ApiListener::Create<PageListener>(), first);
    // A repeated Create that added a component instead of returning the first would make this
    // count 2.
    EXPECT_EQ(engine::GameObject::FindObjectsOfType<PageListener>().size(), 1u);
}

TEST_F(ApiListenerTest, AnExistingObjectOfThatNameGetsTheListener) {
    // The object exists without a listener here, so Create has to add the component to it.
    auto existing = engine::GameObject::Create("WebGLApiListener");
    auto* listener = ApiListener::Create<PageListener>();
    EXPECT_EQ(listener->gameObject(), existing.get());
}

}  // namespace
}  // namespace vornhald::social::restapi
