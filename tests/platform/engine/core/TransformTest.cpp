/*
 * Checks the transform tree: sibling order, lookup by path, parenting, and how local values
 * combine into world values. Nearly every test builds a small tree with Make and compares what the
 * transforms report with values worked out by hand. Further tests cover the conversion between
 * Euler angles and quaternions, and a Transform subclass taking the place of an object's plain
 * transform. Computed vectors are compared with a tolerance, because they pass through
 * floating-point rotations and scales.
 */
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneManager.h"
#include "platform/engine/math/Quaternion.h"
#include "support/EngineFixture.h"

#include <gmock/gmock.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;
using testing::ElementsAre;

// Reads the names through childCount and GetChild, so the result shows the sibling order.
std::vector<std::string> ChildNames(const Transform& parent) {
    std::vector<std::string> names;
    for (int i = 0; i < parent.childCount(); ++i) names.push_back(parent.GetChild(i)->name());
    return names;
}

class TransformTest : public testsupport::EngineTest {
protected:
    // Keeps what it makes alive for the test; the tree owns it anyway.
    Transform* Make(const std::string& name, Transform* parent = nullptr) {
        auto object = GameObject::Create(name);
        // False keeps the local values, so a new child is not adjusted to counter its parent's
        // position, rotation or scale.
        if (parent != nullptr) object->transform()->SetParent(parent, false);
        // The local handle ends here, so callers rely on the tree to keep the object behind this
        // plain pointer alive.
        return object->transform();
    }
};

