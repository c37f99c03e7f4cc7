#include "platform/crypto/Gzip.h"

#include <zlib.h>

#include <algorithm>
#include <climits>
#include <string>

#include "platform/crypto/CryptoError.h"

namespace crypto {

namespace {

// zlib's window bits plus 16: a gzip header and trailer instead of zlib's own.
constexpr int kGzipWindowBits = 15 + 16;
constexpr std::size_t kOutputChunk = 64 * 1024;
// zlib counts input in unsigned int.
constexpr std::size_t kMaxInputChunk = UINT_MAX;

// Feeds `data` to a stream piece by piece.
class Input {
public:
    explicit Input(ByteView data) : data_(data) {}

    // Tops the stream up when it has used what it was given.
    void Feed(z_stream& stream) {
        if (stream.avail_in != 0 || data_.empty()) return;
        const auto chunk = std::min(data_.size(), kMaxInputChunk);
        stream.next_in = const_cast<Bytef*>(data_.data());
        stream.avail_in = static_cast<uInt>(chunk);
        data_ = data_.subspan(chunk);
    }

    bool Exhausted(const z_stream& stream) const { return stream.avail_in == 0 && data_.empty(); }

private:
    ByteView data_;
};

// Runs one step of `step` (deflate or inflate) into fresh room at the end of `out`.
template <class Step>
int StepInto(z_stream& stream, Bytes& out, Step step) {
    const std::size_t before = out.size();
    out.resize(before + kOutputChunk);
    stream.next_out = out.data() + before;
    stream.avail_out = static_cast<uInt>(kOutputChunk);
    const int status = step();
    out.resize(before + kOutputChunk - stream.avail_out);
    return status;
}

std::string ZlibMessage(const z_stream& stream, int status) {
    return stream.msg != nullptr ? stream.msg : "zlib status " + std::to_string(status);
}

}  // namespace

Bytes GzipCompress(ByteView data) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, 8,
                     Z_DEFAULT_STRATEGY) != Z_OK) {
        throw CryptoError("gzip: cannot start compression");
    }
    Input input(data);
    Bytes out;
    int status = Z_OK;
    do {
        input.Feed(stream);
        const int flush = input.Exhausted(stream) ? Z_FINISH : Z_NO_FLUSH;
        status = StepInto(stream, out, [&] { return deflate(&stream, flush); });
    } while (status == Z_OK || status == Z_BUF_ERROR);
    deflateEnd(&stream);
    if (status != Z_STREAM_END) throw CryptoError("gzip: compression failed");
    return out;
}

Bytes GzipCompress(std::string_view text) { return GzipCompress(AsBytes(text)); }

Bytes GzipDecompress(ByteView data) {
    z_stream stream{};
    if (inflateInit2(&stream, kGzipWindowBits) != Z_OK) {
        throw CryptoError("gzip: cannot start decompression");
    }
    Input input(data);
    Bytes out;
    out.reserve(data.size() * 4);
    std::string failure;
    while (failure.empty()) {
        input.Feed(stream);
        const int status = StepInto(stream, out, [&] { return inflate(&stream, Z_NO_FLUSH); });
        if (status == Z_STREAM_END) {
            if (input.Exhausted(stream)) break;
            // Another member follows, as in files joined with cat.
            inflateReset(&stream);
            continue;
        }
        if (status == Z_OK) continue;
        if (status == Z_BUF_ERROR && input.Exhausted(stream)) {
            failure = "gzip: truncated stream";
        } else if (status != Z_BUF_ERROR) {
            failure = "gzip: corrupt stream: " + ZlibMessage(stream, status);
        }
    }
    inflateEnd(&stream);
    if (!failure.empty()) throw CryptoError(failure);
    return out;
}

}  // namespace crypto
