/*
 * Collects the settings of one load and then starts it. Create joins a download handler, a file
 * cache and a container folder; the chained setters only store values. LoadPicture lets the
 * context choose a factory and the factory a handler, then gives loader and handler the layer
 * itself, from which they read the rest.
 */
#include "content/cache/FileCacheLayer.h"

#include <stdexcept>
#include <utility>

#include "content/cache/ContextFactory.h"
#include "content/cache/FileCache.h"
#include "content/cache/FileCacheConfiguration.h"
#include "content/cache/IContextFactory.h"
#include "content/cache/IContextHandler.h"
#include "content/cache/KeyPath.h"
#include "content/cache/WebDownloadHandler.h"

namespace kestrune::caching {

std::shared_ptr<FileCacheLayer> FileCacheLayer::Create(CacheContainer container) {
    auto downloadHandler = std::make_shared<WebDownloadHandler>();
    // The host is read at this point, so it has to be set before the layer is created.
    downloadHandler->SetRemotePath(FileCacheConfiguration::Host());
    auto fileCache = std::make_shared<caching::FileCache>(std::move(downloadHandler));
    fileCache->SetSaveLocation(GetContainerFolder(container));
    return std::make_shared<FileCacheLayer>(std::move(fileCache));
}

FileCacheLayer::FileCacheLayer(std::shared_ptr<caching::FileCache> fileCache)
    : _fileCache(std::move(fileCache)) {}

FileCacheLayer& FileCacheLayer::Fetch(const std::string& key) {
    // Checked before the assignment, so a rejected key leaves the previous one in place.
    if (key.empty()) throw std::invalid_argument("Key for image cannot be null!");
    _key = key;
    return *this;
}

FileCacheLayer& FileCacheLayer::ApplyTo(engine::Ref<engine::Image> image) {
    _image = std::move(image);
    return *this;
}

FileCacheLayer& FileCacheLayer::With(ContextType contextType) {
    _contextType = contextType;
    return *this;
}

FileCacheLayer& FileCacheLayer::OnComplete(std::function<void()> action) {
    _completed = std::move(action);
    return *this;
}

FileCacheLayer& FileCacheLayer::OnFailed(std::function<void()> action) {
    _failed = std::move(action);
    return *this;
}

FileCacheLayer& FileCacheLayer::TryRemoveFromCache(const std::string& key) {
    _fileCache->Clear(key);
    // For "a/b.jpg" this clears "a/b.ktx2" too. A key that already ends in ".ktx2" is cleared
    // twice, and the second call finds no file.
    _fileCache->Clear(KeyPath::ChangeExtension(key, ".ktx2"));
    return *this;
}

void FileCacheLayer::LoadPicture(std::shared_ptr<IImageLoader> loader,
                                 engine::TextureWrapMode wrapMode) {
    RequireKey();
    const std::shared_ptr<IContextFactory> factory = ContextFactory::Create(_contextType);
    if (!factory) throw std::logic_error("FileCacheLayer LoadAs, context factory is null");
    std::shared_ptr<IContextHandler> handler = factory->Create(*loader);
    // The rewritten key replaces the fetched one, so call Fetch again before reusing the layer;
    // otherwise the handler would parse its own result.
    _key = handler->ParseKey(_key);
    _textureWrapMode = wrapMode;
    // Key and wrap mode must be set by now, as a cached picture may be applied during this call.
    // shared_from_this raises std::bad_weak_ptr if no std::shared_ptr owns the layer.
    loader->Load(shared_from_this(), std::move(handler));
}

void FileCacheLayer::LoadText(std::shared_ptr<ITextLoader> loader, const std::string& locale) {
    RequireKey();
    loader->Load(shared_from_this(), locale);
}

void FileCacheLayer::RequireKey() const {
    // Catches a load started without Fetch, before a factory or loader does any work.
    if (_key.empty()) throw std::logic_error("FileCacheLayer LoadAs, Key is empty");
}

}  // namespace kestrune::caching
