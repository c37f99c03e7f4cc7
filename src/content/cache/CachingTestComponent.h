#pragma once

#include <memory>
#include <string>

#include "content/cache/ICacheable.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Script.h"
#include "platform/engine/core/UIEvent.h"
#include "platform/engine/ui/Button.h"

namespace engine {
class Binder;
class Image;
}  // namespace engine

namespace kestrune::caching {

// Base of the components of the cache test scene: four buttons that load through a memory
// cache, clear it, load through a file cache and clear that. Both caches share one download
// handler without remote path, so the addresses are full URLs; the file cache is the whole
// "FileCache" folder, so its clear button deletes every container too.
class CachingTestComponent : public engine::Script {
public:
    void Bind(engine::Binder& b);

protected:
    void Awake() override;
    void OnDestroy() override;

    virtual void LoadThroughMemory() = 0;
    virtual void LoadThroughFile() = 0;

    // Bytes fetched through a cache become the image's sprite, aspect kept.
    static void ApplyBytes(const engine::Ref<engine::Image>& image, const std::string& bytes);
    // Gets `url` through `cache` into `image`.
    static void LoadInto(ICacheable& cache, const std::string& url,
                         const engine::Ref<engine::Image>& image);

    std::shared_ptr<ICacheable> _memoryCache;
    std::shared_ptr<ICacheable> _fileCache;

private:
    struct BoundButton {
        engine::Ref<engine::Button> button;
        engine::UIEvent<>::Handle handle = 0;
    };

    static void Listen(BoundButton& bound, std::function<void()> action);
    static void Unlisten(BoundButton& bound);

    BoundButton _loadMemoryBtn;
    BoundButton _clearMemoryBtn;
    BoundButton _loadFileBtn;
    BoundButton _clearFileBtn;
};

}  // namespace kestrune::caching
