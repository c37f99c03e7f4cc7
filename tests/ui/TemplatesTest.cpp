// Every template of every bundle source under data/bundles/ (and of the art bundles the
// development server hosts, data/devserver/static/bundles/) is built as the game builds it, and
// every reference it binds is checked by name against the object the template names, so that a
// missing, misnamed or empty binding fails with the bundle, the template and the path.

#include "support/UiTestHelpers.h"

#include "content/ui/UiFactory.h"
#include "platform/engine/assets/AssetBundle.h"
#include "platform/engine/assets/AssetBundleWriter.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/prefabs/Instantiate.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Slider.h"
#include "scopes/GameComponents.h"
#include "ui/buttons/BaseBtn.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace uitest {
namespace {

namespace fs = std::filesystem;

struct Template {
    std::string bundle;
    std::string path;
    std::shared_ptr<engine::Prefab> prefab;

    std::string Name() const { return "bundle '" + bundle + "', template '" + path + "'"; }
};

// The path of `node` below `root` as a template writes it ("@Graphic/Text", "@" for the root).
std::string PathBelow(const engine::GameObject& root, const engine::GameObject* node) {
    std::string path;
    for (const engine::Transform* at = node->transform(); at != nullptr && at != root.transform();
         at = at->parent()) {
        path = at->gameObject()->name() + (path.empty() ? "" : "/" + path);
    }
    return "@" + path;
}

// Writes a live component's bindings out, references as the paths of the nodes they reach.
class PathWriter final : public engine::BindContext {
public:
    explicit PathWriter(const engine::GameObject& root) : root_(root) {}

    engine::GameObject* ReadNode(const json::Value&, std::string_view) override { return nullptr; }
    std::shared_ptr<engine::Object> ReadAsset(const json::Value&, const std::type_info&,
                                              std::string_view) override {
        return nullptr;
    }
    json::Value WriteNode(const engine::GameObject* target) override {
        if (target == nullptr) return nullptr;
        return PathBelow(root_, target);
    }
    json::Value WriteAsset(const std::shared_ptr<engine::Object>& asset) override {
        if (!asset) return nullptr;
        return asset->name();
    }
    std::string Where() const override { return "check"; }

private:
    const engine::GameObject& root_;
};

class TemplatesTest : public testsupport::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        kestrune::GameComponents::RegisterAll();
        canvas = MakeCanvas("Canvas");
    }

    // Every "*.prefab.json" of every bundle source folder, packed as the build packs them.
    std::vector<Template> AllTemplates() {
        std::vector<Template> found;
        const fs::path data = KESTRUNE_SOURCE_DATA_DIR;
        for (const fs::path& sources :
             {data / "bundles", data / "devserver" / "static" / "bundles"})
            AddTemplates(sources, found);
        return found;
    }

    void AddTemplates(const fs::path& sources, std::vector<Template>& found) {
        for (const auto& folder : fs::directory_iterator(sources)) {
            if (!folder.is_directory()) continue;
            const std::string name = folder.path().filename().string();
            auto bundle = engine::AssetBundle::LoadFromMemory(
                engine::AssetBundleWriter::PackFolder(folder.path(), name));
            if (!bundle) {
                ADD_FAILURE() << "bundle '" << name << "' does not load";
                continue;
            }
            bundles.push_back(bundle);
            for (const std::string& path : bundle->GetAllAssetNames()) {
                if (!path.ends_with(".prefab.json")) continue;
                found.push_back({name, path, bundle->LoadAsset<engine::Prefab>(path)});
            }
        }
    }

    // Each component of the template's node against the live one, then the children alike.
    void CheckBindings(const Template& t, const engine::GameObject& root, const json::Value& node,
                       const engine::GameObject& live) {
        const std::string where = t.Name() + ", node '" + PathBelow(root, &live) + "'";
        const json::Value components = node.value("components", json::Value::array());
        for (std::size_t i = 0; i < components.size(); ++i) {
            const json::Value& props = components[i];
            engine::Component* component = engine::detail::ComponentAt(live, i + 1);
            const auto* type = engine::ComponentRegistry::FindByType(typeid(*component));
            ASSERT_NE(type, nullptr) << where;
            json::Value written = json::Value::object();
            PathWriter writer(root);
            engine::Binder binder = engine::Binder::ForWriting(written, writer);
            type->bind(*component, binder);
            for (const auto& [key, value] : props.items()) {
                if (key == "type") continue;
                const std::string field = where + ", " + type->name + "." + key;
                EXPECT_FALSE(value.is_null()) << field << " is written null: leave it out instead";
                if (!value.is_string() || !value.get<std::string>().starts_with('@')) continue;
                ASSERT_TRUE(written.contains(key)) << field << " is no field of the component";
                EXPECT_EQ(written[key], value) << field << " does not reach the object it names";
            }
        }
        const json::Value children = node.value("children", json::Value::array());
        ASSERT_EQ(static_cast<int>(children.size()), live.transform()->childCount()) << where;
        for (std::size_t i = 0; i < children.size(); ++i) {
            CheckBindings(t, root, children[i],
                          *live.transform()->GetChild(static_cast<int>(i))->gameObject());
        }
    }

    // Every template built under the canvas, beside its template; one that does not build is
    // left out (the first test reports it).
    std::vector<std::pair<Template, std::shared_ptr<engine::GameObject>>> BuiltTemplates() {
        std::vector<std::pair<Template, std::shared_ptr<engine::GameObject>>> built;
        for (const Template& t : AllTemplates()) {
            try {
                built.emplace_back(t, engine::Instantiate(*t.prefab, canvas->transform()));
            } catch (const std::exception&) {
            }
        }
        return built;
    }

    engine::GameObject* canvas = nullptr;
    std::vector<std::shared_ptr<engine::AssetBundle>> bundles;
};

