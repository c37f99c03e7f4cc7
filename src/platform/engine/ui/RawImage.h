#pragma once

#include "platform/engine/math/Rect.h"
#include "platform/engine/ui/Graphic.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Object;

// A texture drawn in its rect: a Texture2D or a RenderTexture. uvRect picks the part of the
// texture shown, in fractions of it.
class RawImage : public Graphic {
public:
    const std::shared_ptr<Object>& texture() const { return texture_; }
    // Anything but a Texture2D or a RenderTexture (or null) is refused with an error.
    void SetTexture(std::shared_ptr<Object> texture);
    Rect uvRect() const { return uvRect_; }
    void SetUvRect(Rect rect);
    // Pixel size of the texture; 0 without one.
    int textureWidth() const;
    int textureHeight() const;

    // The rect takes the shown part of the texture's size.
    void SetNativeSize() override;

    static void RegisterComponent();

    // A picture the drawer made from the texture for a shader (the dim layer's inverted one),
    // kept while the texture's contents stay: a layer that stays is not made again each frame.
    struct DerivedPicture {
        std::uint64_t sourceVersion = 0;
        int width = 0;
        int height = 0;
        std::uint64_t version = 0;
        std::shared_ptr<std::vector<std::uint8_t>> pixels;
    };
    DerivedPicture& derivedPicture() const { return derived_; }

private:
    std::shared_ptr<Object> texture_;
    mutable DerivedPicture derived_;
    Rect uvRect_{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace engine
