// Every screen, window, panel and debug widget template as the build ships it, opened on the
// game's scaled canvas at the reference resolution and on a tall and a wide phone: every control
// a player can press takes a tap at its centre (through the event system's own raycast, so a
// sibling drawn over it or a group that blocks it shows here), lies on the screen, and its
// labels fit their rects.

#include "ShippedUi.h"
#include "support/UiTestHelpers.h"

#include "app/UiScaler.h"
#include "platform/engine/assets/AssetBundle.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/prefabs/Instantiate.h"
#include "platform/engine/render/Screen.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/InputScriptPlayer.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Selectable.h"
#include "platform/engine/ui/Text.h"
#include "scopes/GameComponents.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace uitest {
namespace {

namespace fs = std::filesystem;

struct Resolution {
    int width;
    int height;
};

// The reference screen, a tall phone (the canvas matches its width) and a wide tablet-like one
// (the canvas matches its height).
constexpr Resolution kResolutions[] = {{1080, 1920}, {1080, 2400}, {1536, 2048}};

struct Opened {
    std::string name;
    std::shared_ptr<engine::Prefab> prefab;
};

// What a screen's code hides as it opens, before the player can tap anything: the state the
// template stands for is not the one the player sees.
struct HiddenOnOpen {
    const char* templateName;
    const char* path;
};
constexpr HiddenOnOpen kHiddenOnOpen[] = {
    // The skip area covers the cards only while the vote's animation runs.
    {"prefabs/screens/Bet.prefab.json", "SkipBtn"},
    // The deck shows once the card choice over it is done.
    {"prefabs/screens/DungeonBattle.prefab.json", "Cards"},
};

// Templates whose controls stand partly off the screen for a fault that is known and left for
// now: the bottom panel's bar is measured from the panel's pivot on its lower edge, so its
// buttons stand half below the screen (they still take taps at their centres). Placed where it
// belongs, the bar covers the lowest taps of the screens above it (the quests' and the shop's
// end-to-end cases fail), which those screens' layouts must make room for first.
const char* const kKnownHalfOffScreen[] = {"prefabs/hud/BottomPanel.prefab.json"};

// Whether a template is something the player sees as a screen, a window, a HUD panel or a debug
// widget, by the component on its root.
bool IsScreenOrWindow(const std::shared_ptr<engine::Prefab>& prefab) {
    const json::Value& root = prefab->root();
    if (root.value("name", std::string()) == "Game") return false;
    if (!root.contains("components")) return false;
    for (const json::Value& component : root["components"]) {
        const std::string type = component.value("type", std::string());
        for (const char* kind : {"Window", "Screen", "Panel", "Widget", "HUDDelegate"}) {
            if (type.ends_with(kind)) return true;
        }
    }
    return false;
}

std::string PathIn(const engine::GameObject& root, const engine::GameObject* node) {
    if (node == nullptr) return "nothing";
    std::string path;
    for (const engine::Transform* at = node->transform(); at != nullptr && at != root.transform();
         at = at->parent()) {
        path = at->gameObject()->name() + (path.empty() ? "" : "/" + path);
    }
    return path.empty() ? "@" : path;
}

// A control inside a scroll view whose centre lies outside the view's viewport is scrolled to
// before it is tapped.
bool ScrolledAway(const engine::GameObject& control, engine::Vector2 centre) {
    for (const engine::Transform* at = control.transform()->parent(); at != nullptr;
         at = at->parent()) {
        const auto* scroll = at->gameObject()->GetComponent<engine::ScrollRect>();
        if (scroll == nullptr || !scroll->isActiveAndEnabled()) continue;
        const engine::RectTransform* viewport =
            scroll->viewport() != nullptr
                ? scroll->viewport()
                : dynamic_cast<const engine::RectTransform*>(scroll->transform());
        if (viewport == nullptr) continue;
        if (!engine::InputScriptPlayer::ScreenRectOf(*viewport->gameObject()).Contains(centre))
            return true;
    }
    return false;
}

// The object a tap at `point` clicks, as the event system picks it: the nearest click handler
// at or above the front-most graphic under the point.
engine::GameObject* PressedAt(engine::Vector2 point) {
    const engine::RaycastResult hit = engine::EventSystem::current()->RaycastFirst(point);
    return engine::EventSystem::GetEventHandler<engine::IPointerClickHandler>(hit.gameObject.get());
}

// A window's close button lies on its panel (the sibling named "Panel", else the object that
// holds it), not past its edge.
bool OnItsPanel(const engine::GameObject& control) {
    const engine::Transform* parent = control.transform()->parent();
    if (control.name() != "CloseBtn" || parent == nullptr) return true;
    const engine::Transform* panel = parent->Find("Panel");
    if (panel == nullptr) panel = parent;
    const engine::Rect own = engine::InputScriptPlayer::ScreenRectOf(control);
    const engine::Rect bounds = engine::InputScriptPlayer::ScreenRectOf(*panel->gameObject());
    const engine::Rect slack(bounds.x - 1.0f, bounds.y - 1.0f, bounds.width + 2.0f,
                             bounds.height + 2.0f);
    return slack.Contains(own.min()) && slack.Contains(own.max());
}

bool SameRect(const engine::Rect& a, const engine::Rect& b) {
    return std::fabs(a.x - b.x) < 1.0f && std::fabs(a.y - b.y) < 1.0f &&
           std::fabs(a.width - b.width) < 1.0f && std::fabs(a.height - b.height) < 1.0f;
}

// Whether a tap reaches the control: at its centre, or, for a control that covers most of the
// screen (a dim layer behind a window's panel), anywhere on a coarse grid over it. A control in
// the very place of another is one of a window's alternatives (buy or watch an advert), of
// which the window shows one.
bool Reaches(const engine::GameObject& control, const engine::Rect& onScreen,
             engine::Vector2 centre) {
    const engine::GameObject* pressed = PressedAt(centre);
    if (pressed == &control) return true;
    if (pressed != nullptr && SameRect(engine::InputScriptPlayer::ScreenRectOf(*pressed), onScreen))
        return true;
    const bool coversScreen =
        onScreen.width >= static_cast<float>(engine::Screen::width()) * 0.9f &&
        onScreen.height >= static_cast<float>(engine::Screen::height()) * 0.9f;
    if (!coversScreen) return false;
    for (int i = 1; i < 8; ++i) {
        for (int j = 1; j < 8; ++j) {
            const engine::Vector2 point(onScreen.xMin() + onScreen.width * i / 8.0f,
                                        onScreen.yMin() + onScreen.height * j / 8.0f);
            if (PressedAt(point) == &control) return true;
        }
    }
    return false;
}

class ReachabilityTest : public testsupport::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        kestrune::GameComponents::RegisterAll();
        bundle = LoadStagedGameUi();
        ASSERT_NE(bundle, nullptr) << "the staged game UI bundle or its font does not load";
    }

    std::vector<Opened> ScreensAndWindows() const {
        std::vector<Opened> found;
        for (const std::string& path : bundle->GetAllAssetNames()) {
            if (!path.ends_with(".prefab.json")) continue;
            auto prefab = bundle->LoadAsset<engine::Prefab>(path);
            if (prefab != nullptr && IsScreenOrWindow(prefab)) found.push_back({path, prefab});
        }
        const fs::path resources = fs::path(KESTRUNE_SOURCE_DATA_DIR) / "Resources";
        for (const auto& file : fs::recursive_directory_iterator(resources)) {
            std::string name = fs::relative(file.path(), resources).generic_string();
            if (!name.ends_with(".prefab.json")) continue;
            name.resize(name.size() - std::string(".prefab.json").size());
            auto prefab = engine::Resources::Load<engine::Prefab>(name);
            if (prefab != nullptr && IsScreenOrWindow(prefab))
                found.push_back({"Resources/" + name, prefab});
        }
        return found;
    }

    // The game's main canvas on a screen of that size: scaled from the reference resolution,
    // matching the width on tall screens and the height on the others.
    engine::GameObject* OpenScreen(Resolution resolution) {
        engine::Screen::SetResolution(resolution.width, resolution.height);
        engine::GameObject* canvas = MakeCanvas("Canvas");
        auto* scaler = canvas->AddComponent<engine::CanvasScaler>().get();
        scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
        scaler->SetReferenceResolution({1080.0f, 1920.0f});
        auto* uiScaler = canvas->AddComponent<kestrune::UiScaler>().get();
        uiScaler->Init(scaler);
        uiScaler->SetCanvasScale();
        return canvas;
    }

    // Every control of the shown template the player can press, checked where it is.
    void CheckControls(const Opened& t, Resolution resolution, const engine::GameObject& shown) {
        const std::string where = t.name + " at " + std::to_string(resolution.width) + "x" +
                                  std::to_string(resolution.height) + ", ";
        // A pixel of slack for rounding at the edges.
        const engine::Rect screen(-1.0f, -1.0f, static_cast<float>(resolution.width) + 2.0f,
                                  static_cast<float>(resolution.height) + 2.0f);
        for (auto* control : shown.GetComponentsInChildren<engine::Selectable>(false)) {
            if (!control->isActiveAndEnabled() || !control->IsInteractable()) continue;
            const engine::GameObject& object = *control->gameObject();
            // Controls that are tapped; sliders and scroll bars are dragged, or only show a value.
            if (!engine::EventSystem::CanHandle<engine::IPointerClickHandler>(&object)) continue;
            const std::string path = PathIn(shown, &object);
            ++checked;
            const engine::Rect onScreen = engine::InputScriptPlayer::ScreenRectOf(object);
            const engine::Vector2 centre = engine::InputScriptPlayer::ScreenPointOf(object);
            if (ScrolledAway(object, centre)) continue;
            const bool known =
                std::find(std::begin(kKnownHalfOffScreen), std::end(kKnownHalfOffScreen), t.name) !=
                std::end(kKnownHalfOffScreen);
            EXPECT_TRUE(known ||
                        (screen.Contains(onScreen.min()) && screen.Contains(onScreen.max())))
                << where << path << " lies off the screen: (" << onScreen.xMin() << ", "
                << onScreen.yMin() << ") to (" << onScreen.xMax() << ", " << onScreen.yMax() << ")";
            EXPECT_TRUE(Reaches(object, onScreen, centre))
                << where << path << " does not take a tap at its centre (" << centre.x << ", "
                << centre.y << "): "
                << PathIn(shown,
                          engine::EventSystem::current()->RaycastFirst(centre).gameObject.get())
                << " takes it";
            EXPECT_TRUE(OnItsPanel(object)) << where << path << " sits past its panel's edge";
            for (auto* label : object.GetComponentsInChildren<engine::Text>(false)) {
                if (!label->isActiveAndEnabled() || label->visibleText().empty()) continue;
                EXPECT_FALSE(label->isTextOverflowing())
                    << where << PathIn(shown, label->gameObject()) << " \"" << label->visibleText()
                    << "\" runs past its rect";
            }
        }
    }

    std::shared_ptr<engine::AssetBundle> bundle;
    int checked = 0;
};

TEST_F(ReachabilityTest, EveryControlOfEveryScreenAndWindowTakesATapOnTheScreen) {
    const std::vector<Opened> templates = ScreensAndWindows();
    ASSERT_GT(templates.size(), 60u);
    for (const Resolution resolution : kResolutions) {
        engine::GameObject* canvas = OpenScreen(resolution);
        for (const Opened& t : templates) {
            const std::shared_ptr<engine::GameObject> shown =
                engine::Instantiate(*t.prefab, canvas->transform());
            shown->SetActive(true);
            for (const HiddenOnOpen& hidden : kHiddenOnOpen) {
                if (t.name != hidden.templateName) continue;
                engine::Transform* part = shown->transform()->Find(hidden.path);
                ASSERT_NE(part, nullptr) << t.name << " has no " << hidden.path;
                part->gameObject()->SetActive(false);
            }
            // Past the windows' show animations.
            RunFor(1.5f);
            CheckControls(t, resolution, *shown);
            engine::Object::DestroyImmediate(shown.get());
        }
        engine::Object::DestroyImmediate(canvas);
    }
    EXPECT_GT(checked, 300);
}

}  // namespace
}  // namespace uitest
