/*
 * Connects four buttons to a memory cache and a file cache and turns the bytes they deliver into
 * sprites. Bind has to fill the button references before Awake, which builds the caches and adds
 * the listeners; OnDestroy removes them. What a load button fetches is left to the derived class,
 * which can pass its addresses to LoadInto.
 */
#include "content/cache/CachingTestComponent.h"

#include <utility>

#include "content/cache/BytesExtensions.h"
#include "content/cache/FileCache.h"
#include "content/cache/MemoryCache.h"
#include "content/cache/WebDownloadHandler.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/ui/Image.h"

namespace kestrune::caching {

void CachingTestComponent::Bind(engine::Binder& b) {
    b.Reference("_loadMemoryBtn", _loadMemoryBtn.button);
    b.Reference("_clearMemoryBtn", _clearMemoryBtn.button);
    b.Reference("_loadFileBtn", _loadFileBtn.button);
    b.Reference("_clearFileBtn", _clearFileBtn.button);
}

void CachingTestComponent::Awake() {
    auto downloadHandler = std::make_shared<WebDownloadHandler>();
    _memoryCache = std::make_shared<caching::MemoryCache>(downloadHandler);
    _fileCache = std::make_shared<caching::FileCache>(downloadHandler);
    // The listeners capture a plain `this`, so they must not outlive the component; OnDestroy
    // takes them off.
    Listen(_loadMemoryBtn, [this] { LoadThroughMemory(); });
    Listen(_clearMemoryBtn, [this] { _memoryCache->Clear(); });
    Listen(_loadFileBtn, [this] { LoadThroughFile(); });
    Listen(_clearFileBtn, [this] { _fileCache->Clear(); });
}

void CachingTestComponent::OnDestroy() {
    Unlisten(_loadMemoryBtn);
    Unlisten(_clearMemoryBtn);
    Unlisten(_loadFileBtn);
    Unlisten(_clearFileBtn);
}

void CachingTestComponent::ApplyBytes(const engine::Ref<engine::Image>& image,
                                      const std::string& bytes) {
    if (!image) return;
    auto sprite = BytesExtensions::ToSprite(bytes, engine::TextureWrapMode::Repeat);
    // Bytes that give no sprite leave the image with the picture it had.
    if (!sprite) return;
    image->SetSprite(std::move(sprite));
    image->SetPreserveAspect(true);
}

void CachingTestComponent::LoadInto(ICacheable& cache, const std::string& url,
                                    const engine::Ref<engine::Image>& image) {
    // The action owns a copy of the image reference and calls a static method, so it does not
    // touch the component when the bytes arrive late.
    cache.Get(url, [image](std::string bytes) { ApplyBytes(image, bytes); }, {});
}

void CachingTestComponent::Listen(BoundButton& bound, std::function<void()> action) {
    // An unassigned button is skipped and its handle stays 0.
    if (!bound.button) return;
    bound.handle = bound.button->onClick().AddListener(std::move(action));
}

void CachingTestComponent::Unlisten(BoundButton& bound) {
    if (bound.button) bound.button->onClick().RemoveListener(bound.handle);
    bound.handle = 0;
}

}  // namespace kestrune::caching
