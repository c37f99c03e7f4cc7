/*
 * Turns taps on an overlay node into widgets and sub-rings. Toggling on makes the widget through
 * the delegate's injector, toggling off destroys it by name, and a click opens the child ring and
 * makes a plain copy. Either way SetUp links widget and node, and the widget reports back through
 * OnWidgetGone when it is destroyed, which is where the toggle state is cleared.
 */
#include "debug/hud/HUDNode.h"

#include "debug/HUDDelegate.h"
#include "debug/hud/HUDWidget.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/prefabs/Instantiate.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"

namespace kestrune::debugging {
namespace {

// The name is what DismissWidget searches for, and both links are set before Initialize so that it
// can already use them.
void SetUp(HUDWidget& widget, HUDNode& node) {
    widget.gameObject()->SetName(node.WidgetName());
    widget.ParentNode = &node;
    node.widget = &widget;
    widget.Initialize();
}

}  // namespace

std::string HUDNode::WidgetName() const {
    return widgetTemplate ? widgetTemplate->name() + "_hud" : std::string();
}

void HUDNode::OnToggle(bool isOn) {
    if (!isOn) {
        DismissWidget();
        return;
    }
    HUDDelegate* hud = HUDDelegate::Instance();
    if (!widgetTemplate || hud == nullptr) return;
    // The injector kind is read from the template because no widget exists yet to ask.
    HUDWidget* widget = hud->InjectWidget(HUDWidget::InjectorOf(*widgetTemplate), *widgetTemplate);
    if (widget == nullptr) return;
    isActive = true;
    SetUp(*widget, *this);
}

void HUDNode::OnClick() {
    HUDDelegate* hud = HUDDelegate::Instance();
    if (hud == nullptr) return;
    if (!includeNodes.empty()) {
        hud->CleanNodes();
        // The entry stores the ring being left, so it must be written before currentNodeID
        // changes. Opening node 4 from ring 0 records 0 under key 4, then makes 0 the previous and
        // 4 the current ring.
        hud->currentNodeInfo[Id] =
            HUDDelegate::Node{hud->currentNodeID, gameObject()->name(), includeNodes};
        hud->previousNodeID = hud->currentNodeID;
        hud->currentNodeID = Id;
        hud->ShowHUDRoot(GetTitle(), includeNodes);
    }
    if (!widgetTemplate) return;
    // A plain copy: a widget that needs services hangs under a toggle node.
    engine::Transform* parent = hud->widgetsRoot ? hud->widgetsRoot.get() : hud->transform();
    std::shared_ptr<engine::GameObject> copy = engine::Instantiate(*widgetTemplate, parent);
    if (auto* widget = copy->GetComponent<HUDWidget>()) SetUp(*widget, *this);
}

void HUDNode::DismissWidget() {
    HUDDelegate* hud = HUDDelegate::Instance();
    if (!widgetTemplate || hud == nullptr) return;
    // The same choice of parent as in OnClick, and only its direct children are searched.
    engine::Transform* parent = hud->widgetsRoot ? hud->widgetsRoot.get() : hud->transform();
    const std::string name = WidgetName();
    for (int i = 0; i < parent->childCount(); ++i) {
        engine::GameObject* child = parent->GetChild(i)->gameObject();
        // Clicks can make several copies of one name; the first living one goes and the others
        // stay.
        if (child->name() == name && child->IsAlive()) {
            engine::Object::Destroy(child);
            return;
        }
    }
}

void HUDNode::DismissWidgetFromCode() {
    if (!ringButton) return;
    if (auto* button = ringButton->gameObject()->GetComponent<engine::Button>())
        button->onClick().Invoke();
}

void HUDNode::OnWidgetGone(const HUDWidget& gone) {
    // An older copy that goes after a newer one was made leaves the node as it is.
    if (widget && widget.get() != &gone) return;
    widget = nullptr;
    // Only toggle nodes carry an on state and a tint to reset.
    if (nType != NodeType::Toggle) return;
    isActive = false;
    if (!ringButton) return;
    if (auto* image = ringButton->gameObject()->GetComponent<engine::Image>())
        image->SetColor(engine::Color::white());
}

void HUDNode::Bind(engine::Binder& binder) {
    binder.Field("nType", nType);
    binder.Field("title", title);
    binder.Asset("icon", icon);
    binder.Asset("widgetTemplate", widgetTemplate);
    BindRootNodes(binder, "includeNodes", "includeNodesActiveOnStart", includeNodes);
    binder.Field("isActive", isActive);
    binder.Field("postfix", postfix);
}

}  // namespace kestrune::debugging