TEST_F(TemplatesTest, EveryTemplateBuildsWithEveryBindingReachingTheObjectItNames) {
    const std::vector<Template> templates = AllTemplates();
    ASSERT_FALSE(templates.empty());
    for (const Template& t : templates) {
        SCOPED_TRACE(t.Name());
        ASSERT_NE(t.prefab, nullptr);
        std::shared_ptr<engine::GameObject> instance;
        try {
            instance = engine::Instantiate(*t.prefab, canvas->transform());
        } catch (const std::exception& error) {
            ADD_FAILURE() << t.Name() << " does not build: " << error.what();
            continue;
        }
        CheckBindings(t, *instance, t.prefab->root(), *instance);
    }
}

TEST_F(TemplatesTest, EveryTemplateStartsAndRunsWithoutAnError) {
    for (const Template& t : AllTemplates()) {
        // "Game" starts the session, which needs the application's scope around it; the boot's
        // end-to-end tests start it.
        if (t.prefab->root().value("name", std::string()) == kestrune::ui::UiFactory::GameTemplate)
            continue;
        try {
            engine::Instantiate(*t.prefab, canvas->transform());
        } catch (const std::exception&) {
            // Reported by the test above.
        }
    }
    RunFrames(3);
    for (const testsupport::LoggedLine& line : logged()) {
        EXPECT_TRUE(line.type == engine::LogType::Log || line.type == engine::LogType::Warning)
            << line.text;
    }
}

// A button's press animation scales its graphic: the template's "_rectBtn", else its first
// child's rect. Without either the press has nothing to scale.
bool HasTheGraphicItsPressScales(const kestrune::ui::BaseBtn& button) {
    if (button.RectBtn() != nullptr) return true;
    const engine::Transform* own = button.transform();
    return own->childCount() > 0 &&
           own->GetChild(0)->gameObject()->GetComponent<engine::RectTransform>() != nullptr;
}

TEST_F(TemplatesTest, EveryButtonOfEveryTemplateHasTheGraphicItsPressScales) {
    for (const auto& [t, instance] : BuiltTemplates()) {
        for (const auto* button : instance->GetComponentsInChildren<kestrune::ui::BaseBtn>(true)) {
            EXPECT_TRUE(HasTheGraphicItsPressScales(*button))
                << t.Name() << ", node '" << PathBelow(*instance, button->gameObject()) << "'";
        }
    }
}

// A slider shows its value by the anchors it gives its fill: a fill with a size of its own
// would show more than the value (a bar of 10/240 drawn two-thirds full and past its track).
TEST_F(TemplatesTest, EverySlidersFillShowsItsValueInsideItsTrack) {
    for (const auto& [t, instance] : BuiltTemplates()) {
        for (auto* slider : instance->GetComponentsInChildren<engine::Slider>(true)) {
            engine::RectTransform* fill = slider->fillRect();
            if (fill == nullptr || fill->parentRect() == nullptr) continue;
            slider->SetNormalizedValue(0.5f);
            const engine::Rect track = fill->parentRect()->rect();
            const engine::Rect shown = fill->rect();
            const bool across = slider->direction() == engine::Slider::Direction::LeftToRight ||
                                slider->direction() == engine::Slider::Direction::RightToLeft;
            const float expected = (across ? track.width : track.height) * 0.5f;
            EXPECT_NEAR(across ? shown.width : shown.height, expected, 1.0f)
                << t.Name() << ", node '" << PathBelow(*instance, slider->gameObject()) << "'";
        }
    }
}

