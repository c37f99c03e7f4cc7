#pragma once

#include "debug/hud/InjectorKind.h"
#include "debug/hud/RootNode.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Script.h"
#include "platform/engine/core/UIEvent.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace di {
class Container;
}

namespace engine {
class Binder;
class Button;
class Prefab;
class RectTransform;
class Sprite;
}  // namespace engine

namespace kestrune::debugging {

class HUDNode;
class HUDWidget;
class IObjectInjector;

// The debug overlay: an open button and, while open, a ring of node buttons around a centre
// button that shows the current level's title and goes back one level. One per process, kept
// across scene loads. A debug build has it on from the start; a release build switches it off
// before its first frame and on only through Show, which the authorize answer calls for an
// administrator.
class HUDDelegate : public engine::Script {
public:
    struct AdditionalPreferences {
        float nodeRadius = 1.0f;
        engine::Ref<engine::Button> openBtn;
        // 0 while the ring is closed, 1 while it is open.
        std::vector<std::shared_ptr<engine::Sprite>> openBtnImgs;
    };

    // One level of the navigation history.
    struct Node {
        int prevNodeID = 0;
        std::string title;
        std::vector<RootNode> includedNodes;
    };

    static constexpr int NODES_LIMIT = 10;

    std::vector<RootNode> rootNodes;
    // The centre button, with a child "Text"; ring buttons hang below it.
    engine::Ref<engine::RectTransform> rootNode;
    // One ring button, with the children "Icon" (image) and "Title" (text).
    engine::Ref<engine::RectTransform> nodeTemplate;
    engine::Ref<engine::RectTransform> widgetsRoot;
    AdditionalPreferences preferences;
    int previousNodeID = 0;
    int currentNodeID = 0;
    std::map<int, Node> currentNodeInfo;

    // The live overlay; null while there is none.
    static HUDDelegate* Instance();
    // Switches the overlay on when it is off. Without a live overlay the request is kept, and
    // the overlay made later stays on.
    static void Show();
    // Whether Show was called in this process.
    static bool WasShown() { return _shown; }
    // Forgets the instance and the request (tests).
    static void Reset();

    void Construct(std::shared_ptr<di::Container> scope) { _currentScope = std::move(scope); }
    const std::shared_ptr<di::Container>& CurrentScope() const { return _currentScope; }

    void CloseHUD();
    void ShowHUDRoot(const std::string& title, const std::vector<RootNode>& nodes);
    void CleanNodes();
    void RootNodeClick();
    // A new widget from `widgetTemplate` under the widgets root; null when no injector serves
    // `kind` or the injector made nothing.
    HUDWidget* InjectWidget(InjectorKind kind, const engine::Prefab& widgetTemplate);
    // Taps every node titled `nodeTitle`, depth first.
    void SimulateNodeClick(const std::vector<RootNode>& nodes, const std::string& nodeTitle);
    void ForceNodeClick(const std::string& nodeTitle);
    static engine::Vector3 CalculateRadiusPos(int index, int count, engine::Vector3 centre,
                                              engine::Vector2 radius);

    // The open button's tap.
    void OpenButtonClick();
    bool IsPresented() const { return _isPresented; }
    // The ring buttons on screen.
    const std::vector<engine::Ref<engine::RectTransform>>& RingButtons() const { return _nodes; }
    void SetOpenCondition(int taps) { _openCondition = taps; }

    HUDDelegate();
    ~HUDDelegate() override;

    void Bind(engine::Binder& binder);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnRingButtonClick(HUDNode* node);

    static inline engine::Ref<HUDDelegate> _instance;
    static inline bool _shown = false;

    int _lastNodeIndex = 0;
    std::vector<engine::Ref<engine::RectTransform>> _nodes;
    std::map<InjectorKind, std::unique_ptr<IObjectInjector>> _injectors;
    engine::UIEvent<>::Handle _hudRootAction = 0;
    engine::UIEvent<>::Handle _rootNodeAction = 0;
    bool _isInited = false;
    bool _isPresented = false;
    int _openCondition = 1;
    int _openCurrentClicks = 0;
    std::shared_ptr<di::Container> _currentScope;
};

}  // namespace kestrune::debugging
