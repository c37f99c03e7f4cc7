/*
 * Sets up a canvas with a dim layer, a source of window templates held in memory and a manager
 * wired to both, so that window tests run without asset files of their own. Templates are JSON
 * trees that WindowTemplate fills in; the source turns them into objects on request, at once or
 * after some frames. The manager's load callback then shows the window, and TestWindow records
 * each hook it receives. Component types must be registered before the first template is
 * instantiated, since templates refer to them by type name.
 */
#include "WindowsTestScene.h"

#include "core/logging/Syslog.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/prefabs/Instantiate.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/tasks/Waits.h"
#include "ui/framework/Hider.h"

#include <stdexcept>
#include <utility>

namespace uitest {
namespace {

using kestrune::ui::Window;

// The resolver answers null to every asset request, so these templates can use only components and
// references inside their own tree.
std::shared_ptr<engine::Prefab> MakePrefab(json::Value root, const std::string& name) {
    return engine::Object::Make<engine::Prefab>(
        std::move(root), name,
        [](std::string_view, const std::type_info&) -> std::shared_ptr<engine::Object> {
            return nullptr;
        });
}

// The empty name and type are filled in by WindowTemplate. The window component must stay second
// in the list, as the code that edits the template reaches it by index 1.
constexpr const char* kWindowTemplate = R"({
    "name": "", "rect": {"size": [600, 400]},
    "components": [{"type": "CanvasGroup"},
                   {"type": "", "_rectTransform": "@", "_canvasGroup": "@"}],
    "children": [{"name": "Panel", "rect": {"size": [600, 400]},
                  "components": [{"type": "Image"}],
                  "children": [{"name": "CloseBtn",
                                "rect": {"size": [100, 100], "anchoredPosition": [250, 150]},
                                "components": [{"type": "Image"}, {"type": "Button"}]}]}]})";

// Starts transparent and disabled, the state tests expect whenever no window needs the layer. Its
// anchors stretch it over the whole parent, so it catches taps beside a window.
constexpr const char* kHiderTemplate = R"({
    "name": "Hider", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
    "components": [{"type": "Image", "color": [0, 0, 0, 0], "enabled": false},
                   {"type": "Hider", "_image": "@"}]})";

}  // namespace

void TestWindow::Bind(engine::Binder& binder) {
    Window::Bind(binder);
    binder.Reference("_closeBtn", _closeBtn);
}

void TestWindow::Load() { calls.push_back("Load"); }

// Recorded before the base class disposes, so the entry is there whatever the base call goes on to
// do.
void TestWindow::Dispose() {
    calls.push_back("Dispose");
    Window::Dispose();
}

void TestWindow::AttachListeners() {
    calls.push_back("AttachListeners");
    // The handle is kept because DetachListeners needs it to remove exactly this listener. The
    // button must be bound by then, which is why templates of this type have to set _closeBtn.
    _closeHandle = _closeBtn->onClick().AddListener([this] { Hide(nullptr); });
}

void TestWindow::DetachListeners() {
    calls.push_back("DetachListeners");
    _closeBtn->onClick().RemoveListener(_closeHandle);
}

void TestWindow::ShowAnimationComplete() { calls.push_back("ShowAnimationComplete"); }

void TestWindow::HideAnimationComplete() { calls.push_back("HideAnimationComplete"); }

// Adding a name again replaces its entry. With loadFrames at zero the load completes without
// waiting for a frame.
void FakeTemplateSource::Add(const std::string& name, json::Value root, int loadFrames) {
    templates_[name] = Entry{std::move(root), loadFrames};
}

tasks::Task<std::shared_ptr<engine::GameObject>> FakeTemplateSource::LoadAssetAsync(
    std::string objectName, engine::Transform* parent) {
    // Recorded before the lookup, so requests for unknown names are listed as well.
    requested.push_back(objectName);
    // As the UI factory does: straight to the engine log.
    engine::Log::Info("UiFactory.LoadAssetAsync " + objectName);
    const auto found = templates_.find(objectName);
    if (found == templates_.end()) {
        throw std::runtime_error("AssetFactory 'gameui': asset '" + objectName + "' not found");
    }
    // The entry is copied because the coroutine may wait below, and a later Add could change the
    // stored one in the meantime.
    const Entry entry = found->second;
    // A plain pointer could dangle if the parent were destroyed during the wait; the Ref turns
    // empty instead.
    const engine::Ref<engine::Transform> under = parent;
    if (entry.loadFrames > 0) co_await tasks::DelayFrame(entry.loadFrames);
    const auto prefab = MakePrefab(entry.root, objectName);
    std::shared_ptr<engine::GameObject> object = engine::Instantiate(*prefab, under.get());
    // Named after the request, since click paths and Shown look windows up by this name.
    object->SetName(objectName);
    co_return object;
}

