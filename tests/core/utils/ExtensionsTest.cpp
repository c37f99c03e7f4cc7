/*
 * Exercises the scene lookups, the string helper After and the find-or-create helper for
 * components against a small fixed object tree. SetUp builds that tree anew for each test, with
 * equal names at several depths and some inactive objects, so that a lookup has to tell them
 * apart. Paths are written with slashes, and a last segment starting with an asterisk asks for a
 * list of matches.
 */
#include "core/utils/ComponentUtility.h"
#include "core/utils/Extensions.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/SceneManager.h"
#include "platform/engine/core/Script.h"
#include "platform/engine/core/Transform.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace vornhald::utils {
namespace {

// Adds nothing of its own; it only gives the find-or-create tests a component type to search for.
class Listener : public engine::Script {};

// Root/Panel/Button, Root/Panel/Row/Button, Root/Other/Button (inactive), Root/Hidden (inactive)
class ExtensionsTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        root = engine::GameObject::Create("Root");
        panel = Child(*root, "Panel");
        button = Child(*panel, "Button");
        row = Child(*panel, "Row");
        rowButton = Child(*row, "Button");
        other = Child(*root, "Other");
        otherButton = Child(*other, "Button");
        otherButton->SetActive(false);
        hidden = Child(*root, "Hidden");
        hidden->SetActive(false);
    }

    // The local shared_ptr ends on return, so the raw pointer is valid only because the engine
    // keeps the attached object alive.
    static engine::GameObject* Child(engine::GameObject& parent, const std::string& name) {
        auto child = engine::GameObject::Create(name);
        child->transform()->SetParent(parent.transform());
        return child.get();
    }

    std::shared_ptr<engine::GameObject> root;
    engine::GameObject *panel, *button, *row, *rowButton, *other, *otherButton, *hidden;
};

TEST_F(ExtensionsTest, ScenePathRunsFromTheTopLevelAncestor) {
    EXPECT_EQ(Extensions::GetScenePath(*button), "Root/Panel/Button");
    EXPECT_EQ(Extensions::GetScenePath(*rowButton), "Root/Panel/Row/Button");
    EXPECT_EQ(Extensions::GetScenePath(*root), "Root");
}

TEST_F(ExtensionsTest, FindTransformInSceneWalksThePath) {
    using Found = std::vector<engine::Transform*>;
    struct Case {
        const char* path;
        // No match is nullopt, which differs from an empty vector.
        std::optional<Found> expected;
    };
    const std::vector<Case> cases = {
        {"Root/Panel/Button", Found{button->transform()}},
        {"Panel/Row/Button", Found{rowButton->transform()}},  // starts anywhere in the scene
        {"Root/Missing/Panel",
         Found{panel->transform()}},                  // segments that match nothing are skipped
        {"Root/Hidden", Found{hidden->transform()}},  // children count even when inactive
        {"Root", std::nullopt},                       // fewer than two segments
        {"Nowhere/Panel", Found{panel->transform()}},
        {"Nowhere/Else", std::nullopt},
        {"Root/Panel/*Button", Found{button->transform(), rowButton->transform()}},
        {"Root/*Button", Found{button->transform(), rowButton->transform()}},  // active ones only
        {"Root/*Nothing", std::nullopt},
        {"Root/Hidden/*Hidden", std::nullopt},  // an inactive object lists nothing
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // Vectors compare in order, so the button directly under Panel must come before the one in
        // Row. For "Root/Missing/Panel" the search stays at Root when Missing matches nothing and
        // then finds Panel below it.
        EXPECT_EQ(Extensions::FindTransformInScene(c.path), c.expected);
    }
}

TEST_F(ExtensionsTest, AfterTakesThePartBehindTheLastOccurrence) {
    struct Case {
        const char* value;
        const char* a;
        const char* expected;
    };
    // "a*b*c" is cut at its second asterisk, leaving "c". A missing separator and one at the very
    // end both give an empty string, so the result does not tell them apart. "::" is skipped at
    // its full length.
    const Case cases[] = {
        {"a*b*c", "*", "c"}, {"abc", "*", ""},    {"abc*", "*", ""},
        {"*x", "*", "x"},    {"a::b", "::", "b"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Extensions::After(c.value, c.a), c.expected);
    }
}

TEST_F(ExtensionsTest, FindOrCreateDontDestroyableKeepsOneListener) {
    Listener* created = ComponentUtility::FindOrCreateDontDestroyable<Listener>("PopupListiner");
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->gameObject()->name(), "PopupListiner");
    EXPECT_EQ(created->gameObject()->scene().name(), "DontDestroyOnLoad");

    // The search goes by component type: the new name is ignored once a Listener exists.
    EXPECT_EQ(ComponentUtility::FindOrCreateDontDestroyable<Listener>("Another"), created);
}

TEST_F(ExtensionsTest, FindOrCreateDontDestroyableReturnsAnExistingComponentUnchanged) {
    auto* existing = panel->AddComponent<Listener>().get();
    EXPECT_EQ(ComponentUtility::FindOrCreateDontDestroyable<Listener>("PopupListiner"), existing);
    // The helper hands back a component it finds without moving its object, so this one stays in
    // the scene of the root and may be lost with it.
    EXPECT_EQ(existing->gameObject()->scene().name(), root->scene().name());
}

}  // namespace
}  // namespace vornhald::utils
