/*
 * Checks how component lookups walk a small object tree: on one object, down through children, up
 * through parents and across the loaded scenes. SetUp builds a new tree for each test and keeps a
 * raw pointer to each script, so the tests compare identities. ElementsAre also fixes the order,
 * which is depth first with a parent ahead of its children. The inactive Left branch separates the
 * plain calls from those that pass true.
 */
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Script.h"
#include "support/EngineFixture.h"

#include <gmock/gmock.h>

namespace {

using engine::GameObject;
using testing::ElementsAre;
using testing::IsEmpty;

// Empty types: lookups match by C++ type alone, and a DerivedMarker also answers a search for
// Marker.
struct Marker : engine::Script {};
struct Other : engine::Script {};
struct DerivedMarker : Marker {};

// Root (Marker) > Left (DerivedMarker, inactive) > LeftLeaf (Marker)
//              > Right (Marker, Other)
class ComponentLookupTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        root = GameObject::Create("Root");
        left = GameObject::Create("Left");
        leftLeaf = GameObject::Create("LeftLeaf");
        right = GameObject::Create("Right");
        // Left is attached before Right, so a walk from Root meets Root, Left, LeftLeaf, Right;
        // another order of these lines would change the expected lists.
        left->transform()->SetParent(root->transform());
        leftLeaf->transform()->SetParent(left->transform());
        right->transform()->SetParent(root->transform());
        rootMarker = root->AddComponent<Marker>().get();
        leftMarker = left->AddComponent<DerivedMarker>().get();
        leafMarker = leftLeaf->AddComponent<Marker>().get();
        rightMarker = right->AddComponent<Marker>().get();
        rightOther = right->AddComponent<Other>().get();
        // Also hides LeftLeaf, whose own flag stays on, because its parent is now inactive.
        left->SetActive(false);
    }

    std::shared_ptr<GameObject> root, left, leftLeaf, right;
    Marker* rootMarker = nullptr;
    Marker* leftMarker = nullptr;
    Marker* leafMarker = nullptr;
    Marker* rightMarker = nullptr;
    Other* rightOther = nullptr;
};

TEST_F(ComponentLookupTest, OnOneObject) {
    EXPECT_EQ(right->GetComponent<Other>(), rightOther);
    // Both scripts match the base type; the one added first wins.
    EXPECT_EQ(right->GetComponent<engine::Script>(), rightMarker);
    EXPECT_THAT(right->GetComponents<engine::Script>(), ElementsAre(rightMarker, rightOther));
    EXPECT_EQ(root->GetComponent<Other>(), nullptr);
    EXPECT_EQ(root->GetComponent<engine::Transform>(), root->transform());
    // A lookup on one object ignores that Left is inactive.
    EXPECT_EQ(left->GetComponent<Marker>(), leftMarker);
}

TEST_F(ComponentLookupTest, InChildrenSkipsInactiveBranchesUnlessAsked) {
    EXPECT_THAT(root->GetComponentsInChildren<Marker>(), ElementsAre(rootMarker, rightMarker));
    EXPECT_THAT(root->GetComponentsInChildren<Marker>(true),
                ElementsAre(rootMarker, leftMarker, leafMarker, rightMarker));
    EXPECT_EQ(root->GetComponentInChildren<Other>(), rightOther);
    EXPECT_EQ(root->GetComponentInChildren<DerivedMarker>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<DerivedMarker>(true), leftMarker);
    // The start object is filtered as well: Left is inactive, so even its own marker is left out.
    EXPECT_THAT(left->GetComponentsInChildren<Marker>(), IsEmpty());
}

TEST_F(ComponentLookupTest, InParentSearchesUpFromTheObjectItself) {
    EXPECT_EQ(right->GetComponentInParent<Marker>(), rightMarker);
    EXPECT_EQ(right->GetComponentInParent<Other>(), rightOther);
    EXPECT_EQ(leftLeaf->GetComponentInParent<DerivedMarker>(), nullptr);
    EXPECT_EQ(leftLeaf->GetComponentInParent<DerivedMarker>(true), leftMarker);
    // Left's marker matches too, but the search begins at LeftLeaf and stops at the nearest match.
    EXPECT_EQ(leftLeaf->GetComponentInParent<Marker>(true), leafMarker);
}

TEST_F(ComponentLookupTest, FindObjectsOfTypeSearchesTheLoadedScenes) {
    EXPECT_EQ(GameObject::FindObjectOfType<Other>(), rightOther);
    EXPECT_EQ(GameObject::FindObjectOfType<DerivedMarker>(), nullptr);
    EXPECT_EQ(GameObject::FindObjectOfType<DerivedMarker>(true), leftMarker);
    EXPECT_THAT(GameObject::FindObjectsOfType<Marker>(), ElementsAre(rootMarker, rightMarker));
    // Takes effect before it returns, so the next lookup needs no frame in between.
    engine::Object::DestroyImmediate(right);
    EXPECT_EQ(GameObject::FindObjectOfType<Other>(), nullptr);
}

}  // namespace
