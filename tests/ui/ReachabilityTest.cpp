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
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/InputScriptPlayer.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Selectable.h"
#include "platform/engine/ui/Text.h"
#include "platform/json/Value.h"
#include "scopes/GameComponents.h"
#include "ui/framework/GameContent.h"
#include "ui/framework/GameContentPages.h"
#include "ui/hud/BottomPanelBtn.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace uitest {
namespace {

namespace fs = std::filesystem;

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

// Whether a template node stretches over its parent: anchors at its parent's corners.
bool Stretches(const json::Value& node) {
    if (!node.contains("rect")) return false;
    const json::Value& rect = node["rect"];
    return rect.value("anchorMin", json::Value()) == json::Value::array({0, 0}) &&
           rect.value("anchorMax", json::Value()) == json::Value::array({1, 1});
}

bool HasComponent(const json::Value& node, const std::string& type) {
    if (!node.contains("components")) return false;
    for (const json::Value& component : node["components"]) {
        if (component.value("type", std::string()) == type) return true;
    }
    return false;
}

// A node's subtree with its names and rects only: how the app scene lays its layers out,
// without the services their components need.
json::Value RectsOnly(const json::Value& node) {
    json::Value copy = {{"name", node.value("name", std::string())}};
    if (node.contains("rect")) copy["rect"] = node["rect"];
    copy["children"] = json::Value::array();
    for (const json::Value& child : node.value("children", json::Value::array()))
        copy["children"].push_back(RectsOnly(child));
    return copy;
}

json::Value ReadJsonFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return json::Parse(text.str());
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
        engine::GameObject* canvas = MakeCanvas("Canvas");
        ScaleLikeTheGame(*canvas, resolution);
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
            EXPECT_TRUE(screen.Contains(onScreen.min()) && screen.Contains(onScreen.max()))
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

