/*
 * Runs the debug overlay: an open button, a ring of buttons for the visible nodes, and the placing
 * of widgets. Awake publishes the instance and hooks the buttons; Start then gives each node its
 * initial state and may switch the overlay off. Enough taps on the open button show the root, and
 * ShowHUDRoot builds the ring, whose taps go to OnRingButtonClick. currentNodeInfo and
 * currentNodeID hold the place in the node tree, while _nodes keeps the ring's buttons so that
 * CleanNodes can destroy them.
 */
#include "debug/HUDDelegate.h"

#include "core/logging/Debug.h"
#include "debug/hud/ContainerObjectInjector.h"
#include "debug/hud/HUDNode.h"
#include "debug/hud/HUDWidget.h"
#include "debug/hud/PlainObjectInjector.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/PlayerPrefs.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/prefabs/Instantiate.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

#include <cmath>
#include <numbers>

namespace kestrune::debugging {
namespace {

constexpr engine::Color kClosedTint{1.0f, 1.0f, 1.0f, 0.5f};
constexpr engine::Color kActiveNodeTint{0.5f, 0.5f, 0.5f, 1.0f};

// Uses the button's own image, or else an Image on the same object. Sprite 0 is the closed look
// and 1 the open one; when the list is too short, only the tint changes.
void SetOpenButtonLook(const HUDDelegate::AdditionalPreferences& preferences, engine::Color tint,
                       std::size_t spriteIndex) {
    if (!preferences.openBtn) return;
    engine::Image* image = preferences.openBtn->image();
    if (image == nullptr) image = preferences.openBtn->gameObject()->GetComponent<engine::Image>();
    if (image == nullptr) return;
    image->SetColor(tint);
    if (spriteIndex < preferences.openBtnImgs.size())
        image->SetSprite(preferences.openBtnImgs[spriteIndex]);
}

// Every node of the tree, depth first; absent entries are skipped.
template <class Visit>
void WalkNodes(const std::vector<RootNode>& nodes, const Visit& visit) {
    for (const RootNode& entry : nodes) {
        HUDNode* node = entry.node.get();
        if (node == nullptr) continue;
        visit(*node, entry);
        WalkNodes(node->includeNodes, visit);
    }
}

}  // namespace

HUDDelegate::HUDDelegate() {
    _injectors[InjectorKind::Plain] = std::make_unique<PlainObjectInjector>();
    _injectors[InjectorKind::Container] = std::make_unique<ContainerObjectInjector>();
}

HUDDelegate::~HUDDelegate() = default;

HUDDelegate* HUDDelegate::Instance() { return _instance.get(); }

// The request is remembered even without an instance, so that a later Start leaves the overlay on.
void HUDDelegate::Show() {
    _shown = true;
    if (HUDDelegate* hud = Instance(); hud != nullptr && !hud->gameObject()->activeSelf())
        hud->gameObject()->SetActive(true);
}

// Drops the request and the reference only; the overlay object itself is not destroyed here.
void HUDDelegate::Reset() {
    _shown = false;
    _instance = nullptr;
}

void HUDDelegate::Awake() {
    _instance = this;
    // Placed under the application's overlay canvas, the overlay lives as long as the
    // application does; only an overlay at the root of a scene needs keeping across loads.
    if (transform()->parent() == nullptr) engine::GameObject::DontDestroyOnLoad(gameObject());
    engine::PlayerPrefs::SetInt("RemoteDebugSession", 0);
    SetOpenButtonLook(preferences, kClosedTint, 0);
    previousNodeID = 0;
    // Key 0 is the root level, where RootNodeClick stops going back.
    currentNodeInfo[0] = Node{0, "Root", rootNodes};
    if (preferences.openBtn)
        _hudRootAction = preferences.openBtn->onClick().AddListener([this] { OpenButtonClick(); });
    if (rootNode) {
        if (auto* button = rootNode->gameObject()->GetComponent<engine::Button>())
            _rootNodeAction = button->onClick().AddListener([this] { RootNodeClick(); });
    }
}

void HUDDelegate::Start() {
    // Before the first frame's update, so that no tap reaches an overlay that is to be off.
    // Nodes active on start make their widgets here, also when the overlay then goes off.
    WalkNodes(rootNodes,
              [](HUDNode& node, const RootNode& entry) { node.OnToggle(entry.isActiveOnStart); });
    // Outside debug builds the overlay stays on only if Show was called before this point.
    if (!vornhald::debugging::Debug::isDebugBuild() && !_shown) gameObject()->SetActive(false);
}

// The listeners capture this, so they have to be removed before the object goes, in case the
// buttons outlive it.
void HUDDelegate::OnDestroy() {
    if (preferences.openBtn) preferences.openBtn->onClick().RemoveListener(_hudRootAction);
    if (rootNode) {
        if (auto* button = rootNode->gameObject()->GetComponent<engine::Button>())
            button->onClick().RemoveListener(_rootNodeAction);
    }
    // Another overlay may have put itself in place in its own Awake; only the current one clears
    // the reference.
    if (_instance.get() == this) _instance = nullptr;
}

// With _openCondition at 3, two clicks do nothing and the third opens. The count is kept while
// open, so one more click closes; CloseHUD then sets it to 0 and opening takes three clicks again.
void HUDDelegate::OpenButtonClick() {
    _openCurrentClicks += 1;
    if (_openCurrentClicks < _openCondition) return;
    const bool wasOpen = _isPresented;
    _isPresented = !_isPresented;
    if (wasOpen) {
        CloseHUD();
        return;
    }
    SetOpenButtonLook(preferences, engine::Color{1.0f, 1.0f, 1.0f, 1.0f}, 1);
    if (rootNode) rootNode->gameObject()->SetActive(true);
    // Closing only hides the root, so later openings show the same ring again. If ShowHUDRoot
    // returned early for want of a root or template, _isInited is still false and the next opening
    // tries again.
    if (!_isInited) ShowHUDRoot("Root", rootNodes);
}

void HUDDelegate::CloseHUD() {
    _openCurrentClicks = 0;
    _isPresented = false;
    SetOpenButtonLook(preferences, kClosedTint, 0);
    if (rootNode) rootNode->gameObject()->SetActive(false);
}

void HUDDelegate::ShowHUDRoot(const std::string& title, const std::vector<RootNode>& nodes) {
    previousNodeID = _lastNodeIndex;
    if (!rootNode || !nodeTemplate) return;
    if (engine::Transform* label = rootNode->Find("Text")) {
        if (auto* text = label->gameObject()->GetComponent<engine::Text>()) text->SetText(title);
    }
    // Filtered beforehand because the count sets both the angle between buttons and their scale;
    // hidden nodes leave no gap in the ring.
    std::vector<HUDNode*> visible;
    for (const RootNode& entry : nodes) {
        if (entry.node && entry.node->IsVisible()) visible.push_back(entry.node.get());
    }
    const int count = static_cast<int>(visible.size());
    const engine::Vector2 centre = rootNode->anchoredPosition();
    // nodeRadius is a divisor, so a larger value gives a smaller ring: a width of 300 with 2 gives
    // 150. A root that is not square gives an ellipse.
    const engine::Vector2 radius{rootNode->rect().width / preferences.nodeRadius,
                                 rootNode->rect().height / preferences.nodeRadius};
    for (int i = 0; i < count; ++i) {
        HUDNode* node = visible[static_cast<std::size_t>(i)];
        std::shared_ptr<engine::GameObject> copy =
            engine::Instantiate(*nodeTemplate->gameObject(), rootNode.get());
        copy->SetName(node->gameObject()->name());
        copy->SetActive(true);
        auto* button = copy->GetComponent<engine::RectTransform>();
        // Kept so that OnRingButtonClick can tint this button later.
        node->ringButton = button;
        // Above the limit the buttons shrink in proportion: twice NODES_LIMIT gives a scale of
        // 0.5.
        if (count > NODES_LIMIT) {
            const float scale = static_cast<float>(NODES_LIMIT) / static_cast<float>(count);
            button->SetLocalScale({scale, scale, scale});
        }
        engine::Transform* iconNode = button->Find("Icon");
        engine::Image* icon =
            iconNode != nullptr ? iconNode->gameObject()->GetComponent<engine::Image>() : nullptr;
        // The title is written only when no icon can be shown.
        if (node->icon && icon != nullptr) {
            icon->SetSprite(node->icon);
        } else {
            if (iconNode != nullptr) iconNode->gameObject()->SetActive(false);
            if (engine::Transform* titleNode = button->Find("Title")) {
                if (auto* text = titleNode->gameObject()->GetComponent<engine::Text>())
                    text->SetText(node->GetTitle());
            }
        }
        const engine::Vector3 position =
            CalculateRadiusPos(i, count, {centre.x, centre.y, 0.0f}, radius);
        button->SetAnchoredPosition({position.x, position.y});
        // Raised before use, so numbering that starts from 0 gives the first node 1 and leaves 0
        // to the root.
        _lastNodeIndex += 1;
        node->Id = _lastNodeIndex;
        if (auto* tap = copy->GetComponent<engine::Button>()) {
            // Held as a Ref and tested on each tap, since the node may be gone while its button is
            // still there.
            engine::Ref<HUDNode> target = node;
            tap->onClick().AddListener([this, target] {
                if (target) OnRingButtonClick(target.get());
            });
        }
        _nodes.push_back(button);
    }
    _isInited = true;
}

// A Button node just runs its action. Any other node flips its state, which is stored before
// OnToggle is told of it.
void HUDDelegate::OnRingButtonClick(HUDNode* node) {
    if (node->nType == NodeType::Button) {
        node->OnClick();
        return;
    }
    node->isActive = !node->isActive;
    if (node->ringButton) {
        if (auto* image = node->ringButton->gameObject()->GetComponent<engine::Image>())
            image->SetColor(node->isActive ? kActiveNodeTint : engine::Color::white());
    }
    node->OnToggle(node->isActive);
}

void HUDDelegate::CleanNodes() {
    for (const auto& button : _nodes) {
        if (button) engine::Object::Destroy(button->gameObject());
    }
    _nodes.clear();
}

void HUDDelegate::RootNodeClick() {
    if (currentNodeID == 0) return;
    CleanNodes();
    // Copied, because the map entry is erased below while its prevNodeID is still needed.
    const Node entry = currentNodeInfo[currentNodeID];
    const Node previous = currentNodeInfo[entry.prevNodeID];
    // Set before ShowHUDRoot, which numbers the rebuilt ring onwards from this index.
    _lastNodeIndex = entry.prevNodeID;
    currentNodeInfo.erase(currentNodeID);
    currentNodeID = entry.prevNodeID;
    ShowHUDRoot(previous.title, previous.includedNodes);
}

// A kind without an injector gives null. Widgets go under widgetsRoot if there is one, otherwise
// directly under the overlay.
HUDWidget* HUDDelegate::InjectWidget(InjectorKind kind, const engine::Prefab& widgetTemplate) {
    auto injector = _injectors.find(kind);
    if (injector == _injectors.end()) return nullptr;
    engine::Transform* parent = widgetsRoot ? widgetsRoot.get() : transform();
    return injector->second->Inject(widgetTemplate, parent);
}

// Clicks every node with this title at any depth. OnClick is called directly, past the toggle and
// tint of OnRingButtonClick, so the ring need not have been built.
void HUDDelegate::SimulateNodeClick(const std::vector<RootNode>& nodes,
                                    const std::string& nodeTitle) {
    WalkNodes(nodes, [&nodeTitle](HUDNode& node, const RootNode&) {
        if (node.GetTitle() == nodeTitle) node.OnClick();
    });
}

void HUDDelegate::ForceNodeClick(const std::string& nodeTitle) {
    SimulateNodeClick(rootNodes, nodeTitle);
}

engine::Vector3 HUDDelegate::CalculateRadiusPos(int index, int count, engine::Vector3 centre,
                                                engine::Vector2 radius) {
    // Index 0 is at the top and, with y pointing up, the rest follow clockwise: of 4 nodes, index
    // 1 has sine 1 and cosine 0 and sits to the right. The count must not be 0; ShowHUDRoot calls
    // this only for existing nodes.
    const double angle = 2.0 * std::numbers::pi * index / count;
    return {centre.x + radius.x * static_cast<float>(std::sin(angle)),
            centre.y + radius.y * static_cast<float>(std::cos(angle)), centre.z};
}

// The strings are the binder's keys and are independent of the member names: "nodeRadius" and
// "openBtn", for instance, fill fields inside preferences.
void HUDDelegate::Bind(engine::Binder& binder) {
    BindRootNodes(binder, "rootNodes", "rootNodesActiveOnStart", rootNodes);
    binder.Reference("rootNode", rootNode);
    binder.Reference("nodeTemplate", nodeTemplate);
    binder.Reference("widgetsRoot", widgetsRoot);
    binder.Field("nodeRadius", preferences.nodeRadius);
    binder.Reference("openBtn", preferences.openBtn);
    binder.Assets("openBtnImgs", preferences.openBtnImgs);
    binder.Field("_openCondition", _openCondition);
}

}  // namespace kestrune::debugging
