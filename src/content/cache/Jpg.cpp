/*
 * Loads a picture in two steps: Load asks the layer's cache for the bytes, and the callback given
 * to the cache has the JPEG handler decode them and apply them to the image.
 */
#include "content/cache/Jpg.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "content/cache/FileCache.h"
#include "content/cache/FileCacheLayer.h"
#include "content/cache/IContextHandler.h"
#include "content/cache/IJpgHandler.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/ui/Image.h"

namespace kestrune::caching {

void Jpg::Load(const std::shared_ptr<FileCacheLayer>& layer,
               std::shared_ptr<IContextHandler> contextHandler) {
    auto handler = std::dynamic_pointer_cast<IJpgHandler>(std::move(contextHandler));
    if (!handler) throw std::invalid_argument("Jpg needs a JPEG handler");
    // The values are copied out of the layer here, so later changes to the layer do not reach a
    // download still under way.
    auto done = [handler, key = layer->Key(), image = layer->Image(),
                 wrapMode = layer->TextureWrapMode(), completed = layer->Completed(),
                 failed = layer->Failed()](std::string bytes) {
        // Without an image nothing is decoded and the load still counts as completed.
        if (image && !handler->Handle(bytes, *image, wrapMode)) {
            engine::Log::Error(key + " is no picture that can be decoded");
            if (failed) failed();
            return;
        }
        if (completed) completed();
    };
    layer->FileCache()->Get(layer->Key(), std::move(done), layer->Failed());
}

}  // namespace kestrune::caching
