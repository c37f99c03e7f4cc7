/*
 * Stores the assets first, then completes, so completion finds them in place.
 */
#include "platform/engine/assets/AssetBundleRequest.h"

namespace engine {

void AssetBundleRequest::Finish(std::vector<std::shared_ptr<Object>> assets) {
    assets_ = std::move(assets);
    Complete();
}

}  // namespace engine
