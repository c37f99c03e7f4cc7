#pragma once

#include "../ShippedUi.h"

#include "content/library/LocaleLibrary.h"
#include "content/ui/IAppContent.h"
#include "platform/engine/core/Ref.h"
#include "platform/json/Value.h"
#include "ui/framework/Hider.h"
#include "ui/framework/IWindowTemplateSource.h"
#include "ui/framework/WindowsManager.h"
#include "ui/windows/DisconnectionWindow.h"
#include "ui/windows/ServerDeathWindow.h"

#include <memory>
#include <string>
#include <vector>

namespace kestrune {
class AnalyticsService;
class PlayerController;
class SyncController;
}  // namespace kestrune

namespace uitest {

// The windows templates of the shipped game UI bundle, handed out a frame after they are asked
// for, as the UI factory's asynchronous load does.
class ShippedWindowTemplates : public kestrune::ui::IWindowTemplateSource {
public:
    explicit ShippedWindowTemplates(std::shared_ptr<kestrune::ui::UiFactory> uiFactory)
        : uiFactory_(std::move(uiFactory)) {}

    tasks::Task<std::shared_ptr<engine::GameObject>> LoadAssetAsync(
        std::string objectName, engine::Transform* parent) override;

private:
    std::shared_ptr<kestrune::ui::UiFactory> uiFactory_;
};

class GeneralWindowsContent : public kestrune::IAppContent {
public:
    engine::Transform* GameParent() const override { return nullptr; }
    engine::Transform* WindowsParent() const override { return parent.get(); }
    kestrune::ui::Hider* WindowsHider() const override { return hider.get(); }
    kestrune::ui::DisconnectionWindow* DisconnectionWindowTemplate() const override {
        return disconnection.get();
    }
    kestrune::ui::ServerDeathWindow* ServerDeathWindowTemplate() const override {
        return serverDeath.get();
    }

    engine::Ref<engine::Transform> parent;
    engine::Ref<kestrune::ui::Hider> hider;
    engine::Ref<kestrune::ui::DisconnectionWindow> disconnection;
    engine::Ref<kestrune::ui::ServerDeathWindow> serverDeath;
};

// The shipped game UI with the windows parent "Canvas/Windows" (the dim layer "Hider" first in
// it), a windows manager over the shipped templates, a player controller with fresh records,
// an analytics service that records every
// event, and the locale texts of kLocale (each text is its own key, "windows.gameExit.title").
class GeneralWindowsTest : public ShippedUiTest {
public:
    void SetUp() override;
    void TearDown() override;

    // Lets a window's load and its show animation finish.
    void Settle() { RunFor(0.5); }
    // The window object shown last under the windows parent with that name, or null.
    engine::GameObject* Shown(const std::string& name) const;
    template <class T>
    T* ShownWindow(const std::string& name) const {
        engine::GameObject* object = Shown(name);
        return object != nullptr ? object->GetComponent<T>() : nullptr;
    }
    // Path below "Canvas/Windows/".
    std::string Path(const std::string& windowName, const std::string& below) const {
        return "Canvas/Windows/" + windowName + "/" + below;
    }
    // Presses the device back key on the top window, as the session presenter does.
    void Back();
    // A point only the dim layer covers.
    void TapDimLayer() { ClickAt({40.0f, 40.0f}); }
    // "status:place" of every pop-up event logged so far.
    std::vector<std::string> PopUps() const;

    std::shared_ptr<GeneralWindowsContent> content;
    // Holds the scene's window templates (from the shipped resources), inactive.
    std::shared_ptr<engine::GameObject> sceneTemplates;
    std::shared_ptr<kestrune::ui::WindowsManager> manager;
    std::shared_ptr<kestrune::AnalyticsService> analytics;
    std::shared_ptr<kestrune::SyncController> sync;
    // Fresh records.
    std::shared_ptr<kestrune::PlayerController> player;
    std::vector<std::pair<std::string, json::Value>> events;
    kestrune::LocaleLibrary locale;
};

}  // namespace uitest
