/*
 * Turns JSON text into a live object under a parent, resolving asset names through a map supplied
 * by the test, and makes placeholder sprites.
 */
#include "WidgetTemplate.h"

#include "platform/engine/assets/Prefab.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/prefabs/Instantiate.h"
#include "platform/json/Value.h"

namespace uitest {

std::shared_ptr<engine::GameObject> BuildTemplate(const std::string& jsonText,
                                                  engine::Transform* parent,
                                                  TemplateAssets assets) {
    json::Value root = json::Parse(jsonText);
    // Copied out before root is moved into the prefab, because the name is needed again for the
    // finished object.
    const std::string name = root["name"].get<std::string>();
    // The resolver owns the asset map, so it does not depend on the caller's copy. It ignores the
    // requested type.
    auto prefab = engine::Object::Make<engine::Prefab>(
        std::move(root), name,
        [assets = std::move(assets)](std::string_view name,
                                     const std::type_info&) -> std::shared_ptr<engine::Object> {
            const auto found = assets.find(std::string(name));
            // An unknown name gives null here instead of an error.
            return found == assets.end() ? nullptr : found->second;
        });
    // Named as in the template, so that tests reach it by the path a scene would give.
    auto object = engine::Instantiate(*prefab, parent);
    object->SetName(name);
    return object;
}

std::shared_ptr<engine::Sprite> TestSprite(const std::string& name) {
    return engine::Sprite::CreatePlaceholder(name, {4.0f, 4.0f}, engine::Color::white());
}

}  // namespace uitest
