#pragma once

#include "platform/engine/core/Object.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector4.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Texture2D;

// A shader name and named properties of four kinds. Copying a material (the copy constructor,
// through Object::Make<Material>(other)) gives an independent set of properties that shares the
// textures, so a view can change its copy without touching the material that others share.
class Material : public Object {
public:
    explicit Material(std::string shaderName);
    Material(const Material& other);
    Material& operator=(const Material&) = delete;
    ~Material() override;

    const std::string& shaderName() const { return shaderName_; }
    void SetShaderName(std::string shaderName) { shaderName_ = std::move(shaderName); }

    // A property of any kind with that name.
    bool HasProperty(std::string_view name) const;

    // Getters give 0, clear, zero and null for a property that is not set.
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetColor(std::string_view name, Color value);
    Color GetColor(std::string_view name) const;
    void SetVector(std::string_view name, Vector4 value);
    Vector4 GetVector(std::string_view name) const;
    void SetTexture(std::string_view name, std::shared_ptr<Texture2D> texture);
    std::shared_ptr<Texture2D> GetTexture(std::string_view name) const;

    // The main colour and texture, "_Color" and "_MainTex".
    Color color() const { return GetColor("_Color"); }
    void SetColor(Color value) { SetColor("_Color", value); }
    std::shared_ptr<Texture2D> mainTexture() const { return GetTexture("_MainTex"); }

private:
    template <class T>
    using Table = std::map<std::string, T, std::less<>>;

    std::string shaderName_;
    Table<float> floats_;
    Table<Color> colors_;
    Table<Vector4> vectors_;
    Table<std::shared_ptr<Texture2D>> textures_;
};

}  // namespace engine