    // Every node of the built subtree whose template stretches over its parent covers the
    // screen (a layer or a page that means "the whole screen").
    void CheckFillsTheScreen(const json::Value& node, const engine::GameObject& object,
                             const engine::Rect& screen, const std::string& path) {
        const engine::Rect onScreen = engine::InputScriptPlayer::ScreenRectOf(object);
        if (Stretches(node)) {
            EXPECT_TRUE(SameRect(onScreen, screen))
                << path << " is laid out as " << onScreen.width << " x " << onScreen.height
                << " at (" << onScreen.xMin() << ", " << onScreen.yMin() << ") on a "
                << screen.width << " x " << screen.height << " screen";
        }
        // What the code adds under a node comes after the template's own children.
        const json::Value children = node.value("children", json::Value::array());
        ASSERT_LE(static_cast<int>(children.size()), object.transform()->childCount()) << path;
        for (std::size_t i = 0; i < children.size(); ++i) {
            CheckFillsTheScreen(children[i],
                                *object.transform()->GetChild(static_cast<int>(i))->gameObject(),
                                screen, path + "/" + children[i].value("name", std::string()));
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

// The app scene's layers, the game's root under them, and the pages and the bottom bar the game
// puts there, laid out as the app lays them out on each screen: what stretches over its parent
// covers the whole screen, and the bar stands on the screen's bottom edge across its width.
TEST_F(ReachabilityTest, TheAppsLayersAndPagesFillTheScreenAndTheBottomBarStandsOnItsEdge) {
    const json::Value scene =
        ReadJsonFile(fs::path(KESTRUNE_SOURCE_DATA_DIR) / "Scenes" / "App.json");
    const json::Value& app = scene["roots"][0];
    const auto game = bundle->LoadAsset<engine::Prefab>("prefabs/Game.prefab.json");
    const auto bar = bundle->LoadAsset<engine::Prefab>("prefabs/hud/BottomPanel.prefab.json");
    ASSERT_NE(game, nullptr);
    ASSERT_NE(bar, nullptr);
    const char* const pages[] = {"Tutorial1",          "Tutorial2",
                                 "BetScreenTutorial",  "Shop",
                                 "Collections",        "CharacterInfoScreen",
                                 "CharacterLogScreen", "Bet",
                                 "BetResult",          "Events",
                                 "DailyQuest",         "Dungeon",
                                 "DungeonBattle"};
    for (const Resolution resolution : kResolutions) {
        SCOPED_TRACE(::testing::Message() << resolution.width << "x" << resolution.height);
        engine::GameObject* canvas = OpenScreen(resolution);
        const engine::Rect screen(0.0f, 0.0f, static_cast<float>(resolution.width),
                                  static_cast<float>(resolution.height));
        // The layers of each of the app's canvases, on the game's scaled canvas.
        std::vector<std::pair<const json::Value*, std::shared_ptr<engine::GameObject>>> layers;
        engine::GameObject* gameParent = nullptr;
        for (const json::Value& root : app["children"]) {
            if (!HasComponent(root, "Canvas") || !root.contains("children")) continue;
            for (const json::Value& layer : root["children"]) {
                const std::string name = layer.value("name", std::string());
                layers.emplace_back(&layer,
                                    engine::Instantiate(engine::Prefab(RectsOnly(layer), name, {}),
                                                        canvas->transform()));
                if (name == "GameParent") gameParent = layers.back().second.get();
            }
        }
        ASSERT_NE(gameParent, nullptr) << "the app scene has no GameParent";
        const std::shared_ptr<engine::GameObject> gameRoot = engine::Instantiate(
            engine::Prefab(RectsOnly(game->root()), "Game", {}), gameParent->transform());
        std::vector<std::pair<std::string, std::shared_ptr<engine::GameObject>>> shown;
        for (const char* page : pages) {
            const auto prefab = bundle->LoadAsset<engine::Prefab>(std::string("prefabs/screens/") +
                                                                  page + ".prefab.json");
            ASSERT_NE(prefab, nullptr) << page;
            shown.emplace_back(page, engine::Instantiate(*prefab, gameRoot->transform()));
        }
        const std::shared_ptr<engine::GameObject> bottom =
            engine::Instantiate(*bar, gameRoot->transform());
        RunFor(0.5f);
        for (const auto& [node, layer] : layers)
            CheckFillsTheScreen(*node, *layer, screen, node->value("name", std::string()));
        CheckFillsTheScreen(game->root(), *gameRoot, screen, "GameParent/Game");
        for (const auto& [page, object] : shown) {
            const engine::Rect onScreen = engine::InputScriptPlayer::ScreenRectOf(*object);
            EXPECT_TRUE(SameRect(onScreen, screen))
                << page << " is laid out as " << onScreen.width << " x " << onScreen.height
                << " at (" << onScreen.xMin() << ", " << onScreen.yMin() << ")";
        }
        const engine::Rect band = engine::InputScriptPlayer::ScreenRectOf(*bottom);
        EXPECT_NEAR(band.yMin(), 0.0f, 1.0f) << "the bottom bar's lower edge";
        EXPECT_NEAR(band.xMin(), 0.0f, 1.0f);
        EXPECT_NEAR(band.width, screen.width, 1.0f);
        const engine::Rect slack(-1.0f, -1.0f, screen.width + 2.0f, screen.height + 2.0f);
        for (auto* button : bottom->GetComponentsInChildren<engine::Selectable>(false)) {
            const engine::Rect onScreen =
                engine::InputScriptPlayer::ScreenRectOf(*button->gameObject());
            EXPECT_TRUE(slack.Contains(onScreen.min()) && slack.Contains(onScreen.max()) &&
                        onScreen.yMax() <= band.yMax() + 1.0f)
                << button->gameObject()->name() << " of the bottom bar lies at (" << onScreen.xMin()
                << ", " << onScreen.yMin() << ") to (" << onScreen.xMax() << ", " << onScreen.yMax()
                << ")";
        }
        // The bar stands over every page but the first-run choices and the fight: their
        // controls stand above it (a list's items scroll clear of it, so they do not count).
        for (const auto& [page, object] : shown) {
            if (page == "Tutorial1" || page == "Tutorial2" || page == "DungeonBattle") continue;
            for (auto* control : object->GetComponentsInChildren<engine::Selectable>(false)) {
                const engine::GameObject& tapped = *control->gameObject();
                if (!engine::EventSystem::CanHandle<engine::IPointerClickHandler>(&tapped))
                    continue;
                if (tapped.GetComponentInParent<engine::ScrollRect>() != nullptr) continue;
                const engine::Rect onScreen = engine::InputScriptPlayer::ScreenRectOf(tapped);
                EXPECT_GE(onScreen.yMin(), band.yMax() - 1.0f)
                    << page << "/" << PathIn(*object, &tapped) << " lies under the bottom bar";
            }
        }
        engine::Object::DestroyImmediate(canvas);
    }
}


// What a player sees of a laid-out object: its active pictures (an image that draws something)
// and labels, each with its rect on the screen. Images and labels inside a scroll view are left
// out (the view clips them as they scroll).
struct Drawn {
    std::string path;
    engine::Rect onScreen;
    bool label = false;
};

std::vector<Drawn> DrawnParts(const engine::GameObject& root) {
    std::vector<Drawn> parts;
    for (auto* graphic : root.GetComponentsInChildren<engine::Graphic>(false)) {
        if (!graphic->isActiveAndEnabled() || graphic->color().a <= 0.0f) continue;
        if (graphic->gameObject()->GetComponentInParent<engine::ScrollRect>() != nullptr) continue;
        const auto* image = dynamic_cast<const engine::Image*>(graphic);
        const auto* text = dynamic_cast<const engine::Text*>(graphic);
        if (image == nullptr && text == nullptr) continue;
        if (image != nullptr && image->sprite() == nullptr) continue;
        parts.push_back({PathIn(root, graphic->gameObject()),
                         engine::InputScriptPlayer::ScreenRectOf(*graphic->gameObject()),
                         text != nullptr});
    }
    return parts;
}

// Whether two rects share more than a pixel of area.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.xMin() < b.xMax() - 1.0f && b.xMin() < a.xMax() - 1.0f &&
           a.yMin() < b.yMax() - 1.0f && b.yMin() < a.yMax() - 1.0f;
}

std::string Describe(const engine::Rect& r) {
    std::ostringstream out;
    out << "(" << r.xMin() << ", " << r.yMin() << ") to (" << r.xMax() << ", " << r.yMax() << ")";
    return out.str();
}

// The HUD as a session builds it over the pages (the panels made from their templates and
// placed where the game places them), and the pages' tops that stand under it, on each screen.
class HudLayoutTest : public ShippedUiTest {
protected:
    // The game's scaled canvas on a screen of that size and the game's root on it, stretched
    // over the screen as the app lays it out.
    engine::GameObject* OpenGame(Resolution resolution) {
        engine::GameObject* screen = MakeCanvas("Screen");
        ScaleLikeTheGame(*screen, resolution);
        const json::Value root = {
            {"name", "Game"},
            {"rect", {{"anchorMin", json::Value::array({0, 0})},
                      {"anchorMax", json::Value::array({1, 1})},
                      {"size", json::Value::array({0, 0})},
                      {"anchoredPosition", json::Value::array({0, 0})}}}};
        game_ = engine::Instantiate(engine::Prefab(root, "Game", {}), screen->transform());
        return game_.get();
    }

    static engine::Rect Screen(Resolution resolution) {
        return {-1.0f, -1.0f, static_cast<float>(resolution.width) + 2.0f,
                static_cast<float>(resolution.height) + 2.0f};
    }

    // Every part of `drawn` lies whole on the screen.
    static void ExpectOnTheScreen(const std::string& where, const std::vector<Drawn>& drawn,
                                  const engine::Rect& screen) {
        for (const Drawn& part : drawn) {
            EXPECT_TRUE(screen.Contains(part.onScreen.min()) &&
                        screen.Contains(part.onScreen.max()))
                << where << part.path << " is cut by the screen's edge: "
                << Describe(part.onScreen);
        }
    }

    std::shared_ptr<engine::GameObject> game_;
};

// The top row's counters, the level badge and the settings button lie on the screen and apart
// from each other; the bottom bar's buttons and every panel's pictures and labels lie on the
// screen; and no two labels of one panel overlap (with a bottom button selected, its look the
// widest).
TEST_F(HudLayoutTest, ThePanelsLieOnTheScreenAndTheirCountersAndLabelsApart) {
    for (const Resolution resolution : kResolutions) {
        const std::string size =
            std::to_string(resolution.width) + "x" + std::to_string(resolution.height) + ", ";
        engine::GameObject* game = OpenGame(resolution);
        const kestrune::GameContent::Panels panels =
            kestrune::ui::HudPanels(nullptr, game, *uiFactory);
        ASSERT_TRUE(panels.BottomPanel && panels.Currency1Panel && panels.Currency2Panel &&
                    panels.EnergyPanel && panels.ProfilePanel && panels.SettingsPanel);
        engine::Transform* cards = panels.BottomPanel->transform()->Find("Content/CollectionBtn");
        ASSERT_NE(cards, nullptr);
        cards->gameObject()->GetComponent<kestrune::ui::BottomPanelBtn>()->SetSelected(false);
        RunFor(0.5f);

        const std::pair<const char*, const engine::Ref<engine::GameObject>*> all[] = {
            {"ProfilePanel", &panels.ProfilePanel},     {"EnergyPanel", &panels.EnergyPanel},
            {"Currency1Panel", &panels.Currency1Panel}, {"Currency2Panel", &panels.Currency2Panel},
            {"SettingsPanel", &panels.SettingsPanel},   {"BottomPanel", &panels.BottomPanel},
            {"NotificationPanel", &panels.NotificationPanel},
        };
        std::vector<std::pair<std::string, std::vector<Drawn>>> topRow;
        for (const auto& [name, panel] : all) {
            if (!*panel) continue;
            const std::string where = size + name + "/";
            const std::vector<Drawn> drawn = DrawnParts(**panel);
            ExpectOnTheScreen(where, drawn, Screen(resolution));
            for (std::size_t i = 0; i < drawn.size(); ++i) {
                for (std::size_t j = i + 1; j < drawn.size(); ++j) {
                    if (!drawn[i].label || !drawn[j].label) continue;
                    EXPECT_FALSE(Overlap(drawn[i].onScreen, drawn[j].onScreen))
                        << where << drawn[i].path << " " << Describe(drawn[i].onScreen)
                        << " overlaps " << drawn[j].path << " " << Describe(drawn[j].onScreen);
                }
            }
            if (std::string(name) != "BottomPanel" && std::string(name) != "NotificationPanel")
                topRow.emplace_back(name, drawn);
        }
        for (std::size_t a = 0; a < topRow.size(); ++a) {
            for (std::size_t b = a + 1; b < topRow.size(); ++b) {
                for (const Drawn& one : topRow[a].second) {
                    for (const Drawn& other : topRow[b].second) {
                        EXPECT_FALSE(Overlap(one.onScreen, other.onScreen))
                            << size << topRow[a].first << "/" << one.path << " "
                            << Describe(one.onScreen) << " runs under " << topRow[b].first << "/"
                            << other.path << " " << Describe(other.onScreen);
                    }
                }
            }
        }
        engine::Object::DestroyImmediate(game->transform()->parent()->gameObject());
    }
}

// Parts of a page's template that its code shows while the page is open (the template keeps
// them hidden until then), shown here so that their places are checked too.
struct ShownOnOpen {
    const char* page;
    std::vector<const char*> paths;
};

// The tops of the pages under the HUD: what the page draws there lies whole on the screen.
TEST_F(HudLayoutTest, ThePagesTopsLieOnTheScreen) {
    const std::vector<ShownOnOpen> pages = {
        {"Collections", {"DungeonBtn"}},
    };
    for (const Resolution resolution : kResolutions) {
        const std::string size =
            std::to_string(resolution.width) + "x" + std::to_string(resolution.height) + ", ";
        engine::GameObject* game = OpenGame(resolution);
        for (const ShownOnOpen& page : pages) {
            const std::shared_ptr<engine::GameObject> shown = uiFactory->CreateComponent(
                std::string("prefabs/screens/") + page.page + ".prefab.json", game->transform());
            ASSERT_NE(shown, nullptr) << page.page;
            shown->SetActive(true);
            for (const char* path : page.paths) {
                engine::Transform* part = shown->transform()->Find(path);
                ASSERT_NE(part, nullptr) << page.page << " has no " << path;
                part->gameObject()->SetActive(true);
            }
            RunFor(0.5f);
            ExpectOnTheScreen(size + page.page + "/", DrawnParts(*shown), Screen(resolution));
            engine::Object::DestroyImmediate(shown.get());
        }
        engine::Object::DestroyImmediate(game->transform()->parent()->gameObject());
    }
}

}  // namespace
}  // namespace uitest
