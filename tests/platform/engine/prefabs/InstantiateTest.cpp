/*
 * Checks that Instantiate builds live object trees from JSON templates and copies trees that are
 * already live. PanelTemplate supplies the tree, MakePrefab wraps it with an asset lookup, and the
 * Panel component records what was bound and which life cycle calls it received. The tests cover
 * the order of binding and waking, the placement of rects, the error texts of broken templates,
 * and where references point after a copy.
 */
#include "platform/engine/prefabs/Instantiate.h"

#include "platform/engine/assets/Prefab.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/SceneManager.h"
#include "platform/engine/core/Script.h"
#include "platform/engine/ui/RectTransform.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using engine::BindError;
using engine::GameObject;
using engine::Prefab;

// A game component as the templates bind it: values, references and an asset, checked in
// Awake and OnEnable, which must see them bound.
class Panel : public engine::Script {
public:
    // These keys are the ones the templates use and the binding errors quote. Value and asset keys
    // may be left out of a template, as the inactive root's template below does, but a missing
    // "close" is an error, so an empty reference is written as null.
    void Bind(engine::Binder& b) {
        b.Field("title", title);
        b.Field("speed", speed);
        b.Field("count", count);
        b.Field("slots", slots);
        b.Reference("close", close);
        b.Reference("content", content);
        b.References("items", items);
        b.Asset("icon", icon);
    }

    std::string title = "untitled";
    float speed = 1.0f;
    int count = 0;
    std::vector<std::int64_t> slots;
    // The template names a node here, and the binding looks up the Panel on that node. A node
    // without one is an error.
    engine::Ref<Panel> close;
    engine::Ref<engine::Transform> content;
    // Refers to whole nodes, so the same path that gives "close" a component gives a GameObject
    // here.
    std::vector<engine::Ref<GameObject>> items;
    std::shared_ptr<engine::Sprite> icon;
    // Life cycle calls in the order they came. Bind does not list it, so a copy starts with an
    // empty record and shows its own calls alone.
    std::vector<std::string> calls;
    bool boundInAwake = false;

protected:
    void Awake() override {
        calls.push_back("Awake");
        // Stays false when the template sets "content" to null, so a test that relies on this flag
        // needs a template with a real target.
        boundInAwake = content != nullptr;
    }
    void OnEnable() override { calls.push_back("OnEnable"); }
    void Start() override { calls.push_back("Start"); }
};

// A window with two children, one of them holding an inactive button. A reference starts with "@"
// and is a path from the root of the template: "@Content/CloseBtn" walks down two levels and a
// bare "@" is the root itself, even when written on a nested node. The button's component is also
// disabled, so the inactive node and the disabled component are both covered.
json::Value PanelTemplate() {
    return json::Parse(R"({
        "name": "Window",
        "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
                 "anchoredPosition": [10, 20], "size": [-40, -30], "scale": [2, 2], "rotation": 90},
        "components": [{"type": "Panel", "title": "Shop", "speed": 2.5,
                        "close": "@Content/CloseBtn", "content": "@Content",
                        "items": ["@Content/CloseBtn", "@", null], "icon": "star"}],
        "children": [
            {"name": "Content", "children": [
                {"name": "CloseBtn", "active": false,
                 "components": [{"type": "Panel", "close": null, "content": "@",
                                 "items": [], "icon": null, "enabled": false}]}]},
            {"name": "Plain", "transform": {"position": [1, 2, 3], "scale": [1, 1, 4]}}
        ]})");
}

class InstantiateTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Ties the "type" string in the templates to the class; a type name without an entry makes
        // the build fail.
        engine::ComponentRegistry::Register<Panel>("Panel");
        star_ = engine::Sprite::CreatePlaceholder("star", {4, 4}, engine::Color::yellow());
    }

    // The default name appears in the error texts that the tests compare, so changing it means
    // changing those too.
    std::shared_ptr<Prefab> MakePrefab(json::Value root, std::string name = "WindowPrefab") {
        // The lookup holds its own pointer to the sprite rather than one to the fixture, so it
        // does not depend on the fixture's lifetime.
        auto star = star_;
        return engine::Object::Make<Prefab>(
            std::move(root), std::move(name),
            [star](std::string_view assetName,
                   const std::type_info& type) -> std::shared_ptr<engine::Object> {
                // The sprite can be asked for by its own type or as a plain Object. Another name
                // or type yields null, which the build reports as an asset that does not exist.
                if (assetName == "star" &&
                    (type == typeid(engine::Sprite) || type == typeid(engine::Object)))
                    return star;
                return nullptr;
            });
    }

    // The error text of building `root`, or "" when it built.
    std::string BuildError(json::Value root) {
        try {
            engine::Instantiate(*MakePrefab(std::move(root)));
        } catch (const BindError& error) {
            return error.what();
        }
        return {};
    }

    // The one asset the templates can name. Tests compare pointers with it to see that the asset
    // itself was bound and not a duplicate.
    std::shared_ptr<engine::Sprite> star_;
};

