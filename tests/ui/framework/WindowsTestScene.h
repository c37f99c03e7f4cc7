#pragma once

#include "content/ui/IAppContent.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/UIEvent.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/json/Value.h"
#include "support/UiTestHelpers.h"
#include "ui/framework/Hider.h"
#include "ui/framework/IWindowTemplateSource.h"
#include "ui/framework/Window.h"
#include "ui/framework/WindowsManager.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Image;
}

namespace uitest {

// A window with a close button that hides it, which records what the base class calls on it.
class TestWindow : public kestrune::ui::Window {
public:
    void Bind(engine::Binder& binder) override;

    void Load() override;
    void Dispose() override;

    // Calls in order: "Load", "AttachListeners", "DetachListeners", "ShowAnimationComplete",
    // "HideAnimationComplete", "Dispose".
    std::vector<std::string> calls;

    kestrune::ui::WindowsManager* Manager() const { return WindowsManager; }
    void SetCloseByHider(bool value) { _closeByHider = value; }
    engine::CanvasGroup* Group() const { return _canvasGroup.get(); }
    engine::RectTransform* Rect() const { return _rectTransform.get(); }

protected:
    void AttachListeners() override;
    void DetachListeners() override;
    void ShowAnimationComplete() override;
    void HideAnimationComplete() override;

private:
    engine::Ref<engine::Button> _closeBtn;
    engine::UIEvent<>::Handle _closeHandle = 0;
};

// Another window class, for the class-wide operations.
class OtherTestWindow : public kestrune::ui::Window {};

// The game UI bundle's templates as the tests build them.
class FakeTemplateSource : public kestrune::ui::IWindowTemplateSource {
public:
    void Add(const std::string& name, json::Value root, int loadFrames = 0);

    tasks::Task<std::shared_ptr<engine::GameObject>> LoadAssetAsync(
        std::string objectName, engine::Transform* parent) override;

    std::vector<std::string> requested;

private:
    struct Entry {
        json::Value root;
        int loadFrames = 0;
    };
    std::map<std::string, Entry> templates_;
};

class FakeAppContent : public kestrune::IAppContent {
public:
    engine::Transform* GameParent() const override { return nullptr; }
    engine::Transform* WindowsParent() const override { return parent.get(); }
    kestrune::ui::Hider* WindowsHider() const override { return hider.get(); }

    engine::Ref<engine::Transform> parent;
    engine::Ref<kestrune::ui::Hider> hider;
};

// A manager with test openers: each loads by one route, then shows what it got.
class TestWindowsManager : public kestrune::ui::WindowsManager {
public:
    void ShowTest(const std::string& name = "TestWindow");
    void ShowTestFromResources(const std::string& name);
    void ShowTestFromScene(TestWindow* windowTemplate);

    using WindowsManager::LoadWindowAsset;
    using WindowsManager::LoadWindowAssetFromAppContent;
    using WindowsManager::LoadWindowAssetFromResources;
};

// The scene of the windows: "Canvas/Windows" with the dim layer "Hider" as its first child, a
// manager initialised with it, and window templates: "TestWindow" (600 x 400 at the centre,
// its close button "Panel/CloseBtn"), "NoHider" (the same with ShowHider off) and "Other".
class WindowsTest : public testsupport::UiTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A window template's JSON, a TestWindow unless `type` says otherwise.
    static json::Value WindowTemplate(const std::string& name,
                                      const std::string& type = "TestWindow");

    // A copy of a template under `parent` (a scene root when null), outside the manager.
    static std::shared_ptr<engine::GameObject> Build(json::Value root, engine::Transform* parent);
    // The shown window whose object has this name (the last of them), or null.
    TestWindow* Shown(const std::string& name) const;
    // Opens and runs until the show animation is over.
    TestWindow* Open(const std::string& name = "TestWindow");
    engine::Image& HiderImage() const;
    int HiderIndex() const;
    int IndexOf(const kestrune::ui::Window& window) const;
    std::string AppLog() const;
    // A point of the screen that only the dim layer covers.
    void TapOutside();

    std::shared_ptr<FakeTemplateSource> templates;
    std::shared_ptr<FakeAppContent> content;
    std::shared_ptr<TestWindowsManager> manager;
    engine::GameObject* windowsParent = nullptr;
};

}  // namespace uitest
