// Prefab and scene templates: a JSON node tree that instantiates, or fails with a parse error or
// a BindError naming the template and the field.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/assets/Prefab.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/Script.h"
#include "platform/engine/prefabs/Instantiate.h"
#include "platform/json/ParseError.h"
#include "support/FuzzEngine.h"
#include "support/FuzzInput.h"

namespace {

// A game component binding one field of each kind, as the system's scripts do.
class FuzzPanel : public engine::Script {
public:
    // Each name here is the key a template uses for that field. Plain values, references, a list
    // of references and an asset go through different Binder calls, so one component reaches all
    // of those binding paths.
    void Bind(engine::Binder& b) {
        b.Field("title", title);
        b.Field("speed", speed);
        b.Field("count", count);
        b.Field("shown", shown);
        b.Field("offset", offset);
        b.Field("tint", tint);
        b.Reference("close", close);
        b.Reference("content", content);
        b.References("items", items);
        b.Asset("icon", icon);
    }

    std::string title;
    float speed = 1.0f;
    int count = 0;
    bool shown = false;
    engine::Vector2 offset;
    engine::Color tint;
    engine::Ref<FuzzPanel> close;
    engine::Ref<engine::Transform> content;
    std::vector<engine::Ref<engine::GameObject>> items;
    std::shared_ptr<engine::Sprite> icon;
};

// The asset that templates may name ("icon": "star").
std::shared_ptr<engine::Sprite> SetUp() {
    // The engine comes first, so that registration and the sprite's creation run with it in place.
    fuzz::FuzzEngine::Instance();
    engine::ComponentRegistry::Register<FuzzPanel>("FuzzPanel");
    return engine::Sprite::CreatePlaceholder("star", {4, 4}, engine::Color::yellow());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A function-local static, so SetUp runs once, on the first input, and the sprite outlives
    // every later one. The resolver below can use it without a capture for the same reason.
    static const std::shared_ptr<engine::Sprite> star = SetUp();
    json::Value root;
    try {
        root = json::Parse(fuzz::AsText(data, size));
    } catch (const json::ParseError&) {
        // Malformed text is an ordinary outcome. Only ParseError is caught, so any other exception
        // escapes and ends the run as a crash.
        return 0;
    }
    if (!root.is_object()) return 0;
    const auto prefab = engine::Object::Make<engine::Prefab>(
        std::move(root), "FuzzPrefab",
        [](std::string_view name, const std::type_info& type) -> std::shared_ptr<engine::Object> {
            // The type must match exactly: "star" asked for as a Sprite or a plain Object gets the
            // sprite, while the same name under another type, or any other name, gets null.
            if (name == "star" &&
                (type == typeid(engine::Sprite) || type == typeid(engine::Object)))
                return star;
            return nullptr;
        });
    try {
        const auto made = engine::Instantiate(*prefab);
        // The second copy is made from the live object instead of the template, so cloning is
        // exercised on the same tree.
        const auto copy = engine::Instantiate(*made);
        engine::Object::Destroy(made);
        engine::Object::Destroy(copy);
    } catch (const engine::BindError&) {
    }
    // Reached after a caught BindError too, so every input that got as far as a prefab ends with a
    // frame.
    fuzz::FuzzEngine::Instance().Frame();
    return 0;
}
