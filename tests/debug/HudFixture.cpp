/*
 * Builds a complete debug overlay from JSON text in memory and gives the tests short ways to tap
 * its nodes and reach the widgets they make. OpenWidget is the usual way in: it loads a shipped
 * template, stores it by name in the templates map, makes an overlay with one node that refers to
 * that name, and taps the node. Part, Press and WidgetText then find the result through hudObject
 * and openedWidget, so they work only after OpenWidget. Tests that need their own nodes call
 * MakeHud directly and fill the templates map first.
 */
#include "HudFixture.h"

#include "debug/HUDDelegate.h"
#include "debug/hud/HUDNode.h"
#include "debug/hud/HUDWidget.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/prefabs/Instantiate.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/json/Value.h"
#include "scopes/GameComponents.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace debugtest {

using kestrune::debugging::HUDDelegate;
using kestrune::debugging::HUDNode;
using kestrune::debugging::HUDWidget;

// A class that overrides this must call it first. The JSON names its component types as strings,
// so they are registered before any prefab is made, and the canvas is the parent of each overlay.
void HudTest::SetUp() {
    UiTest::SetUp();
    kestrune::GameComponents::RegisterAll();
    canvas = MakeCanvas("Canvas");
}

std::shared_ptr<engine::Prefab> HudTest::MakePrefab(const std::string& jsonText,
                                                    const std::string& name) {
    // References to other assets are answered from the templates map at the moment they are asked
    // for, and an unknown name gives null. The function holds the fixture's pointer, so the prefab
    // must not be used after the fixture is gone.
    return engine::Object::Make<engine::Prefab>(
        json::Parse(jsonText), name,
        [this](std::string_view asset, const std::type_info&) -> std::shared_ptr<engine::Object> {
            auto found = templates.find(std::string(asset));
            return found == templates.end() ? nullptr : found->second;
        });
}

std::shared_ptr<engine::Prefab> HudTest::ShippedTemplate(
    const std::string& name, const std::function<void(json::Value&)>& patch) {
    const auto path = std::filesystem::path(KESTRUNE_SOURCE_DATA_DIR) /
                      "bundles/game_ui/prefabs/debug" / (name + ".prefab.json");
    std::ifstream in(path);
    // A missing file is recorded as a failure with its path, but the function goes on with empty
    // text.
    EXPECT_TRUE(in.good()) << path;
    std::stringstream text;
    text << in.rdbuf();
    // Without a patch the shipped text is used as it is. With one it is parsed, changed and
    // written out again, so the patch sees the whole template from its root object.
    if (!patch) return MakePrefab(text.str(), name);
    json::Value root = json::Parse(text.str());
    patch(root);
    return MakePrefab(root.dump(), name);
}

HUDDelegate* HudTest::MakeHud(const std::string& nodesJson, const std::string& rootNodesJson,
                              const std::string& activeJson) {
    // The ring tests depend on these numbers: Root is 200 by 100 at (10, 20) and the node radius
    // is 2. Root and NodeTemplate start switched off, the first because the ring is closed and the
    // second because only its copies are shown. The caller's nodes go under Nodes, so references
    // to them begin with "@Nodes/".
    const std::string text = R"({"name": "DebugHUD", "rect": {"size": [1080, 1920]},
        "components": [{"type": "HUDDelegate", "rootNodes": )" +
                             rootNodesJson + R"(, "rootNodesActiveOnStart": )" + activeJson + R"(,
            "rootNode": "@Root", "nodeTemplate": "@NodeTemplate", "widgetsRoot": "@Widgets",
            "nodeRadius": 2, "openBtn": "@OpenBtn", "openBtnImgs": []}],
        "children": [
            {"name": "Widgets", "rect": {"size": [1080, 1920]}},
            {"name": "Root", "active": false, "rect": {"size": [200, 100], "anchoredPosition": [10, 20]},
             "components": [{"type": "Image"}, {"type": "Button"}],
             "children": [{"name": "Text", "rect": {"size": [200, 50]}, "components": [{"type": "Text"}]}]},
            {"name": "NodeTemplate", "active": false, "rect": {"size": [100, 100]},
             "components": [{"type": "Image"}, {"type": "Button"}],
             "children": [{"name": "Icon", "rect": {"size": [80, 80]}, "components": [{"type": "Image"}]},
                          {"name": "Title", "rect": {"size": [100, 40]}, "components": [{"type": "Text"}]}]},
            {"name": "OpenBtn", "rect": {"size": [90, 90], "anchoredPosition": [-450, 900]},
             "components": [{"type": "Image"}, {"type": "Button"}]},
            {"name": "Nodes", "active": false, "children": )" +
                             nodesJson + R"(}]})";
    hudObject = engine::Instantiate(*MakePrefab(text, "DebugHUD"), canvas->transform());
    hud = hudObject->GetComponent<HUDDelegate>();
    // One frame lets the overlay do its start work, such as filling the root entry, before the
    // test looks at it.
    RunFrames(1);
    return hud;
}

