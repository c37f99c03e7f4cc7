#pragma once

#include <memory>
#include <string>

namespace engine {

class KtxLoadOperation;

// Loads a texture from a KTX 2.0 container in memory, enough of the format for the textures
// we make: 8-bit RGBA (VK_FORMAT_R8G8B8A8_UNORM or _SRGB), uncompressed or zlib-supercompressed,
// any number of levels, layers and faces, and the "KTXorientation" key. The texture's rows are
// taken as stored; the orientation says how to show them. The load finishes in a later frame
// on the main thread, with a texture or, for anything else, none and an error text.
class KtxLoader {
public:
    // Orientation flags of a loaded texture.
    static constexpr int kXLeft = 1;
    static constexpr int kYUp = 2;

    struct Options {
        bool linear = false;
        int layer = 0;
        int face = 0;
        int mipLevel = 0;
        bool mipChain = true;
    };

    // The bytes are shared with the load, not copied, and let go of once it ends.
    static std::shared_ptr<KtxLoadOperation> LoadFromBytes(std::shared_ptr<const std::string> bytes,
                                                           Options options);
    static std::shared_ptr<KtxLoadOperation> LoadFromBytes(
        std::shared_ptr<const std::string> bytes) {
        return LoadFromBytes(std::move(bytes), Options{});
    }
};

}  // namespace engine
