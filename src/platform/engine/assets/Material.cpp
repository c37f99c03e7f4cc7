/*
 * Keeps a material's properties in four tables, one per kind, which the setters and getters reach
 * through the shared helpers Put and Get. The tables are independent, so one name can hold a float
 * and a colour at the same time.
 */
#include "platform/engine/assets/Material.h"

#include "platform/engine/assets/Texture2D.h"

namespace engine {
namespace {

// Overwrites an existing entry in place; the name is turned into a std::string only when a new
// entry is needed.
template <class Table, class T>
void Put(Table& table, std::string_view name, T value) {
    const auto found = table.find(name);
    if (found != table.end()) {
        found->second = std::move(value);
        return;
    }
    table.emplace(std::string(name), std::move(value));
}

// Returns a copy, and a missing name adds no entry to the table, so reading never changes what
// HasProperty reports.
template <class Table>
auto Get(const Table& table, std::string_view name) -> typename Table::mapped_type {
    const auto found = table.find(name);
    return found != table.end() ? found->second : typename Table::mapped_type{};
}

}  // namespace

Material::Material(std::string shaderName) : shaderName_(std::move(shaderName)) {}

// Copies the texture pointers, not the pixels, and passes the object's name on to the base class.
Material::Material(const Material& other)
    : Object(other.name()),
      shaderName_(other.shaderName_),
      floats_(other.floats_),
      colors_(other.colors_),
      vectors_(other.vectors_),
      textures_(other.textures_) {}

Material::~Material() = default;

bool Material::HasProperty(std::string_view name) const {
    return floats_.contains(name) || colors_.contains(name) || vectors_.contains(name) ||
           textures_.contains(name);
}

void Material::SetFloat(std::string_view name, float value) { Put(floats_, name, value); }
float Material::GetFloat(std::string_view name) const { return Get(floats_, name); }
void Material::SetColor(std::string_view name, Color value) { Put(colors_, name, value); }
Color Material::GetColor(std::string_view name) const { return Get(colors_, name); }
void Material::SetVector(std::string_view name, Vector4 value) { Put(vectors_, name, value); }
Vector4 Material::GetVector(std::string_view name) const { return Get(vectors_, name); }

// A null texture is stored like any other value, so HasProperty then reports the name although
// GetTexture gives null.
void Material::SetTexture(std::string_view name, std::shared_ptr<Texture2D> texture) {
    Put(textures_, name, std::move(texture));
}

std::shared_ptr<Texture2D> Material::GetTexture(std::string_view name) const {
    return Get(textures_, name);
}

}  // namespace engine
