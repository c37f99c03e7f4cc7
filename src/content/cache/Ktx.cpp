/*
 * Loads a KTX2 picture in two asynchronous stages. Load asks the layer's cache for the bytes, and
 * its callback starts the engine's texture load with them. When that load finishes, Apply hands
 * the result to the KTX2 handler and runs the completed or failed action. A Target carries
 * everything the later stages need, so they do not go back to the layer.
 */
#include "content/cache/Ktx.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>

#include "content/cache/FileCache.h"
#include "content/cache/FileCacheLayer.h"
#include "content/cache/IContextHandler.h"
#include "content/cache/IKtxHandler.h"
#include "platform/engine/assets/KtxLoadOperation.h"
#include "platform/engine/assets/KtxLoader.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Image.h"

namespace kestrune::caching {
namespace {

// Copies of the layer's values, taken once in Load and passed from stage to stage, so later
// changes to the layer do not affect this load.
struct Target {
    std::shared_ptr<IKtxHandler> handler;
    std::string key;
    engine::Ref<engine::Image> image;
    engine::TextureWrapMode wrapMode;
    std::function<void()> completed;
    std::function<void()> failed;
};

// The layer's actions may be empty, and calling an empty std::function would throw.
void Run(const std::function<void()>& action) {
    if (action) action();
}

void Apply(const engine::KtxLoadOperation& result, const Target& target) {
    // A missing texture is how a failed load shows. Leaving here keeps the handler's precondition
    // that the result holds a texture.
    if (!result.texture()) {
        engine::Log::Error(target.key + " " + result.error());
        Run(target.failed);
        return;
    }
    if (target.image) target.handler->Handle(result, *target.image, target.wrapMode);
    Run(target.completed);
}

void StartTextureLoad(std::string bytes, Target target) {
    engine::KtxLoader::Options options;
    options.linear = false;
    options.layer = 0;
    options.face = 0;
    options.mipLevel = 0;
    options.mipChain = true;
    auto operation = engine::KtxLoader::LoadFromBytes(
        std::make_shared<const std::string>(std::move(bytes)), options);
    // The load holds its operation until it finishes; the listener must not hold it too.
    std::weak_ptr<engine::KtxLoadOperation> weak = operation;
    operation->OnCompleted([weak, target = std::move(target)] {
        // The lock keeps the operation, and the result read from it, alive until Apply returns.
        if (const auto result = weak.lock()) Apply(*result, target);
    });
}

}  // namespace

void Ktx::Load(const std::shared_ptr<FileCacheLayer>& layer,
               std::shared_ptr<IContextHandler> contextHandler) {
    auto handler = std::dynamic_pointer_cast<IKtxHandler>(std::move(contextHandler));
    if (!handler) throw std::invalid_argument("Ktx needs a KTX2 handler");
    Target target{std::move(handler),       layer->Key(),       layer->Image(),
                  layer->TextureWrapMode(), layer->Completed(), layer->Failed()};
    auto done = [target = std::move(target)](std::string bytes) {
        // With no image to fill, the texture load is skipped and the request completes inside the
        // cache's callback.
        if (!target.image) {
            Run(target.completed);
            return;
        }
        // The bytes are moved on, but the captured target is const inside this lambda, so
        // StartTextureLoad receives its own copy.
        StartTextureLoad(std::move(bytes), target);
    };
    layer->FileCache()->Get(layer->Key(), std::move(done), layer->Failed());
}

}  // namespace kestrune::caching
