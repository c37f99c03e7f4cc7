/*
 * Checks the life cycle of a component that is also a node in the parent and child tree. Its hooks
 * are run by the engine, so the tests advance frames with RunFrames and compare what the hooks
 * wrote to a shared log. Plain Node objects stand above or below the component to show which part
 * of a disposal happens at once and which waits for the engine.
 */
#include "core/types/TMonoObject.h"

#include "core/types/TObject.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Object.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace vornhald::types {
namespace {

using Log = std::vector<std::string>;

// The log is class-wide: the engine makes the component.
Log& TheLog() {
    static Log log;
    return log;
}

class Mono : public TMonoObject {
protected:
    void PerformCreate() override { TheLog().push_back(Name() + " create"); }
    void PerformPostCreate() override { TheLog().push_back(Name() + " post-create"); }
    void PerformDispose() override { TheLog().push_back(Name() + " dispose"); }
};

class Node : public TObject {
public:
    Node(std::string label, IObject* parent) : TObject(parent), label_(std::move(label)) {}

protected:
    void PerformDispose() override { TheLog().push_back(label_ + " dispose"); }

private:
    std::string label_;
};

class TMonoObjectTest : public testsupport::EngineTest {
protected:
    // The test before may have left the disposals of its objects' ends.
    void SetUp() override {
        EngineTest::SetUp();
        TheLog().clear();
    }

    Mono& Make(const char* name) {
        // The fixture holds each game object for the whole test, so it can still be asked IsAlive
        // after the engine destroyed it.
        objects_.push_back(engine::GameObject::Create(name));
        return *objects_.back()->AddComponent<Mono>();
    }
    // Empties the log while returning it, so each expectation covers only what happened since the
    // last call.
    static Log Take() { return std::exchange(TheLog(), {}); }

private:
    std::vector<std::shared_ptr<engine::GameObject>> objects_;
};

TEST_F(TMonoObjectTest, EngineCallbacksCreateAndPostCreate) {
    Mono& mono = Make("Widget");
    // The create hook has run before any frame; post-create needs a frame and comes once, even
    // over two.
    EXPECT_EQ(Take(), Log{"Widget create"});
    EXPECT_EQ(mono.Name(), "Widget");
    RunFrames(2);
    EXPECT_EQ(Take(), Log{"Widget post-create"});
}

TEST_F(TMonoObjectTest, DisposeDisposesChildrenNowAndItselfWithTheSceneObject) {
    Mono& mono = Make("Panel");
    Node child("child", &mono);
    Node grandchild("grandchild", &child);
    RunFrames(1);
    Take();

    mono.Dispose();
    mono.Dispose();  // no guard: the children ignore it, the destruction is asked for again
    EXPECT_EQ(Take(), (Log{"grandchild dispose", "child dispose"}));
    // Only the children are gone so far: the component counts as disposed once the engine has
    // destroyed its game object.
    EXPECT_FALSE(mono.Disposed());
    EXPECT_TRUE(mono.gameObject()->IsAlive());

    RunFrames(1);
    EXPECT_EQ(Take(), Log{"Panel dispose"});
    EXPECT_TRUE(mono.Disposed());
    EXPECT_FALSE(mono.gameObject()->IsAlive());
}

TEST_F(TMonoObjectTest, DisposedUnderAPlainParentItGoesLast) {
    Mono& mono = Make("Icon");
    Node root("root", nullptr);
    mono.SetParent(&root);
    Node child("child", &mono);
    RunFrames(1);
    Take();

    root.Dispose();
    // The root's disposal reaches through the component to its child, but the component's own
    // entry follows a frame later, after that of its parent.
    EXPECT_EQ(Take(), (Log{"child dispose", "root dispose"}));
    RunFrames(1);
    EXPECT_EQ(Take(), Log{"Icon dispose"});
}

TEST_F(TMonoObjectTest, DestroyedOtherwiseItDisposesOnlyItself) {
    Mono& mono = Make("Window");
    Node child("child", &mono);
    RunFrames(1);
    Take();
    // Destroying the game object directly bypasses Dispose, the call that walks the children, so
    // the child stays undisposed.
    engine::Object::Destroy(mono.gameObject());
    RunFrames(1);
    EXPECT_EQ(Take(), Log{"Window dispose"});
    EXPECT_TRUE(mono.Disposed());
    EXPECT_FALSE(child.Disposed());
}

}  // namespace
}  // namespace vornhald::types