TEST_F(InstantiateTest, BuildsTheTreeWithBoundFieldsBeforeAwake) {
    auto parent = GameObject::Create("Canvas");
    parent->AddComponent<engine::RectTransform>();
    auto window = engine::Instantiate(*MakePrefab(PanelTemplate()), parent->transform());

    // The name comes from the template's root node, not from the prefab, with "(Clone)" added.
    EXPECT_EQ(window->name(), "Window(Clone)");
    EXPECT_EQ(window->transform()->parent(), parent->transform());
    auto* panel = window->GetComponent<Panel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->title, "Shop");
    EXPECT_FLOAT_EQ(panel->speed, 2.5f);
    EXPECT_TRUE(panel->boundInAwake);
    // Both calls happen inside Instantiate, with no frame run so far. Start is missing on purpose:
    // it comes with the first frame, as the end of this test shows.
    EXPECT_EQ(panel->calls, (std::vector<std::string>{"Awake", "OnEnable"}));
    EXPECT_EQ(panel->icon, star_);

    engine::Transform* closeNode = window->transform()->Find("Content/CloseBtn");
    ASSERT_NE(closeNode, nullptr);
    // One path, two results: "close" receives the component on the node, while the first item
    // receives the node's GameObject.
    EXPECT_EQ(panel->close.get(), closeNode->gameObject()->GetComponent<Panel>());
    EXPECT_EQ(panel->content.get(), window->transform()->Find("Content"));
    ASSERT_EQ(panel->items.size(), 3u);
    EXPECT_EQ(panel->items[0].get(), closeNode->gameObject());
    EXPECT_EQ(panel->items[1].get(), window.get());
    // A null in the list keeps its place as an empty reference, so the later indices would not
    // shift.
    EXPECT_EQ(panel->items[2], nullptr);

    // The inactive child's component is bound but not awake; it was disabled by the template.
    auto* inner = closeNode->gameObject()->GetComponent<Panel>();
    EXPECT_FALSE(closeNode->gameObject()->activeSelf());
    EXPECT_FALSE(inner->enabled());
    EXPECT_TRUE(inner->calls.empty());
    // The "@" was written on the button, two levels down, and still leads to the root of the
    // window.
    EXPECT_EQ(inner->content.get(), window->transform());

    RunFrames(1);
    EXPECT_EQ(panel->calls.back(), "Start");
}

TEST_F(InstantiateTest, AppliesRectAndTransformValues) {
    auto parent = GameObject::Create("Canvas");
    auto* canvas = parent->AddComponent<engine::RectTransform>().get();
    // The size the window stretches to, since its anchors span the whole parent.
    canvas->SetSizeDelta({400, 300});
    auto window = engine::Instantiate(*MakePrefab(PanelTemplate()), canvas);
    auto* rect = dynamic_cast<engine::RectTransform*>(window->transform());
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->anchorMin(), engine::Vector2(0, 0));
    EXPECT_EQ(rect->anchorMax(), engine::Vector2(1, 1));
    EXPECT_EQ(rect->anchoredPosition(), engine::Vector2(10, 20));
    EXPECT_EQ(rect->sizeDelta(), engine::Vector2(-40, -30));
    // With stretched anchors the size is added to that of the parent: 400 - 40 = 360 and 300 - 30
    // = 270.
    EXPECT_EQ(rect->rect().size(), engine::Vector2(360, 270));
    // The template gives two scale numbers for a rect; z stays 1.
    EXPECT_EQ(rect->localScale(), engine::Vector3(2, 2, 1));
    // A single rotation number is an angle in degrees about z. It is compared with a tolerance
    // because it is read back through Euler angles.
    EXPECT_NEAR(rect->localEulerAngles().z, 90.0f, 1e-3f);

    engine::Transform* plain = window->transform()->Find("Plain");
    // A node described by "transform" gets a plain Transform, although its parent has a
    // RectTransform.
    EXPECT_EQ(dynamic_cast<engine::RectTransform*>(plain), nullptr);
    EXPECT_EQ(plain->localPosition(), engine::Vector3(1, 2, 3));
    EXPECT_EQ(plain->localScale(), engine::Vector3(1, 1, 4));
}

