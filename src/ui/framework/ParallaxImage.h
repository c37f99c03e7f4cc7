#pragma once

#include "content/cache/CacheContainer.h"
#include "platform/engine/assets/Texture2D.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/ui/Image.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Material;
}

namespace kestrune::ui {

// A card picture drawn with its depth map: the image loads the picture and then its depth map
// through the file cache, and its material shifts the picture by the perspective centre that
// the page's ParallaxController passes in.
//
// Template fields: the image's own, and "_parallaxMaterial" (the material with the depth shader).
class ParallaxImage : public engine::Image {
public:
    using Action = std::function<void()>;

    static constexpr const char* PerspectiveCenter = "_PerspectiveCenter";

    static void RegisterComponent();

    // Puts the parallax material on the image when its shader is not already the one drawn.
    void SetDefaultMaterial();
    // The picture, then its depth map (KTX pictures); onDone once, after the depth map is in or
    // once the picture or its depth map failed to load.
    void Load(const std::string& url, caching::CacheContainer cacheContainer,
              engine::TextureWrapMode wrapMode, Action onDone);
    // The same with the picture decoded as a JPEG (the depth map stays a KTX).
    void LoadJpg(const std::string& url, caching::CacheContainer cacheContainer,
                 engine::TextureWrapMode wrapMode, Action onDone);
    // Sets the material's perspective centre to (x, y, 0, 0); an unchanged offset touches
    // nothing.
    void Apply(float x, float y);
    // Clears the picture and forgets onDone.
    void Dispose();

    engine::Vector2 CurrentOffset() const { return _currentOffset; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    enum class Picture { Ktx, Jpg };
    void LoadPicture(const std::string& url, caching::CacheContainer cacheContainer,
                     engine::TextureWrapMode wrapMode, Action onDone, Picture picture);
    void OnLoadImageComplete();
    // Runs onDone once.
    void Done();

    std::shared_ptr<engine::Material> _parallaxMaterial;
    std::string _imageUrl;
    caching::CacheContainer _cacheContainer = caching::CacheContainer::Player;
    Action _onDone;
    engine::Vector2 _currentOffset;
};

}  // namespace kestrune::ui