TEST_F(TransformTest, SiblingIndexOperationsReorderChildren) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*apply)(Transform& parent);
        std::vector<std::string> order;
    };
    // The parent always starts with A, B, C, D. The index is the place in the finished order: A
    // moved to 2 gives B, C, A, D, whereas inserting it before the former index 2 would give B, A,
    // C, D. Indices out of range go to the nearer end.
    const Case cases[] = {
        {"A to index 2",
         [](Transform& p) { p.GetChild(0)->SetSiblingIndex(2); },
         {"B", "C", "A", "D"}},
        {"C to index 0",
         [](Transform& p) { p.GetChild(2)->SetSiblingIndex(0); },
         {"C", "A", "B", "D"}},
        {"index past the end clamps",
         [](Transform& p) { p.GetChild(1)->SetSiblingIndex(99); },
         {"A", "C", "D", "B"}},
        {"negative index clamps",
         [](Transform& p) { p.GetChild(2)->SetSiblingIndex(-5); },
         {"C", "A", "B", "D"}},
        {"D first", [](Transform& p) { p.GetChild(3)->SetAsFirstSibling(); }, {"D", "A", "B", "C"}},
        {"A last", [](Transform& p) { p.GetChild(0)->SetAsLastSibling(); }, {"B", "C", "D", "A"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Transform* parent = Make("Parent");
        for (const char* name : {"A", "B", "C", "D"}) Make(name, parent);
        c.apply(*parent);
        EXPECT_EQ(ChildNames(*parent), c.order);
        // Moving one child shifts others, so each of them must report its new place, not just the
        // one that moved.
        for (int i = 0; i < parent->childCount(); ++i)
            EXPECT_EQ(parent->GetChild(i)->GetSiblingIndex(), i);
        // Takes the tree away at once, before the next case builds another object named "Parent".
        engine::Object::DestroyImmediate(parent->gameObject());
    }
}

TEST_F(TransformTest, RootsAreOrderedInTheirScene) {
    Transform* a = Make("A");
    Make("B");
    Make("C");
    // Objects without a parent are siblings too, ordered within their scene: A goes from index 0
    // to 2.
    a->SetAsLastSibling();
    std::vector<std::string> names;
    for (GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects())
        names.push_back(root->name());
    EXPECT_THAT(names, ElementsAre("B", "C", "A"));
    EXPECT_EQ(a->GetSiblingIndex(), 2);
}

TEST_F(TransformTest, GetChildOutOfRangeThrows) {
    Transform* parent = Make("Parent");
    Make("Only", parent);
    // With one child only index 0 is valid. Reading does not clamp as SetSiblingIndex does.
    EXPECT_THROW(parent->GetChild(1), std::out_of_range);
    EXPECT_THROW(parent->GetChild(-1), std::out_of_range);
}

TEST_F(TransformTest, FindFollowsAPathOfNamesThroughInactiveChildren) {
    Transform* root = Make("Root");
    Transform* content = Make("Content", root);
    Make("Button", content);
    Transform* close = Make("Close", Make("Buttons", content));
    // A second child with the same name, placed later among the siblings.
    Transform* second = Make("Content", root);
    Make("Extra", second);
    // Deactivates everything below it as well. The lookups that follow must still succeed, as a
    // transform's Find does not care about activity, unlike GameObject::Find.
    content->gameObject()->SetActive(false);

    EXPECT_EQ(root->Find("Content/Buttons/Close"), close);
    EXPECT_EQ(root->Find("Content"), content);
    // An empty path has no step to take, so the search ends where it began.
    EXPECT_EQ(root->Find(""), root);
    EXPECT_EQ(root->Find("Content/Missing"), nullptr);
    EXPECT_EQ(root->Find("Buttons"), nullptr);  // not a direct child
    // The first "Content" is taken; the second one's children are not searched.
    EXPECT_EQ(root->Find("Content/Extra"), nullptr);
}

TEST_F(TransformTest, WorldValuesComposeThroughTheParents) {
    Transform* parent = Make("Parent");
    parent->SetLocalPosition({10.0f, 0.0f, 0.0f});
    parent->SetLocalRotation(Quaternion::Euler(0.0f, 0.0f, 90.0f));
    parent->SetLocalScale({2.0f, 2.0f, 2.0f});
    Transform* child = Make("Child", parent);
    child->SetLocalPosition({1.0f, 0.0f, 0.0f});
    child->SetLocalRotation(Quaternion::Euler(0.0f, 0.0f, 45.0f));
    child->SetLocalScale({1.0f, 3.0f, 1.0f});

    // The child's (1, 0, 0) is scaled by 2 to (2, 0, 0), turned 90 degrees about z to (0, 2, 0)
    // and moved by (10, 0, 0). Any other order of these steps gives a different point.
    EXPECT_TRUE(Vector3::Approximately(child->position(), {10.0f, 2.0f, 0.0f}));
    // Turns about the same axis add up, 90 + 45. The scales below multiply per axis, so y becomes
    // 2 * 3 = 6.
    EXPECT_TRUE(Vector3::Approximately(child->eulerAngles(), {0.0f, 0.0f, 135.0f}, 1e-3f));
    EXPECT_TRUE(Vector3::Approximately(child->lossyScale(), {2.0f, 6.0f, 2.0f}));

    const Vector3 point{0.5f, -2.0f, 4.0f};
    // The scales differ per axis and the point has no zero component, so an inverse that misses a
    // step or takes them in the wrong order does not get back to the start.
    EXPECT_TRUE(Vector3::Approximately(child->InverseTransformPoint(child->TransformPoint(point)),
                                       point, 1e-4f));

    child->SetPosition({0.0f, 0.0f, 0.0f});
    EXPECT_TRUE(Vector3::Approximately(child->position(), Vector3::zero(), 1e-4f));
    // The way back through the parent: the origin minus (10, 0, 0) is (-10, 0, 0), turned by -90
    // degrees it is (0, 10, 0), and divided by the scale of 2 it is (0, 5, 0).
    EXPECT_TRUE(Vector3::Approximately(child->localPosition(), {0.0f, 5.0f, 0.0f}, 1e-4f));
}

TEST_F(TransformTest, SetParentKeepsWorldOrLocalValuesAsAsked) {
    struct Case {
        bool worldPositionStays;
        Vector3 localPosition;
        Vector3 position;
        Vector3 localScale;
    };
    // With the world kept, (1, 3, 0) minus (3, 0, 0) is (-2, 3, 0), halved to (-1, 1.5, 0), and
    // the local scale drops to 0.5 to cancel the parent's 2. With the local values kept, (1, 3, 0)
    // doubles to (2, 6, 0) and moves to (5, 6, 0).
    const Case cases[] = {
        {true, {-1.0f, 1.5f, 0.0f}, {1.0f, 3.0f, 0.0f}, {0.5f, 0.5f, 0.5f}},
        {false, {1.0f, 3.0f, 0.0f}, {5.0f, 6.0f, 0.0f}, {1.0f, 1.0f, 1.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.worldPositionStays ? "world stays" : "local stays");
        Transform* parent = Make("Parent");
        parent->SetLocalPosition({3.0f, 0.0f, 0.0f});
        parent->SetLocalScale({2.0f, 2.0f, 2.0f});
        Transform* child = Make("Child");
        // The child is still a root here, so this is its world position as well.
        child->SetLocalPosition({1.0f, 3.0f, 0.0f});

        child->SetParent(parent, c.worldPositionStays);

        EXPECT_EQ(child->parent(), parent);
        EXPECT_TRUE(Vector3::Approximately(child->localPosition(), c.localPosition));
        EXPECT_TRUE(Vector3::Approximately(child->position(), c.position));
        EXPECT_TRUE(Vector3::Approximately(child->localScale(), c.localScale));
        engine::Object::DestroyImmediate(parent->gameObject());
    }
}

TEST_F(TransformTest, AParentCannotBeItselfOrADescendant) {
    Transform* root = Make("Root");
    Transform* child = Make("Child", root);
    Transform* grandchild = Make("Grandchild", child);
    // Both calls would close a loop in the tree, and a walk up the parents would never end. They
    // throw and leave the root without a parent.
    EXPECT_THROW(root->SetParent(root), std::invalid_argument);
    EXPECT_THROW(root->SetParent(grandchild), std::invalid_argument);
    EXPECT_EQ(root->parent(), nullptr);
    EXPECT_TRUE(grandchild->IsChildOf(root));
    // A transform counts as a child of itself, so callers who mean strict descent must exclude
    // that case; null is nobody's parent.
    EXPECT_TRUE(root->IsChildOf(root));
    EXPECT_FALSE(root->IsChildOf(grandchild));
    EXPECT_FALSE(root->IsChildOf(nullptr));
}

TEST_F(TransformTest, DetachChildrenMakesThemRootsInPlace) {
    Transform* parent = Make("Parent");
    parent->SetLocalPosition({1.0f, 1.0f, 0.0f});
    Transform* child = Make("Child", parent);
    child->SetLocalPosition({1.0f, 0.0f, 0.0f});
    parent->DetachChildren();
    EXPECT_EQ(parent->childCount(), 0);
    EXPECT_EQ(child->parent(), nullptr);
    // Detaching keeps the world position, (1, 1, 0) + (1, 0, 0), and not the local one, which
    // would have put the child at (1, 0, 0).
    EXPECT_TRUE(Vector3::Approximately(child->position(), {2.0f, 1.0f, 0.0f}));
}

TEST_F(TransformTest, EulerAnglesApplyZThenXThenY) {
    struct Case {
        Vector3 euler;
        Vector3 input;
        Vector3 output;
    };
    // The last row is the one that fixes the order. Were y applied first, right would turn to
    // back, which z then leaves alone, and the result would not be up.
    const Case cases[] = {
        {{0.0f, 0.0f, 90.0f}, Vector3::right(), Vector3::up()},
        {{90.0f, 0.0f, 0.0f}, Vector3::forward(), Vector3::down()},
        {{0.0f, 90.0f, 0.0f}, Vector3::forward(), Vector3::right()},
        // z first turns right into up, which y then leaves alone.
        {{0.0f, 90.0f, 90.0f}, Vector3::right(), Vector3::up()},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(Vector3::Approximately(Quaternion::Euler(c.euler) * c.input, c.output));
    }
}

TEST_F(TransformTest, EulerAnglesRoundTripIntoZeroTo360) {
    // The same rotation has many triples of angles, so the result is brought into one range: -20
    // becomes 340 and two full turns become 0. The x angles stay within 90 degrees of level, where
    // the way back gives the same triple.
    const Vector3 cases[][2] = {
        {{30.0f, 45.0f, 60.0f}, {30.0f, 45.0f, 60.0f}},
        {{10.0f, -20.0f, 350.0f}, {10.0f, 340.0f, 350.0f}},
        {{-45.0f, 0.0f, 0.0f}, {315.0f, 0.0f, 0.0f}},
        {{0.0f, 720.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},
    };
    for (const auto& [in, out] : cases) {
        EXPECT_TRUE(Vector3::Approximately(Quaternion::Euler(in).eulerAngles(), out, 1e-3f))
            << in.x << "," << in.y << "," << in.z;
    }
}

// A subclass standing in for the rect transforms of the UI.
class PlacedTransform : public Transform {
public:
    // Counts calls of the hook, so that a test can tell one notification from none or several.
    int parentChanges = 0;

protected:
    void OnParentChanged() override { ++parentChanges; }
};

TEST_F(TransformTest, ASubclassReplacesThePlainTransformInPlace) {
    Transform* parent = Make("Parent");
    Transform* plain = Make("Item", parent);
    Make("Child", plain);
    plain->SetLocalPosition({4.0f, 5.0f, 0.0f});
    // Fetched beforehand, because the plain transform is gone once the new one is added and must
    // not be used to reach the object.
    GameObject* object = plain->gameObject();
    // A Ref notices the end of its target and then tests false, which the raw pointer could not
    // show.
    engine::Ref<Transform> old = plain;

    auto placed = object->AddComponent<PlacedTransform>();

    EXPECT_EQ(object->transform(), placed.get());
    EXPECT_FALSE(old);
    EXPECT_EQ(placed->parent(), parent);
    // The links must be renewed from both sides: the parent's entry for this child, and the
    // child's own pointer to its parent.
    EXPECT_EQ(parent->GetChild(0), placed.get());
    EXPECT_EQ(placed->GetChild(0)->parent(), placed.get());
    EXPECT_EQ(placed->localPosition(), Vector3(4.0f, 5.0f, 0.0f));
    placed->SetParent(nullptr);
    // A total of one means that only the SetParent above was reported; taking over the old parent
    // during the replacement is not a change.
    EXPECT_EQ(placed->parentChanges, 1);
    // The exchange works once, for the plain transform. After that another transform of the same
    // type, or a plain one, is refused.
    EXPECT_THROW(object->AddComponent<PlacedTransform>(), std::logic_error);
    EXPECT_THROW(object->AddComponent<Transform>(), std::logic_error);
}

}  // namespace
