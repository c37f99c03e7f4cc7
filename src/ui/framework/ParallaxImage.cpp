/*
 * Loads a picture and then its depth map through the file cache, and hands the controller's offset
 * to the material that draws them. Load and LoadJpg share LoadPicture; its success handler starts
 * the depth map request, and both steps end in Done, which reports to the waiting caller. The url,
 * cache container and callback are kept in members because the second step needs them after
 * LoadPicture has returned.
 */
#include "ui/framework/ParallaxImage.h"

#include "content/cache/ContextType.h"
#include "content/cache/FileCacheLayer.h"
#include "content/cache/Jpg.h"
#include "content/cache/Ktx.h"
#include "platform/engine/assets/Material.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/math/Vector4.h"

#include <utility>

namespace kestrune::ui {

void ParallaxImage::RegisterComponent() {
    engine::ComponentRegistry::Register<ParallaxImage>(
        "ParallaxImage", [](ParallaxImage& image, engine::Binder& b) {
            // The image's own fields, as a plain image reads them.
            if (const auto* plain = engine::ComponentRegistry::Find("Image")) plain->bind(image, b);
            b.Asset("_parallaxMaterial", image._parallaxMaterial);
        });
}

void ParallaxImage::Awake() {
    Image::Awake();
    SetDefaultMaterial();
}

void ParallaxImage::OnDestroy() {
    _onDone = nullptr;
    Image::OnDestroy();
}

void ParallaxImage::SetDefaultMaterial() {
    if (!_parallaxMaterial) return;
    // Shader names are compared rather than material objects, so a different material with the
    // same shader stays on the image.
    if (material()->shaderName() != _parallaxMaterial->shaderName()) {
        SetMaterial(_parallaxMaterial);
    }
}

void ParallaxImage::Load(const std::string& url, caching::CacheContainer cacheContainer,
                         engine::TextureWrapMode wrapMode, Action onDone) {
    LoadPicture(url, cacheContainer, wrapMode, std::move(onDone), Picture::Ktx);
}

void ParallaxImage::LoadJpg(const std::string& url, caching::CacheContainer cacheContainer,
                            engine::TextureWrapMode wrapMode, Action onDone) {
    LoadPicture(url, cacheContainer, wrapMode, std::move(onDone), Picture::Jpg);
}

void ParallaxImage::LoadPicture(const std::string& url, caching::CacheContainer cacheContainer,
                                engine::TextureWrapMode wrapMode, Action onDone, Picture picture) {
    SetDefaultMaterial();
    _imageUrl = url;
    _cacheContainer = cacheContainer;
    // Stored before the fetch starts, so that Done finds the callback however soon a handler runs.
    _onDone = std::move(onDone);
    // The handlers hold this reference instead of a bare this: a load can outlive the image, and
    // get() then gives null and the handler does nothing.
    const engine::Ref<ParallaxImage> self(this);
    const std::shared_ptr<caching::FileCacheLayer> layer =
        caching::FileCacheLayer::Create(cacheContainer);
    layer->Fetch(url)
        .ApplyTo(self)
        .OnComplete([self] {
            if (ParallaxImage* image = self.get()) image->OnLoadImageComplete();
        })
        .OnFailed([self] {
            // No picture, so no depth map to look for: the waiter stops waiting all the same.
            if (ParallaxImage* image = self.get()) image->Done();
        });
    if (picture == Picture::Jpg) {
        layer->LoadAs<caching::Jpg>(wrapMode);
    } else {
        layer->LoadAs<caching::Ktx>(wrapMode);
    }
}

void ParallaxImage::OnLoadImageComplete() {
    const engine::Ref<ParallaxImage> self(this);
    // The request repeats the picture's url and container; only the DepthMap context tells the two
    // apart.
    caching::FileCacheLayer::Create(_cacheContainer)
        ->Fetch(_imageUrl)
        .ApplyTo(self)
        .With(caching::ContextType::DepthMap)
        .OnComplete([self] {
            if (ParallaxImage* image = self.get()) image->Done();
        })
        .OnFailed([self] {
            // Without its depth map the picture stays as it is, without relief.
            if (ParallaxImage* image = self.get()) image->Done();
        })
        .LoadAs<caching::Ktx>(engine::TextureWrapMode::Repeat);
}

void ParallaxImage::Done() {
    // The member is emptied before the call, so a callback that starts another load keeps the new
    // onDone it stores. After Dispose or OnDestroy there is nothing to run.
    if (Action onDone = std::exchange(_onDone, nullptr)) onDone();
}

void ParallaxImage::Apply(float x, float y) {
    if (_currentOffset.x == x && _currentOffset.y == y) return;
    // The drawn material: the parallax one once SetDefaultMaterial put it on.
    const std::shared_ptr<engine::Material>& drawn = material();
    // The default material belongs to Graphic and not to this image, so a value written there
    // could reach other graphics drawn with it.
    if (drawn && drawn != engine::Graphic::defaultMaterial()) {
        drawn->SetVector(PerspectiveCenter, engine::Vector4{x, y, 0.0f, 0.0f});
    }
    _currentOffset = {x, y};
}

void ParallaxImage::Dispose() {
    SetSprite(nullptr);
    _onDone = nullptr;
}

}  // namespace kestrune::ui
