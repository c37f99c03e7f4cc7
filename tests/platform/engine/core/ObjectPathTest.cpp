/*
 * Builds hierarchies in several scenes and checks that a slash-separated path leads to the right
 * object and back. A search starts at scene roots, so Panel/Ok finds nothing although Canvas holds
 * such a branch. The tests compare pointers, because twins share both name and path.
 */
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/ObjectPath.h"
#include "platform/engine/core/SceneManager.h"
#include "platform/engine/core/Transform.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using engine::GameObject;
using engine::ObjectPath;

class ObjectPathTest : public testsupport::EngineTest {
protected:
    // The local shared_ptr ends with the call, so the returned pointer is valid only while the
    // engine keeps the child.
    GameObject* Child(GameObject* parent, const std::string& name) {
        auto child = GameObject::Create(name);
        child->transform()->SetParent(parent->transform(), false);
        return child.get();
    }
};

// Paths from the roots of every loaded scene, the kept-alive one included; of twins the one
// active in the hierarchy wins, else the first.
TEST_F(ObjectPathTest, FindsThePathFromAnySceneRootPreferringTheActiveTwin) {
    auto canvas = GameObject::Create("Canvas");
    // Comes first among the twins, so simply taking the first match would return the hidden one.
    GameObject* hiddenPanel = Child(canvas.get(), "Panel");
    GameObject* hiddenOk = Child(hiddenPanel, "Ok");
    hiddenPanel->SetActive(false);
    GameObject* shownPanel = Child(canvas.get(), "Panel");
    GameObject* shownOk = Child(shownPanel, "Ok");
    // The active Panel has no Cancel, so the search has to go on into its hidden twin instead of
    // giving up.
    GameObject* onlyHidden = Child(hiddenPanel, "Cancel");

    auto kept = GameObject::Create("Kept");
    GameObject::DontDestroyOnLoad(kept.get());
    GameObject* keptChild = Child(kept.get(), "Inner");

    // Other is created in Second, while Canvas stays in the former scene; the table needs both
    // searched.
    engine::SceneManager::SetActiveScene(engine::SceneManager::CreateScene("Second"));
    auto other = GameObject::Create("Other");
    GameObject* otherChild = Child(other.get(), "Leaf");

    struct Case {
        const char* path;
        GameObject* found;
    };
    const std::vector<Case> cases = {
        {"Canvas/Panel/Ok", shownOk},
        {"Canvas/Panel", shownPanel},
        {"Canvas/Panel/Cancel", onlyHidden},
        {"Kept/Inner", keptChild},
        {"Other/Leaf", otherChild},
        {"Canvas", canvas.get()},
        {"Panel/Ok", nullptr},
        {"Canvas/Nowhere", nullptr},
        {"Canvas/Panel/Ok/Deeper", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases) EXPECT_EQ(ObjectPath::Find(c.path), c.found) << c.path;
    EXPECT_NE(hiddenOk, shownOk);
    // Both Ok objects sit at this path, so it does not identify one of them; Find settles it by
    // activity.
    EXPECT_EQ(ObjectPath::Of(*shownOk), "Canvas/Panel/Ok");
}

}  // namespace
