#pragma once

#include "support/UiTestHelpers.h"

#include "platform/json/Value.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace engine {
class GameObject;
class Prefab;
}  // namespace engine

namespace kestrune::debugging {
class HUDDelegate;
class HUDNode;
class HUDWidget;
}  // namespace kestrune::debugging

namespace debugtest {

using Templates = std::map<std::string, std::shared_ptr<engine::Prefab>>;

// An engine with the game's components registered and a canvas, and the debug overlay built
// from templates written in the test or shipped with the game.
class HudTest : public testsupport::UiTest {
protected:
    void SetUp() override;

    // A template from its JSON text, named `name`; its assets are the test's templates.
    std::shared_ptr<engine::Prefab> MakePrefab(const std::string& jsonText,
                                               const std::string& name);
    // A shipped template of the debug overlay ("ConsoleWidget").
    // Changed by `patch` when given.
    std::shared_ptr<engine::Prefab> ShippedTemplate(
        const std::string& name, const std::function<void(json::Value&)>& patch = nullptr);
    // An overlay whose top level is `nodes` (JSON node objects, children of "Nodes") with the
    // first `activeOnStart` of them marked active on start.
    kestrune::debugging::HUDDelegate* MakeHud(const std::string& nodesJson,
                                              const std::string& rootNodesJson,
                                              const std::string& activeJson = "[]");
    // An overlay with one toggle node "Node" carrying the shipped `widgetName`, opened, with
    // the node tapped: the widget as it is made in the game.
    kestrune::debugging::HUDWidget* OpenWidget(
        const std::string& widgetName, const std::function<void(json::Value&)>& patch = nullptr);
    template <class T>
    T* Open(const std::string& widgetName,
            const std::function<void(json::Value&)>& patch = nullptr) {
        return dynamic_cast<T*>(OpenWidget(widgetName, patch));
    }
    // The node that carries the widget of OpenWidget.
    kestrune::debugging::HUDNode* WidgetNode();
    // The object at `path` below the widget of OpenWidget.
    engine::GameObject* Part(const std::string& path);
    // Presses the button at `path` below the widget.
    void Press(const std::string& path);
    std::string WidgetText(const std::string& path);
    // Taps the ring button of `node`.
    void TapNode(kestrune::debugging::HUDNode& node);
    // The widgets alive below the overlay's widgets root.
    int WidgetCount() const;

    Templates templates;
    engine::GameObject* canvas = nullptr;
    std::shared_ptr<engine::GameObject> hudObject;
    kestrune::debugging::HUDDelegate* hud = nullptr;
    std::string openedWidget;
};

}  // namespace debugtest