// A rect that says nothing of its place stands on its anchors, as one placed at (0, 0) does,
// also under a parent whose pivot is a corner.
TEST_F(InstantiateTest, ARectWithoutAPlaceStandsOnItsAnchors) {
    auto root = GameObject::Create("Canvas");
    auto* canvas = root->AddComponent<engine::RectTransform>().get();
    canvas->SetSizeDelta({400, 300});
    auto panel = engine::Instantiate(*MakePrefab(json::Parse(R"({
        "name": "Panel", "rect": {"pivot": [0, 1], "size": [200, 100]},
        "children": [{"name": "Unplaced", "rect": {"size": [20, 10]}},
                     {"name": "Placed", "rect": {"size": [20, 10], "anchoredPosition": [0, 0]}}]})")),
                                     canvas);
    for (const char* name : {"Unplaced", "Placed"}) {
        auto* child = dynamic_cast<engine::RectTransform*>(panel->transform()->Find(name));
        ASSERT_NE(child, nullptr) << name;
        // The panel is 200 by 100 with its pivot at the upper left, so its centre lies at 200 / 2
        // = 100 and -100 / 2 = -50 from there.
        EXPECT_EQ(child->anchoredPosition(), engine::Vector2(0, 0)) << name;
        // The panel's centre, in its own space: its pivot is its upper-left corner.
        EXPECT_EQ(child->localPosition(), engine::Vector3(100, -50, 0)) << name;
    }
}

TEST_F(InstantiateTest, BrokenTemplatesFailNamingTemplateAndField) {
    // The message is searched for inside the full error text, so a case may give only the part
    // that matters to it. The first and last cases also fix the part naming template, node and
    // component, with nested nodes written as a path such as "W/C".
    struct Case {
        const char* name;
        const char* json;
        const char* message;
    };
    // The out-of-range numbers are chosen by type: -3e9 lies below the smallest 32-bit integer,
    // about -2.1e9, and 1e19 above the largest 64-bit one, about 9.2e18. For a list the message
    // prints the whole list, not just the element at fault.
    const Case cases[] = {
        {"missing reference key",
         R"({"name": "W", "components": [{"type": "Panel", "content": "@", "items": []}]})",
         "template 'WindowPrefab', node 'W', component 'Panel': field 'close' is missing"},
        {"reference to no node",
         R"({"name": "W", "components": [{"type": "Panel", "close": "@Nope/Btn", "content": "@",
             "items": []}]})",
         "field 'close' references '@Nope/Btn', which does not exist"},
        {"node without the component",
         R"({"name": "W", "components": [{"type": "Panel", "close": "@Child", "content": "@",
             "items": []}], "children": [{"name": "Child"}]})",
         "field 'close' names 'Child', which has no component of type"},
        {"unknown asset",
         R"({"name": "W", "components": [{"type": "Panel", "close": null, "content": "@",
             "items": [], "icon": "moon"}]})",
         "field 'icon' names the asset 'moon', which does not exist"},
        {"bad value",
         R"({"name": "W", "components": [{"type": "Panel", "close": null, "content": "@",
             "items": [], "speed": "fast"}]})",
         "field 'speed' has an unreadable value"},
        // A float cast to an integer type out of its range is undefined: refused instead.
        {"integer out of range",
         R"({"name": "W", "components": [{"type": "Panel", "close": null, "content": "@",
             "items": [], "count": 1e39}]})",
         "field 'count' has a number out of range: 1e+39"},
        {"negative integer out of range",
         R"({"name": "W", "components": [{"type": "Panel", "close": null, "content": "@",
             "items": [], "count": -3e9}]})",
         "field 'count' has a number out of range: -3000000000.0"},
        {"list element out of range",
         R"({"name": "W", "components": [{"type": "Panel", "close": null, "content": "@",
             "items": [], "slots": [1, 1e19]}]})",
         "field 'slots' has a number out of range: [1,1e+19]"},
        {"unknown component type",
         R"({"name": "W", "children": [{"name": "C", "components": [{"type": "Nope"}]}]})",
         "template 'WindowPrefab', node 'W/C': unknown component type 'Nope'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The templates are built without a parent, so a leftover copy would show up as an
        // additional root of the active scene.
        const int rootsBefore = engine::SceneManager::GetActiveScene().rootCount();
        const std::string error = BuildError(json::Parse(c.json));
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
        // Nothing of the failed copy stays in the scene.
        EXPECT_EQ(engine::SceneManager::GetActiveScene().rootCount(), rootsBefore);
        EXPECT_EQ(GameObject::Find("W"), nullptr);
    }
}

