/*
 * Stores texture, orientation and error text first and completes last, so that code run on
 * completion can read them.
 */
#include "platform/engine/assets/KtxLoadOperation.h"

#include "platform/engine/assets/Texture2D.h"

namespace engine {

void KtxLoadOperation::Finish(std::shared_ptr<Texture2D> texture, int orientation,
                              std::string error) {
    texture_ = std::move(texture);
    orientation_ = orientation;
    error_ = std::move(error);
    Complete();
}

}  // namespace engine
