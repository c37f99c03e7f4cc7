/*
 * Builds the scene in which the window tests run: a windows parent on the canvas, its dim layer,
 * the inactive scene templates, a player, and a windows manager wired to all of them. SetUp makes
 * these in dependency order, because the manager's Init takes the finished pieces, and TearDown
 * releases the manager before what it was given. Templates come from the UI factory one yield
 * after the request, so a test has to run frames before it looks for a window. Logged events flow
 * through the analytics service into the fixture's event list, from which PopUps reads.
 */
#include "GeneralWindowsScene.h"

#include "app/analytics/AnalyticsComposite.h"
#include "app/analytics/AnalyticsService.h"
#include "app/analytics/IAnalytics.h"
#include "content/library/LibrariesData.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/prefabs/Instantiate.h"
#include "platform/engine/ui/Image.h"
#include "platform/tasks/Waits.h"
#include "player/LocalData.h"
#include "player/PlayerController.h"
#include "player/ServerData.h"
#include "server/game/SyncController.h"
#include "support/GameClientParts.h"
#include "ui/framework/Window.h"

namespace uitest {
namespace {

// Anchors from 0 to 1 with zero size stretch the layer over its whole parent. Its image starts
// both transparent and disabled.
constexpr const char* kHiderTemplate = R"({
    "name": "Hider", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
    "components": [{"type": "Image", "color": [0, 0, 0, 0], "enabled": false},
                   {"type": "Hider", "_image": "@"}]})";

// Appends to a list that it does not own, so nothing may be logged through it once that list is
// gone.
class RecordingSink : public kestrune::IAnalytics {
public:
    explicit RecordingSink(std::vector<std::pair<std::string, json::Value>>& events)
        : events_(events) {}
    void Configure() override {}
    void LogEvent(const std::string& name, const json::Value& context) override {
        events_.emplace_back(name, context);
    }

private:
    std::vector<std::pair<std::string, json::Value>>& events_;
};

// Each text is the path of its key, so that a test sees which key a label shows.
json::Value LocaleTexts() {
    json::Value windows = json::Value::object();
    // Writes into the windows object by reference, so every call has to come before that object is
    // moved into the document.
    const auto group = [&](const std::string& name, std::vector<std::string> keys) {
        json::Value texts = json::Value::object();
        for (const std::string& key : keys) texts[key] = "windows." + name + "." + key;
        windows[name] = std::move(texts);
    };
    group("gameExit", {"title", "description", "continueBtn", "exitBtn"});
    group("buyCancelAlert", {"title", "description", "okBtn"});
    group("disconnection", {"title", "description", "exitBtn", "refreshBtn"});
    group("pendingBilling", {"title", "description", "cancelBtn", "refreshBtn"});
    group("deadServerAlert", {"title", "description", "exitBtn"});
    group("sessionErrorAlert", {"title", "description", "exitBtn"});
    group("privacyPolicy", {"title", "description", "termOfUseBtn", "termOfUseText",
                            "privacyPolicyBtn", "privacyPolicyText", "confirmBtn", "okBtn"});
    group("welcome", {"title", "subtitle", "privacy", "confirmBtn"});
    // Has to follow the "welcome" group, since the group assigns a whole new object and would drop
    // an alert set earlier.
    windows["welcome"]["alert"] = json::Value{{"title", "windows.welcome.alert.title"},
                                              {"description", "windows.welcome.alert.description"},
                                              {"btn", "windows.welcome.alert.btn"}};
    json::Value document = json::Value::object();
    document["locale"]["windows"] = std::move(windows);
    return document;
}

}  // namespace

tasks::Task<std::shared_ptr<engine::GameObject>> ShippedWindowTemplates::LoadAssetAsync(
    std::string objectName, engine::Transform* parent) {
    // The parent is needed again after the suspension, so it is held as a Ref and its pointer is
    // read only then.
    const engine::Ref<engine::Transform> under = parent;
    // Without this suspension the window could exist as soon as the request returns, and the tests
    // would not cover the wait.
    co_await tasks::Yield();
    std::shared_ptr<engine::GameObject> object =
        uiFactory_->CreateComponent(objectName, under.get());
    // Shown and the "Canvas/Windows/..." paths find a window by this name.
    object->SetName(objectName);
    co_return object;
}

