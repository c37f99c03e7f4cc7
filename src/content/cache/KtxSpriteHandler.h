#pragma once

#include <string>
#include <string_view>

#include "content/cache/IContextHandler.h"
#include "content/cache/IKtxHandler.h"

namespace kestrune::caching {

// A KTX2 texture as the image's sprite, mirrored as its orientation flags say. Leaves the
// texture's wrap mode and the image's aspect flag alone.
class KtxSpriteHandler : public IContextHandler, public IKtxHandler {
public:
    void Handle(const engine::KtxLoadOperation& result, engine::Image& image,
                engine::TextureWrapMode wrapMode) override;
    // ChangeExtension(key).
    std::string ParseKey(const std::string& key) override { return ChangeExtension(key); }

    // The key of a picture's KTX2 file: the extension becomes ".ktx2" (KeyPath::ChangeExtension)
    // and the key's query, from its last "?", is appended again: "chars/a.jpg?v=12" gives
    // "chars/a.ktx2?v=12".
    static std::string ChangeExtension(std::string_view key);
};

}  // namespace kestrune::caching
