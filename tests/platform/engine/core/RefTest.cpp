/*
 * Checks that a Ref follows the engine's idea of whether an object is alive and not the lifetime
 * of its memory. The tests destroy objects at once or at the end of a frame, with and without a
 * shared_ptr still holding them, and then read through Refs made earlier.
 */
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Script.h"
#include "support/EngineFixture.h"

#include <stdexcept>

namespace {

using engine::GameObject;
using engine::Object;
using engine::Ref;

struct Base : engine::Script {
    int value = 7;
};
struct Derived : Base {};

class RefTest : public testsupport::EngineTest {};

TEST_F(RefTest, ReadsNullOnceTheTargetIsDestroyedEvenWhileItsMemoryIsHeld) {
    auto object = GameObject::Create("A");
    auto script = object->AddComponent<Derived>();
    const Ref<GameObject> objectRef = object;
    const Ref<Base> scriptRef = script.get();  // raw pointer, converted to a base
    ASSERT_TRUE(objectRef);
    EXPECT_EQ(scriptRef->value, 7);
    EXPECT_EQ(scriptRef.lock().get(), script.get());

    Object::Destroy(object);
    EXPECT_TRUE(scriptRef);  // destruction waits for the end of the frame
    RunFrames(1);

    EXPECT_FALSE(objectRef);
    EXPECT_FALSE(scriptRef);
    EXPECT_EQ(scriptRef.get(), nullptr);
    EXPECT_EQ(scriptRef.lock(), nullptr);
    // The arrow operator throws on a dead target, while get and lock return null, so callers may
    // test first or rely on the exception.
    EXPECT_THROW(scriptRef->value, std::runtime_error);
    EXPECT_EQ(script->value, 7);  // the holder's memory is intact
}

TEST_F(RefTest, RefsCompareByTheObjectTheyReadNow) {
    auto a = GameObject::Create("A");
    auto b = GameObject::Create("B");
    const Ref<GameObject> refA = a;
    const Ref<GameObject> otherRefA = a.get();
    const Ref<GameObject> refB = b;
    const Ref<GameObject> empty;

    EXPECT_EQ(refA, otherRefA);
    EXPECT_NE(refA, refB);
    EXPECT_EQ(refA, a.get());
    EXPECT_EQ(empty, nullptr);
    EXPECT_NE(refA, nullptr);

    Object::DestroyImmediate(a);
    Object::DestroyImmediate(b);
    EXPECT_EQ(refA, nullptr);
    // Equality can change without either Ref being assigned: these two differed until their
    // targets were destroyed.
    EXPECT_EQ(refA, refB);  // both read null now
}

TEST_F(RefTest, ARefOutlivesTheMemoryOfItsTarget) {
    Ref<GameObject> ref;
    {
        auto object = GameObject::Create("Gone");
        ref = object;
        Object::DestroyImmediate(object);
    }
    // The local shared_ptr is gone and the engine drops its own here, so the Ref must answer
    // without touching the target's memory.
    RunFrames(1);  // the engine lets go of destroyed objects when the frame ends
    EXPECT_FALSE(ref);
    EXPECT_EQ(ref.get(), nullptr);
}

}  // namespace
