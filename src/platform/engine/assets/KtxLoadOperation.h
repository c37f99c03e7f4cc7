#pragma once

#include "platform/engine/core/AsyncOperation.h"

#include <memory>
#include <string>

namespace engine {

class Texture2D;

// The result of a KtxLoader load.
class KtxLoadOperation : public AsyncOperation {
public:
    KtxLoadOperation() = default;

    // Null when the bytes held no texture that the loader reads (see error()).
    const std::shared_ptr<Texture2D>& texture() const { return texture_; }
    // KtxLoader::kXLeft and kYUp.
    int orientation() const { return orientation_; }
    const std::string& error() const { return error_; }

private:
    friend class KtxLoader;

    void Finish(std::shared_ptr<Texture2D> texture, int orientation, std::string error);

    std::shared_ptr<Texture2D> texture_;
    int orientation_ = 0;
    std::string error_;
};

}  // namespace engine