void TestWindowsManager::ShowTest(const std::string& name) {
    // Loading as the base class Window lets one call serve templates of either test class.
    LoadWindowAsset<Window>(name, [this](Window* window) { ShowWindow(window); });
}

void TestWindowsManager::ShowTestFromResources(const std::string& name) {
    LoadWindowAssetFromResources<Window>(name, [this](Window* window) { ShowWindow(window); });
}

void TestWindowsManager::ShowTestFromScene(TestWindow* windowTemplate) {
    LoadWindowAssetFromAppContent<TestWindow>(windowTemplate,
                                              [this](TestWindow* window) { ShowWindow(window); });
}

void WindowsTest::SetUp() {
    UiTest::SetUp();
    // 0.12 s, 0.24 s and 0.3 s are whole frames.
    SetStep(0.02f);
    // Has to come before the dim layer is instantiated below, as its template names the type
    // "Hider".
    Window::RegisterComponent();
    kestrune::ui::Hider::RegisterComponent();
    engine::ComponentRegistry::Register<TestWindow>("TestWindow");
    engine::ComponentRegistry::Register<OtherTestWindow>("OtherTestWindow");

    engine::GameObject* canvas = MakeCanvas("Canvas");
    windowsParent = MakeRect(canvas, "Windows", {1080.0f, 1920.0f});
    auto hider = engine::Instantiate(*MakePrefab(json::Parse(kHiderTemplate), "Hider"),
                                     windowsParent->transform());
    hider->SetName("Hider");

    content = std::make_shared<FakeAppContent>();
    content->parent = windowsParent->transform();
    content->hider = hider->GetComponent<kestrune::ui::Hider>();
    templates = std::make_shared<FakeTemplateSource>();
    templates->Add("TestWindow", WindowTemplate("TestWindow"));
    templates->Add("Second", WindowTemplate("Second"));
    json::Value noHider = WindowTemplate("NoHider");
    // Index 1 is the window component; index 0 is the CanvasGroup.
    noHider["components"][1]["ShowHider"] = false;
    templates->Add("NoHider", std::move(noHider));
    templates->Add("Other", WindowTemplate("Other", "OtherTestWindow"));

    manager = std::make_shared<TestWindowsManager>();
    manager->Init(templates, content, nullptr, nullptr, nullptr, nullptr, nullptr);
}

void WindowsTest::TearDown() {
    // The manager is released before the base class takes down the scene it refers to.
    manager.reset();
    UiTest::TearDown();
}

json::Value WindowsTest::WindowTemplate(const std::string& name, const std::string& type) {
    json::Value root = json::Parse(kWindowTemplate);
    root["name"] = name;
    json::Value& window = root["components"][1];
    window["type"] = type;
    // Only TestWindow gets this reference. The path starts at the window's own object and leads
    // through Panel to the button.
    if (type == "TestWindow") window["_closeBtn"] = "@Panel/CloseBtn";
    return root;
}

std::shared_ptr<engine::GameObject> WindowsTest::Build(json::Value root,
                                                       engine::Transform* parent) {
    // The name is copied out first, because the next line moves root away.
    const std::string name = root["name"];
    return engine::Instantiate(*MakePrefab(std::move(root), name), parent);
}

TestWindow* WindowsTest::Shown(const std::string& name) const {
    engine::Transform* parent = windowsParent->transform();
    // Runs from the last child to the first, so with two windows of the same name the upper one is
    // found. Objects that are no longer alive are skipped. The result is null for a window of
    // another class, so Open("Other") returns null although the window is open.
    for (int i = parent->childCount() - 1; i >= 0; --i) {
        engine::GameObject* object = parent->GetChild(i)->gameObject();
        if (object->name() != name || !object->IsAlive()) continue;
        if (auto* window = object->GetComponent<TestWindow>()) return window;
    }
    return nullptr;
}

TestWindow* WindowsTest::Open(const std::string& name) {
    manager->ShowTest(name);
    // Past the show animation and the dim layer's fade.
    RunFrames(20);
    return Shown(name);
}

engine::Image& WindowsTest::HiderImage() const { return *content->hider->Image(); }

int WindowsTest::HiderIndex() const { return content->hider->transform()->GetSiblingIndex(); }

int WindowsTest::IndexOf(const kestrune::ui::Window& window) const {
    return window.transform()->GetSiblingIndex();
}

std::string WindowsTest::AppLog() const { return vornhald::debugging::Syslog::AppLog(); }

// The point lies near a corner of the 1080 by 1920 area, away from the 600 by 400 panel, so the
// tap lands on the dim layer and not on the window.
void WindowsTest::TapOutside() { ClickAt({50.0f, 50.0f}); }

}  // namespace uitest