// A state button's normal look is the picture it shows before any state is set: a close or
// delete button whose normal state named the plain button picture lost its icon once a window
// set its state.
void CheckStateButtons(const std::string& where, const json::Value& root, const json::Value& node) {
    if (!node.is_object()) return;
    for (const json::Value& component : node.value("components", json::Value::array())) {
        if (!component.is_object()) continue;
        const std::string type = component.value("type", std::string());
        if (!type.ends_with("StateBtn") || !component.contains("_normalState") ||
            !component.contains("_image")) {
            continue;
        }
        // "@A/B": the node B below the root's child A.
        const json::Value* image = &root;
        const std::string path = component["_image"].get<std::string>().substr(1);
        std::istringstream names(path);
        for (std::string name; image != nullptr && std::getline(names, name, '/');) {
            const json::Value* found = nullptr;
            const auto children = image->find("children");
            if (children != image->end() && children->is_array()) {
                for (const json::Value& child : *children) {
                    if (child.is_object() && child.value("name", std::string()) == name)
                        found = &child;
                }
            }
            image = found;
        }
        if (image == nullptr) continue;  // A reference the binding test reports.
        for (const json::Value& drawn : image->value("components", json::Value::array())) {
            if (!drawn.is_object() || drawn.value("type", std::string()) != "Image" ||
                !drawn.contains("sprite")) {
                continue;
            }
            EXPECT_EQ(component["_normalState"], drawn["sprite"]) << where << ", '@" << path << "'";
        }
    }
    for (const json::Value& child : node.value("children", json::Value::array()))
        CheckStateButtons(where, root, child);
}

TEST_F(TemplatesTest, EveryStateButtonsNormalLookIsThePictureItStartsWith) {
    for (const Template& t : AllTemplates())
        CheckStateButtons(t.Name(), t.prefab->root(), t.prefab->root());
}

// The scenes are read, not loaded (the application scene starts the whole client): each
// component type a node names is tried on an inactive object, and a button's node must carry
// "_rectBtn" or a first child with a rect.
TEST_F(TemplatesTest, EveryButtonOfEverySceneHasTheGraphicItsPressScales) {
    const std::shared_ptr<engine::GameObject> probe = engine::GameObject::Create("Probe");
    probe->SetActive(false);
    const auto isButton = [&](const std::string& type) {
        const auto* registered = engine::ComponentRegistry::Find(type);
        if (registered == nullptr) return false;
        const std::shared_ptr<engine::GameObject> object = engine::GameObject::Create(type);
        object->transform()->SetParent(probe->transform());
        const bool button = dynamic_cast<kestrune::ui::BaseBtn*>(&registered->add(*object));
        engine::Object::DestroyImmediate(object.get());
        return button;
    };
    std::function<void(const std::string&, const json::Value&, const std::string&)> check =
        [&](const std::string& scene, const json::Value& node, const std::string& path) {
            const json::Value children = node.value("children", json::Value::array());
            for (const json::Value& component : node.value("components", json::Value::array())) {
                if (!isButton(component.value("type", std::string()))) continue;
                const bool graphic = component.contains("_rectBtn") ||
                                     (!children.empty() && children[0].contains("rect"));
                EXPECT_TRUE(graphic) << "scene '" << scene << "', node '" << path << "'";
            }
            for (const json::Value& child : children)
                check(scene, child, path + "/" + child.value("name", std::string()));
        };
    const fs::path scenes = fs::path(KESTRUNE_SOURCE_DATA_DIR) / "Scenes";
    for (const auto& file : fs::directory_iterator(scenes)) {
        if (file.path().extension() != ".json") continue;
        std::ifstream in(file.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        const json::Value scene = json::Parse(text.str());
        for (const json::Value& root : scene.value("roots", json::Value::array()))
            check(file.path().stem().string(), root, root.value("name", std::string()));
    }
}

TEST_F(TemplatesTest, AMisnamedObjectFailsWithItsPath) {
    // As a template that names a child which is not there.
    auto prefab = engine::Object::Make<engine::Prefab>(
        json::Parse(R"({"name": "Broken", "rect": {"size": [10, 10]},
            "components": [{"type": "Button"}, {"type": "TextBtn", "_text": "@Graphic/Label"}],
            "children": [{"name": "Graphic", "rect": {"size": [10, 10]},
                          "children": [{"name": "Text", "rect": {"size": [10, 10]},
                                        "components": [{"type": "Text"}]}]}]})"),
        "Broken", [](std::string_view, const std::type_info&) { return nullptr; });
    try {
        engine::Instantiate(*prefab, canvas->transform());
        ADD_FAILURE() << "built";
    } catch (const engine::BindError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("Broken"), std::string::npos) << message;
        EXPECT_NE(message.find("_text"), std::string::npos) << message;
        EXPECT_NE(message.find("@Graphic/Label"), std::string::npos) << message;
    }
}

}  // namespace
}  // namespace uitest
