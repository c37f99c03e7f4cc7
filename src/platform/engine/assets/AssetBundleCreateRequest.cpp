/*
 * Stores the bundle, or null, before signalling completion, so whoever is told finds it.
 */
#include "platform/engine/assets/AssetBundleCreateRequest.h"

#include "platform/engine/assets/AssetBundle.h"

namespace engine {

void AssetBundleCreateRequest::Finish(std::shared_ptr<AssetBundle> bundle) {
    bundle_ = std::move(bundle);
    Complete();
}

}  // namespace engine
