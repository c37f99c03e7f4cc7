#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "content/cache/CacheContainer.h"
#include "content/cache/CharacterData.h"
#include "content/cache/ContextType.h"
#include "content/cache/IImageLoader.h"
#include "content/cache/ITextLoader.h"
#include "platform/engine/assets/Texture2D.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Image.h"

namespace kestrune::caching {

class FileCache;

// How screens load downloaded content, one layer per load:
//
//     FileCacheLayer::Create(CacheContainer::Player)
//         ->Fetch(key).ApplyTo(image).OnComplete(stopSpinner)
//         .LoadAs<Ktx>(engine::TextureWrapMode::Repeat);
//
// ApplyTo, With, OnComplete and OnFailed may come in any order or not at all, but before
// LoadAs, which reads the layer when it starts. A pending load holds the layer until it ends,
// so an action that reads the layer (CharacterData) captures it as a std::weak_ptr, which
// locks while the action runs; a strong capture would keep the layer for good.
//
// A picture load runs Completed once the picture is applied, or when there was nothing to apply
// it to (no image, or one destroyed meanwhile). When no picture can be had (a failed download,
// bytes that do not decode) the image keeps what it showed and Failed runs instead.
class FileCacheLayer : public std::enable_shared_from_this<FileCacheLayer> {
public:
    // A layer over a FileCache of the container's folder, downloading from
    // FileCacheConfiguration::Host() as it is now.
    static std::shared_ptr<FileCacheLayer> Create(CacheContainer container);

    // Layers are held by std::shared_ptr, as a load keeps its layer.
    explicit FileCacheLayer(std::shared_ptr<caching::FileCache> fileCache);

    // std::invalid_argument "Key for image cannot be null!" for an empty key.
    FileCacheLayer& Fetch(const std::string& key);
    FileCacheLayer& ApplyTo(engine::Ref<engine::Image> image);
    FileCacheLayer& With(ContextType contextType);
    FileCacheLayer& OnComplete(std::function<void()> action);
    FileCacheLayer& OnFailed(std::function<void()> action);

    // A picture load with a Jpg or Ktx loader: Key becomes the key of the file fetched for the
    // context. Raises, before anything is fetched: std::logic_error "FileCacheLayer LoadAs, Key
    // is empty"; std::invalid_argument "Invalid context type."; std::logic_error
    // "SpriteContextFactory unsupported format" or "DepthMapContextFactory unsupported format";
    // std::invalid_argument for a depth map of a key without a file name. A cached JPEG is
    // applied before this returns; a cached file that cannot be read raises its read error here.
    template <class TLoader>
    requires std::derived_from<TLoader, IImageLoader>
    void LoadAs(engine::TextureWrapMode wrapMode) {
        LoadPicture(std::make_shared<TLoader>(), wrapMode);
    }
    // A text load with the CharacterJson loader; the key is not rewritten. Raises
    // std::logic_error "FileCacheLayer LoadAs, Key is empty".
    template <class TLoader>
    requires std::derived_from<TLoader, ITextLoader>
    void LoadAs(const std::string& locale) { LoadText(std::make_shared<TLoader>(), locale); }

    // Clears the cached files of `key` and of `key` with the extension ".ktx2" (its query part
    // is not appended again).
    FileCacheLayer& TryRemoveFromCache(const std::string& key);

    const std::shared_ptr<caching::FileCache>& FileCache() const { return _fileCache; }
    const std::string& Key() const { return _key; }
    const engine::Ref<engine::Image>& Image() const { return _image; }
    engine::TextureWrapMode TextureWrapMode() const { return _textureWrapMode; }
    const std::function<void()>& Completed() const { return _completed; }
    const std::function<void()>& Failed() const { return _failed; }

    // The record of a text load; empty until one succeeds.
    std::optional<caching::CharacterData> CharacterData;

private:
    void LoadPicture(std::shared_ptr<IImageLoader> loader, engine::TextureWrapMode wrapMode);
    void LoadText(std::shared_ptr<ITextLoader> loader, const std::string& locale);
    void RequireKey() const;

    std::shared_ptr<caching::FileCache> _fileCache;
    std::string _key;
    engine::Ref<engine::Image> _image;
    engine::TextureWrapMode _textureWrapMode = engine::TextureWrapMode::Repeat;
    std::function<void()> _completed;
    std::function<void()> _failed;
    ContextType _contextType = ContextType::Sprite;
};

}  // namespace kestrune::caching
