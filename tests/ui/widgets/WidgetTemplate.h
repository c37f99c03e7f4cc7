#pragma once

#include <map>
#include <memory>
#include <string>

namespace engine {
class GameObject;
class Object;
class Sprite;
class Transform;
}  // namespace engine

namespace uitest {

// Assets a test template names, by name.
using TemplateAssets = std::map<std::string, std::shared_ptr<engine::Object>>;

// Instantiates a template written as JSON under `parent`, named as its root node; its assets
// come from `assets`.
std::shared_ptr<engine::GameObject> BuildTemplate(const std::string& jsonText,
                                                  engine::Transform* parent,
                                                  TemplateAssets assets = {});
// A 4 x 4 solid placeholder sprite named `name`.
std::shared_ptr<engine::Sprite> TestSprite(const std::string& name);

}  // namespace uitest