TEST_F(InstantiateTest, CopiesALiveObjectDeeply) {
    // Stands apart from the tree being copied, to show what happens to a reference that leads out
    // of it.
    auto outside = GameObject::Create("Outside");
    auto original = engine::Instantiate(*MakePrefab(PanelTemplate()));
    auto* panel = original->GetComponent<Panel>();
    panel->title = "changed at run time";
    // Replaces the three items bound from the template. The copy must take the live state, not go
    // back to the template.
    panel->items = {outside.get()};
    original->transform()->Find("Plain")->SetLocalPosition({5, 5, 5});

    auto copy = engine::Instantiate(*original);
    // The suffix is added to the current name, which already carried one from the first build.
    EXPECT_EQ(copy->name(), "Window(Clone)(Clone)");
    auto* copied = copy->GetComponent<Panel>();
    ASSERT_NE(copied, nullptr);
    ASSERT_NE(copied, panel);
    EXPECT_EQ(copied->title, "changed at run time");
    // Assets are shared between original and copy, not duplicated.
    EXPECT_EQ(copied->icon, star_);
    // References inside the tree point into the copy; those outside it stay.
    EXPECT_EQ(copied->content.get(), copy->transform()->Find("Content"));
    EXPECT_EQ(copied->close.get(),
              copy->transform()->Find("Content/CloseBtn")->gameObject()->GetComponent<Panel>());
    ASSERT_EQ(copied->items.size(), 1u);
    EXPECT_EQ(copied->items[0].get(), outside.get());
    EXPECT_EQ(copy->transform()->Find("Plain")->localPosition(), engine::Vector3(5, 5, 5));
    // The inactive flag of a nested node is copied as well.
    EXPECT_FALSE(copy->transform()->Find("Content/CloseBtn")->gameObject()->activeSelf());
    // The copy woke on its own; the calls recorded by the original were not carried over.
    EXPECT_EQ(copied->calls, (std::vector<std::string>{"Awake", "OnEnable"}));

    // Changing the copy leaves the original alone.
    copied->title = "copy";
    EXPECT_EQ(panel->title, "changed at run time");

    // Given a component instead of an object, Instantiate returns the matching component of the
    // new copy, so the caller need not look it up.
    auto* typed = engine::Instantiate(*panel);
    ASSERT_NE(typed, nullptr);
    EXPECT_NE(typed, panel);
    EXPECT_EQ(typed->title, "changed at run time");
}

TEST_F(InstantiateTest, AnInactiveTemplateRootStaysAsleep) {
    auto prefab = MakePrefab(json::Parse(
        R"({"name": "W", "active": false, "components": [{"type": "Panel", "close": null,
            "content": "@", "items": []}]})"));
    auto window = engine::Instantiate(*prefab);
    EXPECT_FALSE(window->activeSelf());
    // Being built inactive delays Awake as well as OnEnable.
    EXPECT_TRUE(window->GetComponent<Panel>()->calls.empty());
    // Activation makes up for both calls at once, without a frame in between.
    window->SetActive(true);
    EXPECT_EQ(window->GetComponent<Panel>()->calls,
              (std::vector<std::string>{"Awake", "OnEnable"}));
}

TEST_F(InstantiateTest, CopyingAnUnregisteredComponentFails) {
    // This class has no entry in the ComponentRegistry. AddComponent accepts it all the same; it
    // is the copy that needs the entry and throws.
    class Unlisted : public engine::Script {};
    auto object = GameObject::Create("Odd");
    object->AddComponent<Unlisted>();
    EXPECT_THROW(engine::Instantiate(*object), BindError);
}

}  // namespace