void GeneralWindowsTest::SetUp() {
    ShippedUiTest::SetUp();
    locale.Load(kestrune::LibrariesData::Parse(json::Dump(LocaleTexts())));

    engine::GameObject* windows = MakeRect(canvas, "Windows", {1080.0f, 1920.0f});
    const auto hiderTemplate = engine::Object::Make<engine::Prefab>(
        json::Parse(kHiderTemplate), "Hider",
        [](std::string_view, const std::type_info&) -> std::shared_ptr<engine::Object> {
            // The template refers to no outside asset, so there is nothing to resolve.
            return nullptr;
        });
    auto hider = engine::Instantiate(*hiderTemplate, windows->transform());
    hider->SetName("Hider");
    auto* dimLayer = hider->GetComponent<kestrune::ui::Hider>();

    content = std::make_shared<GeneralWindowsContent>();
    content->parent = windows->transform();
    content->hider = dimLayer;
    // As the application content keeps them: inactive templates in the scene.
    sceneTemplates = engine::GameObject::Create("SceneTemplates");
    sceneTemplates->SetActive(false);
    for (const char* name : {"Disconnection", "ServerDeath"}) {
        const auto prefab = engine::Resources::Load<engine::Prefab>(std::string("Windows/") + name);
        ASSERT_NE(prefab, nullptr) << name;
        // The lookups below find each template by this name.
        engine::Instantiate(*prefab, sceneTemplates->transform())->SetName(name);
    }
    content->disconnection = sceneTemplates->transform()
                                 ->Find("Disconnection")
                                 ->gameObject()
                                 ->GetComponent<kestrune::ui::DisconnectionWindow>();
    content->serverDeath = sceneTemplates->transform()
                               ->Find("ServerDeath")
                               ->gameObject()
                               ->GetComponent<kestrune::ui::ServerDeathWindow>();
    // An event passes from the service through the composite to the sink, which adds it to events.
    analytics =
        std::make_shared<kestrune::AnalyticsService>(std::make_shared<kestrune::AnalyticsComposite>(
            std::vector<std::shared_ptr<kestrune::IAnalytics>>{
                std::make_shared<RecordingSink>(events)}));
    sync = std::make_shared<kestrune::SyncController>();
    player = std::make_shared<kestrune::PlayerController>(testsupport::MakeTestGameStorage(), sync);
    player->Load(std::make_shared<kestrune::ServerData>());
    player->LoadLocalData(std::make_shared<kestrune::LocalData>());
    manager = std::make_shared<kestrune::ui::WindowsManager>();
    // The null after the player is the settings controller; a fixture whose windows need settings
    // builds its own manager.
    manager->Init(std::make_shared<ShippedWindowTemplates>(uiFactory), content, player, nullptr,
                  analytics, nullptr, nullptr);
}

// The player is disposed before its last reference here is dropped, and the base fixture's
// teardown comes last because the canvas comes from there.
void GeneralWindowsTest::TearDown() {
    manager.reset();
    sceneTemplates.reset();
    player->Dispose();
    player.reset();
    ShippedUiTest::TearDown();
}

engine::GameObject* GeneralWindowsTest::Shown(const std::string& name) const {
    engine::Transform* parent = content->parent.get();
    // Goes backwards so that the later sibling wins when two windows share a name, for example an
    // old one still hiding and a new one above it.
    for (int i = parent->childCount() - 1; i >= 0; --i) {
        engine::GameObject* object = parent->GetChild(i)->gameObject();
        if (object->name() == name && object->IsAlive() && object->activeSelf()) return object;
    }
    return nullptr;
}

void GeneralWindowsTest::Back() {
    // With no window open this does nothing.
    if (kestrune::ui::Window* window = manager->CurrentWindow()) window->GoBack();
}

std::vector<std::string> GeneralWindowsTest::PopUps() const {
    std::vector<std::string> popUps;
    for (const auto& [name, context] : events) {
        // Other events share the list and are skipped. A status of "open" with the place "menu"
        // would give "open:menu".
        if (name != "PopUpEvent") continue;
        popUps.push_back(context["status"].get<std::string>() + ":" +
                         context["place"].get<std::string>());
    }
    return popUps;
}

}  // namespace uitest