HUDWidget* HudTest::OpenWidget(const std::string& widgetName,
                               const std::function<void(json::Value&)>& patch) {
    // Stored before the overlay is made, because the node refers to the template by this name.
    templates[widgetName] = ShippedTemplate(widgetName, patch);
    openedWidget = widgetName;
    MakeHud(R"([{"name": "Node", "components": [{"type": "ConsoleNode", "nType": 0, "title": "N",
                 "widgetTemplate": ")" +
                widgetName + R"("}]}])",
            R"(["@Nodes/Node"])");
    // A release build starts with the overlay off, and the node has no ring button until the ring
    // is open, so both calls must come before the tap.
    HUDDelegate::Show();
    hud->OpenButtonClick();
    auto* node = hudObject->transform()->Find("Nodes/Node")->gameObject()->GetComponent<HUDNode>();
    TapNode(*node);
    engine::Transform* made = hudObject->transform()->Find("Widgets/" + widgetName + "_hud");
    // Null means that the tap made no widget; nothing is reported here, so the caller has to
    // check.
    if (made == nullptr) return nullptr;
    return made->gameObject()->GetComponent<HUDWidget>();
}

// Works after OpenWidget only, since that is what names its single node "Node".
HUDNode* HudTest::WidgetNode() {
    return hudObject->transform()->Find("Nodes/Node")->gameObject()->GetComponent<HUDNode>();
}

engine::GameObject* HudTest::Part(const std::string& path) {
    // After OpenWidget("FpsWidget"), the path "Text" becomes "Widgets/FpsWidget_hud/Text", and an
    // empty path gives the widget's own object.
    engine::Transform* found = hudObject->transform()->Find("Widgets/" + openedWidget + "_hud" +
                                                            (path.empty() ? "" : "/" + path));
    EXPECT_NE(found, nullptr) << path;
    return found == nullptr ? nullptr : found->gameObject();
}

void HudTest::Press(const std::string& path) {
    engine::GameObject* part = Part(path);
    if (part == nullptr) return;
    auto* button = part->GetComponent<engine::Button>();
    ASSERT_NE(button, nullptr) << path;
    // A button that is off ignores the press, as it would for a player. The assertion above leaves
    // only this function, so the calling test goes on after a failure.
    if (button->IsInteractable()) button->onClick().Invoke();
}

std::string HudTest::WidgetText(const std::string& path) {
    engine::GameObject* part = Part(path);
    // A missing part reads as empty text, but Part has already recorded the failure, so a check
    // for "" cannot pass unnoticed.
    return part == nullptr ? std::string() : testsupport::ReadText(*part);
}

void HudTest::TapNode(HUDNode& node) {
    // The ring button exists only while the ring is open at the node's level, so a tap at the
    // wrong time fails here with the node's name.
    ASSERT_TRUE(node.ringButton) << node.gameObject()->name() << " has no ring button";
    node.ringButton->gameObject()->GetComponent<engine::Button>()->onClick().Invoke();
}

int HudTest::WidgetCount() const {
    engine::Transform* widgets = hudObject->transform()->Find("Widgets");
    int alive = 0;
    for (int i = 0; i < widgets->childCount(); ++i) {
        // A destroyed widget can still hang in the tree, so only living children count. Copies
        // that share a name are counted one by one, unlike a search by path.
        if (widgets->GetChild(i)->gameObject()->IsAlive()) ++alive;
    }
    return alive;
}

}  // namespace debugtest
