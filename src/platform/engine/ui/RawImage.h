#pragma once

#include "platform/engine/math/Rect.h"
#include "platform/engine/ui/Graphic.h"

#include <memory>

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

private:
    std::shared_ptr<Object> texture_;
    Rect uvRect_{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace engine
