/*
 * Decodes one image of a KTX 2.0 file into a texture, in a task queued for a later frame.
 * LoadFromBytes returns the operation at once; the task runs Decode, which checks the header,
 * reads the orientation key, finds the wanted mip level, inflates it if needed and cuts out one
 * layer and face. The helpers report bad input by throwing Malformed, and the task turns that into
 * an error text, so the operation is finished on failure as well.
 */
#include "platform/engine/assets/KtxLoader.h"

#include "platform/engine/assets/KtxLoadOperation.h"
#include "platform/engine/assets/Texture2D.h"

#include <zlib.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace engine {
namespace {

constexpr std::array<std::uint8_t, 12> kIdentifier = {0xAB, 0x4B, 0x54, 0x58, 0x20, 0x32,
                                                      0x30, 0xBB, 0x0D, 0x0A, 0x1A, 0x0A};
constexpr std::uint32_t kRgba8Unorm = 37;
constexpr std::uint32_t kRgba8Srgb = 43;
constexpr std::uint32_t kNoSupercompression = 0;
constexpr std::uint32_t kZlibSupercompression = 3;
// The level index starts right after the header, one entry per mip level: three 64-bit numbers for
// offset, stored length and unpacked length.
constexpr std::size_t kHeaderSize = 80;
constexpr std::size_t kLevelEntrySize = 24;

// Lets a helper at any depth give up the whole decode; its text ends up in the operation's error
// after "KTX: ".
struct Malformed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Bounds-checked access to the file. It keeps a reference, and Range returns views, so the string
// must outlive both.
class Reader {
public:
    explicit Reader(const std::string& bytes) : bytes_(bytes) {}

    std::uint32_t U32(std::size_t at) const { return static_cast<std::uint32_t>(Little(at, 4)); }
    std::uint64_t U64(std::size_t at) const { return Little(at, 8); }
    std::string_view Range(std::uint64_t at, std::uint64_t size) const {
        // Testing the start first keeps the subtraction from wrapping, and no sum of two numbers
        // from the file is formed that could overflow.
        if (at > bytes_.size() || size > bytes_.size() - at)
            throw Malformed("a range runs past the end");
        return std::string_view(bytes_).substr(static_cast<std::size_t>(at),
                                               static_cast<std::size_t>(size));
    }

private:
    // Builds the number byte by byte, lowest first, so the result does not depend on the machine's
    // byte order: 25 00 00 00 in hex gives 37.
    std::uint64_t Little(std::size_t at, std::size_t size) const {
        if (at + size > bytes_.size()) throw Malformed("the file is cut short");
        std::uint64_t value = 0;
        for (std::size_t i = 0; i < size; ++i) {
            value |= static_cast<std::uint64_t>(static_cast<unsigned char>(bytes_[at + i]))
                     << (8 * i);
        }
        return value;
    }

