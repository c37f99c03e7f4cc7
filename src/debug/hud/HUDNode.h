#pragma once

#include "debug/hud/NodeType.h"
#include "debug/hud/RootNode.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Script.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Binder;
class Prefab;
class RectTransform;
class Sprite;
}  // namespace engine

namespace kestrune::debugging {

class HUDWidget;

// One node of the debug overlay's authored tree: a ring button that toggles its widget, or
// opens a sub-ring of its children and makes its widget.
class HUDNode : public engine::Script {
public:
    // Handed out each time a ring holding the node is shown.
    int Id = 0;
    NodeType nType = NodeType::Toggle;
    std::string title;
    std::shared_ptr<engine::Sprite> icon;
    // The button made for this node while its ring is shown.
    engine::Ref<engine::RectTransform> ringButton;
    std::shared_ptr<engine::Prefab> widgetTemplate;
    std::vector<RootNode> includeNodes;
    // The toggle state.
    bool isActive = false;
    // The widget the node made last, while it stands.
    engine::Ref<HUDWidget> widget;
    std::string postfix;

    virtual void OnToggle(bool isOn);
    virtual void OnClick();
    virtual void DismissWidget();
    virtual bool IsVisible() { return true; }
    virtual std::string GetTitle() { return title; }
    // Acts as a tap on the node's ring button; nothing once that button is gone.
    void DismissWidgetFromCode();
    // The node's widget went, by its own button or by the node: a toggle node reads as off
    // again, so that its next tap opens the widget rather than closing what is gone.
    void OnWidgetGone(const HUDWidget& widget);

    // Where the node's widget is, by its name: the template's name with "_hud" appended.
    std::string WidgetName() const;

    void Bind(engine::Binder& binder);
};

}  // namespace kestrune::debugging