    const std::string& bytes_;
};

// Walks the key/value block, where each entry is a 32-bit size followed by key, zero byte and
// value. An empty block or one without the key gives 0. An entry of 18 bytes is padded, so the
// walk moves on by (18 + 3) & ~3 = 20.
int OrientationOf(const Reader& reader, std::uint32_t offset, std::uint32_t length) {
    const std::string_view block = reader.Range(offset, length);
    std::size_t at = 0;
    while (at + 4 <= block.size()) {
        std::uint32_t size = 0;
        std::memcpy(&size, block.data() + at, 4);
        at += 4;
        if (size > block.size() - at) throw Malformed("a key/value entry runs past its block");
        const std::string_view entry = block.substr(at, size);
        const std::size_t nul = entry.find('\0');
        if (nul != std::string_view::npos && entry.substr(0, nul) == "KTXorientation") {
            const std::string_view value = entry.substr(nul + 1);
            int flags = 0;
            // "rd" gives 0, "ld" gives kXLeft, and "lu" gives both flags, 1 | 2 = 3.
            if (!value.empty() && value[0] == 'l') flags |= KtxLoader::kXLeft;
            if (value.size() > 1 && value[1] == 'u') flags |= KtxLoader::kYUp;
            return flags;
        }
        // Entries are padded to four bytes.
        at += (size + 3u) & ~3u;
    }
    return 0;
}

// `size` must be the exact unpacked length: zlib fails when the data needs more room, and the
// comparison of outSize catches data that ends early.
std::string Inflate(std::string_view packed, std::uint64_t size) {
    std::string out(static_cast<std::size_t>(size), '\0');
    uLongf outSize = static_cast<uLongf>(size);
    if (uncompress(reinterpret_cast<Bytef*>(out.data()), &outSize,
                   reinterpret_cast<const Bytef*>(packed.data()),
                   static_cast<uLong>(packed.size())) != Z_OK ||
        outSize != size) {
        throw Malformed("a level does not inflate");
    }
    return out;
}

// Sets `orientation` before the level is read, so a later failure can leave it set; the caller
// resets it.
std::shared_ptr<Texture2D> Decode(const std::string& bytes, const KtxLoader::Options& options,
                                  int& orientation) {
    const Reader reader(bytes);
    if (bytes.size() < kHeaderSize ||
        std::memcmp(bytes.data(), kIdentifier.data(), kIdentifier.size()) != 0) {
        throw Malformed("not a KTX 2.0 file");
    }
    const std::uint32_t format = reader.U32(12);
    const std::uint32_t width = reader.U32(20);
    const std::uint32_t height = reader.U32(24);
    const std::uint32_t depth = reader.U32(28);
    // Zero layers or levels in the header count as one, while zero faces are refused below.
    const std::uint32_t layers = std::max<std::uint32_t>(1, reader.U32(32));
    const std::uint32_t faces = reader.U32(36);
    const std::uint32_t levels = std::max<std::uint32_t>(1, reader.U32(40));
    const std::uint32_t scheme = reader.U32(44);
    if (format != kRgba8Unorm && format != kRgba8Srgb) throw Malformed("unsupported pixel format");
    if (scheme != kNoSupercompression && scheme != kZlibSupercompression)
        throw Malformed("unsupported supercompression");
    if (width == 0 || height == 0 || depth > 1 || faces < 1 || width > 16384 || height > 16384)
        throw Malformed("unsupported size");
    if (options.mipLevel < 0 || static_cast<std::uint32_t>(options.mipLevel) >= levels ||
        options.layer < 0 || static_cast<std::uint32_t>(options.layer) >= layers ||
        options.face < 0 || static_cast<std::uint32_t>(options.face) >= faces) {
        throw Malformed("no such level, layer or face");
    }
    orientation = OrientationOf(reader, reader.U32(56), reader.U32(60));

    // Level 2 has its entry at 80 + 24 * 2 = 128.
    const std::size_t entry =
        kHeaderSize + kLevelEntrySize * static_cast<std::size_t>(options.mipLevel);
    const std::uint64_t offset = reader.U64(entry);
    const std::uint64_t length = reader.U64(entry + 8);
    const std::uint64_t unpacked = reader.U64(entry + 16);
    std::string level(reader.Range(offset, length));
    if (scheme == kZlibSupercompression) level = Inflate(level, unpacked);

    // Each level halves the size, but no side drops below one pixel: 256 x 64 at level 7 is 2 x 1,
    // as 64 >> 7 is 0.
    const std::uint32_t levelWidth = std::max<std::uint32_t>(1, width >> options.mipLevel);
    const std::uint32_t levelHeight = std::max<std::uint32_t>(1, height >> options.mipLevel);
    const std::size_t image = static_cast<std::size_t>(levelWidth) * levelHeight * 4;
    // Within a level the faces of one layer lie together: with 6 faces, layer 1 and face 2 give
    // image 1 * 6 + 2 = 8.
    const std::size_t index = static_cast<std::size_t>(options.layer) * faces + options.face;
    if (level.size() < image * (index + 1)) throw Malformed("a level is too short");
    std::vector<std::uint8_t> pixels(
        level.begin() + static_cast<std::ptrdiff_t>(image * index),
        level.begin() + static_cast<std::ptrdiff_t>(image * (index + 1)));
    auto texture =
        Object::Make<Texture2D>(static_cast<int>(levelWidth), static_cast<int>(levelHeight));
    texture->LoadRawTextureData(std::move(pixels));
    texture->Apply();
    return texture;
}

}  // namespace

std::shared_ptr<KtxLoadOperation> KtxLoader::LoadFromBytes(std::shared_ptr<const std::string> bytes,
                                                           Options options) {
    auto operation = std::make_shared<KtxLoadOperation>();
    // The task shares ownership of the operation, so the operation lives until it is finished even
    // if the caller drops it.
    AsyncOperation::RunNextFrame([operation, bytes = std::move(bytes), options]() mutable {
        std::shared_ptr<Texture2D> texture;
        int orientation = 0;
        std::string error;
        try {
            if (!bytes) throw Malformed("no bytes");
            texture = Decode(*bytes, options, orientation);
        } catch (const std::exception& failure) {
            error = std::string("KTX: ") + failure.what();
            texture = nullptr;
            orientation = 0;
        }
        // Gives up this share of the bytes before finishing, so that code run on completion no
        // longer finds them held by the load.
        bytes.reset();
        operation->Finish(std::move(texture), orientation, std::move(error));
    });
    return operation;
}

}  // namespace engine
